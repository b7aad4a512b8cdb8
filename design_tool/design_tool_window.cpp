#include "design_tool/design_tool_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <string>

#include "design_tool/about_text.h"
#include "design_tool/maker_link.h"
#include "design_tool/notebook_table.h"
#include "design_tool/reference_guide.h"
#include "pages/calculator_page_set.h"
#include "pages/program_title.h"
#include "ui/bundled_fonts.h"
#include "ui/form_label.h"
#include "ui/layout_table.h"
#include "ui/picture_box.h"
#include "ui/tabbed_notebook.h"

namespace {

using antenna::design::NotebookPage;
using antenna::design::NotebookTable;
using antenna::ui::ControlKind;
using antenna::ui::ControlRow;
using antenna::ui::kNoTab;
using antenna::ui::kVerticalScrollBar;
using antenna::ui::Cursor;
using antenna::ui::FontLook;
using antenna::ui::LabelLook;
using antenna::ui::Typeface;

// Aqua over the dark header picture; the label keeps its fixed size.
const LabelLook kBannerLinkLook{
    // The window font's role at 13 px, bold and underlined.
    .font = FontLook{.pixelSize = 13, .bold = true, .underline = true},
    .colour = 0x00FFFF,
    .background = std::nullopt,
    .cursor = Cursor::PointingHand,
    .clickable = true,
    .autoSize = false,
};

// Navy on the page background, sized to the caption.
const LabelLook kPageLinkLook{
    // The window font, underlined.
    .font = FontLook{.underline = true},
    .colour = 0x000080,
    .background = std::nullopt,
    .cursor = Cursor::PointingHand,
    .clickable = true,
};

// Outer pages, in tab order.
enum OuterPage { kTopologyPage, kGuide700Page, kGuide50Page, kCalculatorPage, kAboutPage };

// Where the calculator notebook stands on its outer page.
constexpr QPoint kCalculatorPosition{0, 20};

// The five labels whose click opens the maker's web page.
const char* const kLinkLabels[] = {"Label21", "Label37", "Label30", "Label36", "Label38"};

}  // namespace

DesignToolWindow::DesignToolWindow(antenna::design::WebPageOpener* opener, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ownOpener_(opener ? nullptr : std::make_unique<antenna::design::DesktopWebPageOpener>()),
      opener_(opener ? opener : ownOpener_.get()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(antenna::kProgramTitle));

  const std::string bannerLink = antenna::design::linkTarget().bannerCaption.toStdString();
  // The window's own controls, painted beneath the outer notebook.
  const ControlRow formRows[] = {
      // name     kind                          left top  width height text
      {"Image8",  ControlKind::PictureStretched, 8,   8,   641,  65},
      {"Label1",  ControlKind::Label,            208, 24,  217,  16, antenna::kProgramTitle,
       kNoTab, nullptr, 0, &antenna::kTitleBannerLook},
      {"Label21", ControlKind::Label,            192, 48,  257,  25, bannerLink.c_str(),
       kNoTab, nullptr, 0, &kBannerLinkLook},
  };
  antenna::ui::buildLayout(this, formRows);
  buildOuterPages();
  bindLinkLabels();
  bindPictureToggles();

  // Fixed size: no frame dragging, and no maximize button among the flags.
  setFixedSize(kClientWidth, kClientHeight);
  move(kLeft, kTop);
  FormCreate();
}

DesignToolWindow::~DesignToolWindow() = default;

void DesignToolWindow::buildOuterPages() {
  const antenna::design::LinkTarget links = antenna::design::linkTarget();
  const std::string pageLink = links.pageCaption.toStdString();
  const std::string about = antenna::design::aboutLines(links).join(QLatin1Char('\n')).toStdString();

  // What each outer page holds besides its notebook or the calculator, which
  // are placed below. Link labels lie in the lower right, under the notebook.
  const ControlRow topologyRows[] = {
      {"Label37", ControlKind::Label, 432, 360, 161, 13, pageLink.c_str(), kNoTab, nullptr, 0,
       &kPageLinkLook},
  };
  const ControlRow guide700Rows[] = {
      {"Label30", ControlKind::Label, 432, 352, 161, 13, pageLink.c_str(), kNoTab, nullptr, 0,
       &kPageLinkLook},
  };
  const ControlRow calculatorRows[] = {
      {"Label36", ControlKind::Label, 432, 368, 161, 13, pageLink.c_str(), kNoTab, nullptr, 0,
       &kPageLinkLook},
  };
  const ControlRow aboutRows[] = {
      {"Memo2", ControlKind::Memo, 8, 16, 617, 321, about.c_str(), 0, nullptr, kVerticalScrollBar},
      {"Label38", ControlKind::Label, 448, 360, 169, 13, pageLink.c_str(), kNoTab, nullptr, 0,
       &kPageLinkLook},
  };
  const NotebookPage pages[] = {
      {"匹配电路设计", topologyRows},
      {"700R直接天线设计", guide700Rows},
      {"50R天线", {}},
      {"50R普通电路板设计计算", calculatorRows},
      {"关于", aboutRows},
  };
  //                           name               left top width height
  const NotebookTable outer{"TabbedNotebook4", 8, 72, 641, 409, pages};
  outer_ = antenna::design::buildNotebook(this, outer);

  antenna::design::buildNotebook(outer_->pageWidget(kTopologyPage),
                                 antenna::design::kTopologyNotebook);
  antenna::design::buildNotebook(outer_->pageWidget(kGuide700Page),
                                 antenna::design::kGuide700Notebook);
  antenna::design::buildNotebook(outer_->pageWidget(kGuide50Page),
                                 antenna::design::kGuide50Notebook);
  pages_ = new antenna::CalculatorPageSet(antenna::Program::DesignTool,
                                          outer_->pageWidget(kCalculatorPage),
                                          kCalculatorPosition);
}

void DesignToolWindow::bindLinkLabels() {
  for (const char* name : kLinkLabels) {
    connect(antenna::ui::control<antenna::ui::FormLabel>(this, name),
            &antenna::ui::FormLabel::clicked, this, &DesignToolWindow::Label21Click);
  }
}

void DesignToolWindow::bindPictureToggles() {
  void (DesignToolWindow::*const handlers[])() = {&DesignToolWindow::BitBtn2Click, &DesignToolWindow::BitBtn3Click,
                                        &DesignToolWindow::BitBtn4Click, &DesignToolWindow::BitBtn5Click,
                                        &DesignToolWindow::BitBtn6Click, &DesignToolWindow::BitBtn7Click};
  static_assert(std::size(handlers) == std::size(antenna::design::kPictureToggles));
  for (size_t i = 0; i < std::size(handlers); ++i) {
    connect(antenna::ui::control<QAbstractButton>(
                this, antenna::design::kPictureToggles[i].button),
            &QAbstractButton::clicked, this, handlers[i]);
  }
}

void DesignToolWindow::showPictureOf(int toggle) {
  const antenna::design::PictureToggle& row = antenna::design::kPictureToggles[toggle];
  antenna::ui::control<antenna::PictureBox>(this, row.hides)->setVisible(false);
  antenna::ui::control<antenna::PictureBox>(this, row.shows)->setVisible(true);
}

void DesignToolWindow::BitBtn2Click() { showPictureOf(0); }
void DesignToolWindow::BitBtn3Click() { showPictureOf(1); }
void DesignToolWindow::BitBtn4Click() { showPictureOf(2); }
void DesignToolWindow::BitBtn5Click() { showPictureOf(3); }
void DesignToolWindow::BitBtn6Click() { showPictureOf(4); }
void DesignToolWindow::BitBtn7Click() { showPictureOf(5); }

void DesignToolWindow::Label21Click() { opener_->open(antenna::design::linkTarget().address); }

void DesignToolWindow::FormCreate() { pages_->FormCreate(); }

void DesignToolWindow::FormClose() { QCoreApplication::quit(); }

void DesignToolWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  FormClose();
}
