// Runs a fuzzer's checks over given files or directories of inputs, without
// libFuzzer: so the seeds (and any corpus a fuzzing run grew) are checked
// against the code as g++ builds it for shipping, where the core's x87 code
// may come out differently from clang's. Linked with one fuzzer's source.
//   field_text_replay fuzz/corpus build-fuzz/corpus
//   measurement_replay fuzz/corpus-measurement build-fuzz/corpus-measurement
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

int replayFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.string().c_str());
    return 1;
  }
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A broken promise aborts inside; naming the file first tells which one.
  std::fprintf(stderr, "%s\n", path.string().c_str());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  LLVMFuzzerInitialize(&argc, &argv);
  int failures = 0;
  int inputs = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path where(argv[i]);
    if (std::filesystem::is_directory(where)) {
      for (const auto& entry : std::filesystem::directory_iterator(where)) {
        if (!entry.is_regular_file()) continue;
        failures += replayFile(entry.path());
        ++inputs;
      }
    } else {
      failures += replayFile(where);
      ++inputs;
    }
  }
  std::printf("%d inputs replayed\n", inputs);
  return failures == 0 && inputs > 0 ? 0 : 1;
}
