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

// The message of a failure that carries none of its own.
inline constexpr std::string_view kUnknownFailureMessage = "Unknown failure";

// The message of the failure being handled, as the default error report takes
// it (before errorReportText): a CalcFault's message, any other
// std::exception's what(), else kUnknownFailureMessage. Call it only from
// inside a catch block. Every guard (the windows', the in-memory session's,
// antenna_calc's) goes through here, so they all word a failure alike.
//   catch (...) { currentFailureMessage(); }  // CalcFault EOverflow -> "Floating point overflow"
std::string currentFailureMessage();

}  // namespace antenna
