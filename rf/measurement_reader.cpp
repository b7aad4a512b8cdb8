/*
 * Chooses a parser from the requested format, the name's extension or the first line of content,
 * then hands it the whole text. An extension with a port count settles on Touchstone; any other,
 * csv included, goes through the sniff. The port count from the name reaches the Touchstone reader
 * even when the caller set the format.
 */
#include "rf/measurement_reader.h"

#include <cctype>
#include <charconv>
#include <string>

#include "rf/impedance_table_reader.h"
#include "rf/measurement_text.h"
#include "rf/touchstone_reader.h"

namespace antenna::rf {
namespace {

// Gives an empty string when the last dot belongs to a folder: in "runs.v2/coil" the slash comes
// after it.
std::string lowerExtension(std::string_view name) {
  const auto dot = name.find_last_of('.');
  const auto slash = name.find_last_of("/\\");
  if (dot == std::string_view::npos || (slash != std::string_view::npos && slash > dot)) return {};
  std::string out(name.substr(dot + 1));
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A number passes too, because the reference is a token of its own: the "50" in "# MHz Z RI R 50".
bool isOptionWord(std::string_view token) {
  std::string up(token);
  for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (std::string_view word :
       {"HZ", "KHZ", "MHZ", "GHZ", "S", "Y", "Z", "H", "G", "DB", "MA", "RI", "R"})
    if (up == word) return true;
  double number = 0;
  return measurement_text::parseMeasurementNumber(token, number) ==
         measurement_text::NumberFault::None;
}

// Whether the text's first line of content is a Touchstone option line or
// keyword. Comment-only lines ("!") are skipped.
bool looksLikeTouchstone(std::string_view text) {
  // Left in place, the byte order mark would hide a leading '#' or '[' from the tests on the first
  // character.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  measurement_text::LineReader reader(text);
  measurement_text::Line line;
  while (reader.next(line)) {
    const std::string_view content = measurement_text::withoutComment(line.text);
    if (content.empty()) continue;
    if (content.front() == '[') return true;
    if (content.front() != '#') return false;
    std::string_view rest = content.substr(1);
    bool any = false;
    while (!(rest = measurement_text::trim(rest)).empty()) {
      std::size_t end = 0;
      while (end < rest.size() && !measurement_text::isBlank(rest[end])) ++end;
      // One other word makes the line a table's header: "# freq Z" stops at "freq". A bare "#" has
      // no word, leaves any false and is a table too.
      if (!isOptionWord(rest.substr(0, end))) return false;
      any = true;
      rest.remove_prefix(end);
    }
    return any;
  }
  return false;
}

}  // namespace

int touchstonePortsOfName(std::string_view name) {
  const std::string extension = lowerExtension(name);
  // Three characters is the least, as in "s2p". The part between the letters must be one whole
  // number: "step" leaves "te" and gives 0, and "s-1p" parses as -1 but fails ports > 0.
  if (extension.size() < 3 || extension.front() != 's' || extension.back() != 'p') return 0;
  int ports = 0;
  const char* first = extension.data() + 1;
  const char* last = extension.data() + extension.size() - 1;
  const auto [end, ec] = std::from_chars(first, last, ports);
  return ec == std::errc() && end == last && ports > 0 ? ports : 0;
}

MeasurementResult readMeasurement(std::string_view text, std::string_view name,
                                  MeasurementFormat format, bool s11FromTwoPort) {
  TouchstoneOptions touchstone;
  touchstone.portsFromName = touchstonePortsOfName(name);
  touchstone.s11FromTwoPort = s11FromTwoPort;
  bool tableByName = false;
  if (format == MeasurementFormat::FromName) {
    // Noted before format is overwritten, so that a .csv read as Touchstone can carry a warning.
    tableByName = lowerExtension(name) == "csv";
    format =
        touchstone.portsFromName > 0 ? MeasurementFormat::Touchstone : MeasurementFormat::Sniff;
  }
  if (format == MeasurementFormat::Sniff)
    format = looksLikeTouchstone(text) ? MeasurementFormat::Touchstone : MeasurementFormat::Table;

  if (format == MeasurementFormat::Table) return readImpedanceTable(text, name);
  MeasurementResult result = readTouchstone(text, name, touchstone);
  if (tableByName && result.ok())
    result.measurement->warnings.insert(
        result.measurement->warnings.begin(),
        std::string(name) + ": read as Touchstone, as its first line says, not as a table");
  return result;
}

}  // namespace antenna::rf
