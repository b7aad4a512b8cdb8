#pragma once
// The link labels on Qt: the build's link description
// (forms/link_description.h) as a QUrl and QStrings, and the opener that
// hands the address to the desktop.
//
//   linkTargetFor("", "/usr/bin").address
//       -> file:///usr/share/doc/antenna-design-tool/antenna-guide.html
//   linkTargetFor("https://example.com/a", "/usr/bin").address -> https://example.com/a
#include <QString>
#include <QUrl>

#include "forms/link_description.h"

namespace antenna::qt {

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
forms::design::LinkDescription programLink();
LinkTarget linkTarget();

// Hands an address to whatever shows web pages and documents on this desktop.
// Behind an interface so tests can see what a click asks for without starting
// a browser.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // Reports nothing: when no browser takes the address the click has no
  // visible effect.
  virtual void open(const QUrl& address) = 0;
};

// The desktop's default browser, through QDesktopServices::openUrl.
class DesktopLinkOpener final : public LinkOpener {
 public:
  void open(const QUrl& address) override;
};

}  // namespace antenna::qt
