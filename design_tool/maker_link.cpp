/*
 * Decides what the link labels open and say, and hands a clicked address to the desktop. With no
 * site configured the target is the user guide, searched for upward from the program's folder;
 * otherwise it is the site's address. linkTarget feeds linkTargetFor with the build's site and the
 * running program's folder.
 */
#include "design_tool/maker_link.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#if !defined(ANTENNA_MAKER_URL) || !defined(ANTENNA_GUIDE_IN_PREFIX)
#error "ANTENNA_MAKER_URL and ANTENNA_GUIDE_IN_PREFIX are set by the build (design_tool/CMakeLists.txt)"
#endif

namespace antenna::design {

QString guideInPrefix() { return QString::fromUtf8(ANTENNA_GUIDE_IN_PREFIX); }

namespace {

// Climbs one folder per round: from /opt/tool/build/bin it tries the guide's path under
// /opt/tool/build, then under /opt/tool, for at most kGuideSearchLevels rounds. The first existing
// file wins; if there is none, the first candidate is returned, so the link still has an address.
QString findGuide(const QString& programDir) {
  QString up;
  QString installedPlace;
  for (int level = 0; level < kGuideSearchLevels; ++level) {
    up += QStringLiteral("../");
    const QString candidate = QDir::cleanPath(QDir(programDir).absoluteFilePath(up + guideInPrefix()));
    if (level == 0) installedPlace = candidate;
    if (QFileInfo(candidate).isFile()) return candidate;
  }
  return installedPlace;
}

}  // namespace

LinkTarget linkTargetFor(const QString& configuredSite, const QString& programDir) {
  LinkTarget target;
  if (configuredSite.isEmpty()) {
    const QString guide = findGuide(programDir);
    target.address = QUrl::fromLocalFile(guide);
    target.isGuide = true;
    target.bannerCaption = QStringLiteral("天线设计工具使用说明 User guide");
    target.pageCaption = QStringLiteral("使用说明 User guide");
    target.aboutLine = QStringLiteral("使用说明：") + QDir::toNativeSeparators(guide);
    return target;
  }
  // Strict parsing leaves a malformed address invalid and its host empty; the captions then carry
  // the configured text as it stands, and open does nothing.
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
