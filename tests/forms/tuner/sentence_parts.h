#pragma once
// What a worded sentence is made of, for tests that compare the Chinese
// wording of a message with the engine's English one: its numbers, and the
// English words left in it.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace antenna::forms::tuner::testing_words {

// The numbers of a sentence as it writes them: "17", "0.052", "1000".
inline std::vector<std::string> numbersIn(std::string_view text) {
  std::vector<std::string> numbers;
  std::string current;
  for (char c : std::string(text) + " ") {
    if ((c >= '0' && c <= '9') || (c == '.' && !current.empty())) {
      current += c;
      continue;
    }
    while (!current.empty() && current.back() == '.') current.pop_back();
    if (!current.empty()) numbers.push_back(current);
    current.clear();
  }
  return numbers;
}

// Latin words of three letters or more outside quotes (“…” or "…", which
// hold keys and texts from a file): a Chinese sentence has none but the
// symbols and names every language keeps.
inline std::vector<std::string> englishWordsIn(std::string_view text) {
  static const std::vector<std::string> kept = {"Wheeler", "Mohan", "Greenhouse", "Grover",
                                                "Cant",    "Rext",  "MHz",        "kHz",
                                                "JSON"};
  std::vector<std::string> words;
  std::string current;
  bool quoted = false;
  const std::string s = std::string(text) + " ";
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (s.compare(i, 3, "\u201C") == 0 || s.compare(i, 3, "\u201D") == 0 || c == '"') {
      quoted = c == '"' ? !quoted : s.compare(i, 3, "\u201C") == 0;
      current.clear();
      continue;
    }
    if (!quoted && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
      current += c;
      continue;
    }
    if (current.size() >= 3 && std::find(kept.begin(), kept.end(), current) == kept.end())
      words.push_back(current);
    current.clear();
  }
  return words;
}

}  // namespace antenna::forms::tuner::testing_words
