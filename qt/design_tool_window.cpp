#include "qt/design_tool_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <stdexcept>
#include <string>
#include <utility>

#include "forms/design_tool_form.h"
#include "forms/program_title.h"
#include "qt/calculator_page_set.h"
#include "qt/controls/form_label.h"
#include "qt/controls/layout_table.h"
#include "qt/controls/picture_box.h"
#include "qt/controls/tabbed_notebook.h"
#include "qt/link_opener.h"
#include "qt/notebook_builder.h"

namespace antenna::qt {

namespace {

// The window's widgets by object name, as the design tool's controller uses
// them: link labels and buttons report their clicks, picture boxes show or hide.
class WidgetsByName final : public forms::design::NamedControls {
 public:
  explicit WidgetsByName(QWidget* window) : window_(window) {}

  void onClick(std::string_view name, std::function<void()> handler) override {
    const std::string object(name);
    QWidget* widget = control<QWidget>(window_, object.c_str());
    if (auto* label = qobject_cast<FormLabel*>(widget)) {
      QObject::connect(label, &FormLabel::clicked, window_, std::move(handler));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      QObject::connect(button, &QAbstractButton::clicked, window_,
                       [handler = std::move(handler)] { handler(); });
    } else {
      throw std::logic_error(object + " is no button and no link label");
    }
  }

  void setVisible(std::string_view name, bool visible) override {
    control<PictureBox>(window_, std::string(name).c_str())->setVisible(visible);
  }

 private:
  QWidget* window_;
};

}  // namespace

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
  named_ = std::make_unique<WidgetsByName>(this);
  controller_ = std::make_unique<forms::design::DesignToolController>(
      *named_, [this] { opener_->open(linkTarget().address); });

  // Fixed size: no frame dragging, and no maximize button among the flags.
  setFixedSize(forms::design::kClientWidth, forms::design::kClientHeight);
  move(forms::design::kLeft, forms::design::kTop);
  FormCreate();
}

DesignToolWindow::~DesignToolWindow() = default;

void DesignToolWindow::buildOuterPages(const forms::NotebookTable& outer) {
  outer_ = buildNotebook(this, outer);
  for (int page = 0; page < forms::design::kOuterPageCount; ++page) {
    if (const auto* inner = forms::design::innerNotebook(page)) {
      buildNotebook(outer_->pageWidget(page), *inner);
    }
  }
  pages_ = new CalculatorPageSet(
      Program::DesignTool, outer_->pageWidget(forms::design::kCalculatorPage),
      QPoint(forms::design::kCalculatorLeft, forms::design::kCalculatorTop));
}

void DesignToolWindow::FormCreate() { pages_->FormCreate(); }

void DesignToolWindow::FormClose() { QCoreApplication::quit(); }

void DesignToolWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  FormClose();
}

}  // namespace antenna::qt
