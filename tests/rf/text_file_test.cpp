// Why a file cannot be read, as the English message and as data: the code
// and the values the message quotes, so a window can word it otherwise.
#include "rf/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace antenna::rf {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder under the system temp directory, holding one oversized file; a
// missing path and the folder itself supply the other faults.
class TextFileFaults : public testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the folder name, so tests of this fixture do not share a
    // folder.
    dir_ = fs::temp_directory_path() /
           ("text_file_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    std::ofstream(dir_ / "big.s1p", std::ios::binary) << "x";
    // resize_file needs an existing file; the temporary stream above has closed it by now. It
    // grows from 1 byte to 2 << 20 = 2097152 bytes.
    fs::resize_file(dir_ / "big.s1p", std::uintmax_t{2} << 20);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

TEST_F(TextFileFaults, CarryTheirCodeAndFiguresBesideTheMessage) {
  struct Case {
    std::string path;
    std::size_t maxBytes;
    std::string what;
    MeasurementFault fault;
    std::vector<std::string> figures;
  };
  // Figures stand in the order the message quotes them. The last case passes its own 1 MiB cap, so
  // its numbers do not depend on kMaxMeasurementBytes.
  const std::vector<Case> cases = {
      {path("gone.s1p"), kMaxMeasurementBytes, "no such file", MeasurementFault::kNoSuchFile, {}},
      {dir_.string(),
       kMaxMeasurementBytes,
       "is a folder, not a file",
       MeasurementFault::kIsFolder,
       {}},
      {path("big.s1p"),
       std::size_t{1} << 20,
       "2097152 bytes is more than the 1 MiB (1048576 bytes) a measurement file may hold",
       MeasurementFault::kFileOverCap,
       {"2097152", "1", "1048576"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TextFileRead read = readTextFile(c.path, c.maxBytes);
    EXPECT_FALSE(read.text);
    EXPECT_EQ(read.error, c.path + ": " + c.what);
    // The structured fault must rebuild the same text, path included.
    EXPECT_EQ(read.fault.message(), read.error);
    EXPECT_EQ(read.fault.fault, c.fault);
    EXPECT_EQ(read.fault.figures, c.figures);
    // These faults concern the whole file, so the line stays 0.
    EXPECT_EQ(read.fault.line, 0u);
  }
}

}  // namespace
}  // namespace antenna::rf
