#include "qt/calculator_window.h"

#include "forms/calculator_form.h"
#include "forms/program_title.h"
#include "qt/calculator_page_set.h"
#include "qt/controls/focus_scroll_area.h"
#include "qt/controls/layout_table.h"

namespace antenna::qt {

CalculatorWindow::CalculatorWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      scroll_(new FocusScrollArea(this)),
      content_(new QWidget) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(forms::kProgramTitle));

  // The scroll area fills the client area; the content keeps its size, so
  // the controls never move or grow, and scroll bars appear only when the
  // window is smaller than the content.
  scroll_->setObjectName(QStringLiteral("scroll"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(false);
  scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Only a frame for the content: no stop of its own for the Tab key, which
  // would be an invisible one between the last control and the tabs. It
  // still brings a control reached by Tab into view.
  scroll_->setFocusPolicy(Qt::NoFocus);
  content_->setObjectName(QStringLiteral("client"));
  content_->setFixedSize(kContentWidth, kContentHeight);
  scroll_->setWidget(content_);
  // Background beyond the content is the window's button face too.
  scroll_->viewport()->setAutoFillBackground(false);
  content_->setAutoFillBackground(false);

  buildLayout(content_, forms::calculator::kFormRows);
  pages_ = new CalculatorPageSet(
      Program::CompactCalculator, content_,
      QPoint(forms::calculator::kNotebookLeft, forms::calculator::kNotebookTop));

  resize(kClientWidth, kClientHeight);
  move(kLeft, kTop);
  FormCreate();
}

void CalculatorWindow::FormCreate() { pages_->FormCreate(); }

void CalculatorWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scroll_->setGeometry(rect());
}

}  // namespace antenna::qt
