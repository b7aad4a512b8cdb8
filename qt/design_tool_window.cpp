/*
 * Builds the design tool's window from layout tables and wires up its controls. The constructor
 * creates the controls and both levels of notebook first, because the bind methods then find
 * labels and buttons by name. Picture buttons end in showPictureOf, link labels in the LinkOpener,
 * and the calculator page is handed to CalculatorPageSet. Closing the window asks the application
 * to quit.
 */
#include "qt/design_tool_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>

#include "forms/design_tool_form.h"
#include "forms/program_title.h"
#include "forms/reference_guide.h"
#include "qt/calculator_page_set.h"
#include "qt/controls/form_label.h"
#include "qt/controls/layout_table.h"
#include "qt/controls/picture_box.h"
#include "qt/controls/tabbed_notebook.h"
#include "qt/link_opener.h"
#include "qt/notebook_builder.h"

namespace antenna::qt {

// A passed opener is not owned and must outlive the window; with null, the window makes its own
// and keeps it in ownOpener_. As opener_ is initialised from ownOpener_, the class must declare
// ownOpener_ first.
DesignToolWindow::DesignToolWindow(LinkOpener* opener, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ownOpener_(opener ? nullptr : std::make_unique<DesktopLinkOpener>()),
      opener_(opener ? opener : ownOpener_.get()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(forms::kProgramTitle));

  const forms::design::FormLayout layout(programLink());
  buildLayout(this, layout.formRows());
  buildOuterPages(layout.outerNotebook());
  bindLinkLabels();
  bindPictureToggles();

  // Fixed size: no frame dragging, and no maximize button among the flags.
  setFixedSize(forms::design::kClientWidth, forms::design::kClientHeight);
  move(forms::design::kLeft, forms::design::kTop);
  // Comes after buildOuterPages, which sets the pages_ pointer that FormCreate uses.
  FormCreate();
}

DesignToolWindow::~DesignToolWindow() = default;

void DesignToolWindow::buildOuterPages(const forms::NotebookTable& outer) {
  outer_ = buildNotebook(this, outer);
  for (int page = 0; page < forms::design::kOuterPageCount; ++page) {
    // A null result marks an outer page without a nested notebook; otherwise the nested one is
    // built inside that page's widget.
    if (const auto* inner = forms::design::innerNotebook(page)) {
      buildNotebook(outer_->pageWidget(page), *inner);
    }
  }
  pages_ = new CalculatorPageSet(
      Program::DesignTool, outer_->pageWidget(forms::design::kCalculatorPage),
      QPoint(forms::design::kCalculatorLeft, forms::design::kCalculatorTop));
}

void DesignToolWindow::bindLinkLabels() {
  // One handler serves all these labels, since it opens the same linkTarget() address whichever
  // was clicked.
  for (const char* name : forms::design::kLinkLabels) {
    connect(control<FormLabel>(this, name),
            &FormLabel::clicked, this, &DesignToolWindow::Label21Click);
  }
}

void DesignToolWindow::bindPictureToggles() {
  // The order must match the rows of kPictureToggles: row 1's button is connected to BitBtn3Click,
  // which calls showPictureOf(1). The static_assert compares only the counts, so reordering the
  // rows alone would make buttons swap the wrong pictures.
  void (DesignToolWindow::*const handlers[])() = {&DesignToolWindow::BitBtn2Click, &DesignToolWindow::BitBtn3Click,
                                        &DesignToolWindow::BitBtn4Click, &DesignToolWindow::BitBtn5Click,
                                        &DesignToolWindow::BitBtn6Click, &DesignToolWindow::BitBtn7Click};
  static_assert(std::size(handlers) == std::size(forms::design::kPictureToggles));
  for (size_t i = 0; i < std::size(handlers); ++i) {
    connect(control<QAbstractButton>(
                this, forms::design::kPictureToggles[i].button),
            &QAbstractButton::clicked, this, handlers[i]);
  }
}

// `toggle` must be a valid row index. This sets a state and does not flip it: a second click on
// the same button changes nothing, and the hidden picture returns only through a row that lists it
// under `shows`.
void DesignToolWindow::showPictureOf(int toggle) {
  const forms::design::PictureToggle& row = forms::design::kPictureToggles[toggle];
  control<PictureBox>(this, row.hides)->setVisible(false);
  control<PictureBox>(this, row.shows)->setVisible(true);
}

void DesignToolWindow::BitBtn2Click() { showPictureOf(0); }
void DesignToolWindow::BitBtn3Click() { showPictureOf(1); }
void DesignToolWindow::BitBtn4Click() { showPictureOf(2); }
void DesignToolWindow::BitBtn5Click() { showPictureOf(3); }
void DesignToolWindow::BitBtn6Click() { showPictureOf(4); }
void DesignToolWindow::BitBtn7Click() { showPictureOf(5); }

void DesignToolWindow::Label21Click() { opener_->open(linkTarget().address); }

void DesignToolWindow::FormCreate() { pages_->FormCreate(); }

void DesignToolWindow::FormClose() { QCoreApplication::quit(); }

void DesignToolWindow::closeEvent(QCloseEvent* event) {
  // The base class handles the event first; FormClose then asks the application to quit, which
  // lets app->exec() in main return.
  QWidget::closeEvent(event);
  FormClose();
}

}  // namespace antenna::qt
