#pragma once
// Why the window refuses a field's text, in the window's language, naming
// the field as a screen reader does:
//   CoilInductanceEdit, "abc" (not a number), kEnglish
//     -> "Coil inductance L (nH): "abc" is not a number (type e.g. 635.61 or 635.61 nH)"
//   the same in kChinese
//     -> "线圈电感 L (nH)：“abc”不是数字（请输入例如 635.61 或 635.61 nH）"
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/tuner/language.h"
#include "logic/tuner/field_parse.h"
#include "logic/tuner/window_fields.h"

namespace antenna::forms::tuner {

std::string refusalText(std::string_view control, const antenna::tuner::FieldRefusal& refusal,
                        Language language);

struct WordedMarks {
  // Each edit's refusal by control name; empty for a text the model took.
  std::vector<std::pair<std::string_view, std::string>> marks;
  // The refusals alone, in the edits' order, for the Reasons read-out.
  std::vector<std::string> refused;
};

WordedMarks wordMarks(const std::vector<antenna::tuner::EditMark>& marks, Language language);

}  // namespace antenna::forms::tuner
