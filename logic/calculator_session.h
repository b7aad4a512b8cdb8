#pragma once
// One calculator "window" without a toolkit: in-memory fields after
// FormCreate, the handlers, and an error guard that records what the user
// would see. Used by the command-line front end and by tests.
//
//   CalculatorSession s(Program::CompactCalculator);
//   s.press("BitBtn1Click");   // Edit7 "0", then the Cs step divides by zero
//   s.reports()[0] -> {"BitBtn1Click", DefaultErrorReport,
//                      "Floating point division by zero."}
#include <string>
#include <string_view>
#include <vector>

#include "logic/calculator_buttons.h"
#include "logic/memory_fields.h"
#include "logic/report_sink.h"

namespace antenna {

enum class ReportForm { FixedPrompt, DefaultErrorReport };

// "fixed prompt" / "default error report"
std::string_view reportFormName(ReportForm form);

struct ShownReport {
  std::string after;  // the handler whose click showed it
  ReportForm form;
  std::string text;  // as shown: the default error report's text has its period
  bool operator==(const ShownReport&) const = default;
};

class CalculatorSession : private ReportSink {
 public:
  explicit CalculatorSession(Program program);
  CalculatorSession(const CalculatorSession&) = delete;
  CalculatorSession& operator=(const CalculatorSession&) = delete;

  MemoryFields& fields() { return fields_; }
  const MemoryFields& fields() const { return fields_; }

  // Clicks the button whose handler has this name. A failure that escapes the
  // handler is taken by the guard, as the window's would be: the arithmetic is
  // reset and the default error report recorded with errorReportText(message).
  // Returns false, doing nothing, when the program has no such handler.
  bool press(std::string_view handler);

  const std::vector<ShownReport>& reports() const { return reports_; }

 private:
  void showFixedPrompt(std::string_view text) override;

  MemoryFields fields_;
  CalculatorButtons buttons_;
  std::vector<ShownReport> reports_;
  std::string_view pressing_;
};

}  // namespace antenna
