#include "calculator/calculator_window.h"

#include <QScrollArea>

#include "calculator/form_layout.h"
#include "pages/calculator_page_set.h"
#include "pages/program_title.h"
#include "ui/layout_table.h"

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

  antenna::ui::buildLayout(content_, antenna::calculator::kFormRows);
  pages_ = new antenna::CalculatorPageSet(antenna::Program::CompactCalculator, content_,
                                          QPoint(antenna::calculator::kNotebookLeft,
                                                 antenna::calculator::kNotebookTop));

  resize(kClientWidth, kClientHeight);
  move(kLeft, kTop);
  FormCreate();
}

void CalculatorWindow::FormCreate() { pages_->FormCreate(); }

void CalculatorWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scroll_->setGeometry(rect());
}
