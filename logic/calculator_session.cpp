/*
 * Runs the calculator's handlers by name without a window and records in order what a user would
 * be shown. A prompt sent by a handler arrives through showFixedPrompt while the click is still
 * running, whereas an exception that escapes the handler is caught in press and recorded there.
 */
#include "logic/calculator_session.h"

#include "core/arithmetic_environment.h"
#include "core/error_report_text.h"
#include "logic/click_handlers.h"
#include "logic/start_texts.h"

namespace antenna {

std::string_view reportFormName(ReportForm form) {
  return form == ReportForm::FixedPrompt ? "fixed prompt" : "default error report";
}

CalculatorSession::CalculatorSession(Program program)
    : fields_(program), buttons_(program, fields_, *this) {
  FormCreate(program, fields_);
}

bool CalculatorSession::press(std::string_view handler) {
  ClickHandler click = clickHandler(fields_.program(), handler);
  if (click == nullptr) return false;
  // showFixedPrompt is not told which handler is running and reads the name from here.
  pressing_ = handler;
  try {
    (buttons_.*click)();
  } catch (...) {
    // The guard the window would run the click in.
    resetArithmetic();
    reports_.push_back({std::string(handler), ReportForm::DefaultErrorReport,
                        errorReportText(currentFailureMessage())});
  }
  pressing_ = {};
  // True means the handler ran, even if it failed.
  return true;
}

void CalculatorSession::showFixedPrompt(std::string_view text) {
  reports_.push_back({std::string(pressing_), ReportForm::FixedPrompt, std::string(text)});
}

}  // namespace antenna
