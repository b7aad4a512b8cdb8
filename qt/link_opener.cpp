/*
 * Turns the configured site text and the program's folder into the link that the labels show and a
 * click opens. The running program's own link and one for given inputs pass through the same
 * describeLink call and the same conversion to Qt types, so both follow one set of rules. The
 * opener then hands a valid address to the desktop.
 */
#include "qt/link_opener.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace antenna::qt {

using forms::design::configuredSite;
using forms::design::describeLink;
using forms::design::LinkDescription;

namespace {

LinkDescription describe(const QString& site, const QString& programDir) {
  const QByteArray dir = programDir.toUtf8();
  return describeLink(site.toStdString(), std::filesystem::path(std::u8string(dir.begin(), dir.end())));
}

QString configuredSiteText() {
  return QString::fromUtf8(configuredSite().data(), static_cast<qsizetype>(configuredSite().size()));
}

LinkTarget toLinkTarget(const LinkDescription& link) {
  LinkTarget target;
  target.isGuide = link.isGuide;
  // A folder name may hold # or %, which fromLocalFile keeps as part of the path. Strict parsing
  // leaves a malformed site address invalid, and open() ignores an invalid address.
  target.address = link.isGuide ? QUrl::fromLocalFile(QString::fromStdString(link.target))
                                : QUrl(QString::fromStdString(link.target), QUrl::StrictMode);
  target.bannerCaption = QString::fromStdString(link.bannerCaption);
  target.pageCaption = QString::fromStdString(link.pageCaption);
  target.aboutLine = QString::fromStdString(link.aboutLine);
  return target;
}

}  // namespace

LinkTarget linkTargetFor(const QString& configuredSite, const QString& programDir) {
  return toLinkTarget(describe(configuredSite, programDir));
}

LinkDescription programLink() {
  return describe(configuredSiteText(), QCoreApplication::applicationDirPath());
}

LinkTarget linkTarget() { return toLinkTarget(programLink()); }

void DesktopLinkOpener::open(const QUrl& address) {
  // The result is deliberately dropped: a desktop without a browser simply
  // shows nothing, as any link with nowhere to go.
  if (address.isValid()) (void)QDesktopServices::openUrl(address);
}

}  // namespace antenna::qt
