/*
 * Words the notes and the missing advice of a tuned antenna's measurement, converting frequencies
 * from Hz to the unit of the sentence. When the coil could not be fitted, the reason comes from
 * fitRefusalText.
 */
#include "forms/tuner/measured_texts.h"

#include "forms/tuner/fit_texts.h"
#include "forms/tuner/texts.h"
#include "rf/plain_number.h"

namespace antenna::forms::tuner {

namespace model = antenna::tuner;

std::string measuredNoteText(const model::MeasuredNote& note, Language language) {
  switch (note.kind) {
    case model::MeasuredNoteKind::kCoarseSpacing:
      // Hz become kHz here: a spacing of 50000 Hz is shown as 50.
      return textWith(TextId::kMeasuredCoarseSpacing, language,
                      {rf::plainNumber(note.spacing_Hz / 1e3)});
    case model::MeasuredNoteKind::kPointsLeftOut:
      break;
  }
  // Also words any kind the switch does not return for.
  return textWith(TextId::kMeasuredPointsLeftOut, language,
                  {std::to_string(note.points_left_out)});
}

std::string missingAdviceText(const model::MissingAdvice& missing, Language language) {
  switch (missing.reason) {
    case model::MissingAdviceReason::kSweepShort:
      // This frequency is shown in MHz, so 13560000 Hz reads 13.56.
      return textWith(TextId::kMeasuredSweepShort, language,
                      {missing.path, rf::plainNumber(missing.f_Hz / 1e6)});
    case model::MissingAdviceReason::kCoilNotFitted:
      // The reason is empty when no fit is attached, or when the attached fit has no refusal.
      return textWith(TextId::kMeasuredCoilNotFitted, language,
                      {missing.fit ? fitRefusalText(*missing.fit, language) : std::string()});
    case model::MissingAdviceReason::kBoardNotTuned:
      break;
  }
  // The engine's check of the board names its quantities by their symbols.
  return textWith(TextId::kMeasuredBoardNotTuned, language, {missing.engine_words});
}

}  // namespace antenna::forms::tuner
