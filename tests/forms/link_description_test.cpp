// Where the link labels lead, without any window: the host that names a
// configured site, and the guide found from the program's folder in each
// place the programs are put (an unpacked Windows folder, an install prefix,
// the build tree).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "forms/link_description.h"

namespace {

namespace fs = std::filesystem;
using antenna::forms::design::describeLink;
using antenna::forms::design::findGuide;
using antenna::forms::design::siteHost;

struct HostCase {
  const char* name;
  const char* address;
  const char* host;
};

const HostCase kHosts[] = {
    {"plain https", "https://example.com/antenna", "example.com"},
    {"port, query and fragment are not the host", "http://192.0.2.7:8080/guide?lang=zh#road",
     "192.0.2.7"},
    {"host in capitals is named in small letters", "https://Example.COM/a", "example.com"},
    {"a user name before the host is not shown", "https://reader@docs.example:443/x",
     "docs.example"},
    {"IPv6 address keeps its colons, loses its brackets", "http://[2001:db8::1]:8080/",
     "2001:db8::1"},
    {"query straight after the host", "https://example.com?lang=en", "example.com"},
};

TEST(SiteHost, NamesTheHostOfEachAddress) {
  for (const HostCase& c : kHosts) {
    EXPECT_EQ(siteHost(c.address), c.host) << c.name;
  }
}

// The expected target is the address character for character. Both captions carry only the host,
// so port 8080, the query and the fragment drop out of them, while the About line keeps the whole
// address.
TEST(DescribeLink, ASiteIsOpenedAsItIsAndNamedByItsHost) {
  const auto link = describeLink("http://192.0.2.7:8080/guide?lang=zh#road", fs::path("bin"));
  EXPECT_FALSE(link.isGuide);
  EXPECT_EQ(link.target, "http://192.0.2.7:8080/guide?lang=zh#road");
  EXPECT_EQ(link.bannerCaption, "天线设计工具开源项目 192.0.2.7");
  EXPECT_EQ(link.pageCaption, "天线设计工具项目 192.0.2.7");
  EXPECT_EQ(link.aboutLine, "项目主页：http://192.0.2.7:8080/guide?lang=zh#road");
}

// A scratch folder, removed afterwards.
class GuideSearch : public ::testing::Test {
 protected:
  // The running test's name goes into the folder's name, so this fixture's tests can run side by
  // side without sharing files. A folder left by a run that was cut short is removed first, since
  // a leftover guide would change what findGuide finds.
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("antenna-guide-search-" + std::string(::testing::UnitTest::GetInstance()
                                                       ->current_test_info()
                                                       ->name()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "bin");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Returns the normalised path because == on paths compares their elements as written: a/./b and
  // a/b are unequal though they name one file.
  fs::path put(const fs::path& relative) {
    const fs::path file = root_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "guide";
    return file.lexically_normal();
  }
  // The bytes are taken as UTF-8 through char8_t; built from plain char, a Windows path would be
  // read in the system's code page.
  fs::path installedPlace() const {
    return (root_ / std::u8string(reinterpret_cast<const char8_t*>(
                                      antenna::forms::design::guideInPrefix().data()),
                                  antenna::forms::design::guideInPrefix().size()))
        .lexically_normal();
  }

  fs::path root_;
};

TEST_F(GuideSearch, BesideTheProgramAsInTheUnpackedWindowsFolder) {
  const fs::path beside = put(fs::path("bin") / antenna::forms::design::kGuideFileName);
  // The root is taken off here because put adds it again. With both guides present, the result
  // shows that the one beside the program wins.
  put(installedPlace().lexically_relative(root_));
  EXPECT_EQ(findGuide(root_ / "bin"), beside);
}

TEST_F(GuideSearch, UnderTheInstallPrefixOfTheProgramsFolder) {
  put(installedPlace().lexically_relative(root_));
  EXPECT_EQ(findGuide(root_ / "bin"), installedPlace());
}

TEST_F(GuideSearch, FromAFolderTwoLevelsDownAsTheBuildTreesTests) {
  put(installedPlace().lexically_relative(root_));
  // From tests/win32 the prefix is two folders up; one up, tests, holds no guide.
  fs::create_directories(root_ / "tests" / "win32");
  EXPECT_EQ(findGuide(root_ / "tests" / "win32"), installedPlace());
}

TEST_F(GuideSearch, NoGuideNamesTheInstalledPlaceAndTheAboutLineShowsIt) {
  // No guide was put anywhere, yet a path is expected and not an empty one, so a caller cannot
  // read the result as proof that the file exists.
  EXPECT_EQ(findGuide(root_ / "bin"), installedPlace());
  const auto link = describeLink("", root_ / "bin");
  EXPECT_TRUE(link.isGuide);
  fs::path shown = installedPlace();
  // Turns slashes into backslashes on Windows, the form expected in the target; on POSIX systems
  // it changes nothing.
  shown.make_preferred();
  EXPECT_EQ(link.target, antenna::forms::design::utf8Path(shown));
  EXPECT_EQ(link.aboutLine, "使用说明：" + link.target);
  EXPECT_EQ(link.bannerCaption, "天线设计工具使用说明 User guide");
}

}  // namespace
