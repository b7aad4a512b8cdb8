#pragma once
// The calculator's fields held in memory (command-line front end, tests).
// A new set holds every field and value label of the program with its
// placeholder text (its own name) and the rectangular shape selected, as the
// window does before FormCreate runs.
//   MemoryFields f(Program::CompactCalculator);
//   f.text("Edit7") -> "Edit7";  FormCreate(..., f);  f.text("Edit15") -> "115"
// Reading or writing a name the program does not have throws
// std::out_of_range: a misspelt name is a programming error, not a value.
#include <map>
#include <string>
#include <string_view>

#include "logic/calculator_fields.h"
#include "logic/program.h"

namespace antenna {

class MemoryFields : public CalculatorFields {
 public:
  explicit MemoryFields(Program program);

  std::string text(std::string_view name) const override;
  void setText(std::string_view name, std::string text) override;
  CoilShape shape() const override { return shape_; }

  // Selects RadioButton1 (Rectangular) or RadioButton2 (Circular).
  void setShape(CoilShape shape) { shape_ = shape; }

  Program program() const { return program_; }

 private:
  Program program_;
  std::map<std::string, std::string, std::less<>> texts_;
  CoilShape shape_ = CoilShape::Rectangular;
};

}  // namespace antenna
