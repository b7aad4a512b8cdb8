#pragma once
// What the tests of the worded read-outs compare: the numbers a sentence
// shows, and whether a Chinese sentence kept any English word.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace antenna::forms::tuner::testing {

// The numbers of a sentence, with the window's minus sign read as ASCII.
inline std::vector<std::string> numbersIn(std::string text) {
  for (std::size_t at; (at = text.find("\u2212")) != std::string::npos;) text.replace(at, 3, "-");
  std::vector<std::string> numbers;
  std::string current;
  for (char c : text + " ") {
    const bool part = std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' ||
                      (c == '-' && (current.empty() || current.back() == 'e'));
    if (part && (std::isdigit(static_cast<unsigned char>(c)) || !current.empty() || c == '-')) {
      current += c;
      continue;
    }
    while (!current.empty() && !std::isdigit(static_cast<unsigned char>(current.back())))
      current.pop_back();
    if (!current.empty() && current.find_first_of("0123456789") != std::string::npos)
      numbers.push_back(current);
    current.clear();
  }
  return numbers;
}

// The numbers of `english` that `other` lacks; each must show in both.
inline std::vector<std::string> numbersMissing(const std::string& english,
                                               const std::string& other) {
  const std::vector<std::string> shown = numbersIn(other);
  std::vector<std::string> missing;
  for (const std::string& number : numbersIn(english))
    if (std::find(shown.begin(), shown.end(), number) == shown.end()) missing.push_back(number);
  return missing;
}

// An English word left in a Chinese sentence: two lower-case Latin letters
// in a row. The symbols and units the Chinese rows keep (C1, pF, MHz, kHz,
// |Z|, Re Z, |S11|, j) have none; Rext is the one exception.
inline bool hasEnglishWord(std::string text) {
  for (std::size_t at; (at = text.find("Rext")) != std::string::npos;) text.erase(at, 4);
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (std::islower(static_cast<unsigned char>(text[i])) &&
        std::islower(static_cast<unsigned char>(text[i + 1])))
      return true;
  return false;
}

// The engine's English with the window's signs: Ω, ±, °, the minus sign.
inline std::string withWindowSigns(std::string text) {
  const std::pair<std::string_view, std::string_view> signs[] = {
      {" Ohm", " \u03A9"}, {"+/-", "\u00B1"}, {"+-", "\u00B1"}, {" deg", "\u00B0"},
      {" - j", " \u2212 j"}, {" -> ", " to "}};
  for (const auto& [from, to] : signs)
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
      text.replace(at, from.size(), to);
  return text;
}

}  // namespace antenna::forms::tuner::testing
