/*
 * Builds a report as plain strings, with no state between calls. The caller joins headings, tables
 * and figures into a body and hands it to htmlDocument, which adds the head, the styles and the
 * title. Text is escaped once, in the function that takes it, while the body goes in unchanged.
 */
#include "logic/tuner/html_report.h"

#include <algorithm>

#include "plot/svg_writer.h"

namespace antenna::tuner {
namespace {

std::string esc(std::string_view text) {
  return plot::escapeXml(text);
}

}  // namespace

std::string htmlDocument(std::string_view title, std::string_view language, std::string_view body) {
  return "<!DOCTYPE html>\n<html lang=\"" + esc(language) +
         "\"><head><meta charset=\"utf-8\">\n<title>" + esc(title) +
         "</title>\n<style>body{font-family:sans-serif;max-width:60em;margin:1em auto}"
         "table{border-collapse:collapse;margin:.5em 0}th,td{border:1px solid #bbb;padding:2px 8px;"
         "text-align:left;vertical-align:top}figure{margin:.5em 0}"
         "svg{max-width:100%;height:auto}</style>\n</head><body>\n<h1>" +
         esc(title) + "</h1>\n" + std::string(body) + "</body></html>\n";
}

std::string htmlHeading(std::string_view heading) {
  return "<h2>" + esc(heading) + "</h2>\n";
}

std::string htmlTable(const std::vector<std::pair<std::string, std::string>>& rows) {
  std::string t = "<table>\n";
  for (const auto& [name, value] : rows) {
    // Escaping makes a line break a space; each line is escaped apart.
    std::string lines;
    // The `<=` lets an empty value run once and keeps an empty last line after a trailing break.
    // For "a\nb", start goes 0, 2, 4: it adds "a", then "<br>b", and stops because 4 is past the
    // size of 3.
    for (std::size_t start = 0; start <= value.size();) {
      // Without a further break find gives npos, which min cuts to the end of the value.
      const std::size_t end = std::min(value.find('\n', start), value.size());
      lines += (start == 0 ? "" : "<br>") + esc(std::string_view(value).substr(start, end - start));
      start = end + 1;
    }
    t += "<tr><th>" + esc(name) + "</th><td>" + lines + "</td></tr>\n";
  }
  return t + "</table>\n";
}

std::string htmlFigure(const plot::Figure& figure) {
  if (figure.items.empty()) return {};
  std::string svg = plot::toSvg(figure);
  // An XML declaration may stand only at the start of a document, not inside HTML. It is cut
  // through its line break; if there is none, npos + 1 wraps to 0 and nothing is erased.
  if (svg.rfind("<?xml", 0) == 0) svg.erase(0, svg.find('\n') + 1);
  return "<figure>" + svg + "</figure>\n";
}

std::string plotSvg(const TunerResults& r, TunerPlot which) {
  const plot::Figure& f = figureOf(r, which);
  return f.items.empty() ? std::string() : plot::toSvg(f);
}

}  // namespace antenna::tuner
