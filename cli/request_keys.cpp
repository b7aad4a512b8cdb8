/*
 * Turns the members of one JSON object into plain C++ values, throwing RequestError with the key's
 * full path when a value breaks its rule. The getters fetch through member(), which notes the key
 * in read_; finish() then refuses the keys that were not noted, so it belongs after the last read.
 * Overloads with a fallback ask has() first, which notes nothing. The object is held by reference
 * and must outlive the reader.
 */
#include "cli/request_keys.h"

#include <charconv>
#include <cmath>

#include "cli/request_error.h"

namespace antenna::cli {

// to_chars writes no closing zero, so the string is cut at result.ptr. The longest shortest-form
// double, such as -2.2250738585072014e-308, takes 24 characters and fits the buffer.
std::string numberText(double value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

RequestKeys::RequestKeys(const nlohmann::json& object, std::string path)
    : object_(object), path_(std::move(path)) {
  // On an array or a number find() returns end(), so without this check fallbacks would be taken
  // silently and required keys reported as missing.
  if (!object_.is_object())
    throw RequestError((path_.empty() ? std::string("a request") : "\"" + path_ + "\"") +
                       " must be a JSON object");
}

std::string RequestKeys::path(std::string_view key) const {
  return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

// Must not return: member() would go on to dereference end(), and choice() would reach its end
// with no value.
void RequestKeys::fail(std::string_view key, const std::string& rule) const {
  throw RequestError("\"" + path(key) + "\" " + rule);
}

// Does not note the key as read. A member set to null counts as present, so the typed getters
// refuse it instead of taking the fallback.
bool RequestKeys::has(std::string_view key) const {
  return object_.find(std::string(key)) != object_.end();
}

const nlohmann::json& RequestKeys::member(std::string_view key) {
  auto it = object_.find(std::string(key));
  if (it == object_.end()) fail(key, "is missing");
  read_.emplace(key);
  return *it;
}

double RequestKeys::numberMember(std::string_view key) {
  const nlohmann::json& value = member(key);
  if (!value.is_number()) fail(key, "must be a number");
  double number = value.get<double>();
  if (!std::isfinite(number)) fail(key, "must be a finite number");
  return number;
}

double RequestKeys::number(std::string_view key) { return numberMember(key); }

// The fallback comes back unchecked, here and in the overloads below, so it may lie outside the
// key's rule.
double RequestKeys::number(std::string_view key, double fallback) {
  return has(key) ? numberMember(key) : fallback;
}

double RequestKeys::positive(std::string_view key) {
  double value = numberMember(key);
  if (!(value > 0)) fail(key, "must be greater than 0 (got " + numberText(value) + ")");
  return value;
}

double RequestKeys::positive(std::string_view key, double fallback) {
  return has(key) ? positive(key) : fallback;
}

double RequestKeys::nonNegative(std::string_view key) {
  double value = numberMember(key);
  if (value < 0) fail(key, "must not be negative (got " + numberText(value) + ")");
  // -0 < 0 is false, so -0 passes the check above; == 0 matches both zeros.
  return value == 0 ? 0.0 : value;  // -0 reads as 0
}

double RequestKeys::nonNegative(std::string_view key, double fallback) {
  return has(key) ? nonNegative(key) : fallback;
}

double RequestKeys::within(std::string_view key, double fallback, double low, double high) {
  if (!has(key)) return fallback;
  double value = numberMember(key);
  if (value < low || value > high)
    fail(key, "must be from " + numberText(low) + " to " + numberText(high) + " (got " +
                  numberText(value) + ")");
  return value;
}

long long RequestKeys::count(std::string_view key, long long fallback, long long low,
                             long long high) {
  if (!has(key)) return fallback;
  const nlohmann::json& value = member(key);
  const std::string rule = "must be a whole number from " + std::to_string(low) + " to " +
                           std::to_string(high);
  if (!value.is_number()) fail(key, rule);
  // 1e300 and 2.5 are numbers too: compare as doubles before converting.
  double number = value.get<double>();
  // The range is checked before the cast, because converting a double beyond long long is
  // undefined. 701.0 passes as 701; 2.5 fails since its floor is 2. Above 2^53 neighbouring
  // integers share a double, so bounds need to stay within that to be exact.
  if (!(number >= static_cast<double>(low) && number <= static_cast<double>(high)) ||
      std::floor(number) != number)
    fail(key, rule + " (got " + value.dump() + ")");
  return static_cast<long long>(number);
}

bool RequestKeys::flag(std::string_view key, bool fallback) {
  if (!has(key)) return fallback;
  const nlohmann::json& value = member(key);
  if (!value.is_boolean()) fail(key, "must be true or false");
  return value.get<bool>();
}

std::string RequestKeys::text(std::string_view key) {
  const nlohmann::json& value = member(key);
  if (!value.is_string()) fail(key, "must be a string");
  return value.get<std::string>();
}

std::string RequestKeys::text(std::string_view key, std::string fallback) {
  return has(key) ? text(key) : fallback;
}

std::string RequestKeys::choice(std::string_view key,
                                std::initializer_list<std::string_view> choices) {
  std::string value = text(key);
  for (std::string_view c : choices)
    if (value == c) return value;
  std::string list;
  // Two choices give "uniform", "normal": the comma goes in front of an entry once the list has
  // one.
  for (std::string_view c : choices) list += (list.empty() ? "\"" : ", \"") + std::string(c) + "\"";
  fail(key, "must be one of " + list + " (got \"" + value + "\")");
}

std::string RequestKeys::choice(std::string_view key, std::string_view fallback,
                                std::initializer_list<std::string_view> choices) {
  return has(key) ? choice(key, choices) : std::string(fallback);
}

std::vector<double> RequestKeys::numbers(std::string_view key, std::size_t size,
                                         bool positiveOnly) {
  const nlohmann::json& value = member(key);
  const std::string rule = "must be an array of " + std::to_string(size) +
                           (positiveOnly ? " numbers greater than 0" : " numbers");
  if (!value.is_array() || value.size() != size) fail(key, rule);
  std::vector<double> result;
  for (const auto& element : value) {
    if (!element.is_number()) fail(key, rule);
    double number = element.get<double>();
    if (!std::isfinite(number) || (positiveOnly && !(number > 0)))
      fail(key, rule + " (got " + value.dump() + ")");
    result.push_back(number);
  }
  return result;
}

// finish() on this reader covers the outer key alone; the nested object's keys need a reader and a
// finish() of their own.
const nlohmann::json& RequestKeys::object(std::string_view key) {
  const nlohmann::json& value = member(key);
  if (!value.is_object()) fail(key, "must be an object");
  return value;
}

const nlohmann::json& RequestKeys::array(std::string_view key) {
  const nlohmann::json& value = member(key);
  if (!value.is_array()) fail(key, "must be an array");
  return value;
}

// Stops at the first unread key. alsoAllowed takes bare names, without the path prefix that the
// message adds.
void RequestKeys::finish(std::initializer_list<std::string_view> alsoAllowed) {
  for (const auto& [key, value] : object_.items()) {
    if (read_.contains(key)) continue;
    bool allowed = false;
    for (std::string_view a : alsoAllowed) allowed = allowed || a == key;
    if (!allowed) throw RequestError("unknown key \"" + path(key) + "\"");
  }
}

}  // namespace antenna::cli
