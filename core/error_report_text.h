#pragma once
// Text of the default error report: the failure's message, with "." appended
// when the last character's code lies above that of "." (any byte outside
// ASCII counts as above).
//   errorReportText("Floating point overflow") -> "Floating point overflow."
//   errorReportText("Done.")                   -> "Done."
//   errorReportText("Oops!")                   -> "Oops!"
//   errorReportText("")                        -> ""
#include <string>
#include <string_view>

namespace antenna {
std::string errorReportText(std::string_view message);

// The message the report shows for a failure that carries none of its own.
inline constexpr const char* kUnknownFailureMessage = "Unknown failure";
}  // namespace antenna
