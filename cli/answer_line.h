#pragma once
// One request line in, one answer line out (no newline), never throwing:
//   R"({"text": "0.13"})"  -> R"({"extended":{"general":"0.13","fixed2":"0.13"},...})"
//   "{oops"                -> R"({"error":"invalid JSON: ..."})"
//   R"({"program":"x"})"   -> R"({"error":"unknown program \"x\" ..."})"
// Texts are written as UTF-8 as they came, not escaped to \u sequences.
#include <string>
#include <string_view>

namespace antenna::cli {

std::string answerLine(std::string_view line);

}  // namespace antenna::cli
