#include "forms/design_tool_form.h"

#include "forms/about_text.h"
#include "forms/program_title.h"
#include "forms/reference_guide.h"

namespace antenna::forms::design {

namespace {

// Aqua over the dark header picture; the label keeps its fixed size.
constexpr LabelLook kBannerLinkLook{
    // The window font's role at 13 px, bold and underlined.
    .font = FontLook{.pixelSize = 13, .bold = true, .underline = true},
    .colour = 0x00FFFF,
    .background = std::nullopt,
    .cursor = Cursor::PointingHand,
    .clickable = true,
    .autoSize = false,
};

// Navy on the page background, sized to the caption.
constexpr LabelLook kPageLinkLook{
    // The window font, underlined.
    .font = FontLook{.underline = true},
    .colour = 0x000080,
    .background = std::nullopt,
    .cursor = Cursor::PointingHand,
    .clickable = true,
};

}  // namespace

const NotebookTable* innerNotebook(int outerPage) {
  switch (outerPage) {
    case kTopologyPage: return &kTopologyNotebook;
    case kGuide700Page: return &kGuide700Notebook;
    case kGuide50Page: return &kGuide50Notebook;
    default: return nullptr;
  }
}

FormLayout::FormLayout(const LinkDescription& link)
    : bannerCaption_(link.bannerCaption), pageCaption_(link.pageCaption), about_(aboutText(link)) {
  const char* banner = bannerCaption_.c_str();
  const char* page = pageCaption_.c_str();
  form_ = {{
      // name     kind                          left top  width height text
      {"Image8",  ControlKind::PictureStretched, 8,   8,   641,  65},
      {"Label1",  ControlKind::Label,            208, 24,  217,  16, kProgramTitle,
       kNoTab, nullptr, 0, &kTitleBannerLook},
      {"Label21", ControlKind::Label,            192, 48,  257,  25, banner,
       kNoTab, nullptr, 0, &kBannerLinkLook},
  }};
  // Link labels lie in the lower right, under each page's notebook.
  topology_ = {{{"Label37", ControlKind::Label, 432, 360, 161, 13, page, kNoTab, nullptr, 0,
                 &kPageLinkLook}}};
  guide700_ = {{{"Label30", ControlKind::Label, 432, 352, 161, 13, page, kNoTab, nullptr, 0,
                 &kPageLinkLook}}};
  calculator_ = {{{"Label36", ControlKind::Label, 432, 368, 161, 13, page, kNoTab, nullptr, 0,
                   &kPageLinkLook}}};
  aboutPage_ = {{
      {"Memo2", ControlKind::Memo, 8, 16, 617, 321, about_.c_str(), 0, nullptr, kVerticalScrollBar},
      {"Label38", ControlKind::Label, 448, 360, 169, 13, page, kNoTab, nullptr, 0, &kPageLinkLook},
  }};
  pages_ = {{
      {"匹配电路设计", topology_},
      {"700R直接天线设计", guide700_},
      {"50R天线", {}},
      {"50R普通电路板设计计算", calculator_},
      {"关于", aboutPage_},
  }};
  //         name               left top width height
  outer_ = {"TabbedNotebook4", 8, 72, 641, 409, pages_};
}

}  // namespace antenna::forms::design
