// How a failure is worded in the default error report: the same by every
// guard, whatever was thrown.
#include "core/error_report_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "core/calc_fault.h"

namespace antenna {
namespace {

// Throws a sample of each kind of failure inside a catch-all and compares the finished report text
// with the exact wording expected.
std::string reportOf(const std::function<void()>& fail) {
  try {
    fail();
  } catch (...) {
    // This must run inside the handler: currentFailureMessage takes no argument, so the exception
    // being handled is its only route to what was thrown.
    return errorReportText(currentFailureMessage());
  }
  // Matches no expected wording, so a case that fails to throw cannot pass.
  return "nothing thrown";
}

TEST(ErrorReportText, EveryKindOfFailureIsWordedOnce) {
  const struct {
    const char* name;
    std::function<void()> fail;
    const char* shown;
  } cases[] = {
      {"calculation fault: its message, with the period",
       [] { throw CalcFault::mathError(CalcFaultKind::EOverflow); }, "Floating point overflow."},
      {"typing error: the text in quotes",
       [] { throw CalcFault::convertError("12mm"); },
       "'12mm' is not a valid floating point value."},
      {"any other exception: what() as it is", [] { throw std::logic_error("Done."); }, "Done."},
      {"something that is no exception", [] { throw 42; }, "Unknown failure."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(reportOf(c.fail), c.shown);
  }
}

}  // namespace
}  // namespace antenna
