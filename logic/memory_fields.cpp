/*
 * Keeps the field texts in a map whose keys are fixed at construction from the program's name
 * list. Reads and writes only look names up, so a misspelt name cannot add an entry.
 */
#include "logic/memory_fields.h"

#include <stdexcept>

#include "logic/calculator_field_names.h"
#include "logic/start_texts.h"

namespace antenna {

MemoryFields::MemoryFields(Program program) : program_(program) {
  for (std::string_view name : calculatorFieldNames(program))
    texts_.emplace(std::string(name), std::string(placeholderText(name)));
}

std::string MemoryFields::text(std::string_view name) const {
  // The map's transparent comparator accepts a string_view without building a std::string.
  auto it = texts_.find(name);
  if (it == texts_.end())
    throw std::out_of_range("no calculator field named '" + std::string(name) + "'");
  return it->second;
}

void MemoryFields::setText(std::string_view name, std::string text) {
  auto it = texts_.find(name);
  if (it == texts_.end())
    throw std::out_of_range("no calculator field named '" + std::string(name) + "'");
  it->second = std::move(text);
}

}  // namespace antenna
