/*
 * Builds the Qt notebook of calculator pages and serves as both the field store and the report
 * sink of the button logic. A click runs a handler of that logic, which reads and writes texts
 * here by control name. The pages must exist before the name map is filled and the buttons are
 * connected, since both look up finished controls. The start texts are written only when
 * FormCreate is called.
 */
#include "pages/calculator_page_set.h"

#include <QTabBar>
#include <stdexcept>

#include "pages/calculator_page_tables.h"
#include "pages/logic/calculator_field_names.h"
#include "pages/logic/start_texts.h"
#include "ui/edit_field.h"
#include "ui/form_label.h"
#include "ui/group_box.h"
#include "ui/guarded_application.h"
#include "ui/layout_table.h"
#include "ui/push_button.h"
#include "ui/report_forms.h"
#include "ui/tabbed_notebook.h"

namespace antenna {

// buttons_ receives this object while it is still being built. That works because its constructor
// just keeps the references and calls nothing on them.
CalculatorPageSet::CalculatorPageSet(Program program, QWidget* parent, QPoint position)
    : program_(program), notebook_(new ui::TabbedNotebook(parent)), buttons_(program, *this, *this) {
  // The notebook becomes the Qt parent, so deleting it deletes this object as well.
  setParent(notebook_);
  notebook_->setObjectName(QStringLiteral("TabbedNotebook1"));
  notebook_->setGeometry(position.x(), position.y(), kWidth, kHeight);
  buildPages();
  // Looking up each field once here lets later reads and writes go through the map instead of
  // searching the widget tree.
  for (std::string_view name : calculatorFieldNames(program_)) {
    fields_.emplace(std::string(name),
                    ui::control<QWidget>(notebook_, std::string(name).c_str()));
  }
  bindButtons();
}

void CalculatorPageSet::buildPages() {
  const auto captions = calculatorPageCaptions();
  // Tab key: the tabs, then each page's controls in its own tab order; the
  // pages not shown are skipped, being hidden.
  std::vector<QWidget*> order{notebook_->tabBar()};
  for (int i = 0; i < kCalculatorPageCount; ++i) {
    QWidget* page = notebook_->pageWidget(notebook_->addPage(QString::fromUtf8(captions[i])));
    const std::vector<ui::ControlRow> rows = calculatorPageRows(program_, i);
    const std::vector<QWidget*> pageOrder = ui::buildLayout(page, rows);
    order.insert(order.end(), pageOrder.begin(), pageOrder.end());
  }
  // Chained once, after the last page, so that the order also links the end of one page to the
  // start of the next.
  ui::chainTabOrder(order);
}

void CalculatorPageSet::bindButtons() {
  for (const ButtonHandler& handler : calculatorButtonHandlers(program_)) {
    // Handlers can throw, the perimeter one in both programs, and an exception must not pass
    // through Qt's event loop, hence runGuarded. The lambda copies the member pointer, as the
    // loop's handler is gone by the time of a click.
    connect(ui::control<ui::PushButton>(notebook_, handler.button), &QPushButton::clicked, this,
            [this, click = handler.click] { ui::runGuarded([&] { (buttons_.*click)(); }); });
  }
}

// The qualifier is needed: inside the class this member hides the free function of the same name.
void CalculatorPageSet::FormCreate() { antenna::FormCreate(program_, *this); }

QWidget* CalculatorPageSet::field(std::string_view name) const {
  const auto found = fields_.find(name);
  // The names depend on the program: "Label34" is found in the design tool but throws in the
  // compact calculator.
  if (found == fields_.end()) {
    throw std::out_of_range("no calculator field named " + std::string(name));
  }
  return found->second;
}

std::string CalculatorPageSet::text(std::string_view name) const {
  QWidget* widget = field(name);
  if (auto* edit = qobject_cast<ui::EditField*>(widget)) return edit->text().toStdString();
  // The cast is unchecked, so a name in the field table must belong to an EditField or a
  // FormLabel.
  return static_cast<ui::FormLabel*>(widget)->text().toStdString();
}

void CalculatorPageSet::setText(std::string_view name, std::string text) {
  QWidget* widget = field(name);
  const QString value = QString::fromStdString(text);
  if (auto* edit = qobject_cast<ui::EditField*>(widget)) {
    edit->setText(value);
    // A written result reads from its start, as a freshly set field does.
    edit->setCursorPosition(0);
  } else {
    static_cast<ui::FormLabel*>(widget)->setText(value);
  }
}

CoilShape CalculatorPageSet::shape() const {
  const bool circular = ui::control<ui::RadioButton>(notebook_, "RadioButton2")->isChecked();
  return circular ? CoilShape::Circular : CoilShape::Rectangular;
}

void CalculatorPageSet::showFixedPrompt(std::string_view text) {
  // The length is passed along because a string_view need not end in a null.
  ui::showFixedPrompt(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace antenna
