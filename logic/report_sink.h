#pragma once
// Where a catching handler sends its one message. Only the fixed prompt goes
// through here: a failure that is not caught propagates to the window's error
// guard, which shows errorReportText(message) in the default error report.
#include <string_view>

namespace antenna {

// Shown by the design tool for every failed calculation but the perimeter,
// whatever the cause.
inline constexpr std::string_view kFixedPromptText = "先计算别的参数";

class ReportSink {
 public:
  virtual ~ReportSink() = default;
  // Modal: returns when the user has closed the prompt.
  virtual void showFixedPrompt(std::string_view text) = 0;
};

}  // namespace antenna
