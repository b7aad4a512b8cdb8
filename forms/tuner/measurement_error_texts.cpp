/*
 * Words a measurement reader's error in two steps. reasonText looks up the fault in a table of
 * text ids and fills that text with the error's figures; measurementErrorText then puts the file
 * name in front, with line and column as far as they are known. Both languages take the same
 * route, so an English text in the table has to match the reader's own sentence. A fault without a
 * row keeps error.what, which still gets its position in the chosen language.
 */
#include "forms/tuner/measurement_error_texts.h"

#include <string_view>

#include "forms/tuner/texts.h"

namespace antenna::forms::tuner {
namespace {

using F = antenna::rf::MeasurementFault;

// Pairs a fault with its text. Rows are found by comparing the fault, not by position, so their
// order is free and need not follow the enum. Nothing checks at compile time that every fault has
// a row: adding a fault without one still builds, and shows the reader's English sentence in both
// languages.
struct FaultRow {
  F fault;
  TextId id;
};

// Each reader's code and the row that words it; the rows take the figures in
// the order the English sentence quotes them.
constexpr FaultRow kFaultRows[] = {
    {F::kNoSuchFile, TextId::kMeasurementNoSuchFile},
    {F::kCannotRead, TextId::kMeasurementCannotRead},
    {F::kCannotOpen, TextId::kMeasurementCannotOpen},
    {F::kIsFolder, TextId::kMeasurementIsFolder},
    {F::kNotRegularFile, TextId::kMeasurementNotRegularFile},
    {F::kFileOverCap, TextId::kMeasurementFileOverCap},
    {F::kTextTooLarge, TextId::kMeasurementTextTooLarge},
    {F::kUtf16, TextId::kMeasurementUtf16},
    {F::kLineTooLong, TextId::kMeasurementLineTooLong},
    {F::kControlByte, TextId::kMeasurementControlByte},
    {F::kEmpty, TextId::kMeasurementEmpty},
    {F::kNotANumber, TextId::kMeasurementNotANumber},
    {F::kNotFinite, TextId::kMeasurementNotFinite},
    {F::kBeyondDouble, TextId::kMeasurementBeyondDouble},
    {F::kNoPoints, TextId::kMeasurementNoPoints},
    {F::kFrequencyAgain, TextId::kMeasurementFrequencyAgain},
    {F::kNegativeFrequency, TextId::kMeasurementNegativeFrequency},
    {F::kTooManyPoints, TextId::kMeasurementTooManyPoints},
    {F::kOptionLineAfterData, TextId::kMeasurementOptionLineAfterData},
    {F::kOptionTooManyTokens, TextId::kMeasurementOptionTooManyTokens},
    {F::kUnitTwice, TextId::kMeasurementUnitTwice},
    {F::kParameterTwice, TextId::kMeasurementParameterTwice},
    {F::kFormatTwice, TextId::kMeasurementFormatTwice},
    {F::kReferenceTwice, TextId::kMeasurementReferenceTwice},
    {F::kHybridParameters, TextId::kMeasurementHybridParameters},
    {F::kReferenceMissing, TextId::kMeasurementReferenceMissing},
    {F::kOptionReferenceNotPositive, TextId::kMeasurementOptionReferenceNotPositive},
    {F::kUnknownFrequencyUnit, TextId::kMeasurementUnknownFrequencyUnit},
    {F::kUnknownParameter, TextId::kMeasurementUnknownParameter},
    {F::kUnknownOption, TextId::kMeasurementUnknownOption},
    {F::kKeywordNotClosed, TextId::kMeasurementKeywordNotClosed},
    {F::kKeywordAgain, TextId::kMeasurementKeywordAgain},
    {F::kVersionNotFirst, TextId::kMeasurementVersionNotFirst},
    {F::kVersionMissing, TextId::kMeasurementVersionMissing},
    {F::kUnknownVersion, TextId::kMeasurementUnknownVersion},
    {F::kKeywordOfVersion2, TextId::kMeasurementKeywordOfVersion2},
    {F::kKeywordAfterNetworkData, TextId::kMeasurementKeywordAfterNetworkData},
    {F::kKeywordNeedsPorts, TextId::kMeasurementKeywordNeedsPorts},
    {F::kNoiseNeedsPorts, TextId::kMeasurementNoiseNeedsPorts},
    {F::kCountMissing, TextId::kMeasurementCountMissing},
    {F::kCountFarTooLarge, TextId::kMeasurementCountFarTooLarge},
    {F::kCountNotWhole, TextId::kMeasurementCountNotWhole},
    {F::kTwoPortOrderNotTwoPort, TextId::kMeasurementTwoPortOrderNotTwoPort},
    {F::kTwoPortOrderValue, TextId::kMeasurementTwoPortOrderValue},
    {F::kTooManyFrequencies, TextId::kMeasurementTooManyFrequencies},
    {F::kNoiseNotTwoPort, TextId::kMeasurementNoiseNotTwoPort},
    {F::kNoiseBeforeNetworkData, TextId::kMeasurementNoiseBeforeNetworkData},
    {F::kMatrixFormatValue, TextId::kMeasurementMatrixFormatValue},
    {F::kMixedMode, TextId::kMeasurementMixedMode},
    {F::kNetworkDataNeedsCount, TextId::kMeasurementNetworkDataNeedsCount},
    {F::kNetworkDataArgument, TextId::kMeasurementNetworkDataArgument},
    {F::kEndInformationAlone, TextId::kMeasurementEndInformationAlone},
    {F::kUnknownKeyword, TextId::kMeasurementUnknownKeyword},
    {F::kReferencesShort, TextId::kMeasurementReferencesShort},
    {F::kReferencesTooManyOnePort, TextId::kMeasurementReferencesTooManyOnePort},
    {F::kReferencesTooMany, TextId::kMeasurementReferencesTooMany},
    {F::kReferenceNotPositive, TextId::kMeasurementReferenceNotPositive},
    {F::kInformationNotClosed, TextId::kMeasurementInformationNotClosed},
    {F::kNoNetworkData, TextId::kMeasurementNoNetworkData},
    {F::kFrequencyCountDiffers, TextId::kMeasurementFrequencyCountDiffers},
    {F::kTwoPortFile, TextId::kMeasurementTwoPortFile},
    {F::kTwoPortFileByName, TextId::kMeasurementTwoPortFileByName},
    {F::kManyPortFile, TextId::kMeasurementManyPortFile},
    {F::kManyPortFileByName, TextId::kMeasurementManyPortFileByName},
    {F::kDataBeforeNetworkData, TextId::kMeasurementDataBeforeNetworkData},
    {F::kDataLineShape, TextId::kMeasurementDataLineShape},
    {F::kMissingValueOnePort, TextId::kMeasurementMissingValueOnePort},
    {F::kMissingValueTwoPort, TextId::kMeasurementMissingValueTwoPort},
    {F::kExtraValueOnePort, TextId::kMeasurementExtraValueOnePort},
    {F::kExtraValueOnePortAsTwoPort, TextId::kMeasurementExtraValueOnePortAsTwoPort},
    {F::kExtraValueTwoPort, TextId::kMeasurementExtraValueTwoPort},
    {F::kFrequencyBeyond, TextId::kMeasurementFrequencyBeyond},
    {F::kMorePointsThanCount, TextId::kMeasurementMorePointsThanCount},
    {F::kOpenCircuit, TextId::kMeasurementOpenCircuit},
    {F::kZeroAdmittance, TextId::kMeasurementZeroAdmittance},
    {F::kZ22Load, TextId::kMeasurementZ22Load},
    {F::kY22Load, TextId::kMeasurementY22Load},
    {F::kPortOneAdmittanceZero, TextId::kMeasurementPortOneAdmittanceZero},
    {F::kImpedanceBeyond, TextId::kMeasurementImpedanceBeyond},
    {F::kTooManyColumns, TextId::kMeasurementTooManyColumns},
    {F::kUnknownTableFrequencyUnit, TextId::kMeasurementUnknownTableFrequencyUnit},
    {F::kUnknownPhaseUnit, TextId::kMeasurementUnknownPhaseUnit},
    {F::kUnknownInductanceUnit, TextId::kMeasurementUnknownInductanceUnit},
    {F::kUnknownResistanceUnit, TextId::kMeasurementUnknownResistanceUnit},
    {F::kHeaderNoImpedance, TextId::kMeasurementHeaderNoImpedance},
    {F::kHeaderNoFrequency, TextId::kMeasurementHeaderNoFrequency},
    {F::kColumnsMissing, TextId::kMeasurementColumnsMissing},
    {F::kColumnsWithoutHeader, TextId::kMeasurementColumnsWithoutHeader},
    {F::kEmptyField, TextId::kMeasurementEmptyField},
    {F::kValuesBeyond, TextId::kMeasurementValuesBeyond},
};

// Scans the table from the top and returns the first match, so a second row for the same fault
// would have no effect. kNone stands for a fault that is not listed, and so must not be used as
// the text of a row.
TextId idOf(F fault) {
  for (const FaultRow& row : kFaultRows)
    if (row.fault == fault) return row.id;
  return TextId::kNone;
}

// Gives the reason alone, without file name or position; measurementErrorText adds those. That
// split lets one text per fault serve all three forms of position.
std::string reasonText(const antenna::rf::MeasurementError& error, Language language) {
  const TextId id = idOf(error.fault);
  // Checked before any text is filled in, since kNone marks a missing row and is no sentence of
  // its own.
  if (id == TextId::kNone) return error.what;
  // An index past the list gives an empty view, so a fault with one figure can be passed through
  // the same three-figure call below. The views point into error.figures, which outlives the call.
  const auto figure = [&](std::size_t i) -> std::string_view {
    return i < error.figures.size() ? std::string_view(error.figures[i]) : std::string_view();
  };
  // Three is the most a reason can quote. A text with a fourth figure needs another argument here,
  // or that figure is lost.
  return textWith(id, language, {figure(0), figure(1), figure(2)});
}

}  // namespace

std::string measurementErrorText(const antenna::rf::MeasurementError& error, Language language) {
  const std::string reason = reasonText(error, language);
  if (error.line == 0) return textWith(TextId::kMeasurementInFile, language, {error.name, reason});
  const std::string line = std::to_string(error.line);
  // Column 0 means that just the line is known, so line and column both count from 1 when they are
  // given.
  if (error.column == 0)
    return textWith(TextId::kMeasurementAtLine, language, {error.name, line, reason});
  return textWith(TextId::kMeasurementAtLineColumn, language,
                  {error.name, line, std::to_string(error.column), reason});
}

}  // namespace antenna::forms::tuner
