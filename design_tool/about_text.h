#pragma once
// The text of the About page's memo Memo2: who makes this program and how to
// reach them. The maker is the open project behind this design aid; the only
// contact is its web page (the build's maker address) and the issue tracker
// found there, so the text names no person, company, mail box or street.
//
//   aboutLines("https://example.org/antenna-design-tool").size() -> 31
//   one line reads "项目主页：https://example.org/antenna-design-tool"
#include <QString>
#include <QStringList>

namespace antenna::design {

inline constexpr int kAboutLineCount = 31;

QStringList aboutLines(const QString& makerPageAddress);

}  // namespace antenna::design
