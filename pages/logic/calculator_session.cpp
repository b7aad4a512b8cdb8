/*
 * Runs the calculator without a window: button handlers are pressed by name, work on an in-memory
 * set of fields and leave their reports in a list. A prompt raised inside a handler arrives
 * through showFixedPrompt, while an exception that escapes it is turned into a default error
 * report by press.
 */
#include "pages/logic/calculator_session.h"

#include <exception>

#include "core/arithmetic_environment.h"
#include "core/calc_fault.h"
#include "core/error_report_text.h"
#include "pages/logic/click_handlers.h"
#include "pages/logic/start_texts.h"

namespace antenna {

std::string_view reportFormName(ReportForm form) {
  return form == ReportForm::FixedPrompt ? "fixed prompt" : "default error report";
}

CalculatorSession::CalculatorSession(Program program)
    : fields_(program), buttons_(program, fields_, *this) {
  FormCreate(program, fields_);
}

bool CalculatorSession::press(std::string_view handler) {
  // An unknown handler name returns false before anything is run or recorded.
  ClickHandler click = clickHandler(fields_.program(), handler);
  if (click == nullptr) return false;
  // Set before the click, because showFixedPrompt files its report under this name while the
  // handler is still running.
  pressing_ = handler;
  std::string message;
  bool escaped = false;
  try {
    (buttons_.*click)();
  } catch (const CalcFault& fault) {
    escaped = true;
    message = fault.message();
  } catch (const std::exception& failure) {
    escaped = true;
    message = failure.what();
  } catch (...) {
    escaped = true;
    message = "Unknown failure";
  }
  if (escaped) {
    // A fault may leave the arithmetic state changed, so it is reset before the next press.
    resetArithmetic();
    reports_.push_back(
        {std::string(handler), ReportForm::DefaultErrorReport, errorReportText(message)});
  }
  pressing_ = {};
  return true;
}

void CalculatorSession::showFixedPrompt(std::string_view text) {
  reports_.push_back({std::string(pressing_), ReportForm::FixedPrompt, std::string(text)});
}

}  // namespace antenna
