#pragma once
// Reads one JSON object of an engine request key by key, with the rule each
// value must keep, and refuses what it cannot use by naming the key and the
// rule. Nested objects are read by their own RequestKeys, whose messages
// carry the path ("coil.L_nH").
//
//   RequestKeys keys(request, "");
//   double L_nH = keys.positive("L_nH");             // missing, 0, -1, "x" -> error
//   int points = keys.count("points", 701, 2, 100001);
//   keys.finish();                                   // an unknown key -> error
//
//   {"L_nH": -3}  -> RequestError "\"L_nH\" must be greater than 0 (got -3)"
//   {"L_nH": 1, "Lnh": 2} -> RequestError "unknown key \"Lnh\""
//
// JSON itself has no NaN or infinity, and the reader refuses numbers beyond a
// double ("1e999"), so every number that reaches here is finite; the checks
// below still say "finite" so that a value computed from one cannot slip by.
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace antenna::cli {

class RequestKeys {
 public:
  // `path` prefixes every key in messages: "" at the top, "coil" inside it.
  RequestKeys(const nlohmann::json& object, std::string path);

  bool has(std::string_view key) const;

  // A number of any sign; missing -> error, or the fallback when given.
  double number(std::string_view key);
  double number(std::string_view key, double fallback);
  // A number > 0.
  double positive(std::string_view key);
  double positive(std::string_view key, double fallback);
  // A number >= 0.
  double nonNegative(std::string_view key);
  double nonNegative(std::string_view key, double fallback);
  // A number within [low, high].
  double within(std::string_view key, double fallback, double low, double high);
  // A whole number within [low, high]; the message states the cap.
  long long count(std::string_view key, long long fallback, long long low, long long high);
  bool flag(std::string_view key, bool fallback);
  std::string text(std::string_view key);
  std::string text(std::string_view key, std::string fallback);
  // One of `choices`; the message lists them.
  std::string choice(std::string_view key, std::initializer_list<std::string_view> choices);
  std::string choice(std::string_view key, std::string_view fallback,
                     std::initializer_list<std::string_view> choices);
  // [a, b] of two numbers, each checked by `positive` rules when asked.
  std::vector<double> numbers(std::string_view key, std::size_t size, bool positiveOnly);
  // A nested object; read it with RequestKeys(object, path(key)).
  const nlohmann::json& object(std::string_view key);
  // An array (of anything); the caller reads its elements.
  const nlohmann::json& array(std::string_view key);
  // The value as it came, for keys that take more than one form; missing -> error.
  const nlohmann::json& raw(std::string_view key) { return member(key); }

  // The full name of a key for messages: "coil.L_nH".
  std::string path(std::string_view key) const;
  // Every key of the object must have been read (or named in `alsoAllowed`).
  void finish(std::initializer_list<std::string_view> alsoAllowed = {});

  [[noreturn]] void fail(std::string_view key, const std::string& rule) const;

 private:
  const nlohmann::json& member(std::string_view key);
  double numberMember(std::string_view key);

  const nlohmann::json& object_;
  std::string path_;
  std::set<std::string, std::less<>> read_;
};

// A double as a person reads it in a message: shortest round trip ("-3", "0.1").
std::string numberText(double value);

}  // namespace antenna::cli
