// libFuzzer target: every byte string is a design file's text, and opening it
// must keep the design file's promises on all of them.
//  - parseDesign returns, without crashing, hanging or running out of memory,
//    an inputs set or a message, never both and never neither.
//  - A message starts with the file's name.
//  - An accepted design, saved again and opened, gives the very same inputs.
// A broken promise prints what was expected and aborts, which libFuzzer
// records as a crash with the input that caused it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "logic/tuner/design_file.h"

namespace {

constexpr std::string_view kName = "fuzz/design.json";

[[noreturn]] void broken(const char* promise, std::string_view text, const std::string& error) {
  std::fprintf(stderr, "broken promise: %s\n  text:  %.*s\n  error: %s\n", promise,
               static_cast<int>(text.size()), text.data(), error.c_str());
  std::abort();
}

}  // namespace

// The model is plain double arithmetic: nothing to set up. The replay in the
// ordinary build calls this as it calls every fuzzer's.
extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const antenna::tuner::DesignLoad load = antenna::tuner::parseDesign(text, kName);
  if (load.inputs.has_value() == !load.error.empty())
    broken("inputs or a message, one of the two", text, load.error);
  if (!load.inputs) {
    if (load.error.rfind(kName, 0) != 0)
      broken("a message starts with the file's name", text, load.error);
    return 0;
  }
  const std::string again = antenna::tuner::designText(*load.inputs, kName);
  const antenna::tuner::DesignLoad back = antenna::tuner::parseDesign(again, kName);
  if (!back.inputs || !(*back.inputs == *load.inputs))
    broken("a saved design opens as the same inputs", again, back.error);
  return 0;
}
