#include "win32/controls/handler_guard.h"

#include <exception>
#include <string>

#include "core/arithmetic_environment.h"
#include "core/calc_fault.h"
#include "core/error_report_text.h"
#include "win32/controls/report_boxes.h"

namespace antenna::win32 {

void runGuarded(HWND window, const std::function<void()>& handler) {
  // A report box is a window too: whatever its creation did to the x87
  // settings is undone when the handler's turn ends, reported or not.
  struct RestoreArithmetic {
    ~RestoreArithmetic() {
      if (!arithmeticIsClean()) establishArithmetic();
    }
  } restore;
  std::string message;
  try {
    handler();
    return;
  } catch (const CalcFault& fault) {
    message = fault.message();
  } catch (const std::exception& failure) {
    message = failure.what();
  } catch (...) {
    message = kUnknownFailureMessage;
  }
  // Outside the catch blocks: the report's own message loop runs with the
  // failed handler's frames gone.
  resetArithmetic();
  HWND owner = GetAncestor(window, GA_ROOT);
  showErrorReport(owner != nullptr ? owner : window, message);
}

}  // namespace antenna::win32
