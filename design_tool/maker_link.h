#pragma once
// Where the link labels lead, the captions that say so, and the opener that
// hands the address to the desktop.
//
// The build fixes the target (the CMake cache setting ANTENNA_MAKER_URL); it
// is never taken from anything typed into the window.
//   - ANTENNA_MAKER_URL empty (the default): the user guide installed with the
//     programs, found from the program's own folder (guideInPrefix()) and
//     opened as a file: address;
//         captions "天线设计工具使用说明 User guide" (header), "使用说明 User guide"
//   - ANTENNA_MAKER_URL "https://example.com/antenna": that address, as it is;
//         captions "天线设计工具开源项目 example.com", "天线设计工具项目 example.com"
#include <QString>
#include <QUrl>

namespace antenna::design {

// The maker: the team behind this open design aid and its repository.
inline constexpr char kMakerName[] = "天线设计工具开源项目";
inline constexpr char kMakerShortName[] = "天线设计工具项目";

// What a link opens and how the labels name it.
struct LinkTarget {
  QUrl address;
  bool isGuide = false;
  QString bannerCaption;  // Label21, the header's link
  QString pageCaption;    // Label37, Label30, Label36, Label38
  // The About page's line that names the target, "项目主页：https://..." or
  // "使用说明：/usr/share/doc/.../antenna-guide.html".
  QString aboutLine;
};

// The guide's place under an install prefix. The program looks for it under
// the parent of its own folder (an installed /usr/bin finds
// /usr/share/doc/...), then under the folders above that, up to
// kGuideSearchLevels: the build tree keeps a copy under its top folder, which
// every program and test in it reaches within those levels.
//   guideInPrefix() -> "share/doc/antenna-design-tool/antenna-guide.html"
QString guideInPrefix();
inline constexpr int kGuideSearchLevels = 3;

// The target for a configured site address (empty: the guide) and a program
// folder. A configured address must be an http(s) address; the build refuses
// anything else before it gets here. Where no guide is found, the installed
// place is named all the same: the click then shows nothing, as any link
// whose target cannot be opened.
//   linkTargetFor("", "/usr/bin").address
//       -> file:///usr/share/doc/antenna-design-tool/antenna-guide.html
//   linkTargetFor("https://example.com/a", "/usr/bin").address -> https://example.com/a
LinkTarget linkTargetFor(const QString& configuredSite, const QString& programDir);

// The build's target for this running program.
LinkTarget linkTarget();

// Hands an address to whatever shows web pages and documents on this desktop.
// Behind an interface so tests can see what a click asks for without starting
// a browser.
class WebPageOpener {
 public:
  virtual ~WebPageOpener() = default;
  // Reports nothing: when no browser takes the address the click has no
  // visible effect.
  virtual void open(const QUrl& address) = 0;
};

// The desktop's default browser, through QDesktopServices::openUrl.
class DesktopWebPageOpener final : public WebPageOpener {
 public:
  void open(const QUrl& address) override;
};

}  // namespace antenna::design
