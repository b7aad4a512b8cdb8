#include "design_tool/maker_link.h"

#include <QDesktopServices>

#ifndef ANTENNA_MAKER_URL
#error "ANTENNA_MAKER_URL is set by the build (design_tool/CMakeLists.txt)"
#endif

namespace antenna::design {

QString makerPageAddress() { return QString::fromUtf8(ANTENNA_MAKER_URL); }

QUrl makerPageUrl() { return QUrl(makerPageAddress(), QUrl::StrictMode); }

QString makerSiteName() {
  const QString host = makerPageUrl().host();
  return host.isEmpty() ? makerPageAddress() : host;
}

QString makerBannerLinkCaption() {
  return QString::fromUtf8(kMakerName) + QLatin1Char(' ') + makerSiteName();
}

QString makerPageLinkCaption() {
  return QString::fromUtf8(kMakerShortName) + QLatin1Char(' ') + makerSiteName();
}

void DesktopWebPageOpener::open(const QUrl& address) {
  // The result is deliberately dropped: a desktop without a browser simply
  // shows nothing, as the click is specified to.
  if (address.isValid()) (void)QDesktopServices::openUrl(address);
}

}  // namespace antenna::design
