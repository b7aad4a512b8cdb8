#include "calculator/calculator_window.h"

#include <QScrollArea>

#include "pages/calculator_page_set.h"
#include "pages/program_title.h"
#include "ui/bundled_fonts.h"
#include "ui/layout_table.h"

namespace {

using antenna::ui::ControlKind;
using antenna::ui::ControlRow;
using antenna::ui::LabelLook;

// The title banner: Song-style bold, yellow on opaque black, over the header.
const LabelLook kTitleBannerLook{
    .font = &antenna::ui::titleBannerFont,
    .colour = qRgb(255, 255, 0),
    .background = qRgb(0, 0, 0),
};

// The window's own controls; the calculator notebook follows them.
const ControlRow kFormRows[] = {
    // name     kind                         left top  width height text
    {"Image8", ControlKind::PictureStretched, 0, 0, 625, 65},
    {"Label1", ControlKind::Label, 200, 16, 215, 16, antenna::kProgramTitle, antenna::ui::kNoTab,
     nullptr, 0, &kTitleBannerLook},
};

constexpr QPoint kNotebookPosition{0, 72};

}  // namespace

CalculatorWindow::CalculatorWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      scroll_(new QScrollArea(this)),
      content_(new QWidget) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(antenna::kProgramTitle));

  // The scroll area fills the client area; the content keeps its size, so
  // the controls never move or grow, and scroll bars appear only when the
  // window is smaller than the content.
  scroll_->setObjectName(QStringLiteral("scroll"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(false);
  scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  content_->setObjectName(QStringLiteral("client"));
  content_->setFixedSize(kContentWidth, kContentHeight);
  scroll_->setWidget(content_);
  // Background beyond the content is the window's button face too.
  scroll_->viewport()->setAutoFillBackground(false);
  content_->setAutoFillBackground(false);

  antenna::ui::buildLayout(content_, kFormRows);
  pages_ = new antenna::CalculatorPageSet(antenna::Program::CompactCalculator, content_,
                                          kNotebookPosition);

  resize(kClientWidth, kClientHeight);
  move(kLeft, kTop);
  FormCreate();
}

void CalculatorWindow::FormCreate() { pages_->FormCreate(); }

void CalculatorWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scroll_->setGeometry(rect());
}
