#include "core/error_report_text.h"

namespace antenna {

std::string errorReportText(std::string_view message) {
  std::string text(message);
  // Compared as an unsigned byte: a last byte outside ASCII counts as above '.'.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
    text += '.';
  return text;
}

}  // namespace antenna
