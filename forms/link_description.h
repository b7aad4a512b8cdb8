#pragma once
// Where the link labels lead, and the captions that say so, free of any
// toolkit: each back end turns the description into its own address and
// opener (qt/link_opener.h on Qt, win32/link_opener.h on
// Windows).
//
// The build fixes the target (the CMake cache setting ANTENNA_MAKER_URL); it
// is never taken from anything typed into the window.
//   - ANTENNA_MAKER_URL empty (the default): the user guide shipped with the
//     programs, found from the program's own folder (findGuide) and opened as
//     a local file;
//         captions "天线设计工具使用说明 User guide" (header), "使用说明 User guide"
//   - ANTENNA_MAKER_URL "https://example.com/antenna": that address, as it is;
//         captions "天线设计工具开源项目 example.com", "天线设计工具项目 example.com"
#include <filesystem>
#include <string>
#include <string_view>

namespace antenna::forms::design {

// The maker: the team behind this open design aid and its repository.
inline constexpr char kMakerName[] = "天线设计工具开源项目";
inline constexpr char kMakerShortName[] = "天线设计工具项目";

// The guide's file name, and its place under an install prefix.
//   guideInPrefix() -> "share/doc/antenna-design-tool/antenna-guide.html"
inline constexpr char kGuideFileName[] = "antenna-guide.html";
std::string_view guideInPrefix();
inline constexpr int kGuideSearchLevels = 3;

// The site address the build configured; empty: the guide.
std::string_view configuredSite();

// Where the guide is for a program in `programDir`: beside the program (the
// unpacked Windows folder), else under the parent of the program's folder
// (an installed /usr/bin finds /usr/share/doc/...), then under the folders
// above that, up to kGuideSearchLevels: the build tree keeps a copy under its
// top folder, which every program and test in it reaches within those levels.
// Where no guide is found, the installed place is named all the same: a click
// then shows nothing, as any link whose target cannot be opened.
//   findGuide("/opt/antenna/bin") -> "/opt/antenna/share/doc/antenna-design-tool/antenna-guide.html"
std::filesystem::path findGuide(const std::filesystem::path& programDir);

// The host that names a site in the captions; empty when there is none.
//   siteHost("http://192.0.2.7:8080/guide?lang=zh#road") -> "192.0.2.7"
//   siteHost("https://Example.COM/antenna")              -> "example.com"
std::string siteHost(std::string_view address);

// What a link opens and how the labels name it, all UTF-8.
struct LinkDescription {
  bool isGuide = false;
  // The configured address as it is, or the guide's absolute file path with
  // the system's separators.
  std::string target;
  std::string bannerCaption;  // Label21, the header's link
  std::string pageCaption;    // Label37, Label30, Label36, Label38
  // The About page's line that names the target, "项目主页：https://..." or
  // "使用说明：/usr/share/doc/.../antenna-guide.html".
  std::string aboutLine;
};

// The description for a configured site (empty: the guide) and a program
// folder. A configured site must be an http(s) address; the build refuses
// anything else before it gets here.
//   describeLink("", "/usr/bin").target -> "/usr/share/doc/antenna-design-tool/antenna-guide.html"
//   describeLink("https://example.com/a", "/usr/bin").target -> "https://example.com/a"
LinkDescription describeLink(std::string_view site, const std::filesystem::path& programDir);

// A path as UTF-8 text, whatever the system's narrow encoding.
std::string utf8Path(const std::filesystem::path& path);

}  // namespace antenna::forms::design
