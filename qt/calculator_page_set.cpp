/*
 * Builds the notebook's pages from the layout tables and lets the button logic read and write
 * their widgets as text, by name. The constructor's steps depend on each other: buildPages creates
 * the controls, the loop after it collects the named ones into fields_, and bindButtons connects
 * the clicks. A click then runs a handler of buttons_ under runGuarded, and buttons_ holds this
 * object as both its fields and its report sink.
 */
#include "qt/calculator_page_set.h"

#include <QTabBar>
#include <stdexcept>

#include "forms/calculator_page_tables.h"
#include "logic/calculator_field_names.h"
#include "logic/start_texts.h"
#include "qt/controls/edit_field.h"
#include "qt/controls/form_label.h"
#include "qt/controls/group_box.h"
#include "qt/controls/guarded_application.h"
#include "qt/controls/layout_table.h"
#include "qt/controls/push_button.h"
#include "qt/controls/report_forms.h"
#include "qt/controls/tabbed_notebook.h"

namespace antenna::qt {

// Members are initialised in declaration order, so buttons_ is made before fields_ exists: its
// constructor may take these references but must not read or write a field through them.
CalculatorPageSet::CalculatorPageSet(Program program, QWidget* parent, QPoint position)
    : program_(program), notebook_(new TabbedNotebook(parent)), buttons_(program, *this, *this) {
  setParent(notebook_);
  notebook_->setObjectName(QStringLiteral("TabbedNotebook1"));
  notebook_->setGeometry(position.x(), position.y(), kWidth, kHeight);
  buildPages();
  for (std::string_view name : calculatorFieldNames(program_)) {
    fields_.emplace(std::string(name),
                    control<QWidget>(notebook_, std::string(name).c_str()));
  }
  bindButtons();
}

void CalculatorPageSet::buildPages() {
  const auto captions = forms::calculatorPageCaptions();
  // Tab key: the tabs, then each page's controls in its own tab order; the
  // pages not shown are skipped, being hidden.
  std::vector<QWidget*> order{notebook_->tabBar()};
  for (int i = 0; i < forms::kCalculatorPageCount; ++i) {
    QWidget* page = notebook_->pageWidget(notebook_->addPage(QString::fromUtf8(captions[i])));
    const std::vector<forms::ControlRow> rows = forms::calculatorPageRows(program_, i);
    const std::vector<QWidget*> pageOrder = buildLayout(page, rows);
    nameByCaptions(page, forms::calculatorPageCaptionRows(program_, i));
    order.insert(order.end(), pageOrder.begin(), pageOrder.end());
  }
  chainTabOrder(order);
}

void CalculatorPageSet::bindButtons() {
  for (const forms::ButtonHandler& handler : forms::calculatorButtonHandlers(program_)) {
    // The member pointer is copied into the lambda because handler refers to a list that is gone
    // after the loop. Passing this as context ends the connection when the set is destroyed.
    connect(control<PushButton>(notebook_, handler.button), &QPushButton::clicked, this,
            [this, click = handler.click] { runGuarded([&] { (buttons_.*click)(); }); });
  }
}

void CalculatorPageSet::FormCreate() { antenna::FormCreate(program_, *this); }

QWidget* CalculatorPageSet::field(std::string_view name) const {
  const auto found = fields_.find(name);
  if (found == fields_.end()) {
    throw std::out_of_range("no calculator field named " + std::string(name));
  }
  return found->second;
}

// Every name in fields_ must belong to an EditField or a FormLabel, since whatever is not an edit
// field is cast to a label without a check.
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

// Anything but a checked RadioButton2 counts as rectangular, including no selection at all.
CoilShape CalculatorPageSet::shape() const {
  const bool circular = control<RadioButton>(notebook_, "RadioButton2")->isChecked();
  return circular ? CoilShape::Circular : CoilShape::Rectangular;
}

void CalculatorPageSet::showFixedPrompt(std::string_view text) {
  // The qt:: prefix is needed: unqualified, the name would find this member, not the free
  // function.
  qt::showFixedPrompt(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace antenna::qt
