// libFuzzer target: every byte string is what a user left in the tuner
// window - the first byte picks the choices, the rest, split at line breaks,
// are the edits' texts in the table's order - and reading the window must keep
// its promises on all of them, whichever toolkit shows it.
//  - readWindow returns, without crashing, hanging or running out of memory,
//    one mark per edit; worded, the refusals are exactly the marks that are
//    not empty, in either language.
//  - Every worded refusal begins with its field's name, in either language.
//  - The inputs it hands on compute (recompute returns) and every read-out is
//    written once, in either language.
// A broken promise prints what was expected and aborts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "forms/tuner/controls.h"
#include "forms/tuner/read_out_texts.h"
#include "forms/tuner/refusal_texts.h"
#include "forms/tuner/texts.h"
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
  const TunerResults r = recompute(w.inputs);
  namespace ft = antenna::forms::tuner;
  for (ft::Language language : {ft::Language::kChinese, ft::Language::kEnglish}) {
    const ft::WordedMarks worded = ft::wordMarks(w.marks, language);
    if (worded.marks.size() != w.marks.size()) broken("one worded mark per edit", text);
    std::size_t refusals = 0;
    for (std::size_t i = 0; i < worded.marks.size(); ++i) {
      const std::string& message = worded.marks[i].second;
      if (message.empty() != !w.marks[i].refusal) broken("a refusal is worded", text);
      if (message.empty()) continue;
      if (refusals >= worded.refused.size() || worded.refused[refusals] != message)
        broken("the refusals are the marks that are not empty", text);
      ++refusals;
      const ft::ControlRow* row = ft::findControl(worded.marks[i].first);
      if (!row || message.rfind(ft::text(row->accessibleName, language), 0) != 0)
        broken("a refusal names its field", text);
    }
    if (refusals != worded.refused.size())
      broken("the refusals are the marks that are not empty", text);

    std::set<std::string_view> written;
    for (const auto& [control, readout] : ft::readOutTexts(r, worded.refused, language))
      if (!written.insert(control).second) broken("every read-out written once", text);
  }
  return 0;
}
