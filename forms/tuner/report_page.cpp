/*
 * Builds the HTML report by walking the window's control table once, top to bottom, so sections
 * and rows follow the window's own list. A group row closes the table of the group before it and
 * opens a new heading; edits, choices, checks and read-outs add rows to the pending table. Inputs
 * are taken from the entries the window would show and results from readOutTexts, in the language
 * asked for. The plots are then redrawn at page size on a copy of the results, and the finished
 * body is wrapped into a document.
 */
#include "forms/tuner/report_page.h"

#include <utility>
#include <vector>

#include "forms/tuner/chart_wording.h"
#include "forms/tuner/controls.h"
#include "forms/tuner/read_out_texts.h"
#include "forms/tuner/texts.h"
#include "forms/tuner/tuner_document.h"
#include "logic/tuner/html_report.h"
#include "logic/tuner/tuner_plots.h"
#include "logic/tuner/window_fields.h"

namespace antenna::forms::tuner {
namespace {

namespace model = antenna::tuner;

using Rows = std::vector<std::pair<std::string, std::string>>;

// A plot on the page: the width of the page's text column.
constexpr int kPagePlotWidth_px = 720;
constexpr int kPagePlotHeight_px = 400;

// What a choice shows: its selected item's text.
std::string choiceText(std::string_view control, const model::WindowEntries& entries,
                       Language language) {
  for (const model::ChoiceSelection& selection : model::choiceSelections(entries)) {
    // Names are compared first, so the index is applied only to the item list of its own control;
    // indexes of different choices do not mix.
    if (selection.control != control) continue;
    for (const ChoiceItems& choice : kChoiceItems)
      if (choice.control == control && selection.index >= 0 &&
          static_cast<std::size_t>(selection.index) < choice.items.size())
        return std::string(text(choice.items[static_cast<std::size_t>(selection.index)], language));
  }
  // Empty for an unknown control, a negative index (nothing selected) or one past the last item.
  // The negative test has to precede the conversion to an unsigned type, which would turn -1 into
  // a huge number. The caller still writes the row, with a blank cell.
  return {};
}

}  // namespace

std::string reportPage(const model::TunerInputs& inputs, const model::TunerResults& results,
                       std::string_view title, Language language) {
  // Goes back from the inputs to the texts and selections of the window, so the rows repeat what
  // the edits show and need no formatting of their own.
  const model::WindowEntries entries = entriesOf(inputs);
  // The refusal list is empty because the report starts from parsed inputs; the Reasons row holds
  // only what the results themselves report.
  const auto readOuts = readOutTexts(results, {}, language);
  // The fit and the file name are answered first because readOutTexts has no entry for either. A
  // name found nowhere gives an empty text, and the row is then left out.
  const auto readOut = [&](std::string_view control) -> std::string {
    if (control == "FitReadOut") return fitText(results, language);
    if (control == "MeasurementFileReadOut")
      return inputs.measurement ? inputs.measurement->path : std::string();
    for (const auto& [name, shown] : readOuts)
      if (name == control) return shown;
    return {};
  };

  std::string body;
  Rows rows;
  const auto endSection = [&] {
    // Writing the table and clearing the rows belong together: without the clear, the next section
    // would repeat the rows of this one.
    body += model::htmlTable(rows);
    rows.clear();
  };
  for (const ControlRow& row : kControls) {
    const std::string name(text(row.accessibleName, language));
    switch (row.kind) {
      case ControlKind::kGroup:
        // The first group has nothing before it, and the test keeps an empty table from appearing
        // above its heading. Later groups always close the one before, even if it gathered no
        // rows.
        if (!body.empty() || !rows.empty()) endSection();
        body += model::htmlHeading(text(row.text, language));
        break;
      case ControlKind::kEdit: {
        const auto typed = entries.texts.find(row.name);
        // An edit with no text gets no row, so values that play no part in this design do not show
        // up as blanks.
        if (typed != entries.texts.end() && !typed->second.empty())
          rows.emplace_back(name, typed->second);
        break;
      }
      case ControlKind::kChoice:
        rows.emplace_back(name, choiceText(row.name, entries, language));
        break;
      case ControlKind::kCheck:
        // Reads entries.pairs for any check box, whatever its name. A second check box in the
        // control table would print the same state until it gets its own lookup.
        rows.emplace_back(name, std::string(text(entries.pairs ? TextId::kReportChecked
                                                               : TextId::kReportUnchecked,
                                                 language)));
        break;
      case ControlKind::kReadOut: {
        std::string shown = readOut(row.name);
        // Blank read-outs are dropped, so a design with errors gives a shorter results table with
        // its reasons still in it.
        if (!shown.empty()) rows.emplace_back(name, std::move(shown));
        break;
      }
      // Labels are already covered by the accessible names and a button holds no value. The plots
      // have their own section at the end.
      case ControlKind::kLabel:
      case ControlKind::kButton:
      case ControlKind::kPlot:
        break;
    }
  }
  // No group follows the last one, so its rows would be lost without this call. It must come
  // before the plots' heading.
  endSection();
  body += model::htmlHeading(text(TextId::kReportPlots, language));
  // Drawn again at a page's size: the window's figures are its views' sizes,
  // which at the smallest window leave no room for a legend.
  model::TunerResults drawn = results;
  // drawPlot writes its figure into the copy, and figureOf reads it back from there, so the two
  // calls cannot change places. The caller's results keep the figures drawn for the window.
  for (const PlotControl& p : kPlotControls) {
    model::drawPlot(inputs, drawn, p.plot,
                    viewOptions(kPagePlotWidth_px, kPagePlotHeight_px, p.title, language));
    body += model::htmlFigure(model::figureOf(drawn, p.plot));
  }
  // The language tag goes with the words above, which lets a screen reader or browser choose the
  // right voice and font.
  return model::htmlDocument(title, language == Language::kChinese ? "zh-CN" : "en", body);
}

}  // namespace antenna::forms::tuner
