#pragma once
// What a tuner window holds besides its controls, and the file commands on
// it, the same for the Qt and the Win32 window: the inputs no control shows
// (a measurement, stepped parts, a design's sweep and spread settings), the
// inputs and results the window computed last, the file the design came from
// and whether it changed since. Each command answers "" when done, else the
// sentence naming the file and what went wrong, and then the document is as
// it was: a file is read and checked whole before anything changes.
//
//   TunerDocument doc;
//   doc.openMeasurement("coil.s1p")   -> "" ; base().measurement is the coil,
//                                         the window chooses the fit as its coil
//   doc.computed(reading.inputs, recompute(reading.inputs))   after every recompute
//   doc.saveDesign("coil.json", "")   -> "" ; isModified() is false again
//   doc.openDesign("broken.json")     -> "broken.json: not a design file: …", nothing changed
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "forms/tuner/language.h"
#include "forms/tuner/text_ids.h"
#include "logic/tuner/tuner_inputs.h"
#include "logic/tuner/tuner_plots.h"
#include "logic/tuner/tuner_results.h"
#include "logic/tuner/window_fields.h"
#include "plot/figure.h"

namespace antenna::forms::tuner {

namespace model = antenna::tuner;

class TunerDocument {
 public:
  TunerDocument();

  // Where the window's reading starts: what no control holds.
  const model::TunerInputs& base() const { return base_; }
  // As the window computed them last (the defaults' before the first time).
  const model::TunerInputs& inputs() const { return *inputs_; }
  const model::TunerResults& results() const { return *results_; }
  void computed(std::shared_ptr<const model::TunerInputs> inputs,
                std::shared_ptr<const model::TunerResults> results);

  // The design or measurement last opened or saved, in UTF-8; empty at first.
  const std::string& path() const { return path_; }
  bool isModified() const { return modified_; }
  // The user changed an input.
  void markModified() { modified_ = true; }
  // The language of the document's own sentences (the window's).
  void setLanguage(Language language) { language_ = language; }

  // A coil measurement; on success the window shows the fit as its coil. A
  // file that cannot be read is refused in the document's language.
  std::string openMeasurement(const std::string& path);
  // A measurement of the tuned antenna through the parts on the board: the
  // results then judge it and advise which part to change. It takes the
  // place of a coil measurement, so a coil that was that measurement's fit
  // stays as typed values: the window shows coilAsTyped() first.
  std::string openTunedMeasurement(const std::string& path);
  // The coil fields' texts and the source choice's item that keep the
  // fitted coil as typed values; none when the coil is no measurement's fit.
  struct TypedCoil {
    std::map<std::string_view, std::string> texts;  // by edit
    int source = 0;
  };
  std::optional<TypedCoil> coilAsTyped() const;
  // On success base() is the design: the window shows it (entriesOf) and recomputes.
  std::string openDesign(const std::string& path);
  // `refusal` is a refused field's message, or empty when every field was
  // taken: a refused field computes with its last good value, and saving
  // that would put a number in the file the user did not type.
  std::string saveDesign(const std::string& path, std::string_view refusal);
  std::string exportSweep(const std::string& path) const;
  // The report is titled with the document's file name, else `untitled`.
  std::string exportReport(const std::string& path, const std::string& untitled) const;
  // `base`-smith.svg/.png and so on for each plot as the window drew it:
  // `figureOf` gives a view's figure, `writePng` draws one into a PNG file
  // with the back end's painter ("" or why not).
  std::string exportPlots(
      const std::string& base, const std::function<const plot::Figure&(model::TunerPlot)>& figureOf,
      const std::function<std::string(const plot::Figure&, const std::string& path)>& writePng)
      const;
  // Moves a part on the board through the chosen series; the window then recomputes.
  std::string stepPart(model::TunerPart part, int steps);

 private:
  model::TunerInputs base_;
  std::shared_ptr<const model::TunerInputs> inputs_;
  std::shared_ptr<const model::TunerResults> results_;
  std::string path_;
  bool modified_ = false;
  Language language_ = Language::kEnglish;
};

// A design file (.json, any case) rather than a measurement.
bool isDesignPath(std::string_view path);

// The choices and texts that show `inputs` in the window. The diameter and
// side a both show the outline's first size: only the one the shape uses is
// there, so the other keeps what the user left in it.
model::WindowEntries entriesOf(const model::TunerInputs& inputs);

// The part whose item in the standard parts' read-out ("Rext …, C1 …, C2 …")
// holds text position `at`; none off the parts.
std::optional<model::TunerPart> partAtTextPosition(std::string_view readOut, std::size_t at);

// A plot view of the window: its control, the plot it shows and its title.
struct PlotControl {
  std::string_view control;
  model::TunerPlot plot;
  TextId title;
};
inline constexpr PlotControl kPlotControls[] = {
    {"SmithPlot", model::TunerPlot::kSmith, TextId::kSmithPlotTitle},
    {"ImpedancePlot", model::TunerPlot::kImpedance, TextId::kImpedancePlotTitle},
    {"ReturnLossPlot", model::TunerPlot::kReturnLoss, TextId::kReturnLossPlotTitle},
    {"CurrentPlot", model::TunerPlot::kCurrent, TextId::kCurrentPlotTitle}};

// What a save dialog for an export command offers: its file filter and a name
// beside the document.
struct ExportSuggestion {
  TextId filter;
  std::string path;
};
ExportSuggestion exportSuggestion(TextId command, const std::string& documentPath);
// What the Save Design dialog offers: the design itself, else a .json beside the measurement.
std::string designSuggestion(const std::string& documentPath);

// A menu command's text as a message box title: without its "…".
std::string commandTitle(TextId command, Language language);

}  // namespace antenna::forms::tuner
