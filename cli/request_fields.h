#pragma once
// Checks shared by both request kinds: the set of keys a request may carry and
// the decimal separator it asks for.
#include <initializer_list>
#include <string_view>

#include <nlohmann/json.hpp>

namespace antenna::cli {

// Throws RequestError naming the first key that is not one of `allowed`.
void requireOnlyKeys(const nlohmann::json& request, std::initializer_list<std::string_view> allowed);

// A string member, or RequestError "\"<key>\" must be a string".
const std::string& stringMember(const nlohmann::json& request, std::string_view key);

// "decimalSeparator" when present, else '.'. Only what a desktop could have
// is taken: one ASCII character that is not a digit, sign, "e"/"E", space or
// control character; anything else is a RequestError.
//   ","  -> ','     "٫" -> error (not ASCII: texts are matched byte by byte)
//   "0"  -> error   ".." or "" -> error
char requestedSeparator(const nlohmann::json& request);

}  // namespace antenna::cli
