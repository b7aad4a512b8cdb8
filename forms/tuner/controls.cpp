/*
 * Holds the tuner window's controls as constant tables and lends them out as read-only views. One
 * table gives each control's object name, kind, shown text and accessible name; another ties each
 * choice control's name to its entries. The name is the only link between the two, so a renamed
 * choice has to change in both. Texts are TextId values, not words, so the tables serve any
 * language. Labels, groups, plots and the check box reuse their shown text as accessible name,
 * while edits, choices and read-outs have kNone as text and carry a name of their own.
 */
#include "forms/tuner/controls.h"

#include <algorithm>

namespace antenna::forms::tuner {
namespace {

using K = ControlKind;
using T = TextId;

// In the arrangement's order: the coil, the matching circuit, the results, the plots.
constexpr ControlRow kRows[] = {
    // name                       kind        text                         accessible name
    {"CoilGroup", K::kGroup, T::kCoilGroup, T::kCoilGroup},
    {"CoilSourceLabel", K::kLabel, T::kCoilSourceCaption, T::kCoilSourceCaption},
    {"CoilSourceChoice", K::kChoice, T::kNone, T::kCoilSourceName},
    {"CoilShapeLabel", K::kLabel, T::kCoilShapeCaption, T::kCoilShapeCaption},
    {"CoilShapeChoice", K::kChoice, T::kNone, T::kCoilShapeName},
    {"OutlineSideALabel", K::kLabel, T::kOutlineSideACaption, T::kOutlineSideACaption},
    {"OutlineSideAEdit", K::kEdit, T::kNone, T::kOutlineSideAName},
    {"OutlineSideBLabel", K::kLabel, T::kOutlineSideBCaption, T::kOutlineSideBCaption},
    {"OutlineSideBEdit", K::kEdit, T::kNone, T::kOutlineSideBName},
    {"OutlineDiameterLabel", K::kLabel, T::kOutlineDiameterCaption, T::kOutlineDiameterCaption},
    {"OutlineDiameterEdit", K::kEdit, T::kNone, T::kOutlineDiameterName},
    {"CoilTurnsLabel", K::kLabel, T::kTurnsCaption, T::kTurnsCaption},
    {"CoilTurnsEdit", K::kEdit, T::kNone, T::kTurnsName},
    {"TraceWidthLabel", K::kLabel, T::kTraceWidthCaption, T::kTraceWidthCaption},
    {"TraceWidthEdit", K::kEdit, T::kNone, T::kTraceWidthName},
    {"TraceSpacingLabel", K::kLabel, T::kTraceSpacingCaption, T::kTraceSpacingCaption},
    {"TraceSpacingEdit", K::kEdit, T::kNone, T::kTraceSpacingName},
    {"CopperThicknessLabel", K::kLabel, T::kCopperThicknessCaption, T::kCopperThicknessCaption},
    {"CopperThicknessEdit", K::kEdit, T::kNone, T::kCopperThicknessName},
    {"CoilInductanceLabel", K::kLabel, T::kCoilInductanceCaption, T::kCoilInductanceCaption},
    {"CoilInductanceEdit", K::kEdit, T::kNone, T::kCoilInductanceName},
    {"CoilResistanceLabel", K::kLabel, T::kCoilResistanceCaption, T::kCoilResistanceCaption},
    {"CoilResistanceEdit", K::kEdit, T::kNone, T::kCoilResistanceName},
    {"CoilCapacitanceLabel", K::kLabel, T::kCoilCapacitanceCaption, T::kCoilCapacitanceCaption},
    {"CoilCapacitanceEdit", K::kEdit, T::kNone, T::kCoilCapacitanceName},
    {"MeasurementFileLabel", K::kLabel, T::kMeasurementFileCaption, T::kMeasurementFileCaption},
    {"MeasurementFileReadOut", K::kReadOut, T::kNone, T::kMeasurementFileName},
    {"MeasurementOpenButton", K::kButton, T::kOpenMeasurementButton, T::kOpenMeasurementName},
    {"FitLabel", K::kLabel, T::kFitCaption, T::kFitCaption},
    {"FitReadOut", K::kReadOut, T::kNone, T::kFitName},

    {"CircuitGroup", K::kGroup, T::kCircuitGroup, T::kCircuitGroup},
    {"TopologyLabel", K::kLabel, T::kTopologyCaption, T::kTopologyCaption},
    {"TopologyChoice", K::kChoice, T::kNone, T::kTopologyName},
    {"PresetLabel", K::kLabel, T::kPresetCaption, T::kPresetCaption},
    {"PresetChoice", K::kChoice, T::kNone, T::kPresetName},
    {"QualityLabel", K::kLabel, T::kQualityCaption, T::kQualityCaption},
    {"QualityEdit", K::kEdit, T::kNone, T::kQualityName},
    {"TargetImpedanceLabel", K::kLabel, T::kTargetImpedanceCaption, T::kTargetImpedanceCaption},
    {"TargetImpedanceEdit", K::kEdit, T::kNone, T::kTargetImpedanceName},
    {"FilterInductanceLabel", K::kLabel, T::kFilterInductanceCaption, T::kFilterInductanceCaption},
    {"FilterInductanceEdit", K::kEdit, T::kNone, T::kFilterInductanceName},
    {"FilterCapacitanceLabel", K::kLabel, T::kFilterCapacitanceCaption,
     T::kFilterCapacitanceCaption},
    {"FilterCapacitanceEdit", K::kEdit, T::kNone, T::kFilterCapacitanceName},
    {"PartSeriesLabel", K::kLabel, T::kPartSeriesCaption, T::kPartSeriesCaption},
    {"PartSeriesChoice", K::kChoice, T::kNone, T::kPartSeriesName},
    {"ToleranceLabel", K::kLabel, T::kToleranceCaption, T::kToleranceCaption},
    {"ToleranceEdit", K::kEdit, T::kNone, T::kToleranceName},
    {"ParallelPairsCheck", K::kCheck, T::kParallelPairsCheck, T::kParallelPairsCheck},

    {"ResultsGroup", K::kGroup, T::kResultsGroup, T::kResultsGroup},
    {"ExactPartsLabel", K::kLabel, T::kExactPartsCaption, T::kExactPartsCaption},
    {"ExactPartsReadOut", K::kReadOut, T::kNone, T::kExactPartsName},
    {"StandardPartsLabel", K::kLabel, T::kStandardPartsCaption, T::kStandardPartsCaption},
    {"StandardPartsReadOut", K::kReadOut, T::kNone, T::kStandardPartsName},
    {"PartErrorLabel", K::kLabel, T::kPartErrorCaption, T::kPartErrorCaption},
    {"PartErrorReadOut", K::kReadOut, T::kNone, T::kPartErrorName},
    {"ResonanceLabel", K::kLabel, T::kResonanceCaption, T::kResonanceCaption},
    {"ResonanceReadOut", K::kReadOut, T::kNone, T::kResonanceName},
    {"ResultQualityLabel", K::kLabel, T::kResultQualityCaption, T::kResultQualityCaption},
    {"ResultQualityReadOut", K::kReadOut, T::kNone, T::kResultQualityName},
    {"InputImpedanceLabel", K::kLabel, T::kInputImpedanceCaption, T::kInputImpedanceCaption},
    {"InputImpedanceReadOut", K::kReadOut, T::kNone, T::kInputImpedanceName},
    {"ReturnLossLabel", K::kLabel, T::kReturnLossCaption, T::kReturnLossCaption},
    {"ReturnLossReadOut", K::kReadOut, T::kNone, T::kReturnLossName},
    {"TuningWindowLabel", K::kLabel, T::kTuningWindowCaption, T::kTuningWindowCaption},
    {"TuningWindowReadOut", K::kReadOut, T::kNone, T::kTuningWindowName},
    {"ProtocolLabel", K::kLabel, T::kProtocolCaption, T::kProtocolCaption},
    {"ProtocolReadOut", K::kReadOut, T::kNone, T::kProtocolName},
    {"YieldLabel", K::kLabel, T::kYieldCaption, T::kYieldCaption},
    {"YieldReadOut", K::kReadOut, T::kNone, T::kYieldName},
    {"AdviceLabel", K::kLabel, T::kAdviceCaption, T::kAdviceCaption},
    {"AdviceReadOut", K::kReadOut, T::kNone, T::kAdviceName},
    {"ReasonsLabel", K::kLabel, T::kReasonsCaption, T::kReasonsCaption},
    {"ReasonsReadOut", K::kReadOut, T::kNone, T::kReasonsName},

    {"SmithPlot", K::kPlot, T::kSmithPlotTitle, T::kSmithPlotTitle},
    {"ImpedancePlot", K::kPlot, T::kImpedancePlotTitle, T::kImpedancePlotTitle},
    {"ReturnLossPlot", K::kPlot, T::kReturnLossPlotTitle, T::kReturnLossPlotTitle},
    {"CurrentPlot", K::kPlot, T::kCurrentPlotTitle, T::kCurrentPlotTitle},
};

// An entry's index is its position here: kSourceTyped is 1. Inserting one in the middle renumbers
// those after it, which would matter to code that keeps a selection as an index.
constexpr TextId kSources[] = {T::kSourceGeometry, T::kSourceTyped, T::kSourceMeasurement};
constexpr TextId kShapes[] = {T::kShapeRectangle, T::kShapeCircle};
constexpr TextId kTopologies[] = {T::kTopologySingleEnded, T::kTopologyDifferential,
                                  T::kTopologyBehindEmcFilter, T::kTopologyBalun};
constexpr TextId kPresets[] = {T::kPresetIso14443, T::kPresetIso15693, T::kPresetCustomQ};
// Coarse to fine, the order the series are known in.
constexpr TextId kSeries[] = {T::kSeriesE6,  T::kSeriesE12, T::kSeriesE24,
                              T::kSeriesE48, T::kSeriesE96, T::kSeriesE192};

// One entry for each kChoice row of kRows, five in all; a choice control added there needs its
// entries listed here, under a name spelled the same so that the pair can be matched. The arrays
// differ in length, from two shapes to six series, and have static storage, so a view of them
// stays valid for the whole run.
constexpr ChoiceItems kChoices[] = {
    {"CoilSourceChoice", kSources}, {"CoilShapeChoice", kShapes},  {"TopologyChoice", kTopologies},
    {"PresetChoice", kPresets},     {"PartSeriesChoice", kSeries},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed. It copies
// nothing, and both it and the array are constant-initialised, so other static initialisers may
// read it whatever their order.
const std::span<const ControlRow> kControls = kRows;
// Same order as the choice rows in kControls but not the same positions, so match entries by name,
// not by index.
const std::span<const ChoiceItems> kChoiceItems = kChoices;

// Gives the row with exactly this name, or nullptr when none has it, so a caller must test before
// dereferencing. "QualityEdit" gives the kEdit row with text kNone and accessible name
// kQualityName; "qualityedit" gives nullptr, as the comparison heeds case. The pointer refers into
// the static table: it stays valid for the whole run and is not the caller's to free.
const ControlRow* findControl(std::string_view name) {
  // A linear search from the top, so were a name entered twice, the earlier row would win and the
  // later could not be reached through here. An empty name matches no row.
  const auto found = std::find_if(std::begin(kRows), std::end(kRows),
                                  [&](const ControlRow& row) { return row.name == name; });
  // The end pointer is tested first because it lies one past the last row and must not be
  // dereferenced.
  return found == std::end(kRows) ? nullptr : &*found;
}

}  // namespace antenna::forms::tuner
