// libFuzzer target: every byte string is what a user left in the tuner
// window - the first byte picks the choices, the rest, split at line breaks,
// are the edits' texts in the table's order - and reading the window must keep
// its promises on all of them, whichever toolkit shows it.
//  - readWindow returns, without crashing, hanging or running out of memory,
//    one mark per edit, and the refusals are exactly the marks that are not empty.
//  - Every refusal names its field.
//  - The inputs it hands on compute (recompute returns) and every read-out is
//    written once.
// A broken promise prints what was expected and aborts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "logic/tuner/recompute.h"
#include "logic/tuner/window_fields.h"

namespace {

[[noreturn]] void broken(const char* promise, std::string_view text) {
  std::fprintf(stderr, "broken promise: %s\n  text:  %.*s\n", promise,
               static_cast<int>(text.size()), text.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace antenna::tuner;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  WindowEntries e = defaultEntries();
  if (!text.empty()) {
    // Out-of-range choices are read as the first item, as a toolkit's -1 is.
    const auto c = static_cast<unsigned char>(text[0]);
    e.source = c % 4 - 1;
    e.shape = (c >> 2) % 3 - 1;
    e.topology = (c >> 4) % 5 - 1;
    e.preset = (c >> 1) % 4;
    e.series = (c >> 3) % 7;
    e.pairs = (c & 0x80) != 0;
  }
  std::string_view rest = text.empty() ? text : text.substr(1);
  for (const EditField& f : kWindowEditFields) {
    if (rest.empty()) break;
    const std::size_t end = rest.find('\n');
    e.texts[f.control] = std::string(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }

  const WindowReading w = readWindow(e);
  if (w.marks.size() != kWindowEditFields.size()) broken("one mark per edit", text);
  std::size_t refusals = 0;
  for (std::size_t i = 0; i < w.marks.size(); ++i) {
    const std::string& message = w.marks[i].second;
    if (message.empty()) continue;
    if (refusals >= w.refused.size() || w.refused[refusals] != message)
      broken("the refusals are the marks that are not empty", text);
    ++refusals;
    if (message.find(fieldName(kWindowEditFields[i].field)) == std::string::npos)
      broken("a refusal names its field", text);
  }
  if (refusals != w.refused.size()) broken("the refusals are the marks that are not empty", text);

  const TunerResults r = recompute(w.inputs);
  std::set<std::string_view> written;
  for (const auto& [control, readout] : readOutTexts(r, w.refused))
    if (!written.insert(control).second) broken("every read-out written once", text);
  return 0;
}
