#pragma once
// The calculator on Win32: TabbedNotebook1, 633 x 345, with its four pages in
// one program's variant built from the shared page tables, every button bound
// to the toolkit-free button logic. The Win32 counterpart of
// qt/calculator_page_set.h, with the same behaviour:
//
//   CalculatorPageSet pages(Program::CompactCalculator, *client, {0, 72}, controls);
//   pages.text("Edit7")                 -> "Edit7"  (placeholder)
//   pages.FormCreate();  pages.text("Edit15") -> "115"
//   BM_CLICK on "计算周长" (Button1)      -> Edit2 "380"
//
// Failures: in the design tool every handler but the perimeter shows the
// fixed prompt "先计算别的参数" and returns; every other failure leaves the
// handler and is caught at its boundary by the error guard, which shows the
// default error report (win32/controls/handler_guard.h). Button4 "保存到文件中" has
// no handler, and selecting a radio button runs nothing: the selection is
// read when a handler asks for the coil's shape.
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "logic/calculator_buttons.h"
#include "logic/calculator_fields.h"
#include "logic/program.h"
#include "logic/report_sink.h"
#include "win32/controls/layout_builder.h"
#include "win32/controls/panel.h"
#include "win32/controls/tabbed_notebook.h"

namespace antenna::win32 {

class CalculatorPageSet : public CalculatorFields, private ReportSink {
 public:
  // Creates TabbedNotebook1 on `parent` with its top-left corner at
  // `position`; every field shows its placeholder. The controls are
  // registered in `controls`, which must outlive the pages.
  CalculatorPageSet(Program program, Panel& parent, POINT position, ControlSet& controls);

  Program program() const { return program_; }
  TabbedNotebook& notebook() { return *notebook_; }
  CalculatorButtons& buttons() { return buttons_; }

  // Writes the program's start texts (FormCreate's share for these pages).
  void FormCreate();

  // CalculatorFields over the controls, by name (UTF-8); an unknown name
  // throws std::out_of_range.
  std::string text(std::string_view name) const override;
  void setText(std::string_view name, std::string text) override;
  CoilShape shape() const override;

 private:
  void showFixedPrompt(std::string_view text) override;
  void bindButtons();
  HWND field(std::string_view name) const;

  Program program_;
  ControlSet& controls_;
  std::unique_ptr<TabbedNotebook> notebook_;
  CalculatorButtons buttons_;
  std::map<std::string, HWND, std::less<>> fields_;
};

}  // namespace antenna::win32
