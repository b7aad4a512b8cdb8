#pragma once
// The maker's web page: the address the link labels open, the captions that
// name it, and the opener that hands it to the desktop.
//
// The address is fixed when the program is built (the CMake cache setting
// ANTENNA_MAKER_URL) and is never taken from anything typed into the window.
//   makerPageAddress()        -> "https://example.org/antenna-design-tool"
//   makerSiteName()           -> "example.org"      (the address's host)
//   makerBannerLinkCaption()  -> "天线设计工具开源项目 example.org"
//   makerPageLinkCaption()    -> "天线设计工具项目 example.org"
#include <QString>
#include <QUrl>

namespace antenna::design {

// The maker: the team behind this open design aid and its repository.
inline constexpr char kMakerName[] = "天线设计工具开源项目";
inline constexpr char kMakerShortName[] = "天线设计工具项目";

QString makerPageAddress();
QUrl makerPageUrl();
// Host of the address, which names the web site in the captions: the full
// address does not fit the labels' room beside the page contents.
QString makerSiteName();
// Caption of the header's link label Label21.
QString makerBannerLinkCaption();
// Caption of the link labels on the outer pages.
QString makerPageLinkCaption();

// Hands an address to whatever shows web pages on this desktop. Behind an
// interface so tests can see what a click asks for without starting a browser.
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
