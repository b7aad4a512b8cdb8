#include "qt/calculator_page_set.h"

#include <QTabBar>

#include "forms/calculator_page_tables.h"
#include "logic/click_handlers.h"
#include "qt/controls/edit_field.h"
#include "qt/controls/form_label.h"
#include "qt/controls/group_box.h"
#include "qt/controls/guarded_application.h"
#include "qt/controls/layout_table.h"
#include "qt/controls/push_button.h"
#include "qt/controls/report_forms.h"
#include "qt/controls/tabbed_notebook.h"

namespace antenna::qt {

CalculatorPageSet::CalculatorPageSet(Program program, QWidget* parent, QPoint position)
    : CalculatorPageSetBase(program), notebook_(new TabbedNotebook(parent)) {
  setParent(notebook_);
  notebook_->setObjectName(QStringLiteral("TabbedNotebook1"));
  notebook_->setGeometry(position.x(), position.y(), kWidth, kHeight);
  buildPages();
  registerFields([this](std::string_view name) {
    return control<QWidget>(notebook_, std::string(name).c_str());
  });
  bindButtons();
}

void CalculatorPageSet::buildPages() {
  const auto captions = forms::calculatorPageCaptions();
  // Tab key: the tabs, then each page's controls in its own tab order; the
  // pages not shown are skipped, being hidden.
  std::vector<QWidget*> order{notebook_->tabBar()};
  for (int i = 0; i < forms::kCalculatorPageCount; ++i) {
    QWidget* page = notebook_->pageWidget(notebook_->addPage(QString::fromUtf8(captions[i])));
    const std::vector<forms::ControlRow> rows = forms::calculatorPageRows(program(), i);
    const std::vector<QWidget*> pageOrder = buildLayout(page, rows);
    nameByCaptions(page, forms::calculatorPageCaptionRows(program(), i));
    order.insert(order.end(), pageOrder.begin(), pageOrder.end());
  }
  chainTabOrder(order);
}

void CalculatorPageSet::bindButtons() {
  for (const ButtonHandler& handler : buttonHandlers(program())) {
    connect(control<PushButton>(notebook_, handler.button), &QPushButton::clicked, this,
            [this, click = handler.click] { runGuarded([&] { (buttons().*click)(); }); });
  }
}

std::string CalculatorPageSet::text(std::string_view name) const {
  QWidget* widget = field(name);
  if (auto* edit = qobject_cast<EditField*>(widget)) return edit->text().toStdString();
  return static_cast<FormLabel*>(widget)->text().toStdString();
}

void CalculatorPageSet::setText(std::string_view name, std::string text) {
  QWidget* widget = field(name);
  const QString value = QString::fromStdString(text);
  if (auto* edit = qobject_cast<EditField*>(widget)) {
    edit->setText(value);
    // A written result reads from its start, as a freshly set field does.
    edit->setCursorPosition(0);
  } else {
    static_cast<FormLabel*>(widget)->setText(value);
  }
}

CoilShape CalculatorPageSet::shape() const {
  const bool circular = control<RadioButton>(notebook_, "RadioButton2")->isChecked();
  return circular ? CoilShape::Circular : CoilShape::Rectangular;
}

void CalculatorPageSet::showFixedPrompt(std::string_view text) {
  qt::showFixedPrompt(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace antenna::qt
