#pragma once
// What a window's default error report shows for a failure message: the
// message with its closing period (errorReportText), and a long text it
// quotes cut to its start, an ellipsis and its length, so the box fits the
// screen whatever was pasted:
//
//   "Floating point overflow"                     -> "Floating point overflow."
//   "'12mm' is not a valid floating point value"  -> "'12mm' is not a valid floating point value."
//   "'" + 1,000,000 × "1" + "' is not a valid floating point value"
//     -> "'111111111111111111111111…' (1,000,000 characters) is not a valid
//         floating point value."
//
// The command line keeps the whole message: a program reading it wants the
// text it sent.
#include <string>
#include <string_view>

namespace antenna::forms {

std::string errorReportShown(std::string_view message);

}  // namespace antenna::forms
