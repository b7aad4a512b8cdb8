/*
 * Builds the design tool's fixed-size Qt window from layout tables and wires its clicks. The
 * constructor creates the form's own controls, then the outer notebook with its inner ones and the
 * calculator pages. Handlers are connected to controls found by object name, so building has to
 * come before binding. Picture buttons share one table of what to hide and show, link labels pass
 * an address to the opener, and closing the window ends the program.
 */
#include "design_tool/design_tool_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>

#include "design_tool/form_layout.h"
#include "design_tool/maker_link.h"
#include "design_tool/notebook_builder.h"
#include "design_tool/reference_guide.h"
#include "pages/calculator_page_set.h"
#include "pages/program_title.h"
#include "ui/form_label.h"
#include "ui/layout_table.h"
#include "ui/picture_box.h"
#include "ui/tabbed_notebook.h"

// A null opener makes the window create and own a DesktopWebPageOpener; one passed in stays the
// caller's and must outlive the window. opener_ reads ownOpener_, so ownOpener_ has to be declared
// before it in the class.
DesignToolWindow::DesignToolWindow(antenna::design::WebPageOpener* opener, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ownOpener_(opener ? nullptr : std::make_unique<antenna::design::DesktopWebPageOpener>()),
      opener_(opener ? opener : ownOpener_.get()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(antenna::kProgramTitle));

  const antenna::design::FormLayout layout(antenna::design::linkDescription());
  antenna::ui::buildLayout(this, layout.formRows());
  buildOuterPages(layout.outerNotebook());
  bindLinkLabels();
  bindPictureToggles();

  // Fixed size: no frame dragging, and no maximize button among the flags.
  setFixedSize(antenna::design::kClientWidth, antenna::design::kClientHeight);
  move(antenna::design::kLeft, antenna::design::kTop);
  // Needs pages_, which buildOuterPages sets.
  FormCreate();
}

DesignToolWindow::~DesignToolWindow() = default;

void DesignToolWindow::buildOuterPages(const antenna::design::NotebookTable& outer) {
  outer_ = antenna::design::buildNotebook(this, outer);
  for (int page = 0; page < antenna::design::kOuterPageCount; ++page) {
    // Null means that this outer page has no inner notebook.
    if (const auto* inner = antenna::design::innerNotebook(page)) {
      antenna::design::buildNotebook(outer_->pageWidget(page), *inner);
    }
  }
  pages_ = new antenna::CalculatorPageSet(
      antenna::Program::DesignTool, outer_->pageWidget(antenna::design::kCalculatorPage),
      QPoint(antenna::design::kCalculatorLeft, antenna::design::kCalculatorTop));
}

void DesignToolWindow::bindLinkLabels() {
  for (const char* name : antenna::design::kLinkLabels) {
    connect(antenna::ui::control<antenna::ui::FormLabel>(this, name),
            &antenna::ui::FormLabel::clicked, this, &DesignToolWindow::Label21Click);
  }
}

// handlers[i] is connected to the button of row i and calls showPictureOf(i), so the list must
// follow the row order of kPictureToggles. The static_assert catches a different count but not a
// swapped order.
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

// toggle is a row index, 0 to 5 from the handlers. Repeating a click changes nothing, since a row
// names one fixed picture to hide and one to show.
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

// The target is worked out anew at each click, so where the link opens the guide, a file that
// appears after the start is still found.
void DesignToolWindow::Label21Click() { opener_->open(antenna::design::linkTarget().address); }

void DesignToolWindow::FormCreate() { pages_->FormCreate(); }

void DesignToolWindow::FormClose() { QCoreApplication::quit(); }

void DesignToolWindow::closeEvent(QCloseEvent* event) {
  // The base class handles the event first; quitting then ends the event loop even if other
  // windows are open.
  QWidget::closeEvent(event);
  FormClose();
}
