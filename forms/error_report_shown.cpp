#include "forms/error_report_shown.h"

#include "core/error_report_text.h"
#include "forms/long_text_cut.h"

namespace antenna::forms {
namespace {

// "1,000,000": the report's sentences are English.
std::string grouped(std::size_t n) {
  std::string digits = std::to_string(n);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

}  // namespace

std::string errorReportShown(std::string_view message) {
  // A quoting message opens with the quote; the quoted text may itself hold
  // quotes, so it ends at the last one.
  const std::size_t close = message.rfind('\'');
  if (message.empty() || message.front() != '\'' || close == 0 || close == std::string_view::npos)
    return errorReportText(message);
  const LongTextCut quoted = cutLongText(message.substr(1, close - 1));
  if (!quoted.cut) return errorReportText(message);
  std::string shortened = "'";
  shortened += quoted.start;
  shortened += "\u2026' (" + grouped(quoted.codePoints) + " characters)";
  shortened += message.substr(close + 1);
  return errorReportText(shortened);
}

}  // namespace antenna::forms
