#include "cli/request_fields.h"

#include <algorithm>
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

char requestedSeparator(const nlohmann::json& request) {
  if (!request.contains("decimalSeparator")) return '.';
  const std::string& separator = stringMember(request, "decimalSeparator");
  // JSON text is UTF-8, so one byte is one ASCII character; a longer setting
  // is refused here rather than silently replaced by ".".
  if (separator.size() != 1)
    throw RequestError("\"decimalSeparator\" must be exactly one ASCII character");
  return separator[0];
}

}  // namespace antenna::cli
