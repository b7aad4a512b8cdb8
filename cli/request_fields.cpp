#include "cli/request_fields.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/request_error.h"

namespace antenna::cli {

void requireOnlyKeys(const nlohmann::json& request,
                     std::initializer_list<std::string_view> allowed) {
  for (const auto& [key, value] : request.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      throw RequestError("unknown key \"" + key + "\"");
  }
}

const std::string& stringMember(const nlohmann::json& request, std::string_view key) {
  const nlohmann::json& value = request.at(std::string(key));
  if (!value.is_string()) throw RequestError("\"" + std::string(key) + "\" must be a string");
  return value.get_ref<const std::string&>();
}

namespace {

// Bytes of one UTF-8 sequence, from its lead byte (the JSON reader has
// already refused invalid UTF-8).
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

// Characters the parser gives a meaning of their own, or that a regional
// setting cannot sensibly hold: as a separator they would change what a text
// reads (with "0", "105" would read as 105 and 105 be written "105000").
bool cannotSeparate(unsigned char c) {
  return c <= ' ' || c == 0x7F || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' ||
         c == 'E';
}

// The refused character as the user can read it in an error line: quoted
// when visible, else by its code ("U+0009" for a tab).
std::string shown(unsigned char c) {
  if (c >= ' ' && c < 0x7F) return "\"" + std::string(1, static_cast<char>(c)) + "\"";
  char code[8];
  std::snprintf(code, sizeof code, "U+%04X", c);
  return code;
}

}  // namespace

char requestedSeparator(const nlohmann::json& request) {
  if (!request.contains("decimalSeparator")) return '.';
  const std::string& separator = stringMember(request, "decimalSeparator");
  // A wrong setting is refused here rather than silently replaced by ".".
  if (separator.empty() || sequenceLength(separator[0]) != separator.size())
    throw RequestError("\"decimalSeparator\" must be exactly one character");
  // Field texts are compared with the separator a byte at a time, and a
  // character beyond ASCII takes several bytes in UTF-8.
  if (separator.size() != 1)
    throw RequestError("\"decimalSeparator\" must be an ASCII character, not \"" + separator +
                       "\"");
  const auto c = static_cast<unsigned char>(separator[0]);
  if (cannotSeparate(c))
    throw RequestError("\"decimalSeparator\" cannot be " + shown(c) +
                       ": a digit, sign, \"e\", \"E\", space or control character "
                       "is not a decimal separator");
  return separator[0];
}

}  // namespace antenna::cli
