#pragma once
// The calculator: TabbedNotebook1, 633 x 345, with its four pages in one
// program's variant, every button bound to the button logic.
//
//   auto* pages = new CalculatorPageSet(Program::CompactCalculator, window, {0, 72});
//   pages->notebook()->geometry()        -> QRect(0, 72, 633, 345)
//   pages->text("Edit7")                 -> "Edit7"  (placeholder)
//   pages->FormCreate();  pages->text("Edit15") -> "115"
//   clicking "计算周长" (Button1)          -> Edit2 "380"
//
// The set is owned by its notebook (a QObject child of it), so it lives as
// long as the window's widgets. The window's creation handler calls
// FormCreate() once every control exists.
//
// Failures: in the design tool every handler but the perimeter shows the
// fixed prompt "先计算别的参数" (through showFixedPrompt) and returns; all
// other failures leave the click's slot and reach the application's error
// guard, which shows the default error report. Button4 "保存到文件中" has no
// handler, and selecting a radio button runs nothing.
#include <QObject>
#include <QPoint>
#include <map>
#include <string>
#include <string_view>

#include "forms/calculator_page_tables.h"
#include "logic/calculator_buttons.h"
#include "logic/calculator_fields.h"
#include "logic/program.h"
#include "logic/report_sink.h"

class QWidget;

namespace antenna::qt {

class TabbedNotebook;

class CalculatorPageSet : public QObject, public CalculatorFields, private ReportSink {
  Q_OBJECT
 public:
  static constexpr int kWidth = forms::kCalculatorNotebookWidth;
  static constexpr int kHeight = forms::kCalculatorNotebookHeight;

  // Creates TabbedNotebook1 on `parent` with its top-left corner at `position`
  // on the parent's client area; every field shows its placeholder.
  CalculatorPageSet(Program program, QWidget* parent, QPoint position);

  Program program() const { return program_; }
  TabbedNotebook* notebook() const { return notebook_; }
  CalculatorButtons& buttons() { return buttons_; }

  // Writes the program's start texts (FormCreate's share for these pages).
  void FormCreate();

  // CalculatorFields over the widgets: edit fields and value labels by name
  // (UTF-8); an unknown name throws std::out_of_range.
  std::string text(std::string_view name) const override;
  void setText(std::string_view name, std::string text) override;
  CoilShape shape() const override;

 private:
  void showFixedPrompt(std::string_view text) override;
  void buildPages();
  void bindButtons();
  QWidget* field(std::string_view name) const;

  Program program_;
  TabbedNotebook* notebook_;
  CalculatorButtons buttons_;
  std::map<std::string, QWidget*, std::less<>> fields_;
};

}  // namespace antenna::qt
