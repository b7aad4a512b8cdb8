/*
 * Holds what the tuner window has open and turns it into saved designs, exports and window texts.
 * Opening a file or stepping a part changes base_, while computed() delivers the inputs_ and
 * results_ that saving, exporting and stepping read. A change to base_ therefore reaches those
 * operations only after a recompute has been handed back through computed(). Operations that can
 * fail return a message for the user, and an empty string means success. The free functions at the
 * end convert between the model's values and what the window's controls, menus and file dialogs
 * show.
 */
#include "forms/tuner/tuner_document.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <utility>
#include <vector>

#include "forms/tuner/design_refusal_texts.h"
#include "forms/tuner/measurement_error_texts.h"
#include "forms/tuner/report_page.h"
#include "forms/tuner/texts.h"
#include "logic/tuner/design_file.h"
#include "logic/tuner/field_parse.h"
#include "logic/tuner/html_report.h"
#include "logic/tuner/measurement_load.h"
#include "logic/tuner/part_step.h"
#include "logic/tuner/recent_files.h"
#include "logic/tuner/recompute.h"
#include "logic/tuner/sweep_csv.h"
#include "plot/svg_writer.h"
#include "rf/protocol_limits.h"
#include "rf/text_file.h"

namespace antenna::forms::tuner {

namespace {

std::string fileNameOf(const std::string& utf8Path) {
  return rf::utf8FromPath(rf::pathFromUtf8(utf8Path).filename());
}

}  // namespace

// Both pointers start on default objects because the other methods dereference them without a null
// test, even before the first computed().
TunerDocument::TunerDocument()
    : inputs_(std::make_shared<model::TunerInputs>()),
      results_(std::make_shared<model::TunerResults>()) {}

// Neither pointer may be null. The two are replaced together so that a report or export pairs
// results with the inputs they came from.
void TunerDocument::computed(std::shared_ptr<const model::TunerInputs> inputs,
                             std::shared_ptr<const model::TunerResults> results) {
  inputs_ = std::move(inputs);
  results_ = std::move(results);
}

std::string TunerDocument::openMeasurement(const std::string& path) {
  model::MeasurementLoad load = model::loadMeasurement(path, model::MeasurementKind::kCoil);
  if (!load.measurement) return measurementErrorText(load.fault, language_);
  // Reached only after a successful load, so a failed one leaves the open document, its path and
  // its modified flag as they were.
  base_.measurement = std::move(load.measurement);
  // A new coil: the parts stepped for the old one no longer apply.
  base_.fitted_SI = {};
  path_ = path;
  modified_ = true;  // the design now takes another coil
  return {};
}

// Unlike openMeasurement, this keeps base_.fitted_SI, so parts already stepped stay in force.
std::string TunerDocument::openTunedMeasurement(const std::string& path) {
  model::MeasurementLoad load = model::loadMeasurement(path, model::MeasurementKind::kTunedAntenna);
  if (!load.measurement) return measurementErrorText(load.fault, language_);
  base_.measurement = std::move(load.measurement);
  path_ = path;
  modified_ = true;
  return {};
}

// Gives nothing unless the coil comes from a measurement whose fit was not refused. The fitted
// coil is put into a copy of the inputs and run through entriesOf, so its texts are formatted like
// those of the window's own fields.
std::optional<TunerDocument::TypedCoil> TunerDocument::coilAsTyped() const {
  if (inputs_->coil_source != model::CoilSource::kMeasurement || !results_->fit ||
      results_->fit->refusal)
    return std::nullopt;
  model::TunerInputs typed = *inputs_;
  typed.coil_source = model::CoilSource::kTyped;
  typed.typed = results_->fit->coil;
  const model::WindowEntries all = entriesOf(typed);
  TypedCoil coil;
  // These names must stay in model::kWindowEditFields, the only source of the texts entriesOf
  // fills in.
  for (std::string_view edit : {"CoilInductanceEdit", "CoilResistanceEdit", "CoilCapacitanceEdit"})
    coil.texts[edit] = all.texts.find(edit)->second;
  coil.source = static_cast<int>(model::CoilSource::kTyped);
  return coil;
}

std::string TunerDocument::openDesign(const std::string& path) {
  model::DesignLoad load = model::loadDesign(path);
  if (!load.inputs) return designRefusalText(path, load, language_);
  // Replaces the whole base, including any measurement and stepped parts held before.
  base_ = std::move(*load.inputs);
  path_ = path;
  modified_ = false;
  return {};
}

std::string TunerDocument::saveDesign(const std::string& path, std::string_view refusal) {
  if (!refusal.empty())
    return fileNameOf(path) + std::string(text(TextId::kNotSavedBecause, language_)) +
           std::string(refusal);
  // Writes the inputs of the last computed(), not base_. Path and modified flag change only after
  // the write succeeds, so a failed save still counts as unsaved.
  if (auto error = model::saveDesign(*inputs_, path)) return *error;
  path_ = path;
  modified_ = false;
  return {};
}

std::string TunerDocument::exportSweep(const std::string& path) const {
  if (results_->sweep.points.empty())
    return path + std::string(text(TextId::kNoSweepToExport, language_));
  return rf::writeTextFile(rf::pathFromUtf8(path), model::sweepCsv(results_->sweep))
      .value_or(std::string());
}

std::string TunerDocument::exportReport(const std::string& path,
                                        const std::string& untitled) const {
  // Named after what the colleague will recognise: the design or measurement.
  const std::string title = path_.empty() ? untitled : fileNameOf(path_);
  return rf::writeTextFile(rf::pathFromUtf8(path), reportPage(*inputs_, *results_, title, language_))
      .value_or(std::string());
}

// Writes an SVG and then a PNG for each plot, stopping at the first empty figure or failed write;
// files written before that stay on disk.
std::string TunerDocument::exportPlots(
    const std::string& base, const std::function<const plot::Figure&(model::TunerPlot)>& figureOf,
    const std::function<std::string(const plot::Figure&, const std::string& path)>& writePng)
    const {
  for (const PlotControl& p : kPlotControls) {
    // Held by reference until writePng returns, so figureOf must return a figure that outlives
    // this pass of the loop.
    const plot::Figure& figure = figureOf(p.plot);
    // A plot showing why it cannot be drawn has no figure worth a file.
    if (figure.items.empty())
      return std::string(text(p.title, language_)) +
             std::string(text(TextId::kNothingDrawnToExport, language_));
    const std::string tag(model::plotFileTag(p.plot));
    const std::string svgPath = model::exportFileName(base, tag, "svg");
    if (auto error = rf::writeTextFile(rf::pathFromUtf8(svgPath), plot::toSvg(figure)))
      return *error;
    if (std::string error = writePng(figure, model::exportFileName(base, tag, "png"));
        !error.empty())
      return error;
  }
  return {};
}

// Steps from inputs_, so computed() has to run between two calls for the second to build on the
// first.
std::string TunerDocument::stepPart(model::TunerPart part, int steps) {
  const model::StepResult step = model::stepPart(*inputs_, part, steps);
  if (!step.message.empty()) return step.message;
  // Only the fitted values are taken over; the rest of base_ stays as it was opened.
  base_.fitted_SI = step.inputs.fitted_SI;
  modified_ = true;
  return {};
}

bool isDesignPath(std::string_view path) {
  constexpr std::string_view kSuffix = ".json";
  // Without this, the subtraction below would point before the start of a short path.
  if (path.size() < kSuffix.size()) return false;
  // Only the path's character is lowered, as the suffix is already lower case: "a.JSON" matches.
  // The cast is needed because tolower is undefined for negative values, which UTF-8 bytes can be.
  return std::equal(
      kSuffix.begin(), kSuffix.end(), path.end() - kSuffix.size(),
      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

model::WindowEntries entriesOf(const model::TunerInputs& in) {
  model::WindowEntries e;
  const bool circle = in.geometry.outline == rf::CoilOutline::Circular;
  for (const model::EditField& f : model::kWindowEditFields) {
    const std::string_view name = f.control;
    // Just one of these two outline fields gets a text, depending on the shape.
    if ((name == "OutlineDiameterEdit" && !circle) || (name == "OutlineSideAEdit" && circle))
      continue;
    e.texts[name] = model::fieldText(in, f.field);
  }
  e.source = static_cast<int>(in.coil_source);
  e.shape = circle ? 1 : 0;
  e.topology = static_cast<int>(in.topology);
  // Stays in place when no reference page has the preset's name. The loop stops below this index,
  // so a page can't be mistaken for the custom entry.
  e.preset = model::kCustomQIndex;
  const std::vector<rf::ProtocolLimit> pages = rf::referencePageLimits();
  for (std::size_t i = 0; i < pages.size() && i < std::size_t{model::kCustomQIndex}; ++i)
    if (pages[i].name == in.Q_preset) e.preset = static_cast<int>(i);
  constexpr std::array kSeries = {rf::ESeries::E6,  rf::ESeries::E12, rf::ESeries::E24,
                                  rf::ESeries::E48, rf::ESeries::E96, rf::ESeries::E192};
  // The entry is the position in kSeries, so E24 gives 2; reordering the array changes which
  // series is selected.
  for (std::size_t i = 0; i < kSeries.size(); ++i)
    if (kSeries[i] == in.series) e.series = static_cast<int>(i);
  e.pairs = in.parts_use == model::PartsUse::kPairs;
  return e;
}

std::optional<model::TunerPart> partAtTextPosition(std::string_view text, std::size_t at) {
  if (text.empty()) return std::nullopt;
  // The item around `at` starts after the last ", " before it.
  std::size_t start = 0;
  if (at > 0) {
    // The -1 leaves a comma with the item before it: in "A 1, B 2", position 3 gives start 0 and
    // position 4 gives start 5. Position 0 is kept out above because the unsigned subtraction
    // would wrap.
    const std::size_t comma = text.rfind(", ", std::min(at, text.size()) - 1);
    start = comma == std::string_view::npos ? 0 : comma + 2;
  }
  for (model::TunerPart part : model::kAllTunerParts) {
    // The added space keeps a name from matching a longer one that begins with it.
    const std::string name = std::string(model::partName(part)) + ' ';
    if (text.substr(start, name.size()) == name) return part;
  }
  return std::nullopt;
}

ExportSuggestion exportSuggestion(TextId command, const std::string& documentPath) {
  if (command == TextId::kMenuExportSweep)
    return {TextId::kSweepFilesFilter, model::exportFileName(documentPath, "sweep", "csv")};
  if (command == TextId::kMenuExportReport)
    return {TextId::kReportFilesFilter, model::exportFileName(documentPath, "report", "html")};
  // Any other command is treated as the plot export.
  return {TextId::kPlotFilesFilter, model::exportFileName(documentPath, "", "svg")};
}

std::string designSuggestion(const std::string& documentPath) {
  return isDesignPath(documentPath) ? documentPath
                                    : model::exportFileName(documentPath, "", "json");
}

std::string commandTitle(TextId command, Language language) {
  std::string t(text(command, language));
  constexpr std::string_view kEllipsis = "\u2026";
  // Erases the ellipsis by its full byte length, since it takes several bytes in UTF-8. A title
  // ending in " …" then still has its space, which the next loop trims.
  for (std::size_t at; (at = t.find(kEllipsis)) != std::string::npos;)
    t.erase(at, kEllipsis.size());
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

}  // namespace antenna::forms::tuner
