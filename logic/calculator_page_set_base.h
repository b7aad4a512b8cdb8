#pragma once
// What every back end's calculator page set shares, whatever its toolkit: the
// program, the button logic over the page set's fields and its fixed prompt,
// the start texts, and the field controls by object name. A back end derives
// its page set from this, builds the pages, registers the fields' controls and
// binds each button of buttonHandlers(program()) to its handler; it reads and
// writes a control's text and shows the prompt its own way.
//
//   class CalculatorPageSet : public CalculatorPageSetBase<HWND> { ... };
//   pages.FormCreate();  pages.text("Edit15") -> "115" (compact calculator)
//   field("Edit99") -> throws std::out_of_range
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "logic/calculator_buttons.h"
#include "logic/calculator_field_names.h"
#include "logic/calculator_fields.h"
#include "logic/program.h"
#include "logic/report_sink.h"
#include "logic/start_texts.h"

namespace antenna {

// `Control` is how the toolkit names a control: QWidget*, HWND.
template <class Control>
class CalculatorPageSetBase : public CalculatorFields, private ReportSink {
 public:
  CalculatorPageSetBase(const CalculatorPageSetBase&) = delete;
  CalculatorPageSetBase& operator=(const CalculatorPageSetBase&) = delete;

  Program program() const { return program_; }
  CalculatorButtons& buttons() { return buttons_; }

  // Writes the program's start texts (FormCreate's share for these pages).
  void FormCreate() { antenna::FormCreate(program_, *this); }

 protected:
  explicit CalculatorPageSetBase(Program program)
      : program_(program), buttons_(program, *this, *this) {}
  ~CalculatorPageSetBase() override = default;

  // Registers the control of every field and value label the program has,
  // as `find(name)` gives it.
  template <class Find>
  void registerFields(Find find) {
    for (std::string_view name : calculatorFieldNames(program_)) {
      fields_.emplace(std::string(name), find(name));
    }
  }

  // A field's control by object name (UTF-8); an unknown name throws
  // std::out_of_range.
  Control field(std::string_view name) const {
    const auto found = fields_.find(name);
    if (found == fields_.end()) {
      throw std::out_of_range("no calculator field named " + std::string(name));
    }
    return found->second;
  }

 private:
  Program program_;
  CalculatorButtons buttons_;
  std::map<std::string, Control, std::less<>> fields_;
};

}  // namespace antenna
