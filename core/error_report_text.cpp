#include "core/error_report_text.h"

#include <exception>

#include "core/calc_fault.h"

namespace antenna {

std::string errorReportText(std::string_view message) {
  std::string text(message);
  // Compared as an unsigned byte: a last byte outside ASCII counts as above '.'.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
    text += '.';
  return text;
}

std::string currentFailureMessage() {
  try {
    throw;
  } catch (const CalcFault& fault) {
    return fault.message();
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return std::string(kUnknownFailureMessage);
  }
}

}  // namespace antenna
