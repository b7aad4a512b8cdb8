#pragma once
// The link labels on Qt: the build's link description
// (design_tool/link_description.h) as a QUrl and QStrings, and the opener that
// hands the address to the desktop.
//
//   linkTargetFor("", "/usr/bin").address
//       -> file:///usr/share/doc/antenna-design-tool/antenna-guide.html
//   linkTargetFor("https://example.com/a", "/usr/bin").address -> https://example.com/a
#include <QString>
#include <QUrl>

#include "design_tool/link_description.h"

namespace antenna::design {

// What a link opens and how the labels name it.
struct LinkTarget {
  QUrl address;
  bool isGuide = false;
  QString bannerCaption;  // Label21, the header's link
  QString pageCaption;    // Label37, Label30, Label36, Label38
  QString aboutLine;      // the About page's line naming the target
};

LinkTarget linkTargetFor(const QString& configuredSite, const QString& programDir);

// The build's link for this running program, found from its folder.
LinkDescription linkDescription();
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
