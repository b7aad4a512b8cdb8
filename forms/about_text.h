#pragma once
// The text of the About page's memo Memo2: who makes this program and how to
// reach them. The maker is the open project behind this design aid; the only
// contact is its web page and the issue tracker found there, so the text names
// no person, company, mail box or street. One line names what the link labels
// open (LinkDescription::aboutLine): the installed user guide, or the configured
// web page. Built without a site, the text sends the reader to no home page:
// the lines about the issue tracker and the repository's web page give way to
// lines about the guide and whoever handed the program out.
//
//   aboutText(describeLink("https://example.org/x", dir)) -> 31 lines joined by '\n',
//   one of them "项目主页：https://example.org/x"
//   aboutText(describeLink("", dir)) -> 31 lines, none naming "项目主页", one of them
//   "使用说明：/.../antenna-guide.html"
#include <string>

#include "forms/link_description.h"

namespace antenna::forms::design {

inline constexpr int kAboutLineCount = 31;

// The memo's lines joined by '\n'.
std::string aboutText(const LinkDescription& links);

}  // namespace antenna::forms::design
