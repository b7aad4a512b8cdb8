#pragma once
// The text of the About page's memo Memo2: who makes this program and how to
// reach them. The maker is the open project behind this design aid; the only
// contact is its web page and the issue tracker found there, so the text names
// no person, company, mail box or street. One line names what the link labels
// open (LinkTarget::aboutLine): the installed user guide, or the configured
// web page.
//
//   aboutLines(linkTargetFor("https://example.org/x", dir)).size() -> 31
//   one line reads "项目主页：https://example.org/x"
#include <QString>
#include <QStringList>

#include "design_tool/maker_link.h"

namespace antenna::design {

inline constexpr int kAboutLineCount = 31;

QStringList aboutLines(const LinkTarget& links);

}  // namespace antenna::design
