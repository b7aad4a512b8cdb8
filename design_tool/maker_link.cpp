#include "design_tool/maker_link.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>

#if !defined(ANTENNA_MAKER_URL) || !defined(ANTENNA_GUIDE_FROM_PROGRAM_DIR)
#error "ANTENNA_MAKER_URL and ANTENNA_GUIDE_FROM_PROGRAM_DIR are set by the build (design_tool/CMakeLists.txt)"
#endif

namespace antenna::design {

QString guideFromProgramDir() { return QString::fromUtf8(ANTENNA_GUIDE_FROM_PROGRAM_DIR); }

LinkTarget linkTargetFor(const QString& configuredSite, const QString& programDir) {
  LinkTarget target;
  if (configuredSite.isEmpty()) {
    const QString guide = QDir::cleanPath(QDir(programDir).absoluteFilePath(guideFromProgramDir()));
    target.address = QUrl::fromLocalFile(guide);
    target.isGuide = true;
    target.bannerCaption = QStringLiteral("天线设计工具使用说明 User guide");
    target.pageCaption = QStringLiteral("使用说明 User guide");
    target.aboutLine = QStringLiteral("使用说明：") + QDir::toNativeSeparators(guide);
    return target;
  }
  target.address = QUrl(configuredSite, QUrl::StrictMode);
  // The host names the site: the full address does not fit the labels' room
  // beside the page contents.
  const QString host = target.address.host();
  const QString site = host.isEmpty() ? configuredSite : host;
  target.bannerCaption = QString::fromUtf8(kMakerName) + QLatin1Char(' ') + site;
  target.pageCaption = QString::fromUtf8(kMakerShortName) + QLatin1Char(' ') + site;
  target.aboutLine = QStringLiteral("项目主页：") + configuredSite;
  return target;
}

LinkTarget linkTarget() {
  return linkTargetFor(QString::fromUtf8(ANTENNA_MAKER_URL),
                       QCoreApplication::applicationDirPath());
}

void DesktopWebPageOpener::open(const QUrl& address) {
  // The result is deliberately dropped: a desktop without a browser simply
  // shows nothing, as the click is specified to.
  if (address.isValid()) (void)QDesktopServices::openUrl(address);
}

}  // namespace antenna::design
