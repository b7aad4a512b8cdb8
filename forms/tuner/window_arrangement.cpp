#include "forms/tuner/window_arrangement.h"

#include <string_view>
#include <utility>
#include <vector>

#include "forms/tuner/placement.h"

namespace antenna::forms::tuner {
namespace {

// Holds the 11 px window font with the frame an edit field or drop-down list draws.
constexpr int kLine = kLineHeight_px;
constexpr int kCaptionWidth = 56;        // "Cant (pF)", "公差 (%)" at the 11 px window font
constexpr int kResultCaptionWidth = 56;  // "Protocols", "Error (%)", "良率 (%)"
constexpr int kEditWidth = 60;           // seven digits
constexpr int kChoiceWidth = 120;
constexpr int kReadOutWidth = 150;
constexpr int kLongReadOutWidth = 250;  // "Rext +0.245, C1 −0.0604, C2 −0.533"
constexpr int kShortReadOutWidth = 90;  // "∞（完全匹配）"
constexpr int kButtonWidth = 60;
constexpr int kRowSpacing = 4;
constexpr int kColumnSpacing = 8;
// The top margin leaves room for the group box's title.
constexpr Margins kGroupMargins{8, 20, 8, 8};
constexpr Margins kWindowMargins{8, 8, 8, 8};
constexpr Size kPlotMinimum{240, 120};

Item caption(std::string_view name) {
  return control(name, {kCaptionWidth, kLine});
}

Item line(std::vector<Item> items, int stretch = 0) {
  return row(kRowSpacing, {}, std::move(items), stretch);
}

// A caption and the one control it names, which takes the row's spare width.
Item labelled(std::string_view label, std::string_view name, Size minimum) {
  return line({caption(label), control(name, minimum, 1)});
}

// Two caption-and-edit pairs on one line: a and b, L and R, L0 and C0.
Item pair(std::string_view label1, std::string_view edit1, std::string_view label2,
          std::string_view edit2) {
  return line({caption(label1), control(edit1, {kEditWidth, kLine}, 1), caption(label2),
               control(edit2, {kEditWidth, kLine}, 1)});
}

Item coilGroup() {
  return group(
      "CoilGroup",
      column(
          kRowSpacing, kGroupMargins,
          {labelled("CoilSourceLabel", "CoilSourceChoice", {kChoiceWidth, kLine}),
           labelled("CoilShapeLabel", "CoilShapeChoice", {kChoiceWidth, kLine}),
           pair("OutlineSideALabel", "OutlineSideAEdit", "OutlineSideBLabel", "OutlineSideBEdit"),
           pair("OutlineDiameterLabel", "OutlineDiameterEdit", "CoilTurnsLabel", "CoilTurnsEdit"),
           pair("TraceWidthLabel", "TraceWidthEdit", "TraceSpacingLabel", "TraceSpacingEdit"),
           line({caption("CopperThicknessLabel"),
                 control("CopperThicknessEdit", {kEditWidth, kLine}), spacer(1)}),
           pair("CoilInductanceLabel", "CoilInductanceEdit", "CoilResistanceLabel",
                "CoilResistanceEdit"),
           line({caption("CoilCapacitanceLabel"),
                 control("CoilCapacitanceEdit", {kEditWidth, kLine}), spacer(1)}),
           line({caption("MeasurementFileLabel"),
                 control("MeasurementFileReadOut", {kReadOutWidth - kButtonWidth, kLine}, 1),
                 control("MeasurementOpenButton", {kButtonWidth, kLine})}),
           line({caption("FitLabel"), control("FitReadOut", {kChoiceWidth, kLine}, 1)}, 1)},
          1));
}

Item circuitGroup() {
  return group(
      "CircuitGroup",
      column(kRowSpacing, kGroupMargins,
             {labelled("TopologyLabel", "TopologyChoice", {kChoiceWidth, kLine}),
              labelled("PresetLabel", "PresetChoice", {kChoiceWidth, kLine}),
              pair("QualityLabel", "QualityEdit", "TargetImpedanceLabel", "TargetImpedanceEdit"),
              pair("FilterInductanceLabel", "FilterInductanceEdit", "FilterCapacitanceLabel",
                   "FilterCapacitanceEdit"),
              line({caption("PartSeriesLabel"), control("PartSeriesChoice", {kEditWidth, kLine}, 1),
                    caption("ToleranceLabel"), control("ToleranceEdit", {kEditWidth, kLine}, 1)}),
              control("ParallelPairsCheck", {kChoiceWidth, kLine})}));
}

// A result's caption and its read-out; `lines` read-out lines tall. A
// read-out of more than one line wraps, so a long text breaks rather than
// being cut at the narrowest window.
Item result(std::string_view label, std::string_view name, int lines = 1,
            int width = kReadOutWidth) {
  const int height = lines * kLine - (lines - 1) * kRowSpacing;
  return line({control(label, {kResultCaptionWidth, kLine}), control(name, {width, height}, 1)},
              lines > 1 ? 1 : 0);
}

// Two results side by side, sharing extra width in proportion to the widths
// their texts need.
Item resultPair(Item left, Item right, int left_stretch = 1, int right_stretch = 1) {
  left.stretch = left_stretch;
  right.stretch = right_stretch;
  return row(kColumnSpacing, {}, {std::move(left), std::move(right)});
}

// A long result beside a short number: the part errors beside Q, the
// resonance beside the return loss.
Item longAndShort(Item long_result, Item short_result) {
  return resultPair(std::move(long_result), std::move(short_result), 2, 1);
}

// Results stand above the plots, so at 800 x 600 the plots get the width
// beside the inputs. The part lists take a line each across the whole width
// (the standard parts stay one line: the arrow keys step the part the text
// cursor stands in); the other results stand two to a line, a long one
// beside a short number where it can, and the verdicts and sentences wrap
// onto a second line.
Item resultsGroup() {
  return group(
      "ResultsGroup",
      column(kRowSpacing, kGroupMargins,
             {result("ExactPartsLabel", "ExactPartsReadOut"),
              result("StandardPartsLabel", "StandardPartsReadOut"),
              longAndShort(
                  result("PartErrorLabel", "PartErrorReadOut", 1, kLongReadOutWidth),
                  result("ResultQualityLabel", "ResultQualityReadOut", 1, kShortReadOutWidth)),
              longAndShort(result("ResonanceLabel", "ResonanceReadOut", 1, kLongReadOutWidth),
                           result("ReturnLossLabel", "ReturnLossReadOut", 1, kShortReadOutWidth)),
              resultPair(result("InputImpedanceLabel", "InputImpedanceReadOut"),
                         result("YieldLabel", "YieldReadOut")),
              resultPair(result("TuningWindowLabel", "TuningWindowReadOut", 2),
                         result("ProtocolLabel", "ProtocolReadOut", 2)),
              resultPair(result("AdviceLabel", "AdviceReadOut", 2),
                         result("ReasonsLabel", "ReasonsReadOut", 2))}));
}

Item plots() {
  return column(
      kColumnSpacing, {},
      {row(kColumnSpacing, {},
           {control("SmithPlot", kPlotMinimum, 1), control("ImpedancePlot", kPlotMinimum, 1)}, 1),
       row(kColumnSpacing, {},
           {control("ReturnLossPlot", kPlotMinimum, 1), control("CurrentPlot", kPlotMinimum, 1)},
           1)},
      1);
}

}  // namespace

Arrangement tunerArrangement() {
  return row(kColumnSpacing, kWindowMargins,
             {column(kColumnSpacing, {}, {coilGroup(), circuitGroup()}),
              column(kColumnSpacing, {}, {resultsGroup(), plots()}, 1)});
}

namespace {

// `grows`: whether `item` is given more height when the window is taller.
bool spans(const Item& item, std::string_view control, bool grows, bool& found) {
  if (item.control == control) {
    found = true;
    return grows || minimumSize(item).height_px > kLineHeight_px;
  }
  for (const Item& child : item.children) {
    // Down a column a child grows by its stretch; across a row it fills the row.
    const bool childGrows =
        item.direction == Direction::kColumn ? grows && child.stretch > 0 : grows;
    const bool result = spans(child, control, childGrows, found);
    if (found) return result;
  }
  return false;
}

}  // namespace

bool spansLines(const Arrangement& arrangement, std::string_view control) {
  bool found = false;
  return spans(arrangement, control, true, found);
}

}  // namespace antenna::forms::tuner
