#pragma once
// A tabbed notebook declared as a table: its name and place on the parent,
// then its pages, each a caption and the layout rows of its controls.
//
//   const ControlRow kSummaryRows[] = {
//       {"Image22", ControlKind::PictureStretched, 16, 24, 489, 233}};
//   const NotebookPage kPages[] = {{"Summary", kSummaryRows}};
//   const NotebookTable kGuide{"TabbedNotebook3", 8, 12, 577, 341, kPages};
//   TabbedNotebook* nb = buildNotebook(outerPage, kGuide);
//   nb->geometry()                    -> QRect(8, 12, 577, 341)
//   nb->pageWidget(0)->geometry()     -> QRect(4, 24, 569, 313)
//   control<PictureBox>(nb, "Image22")->geometry() -> QRect(16, 24, 489, 233)
//
// The first page shows until a tab is chosen. The Tab key visits the tabs,
// then each page's controls in their own tab order.
#include <span>

#include "ui/layout_table.h"

namespace antenna::ui {
class TabbedNotebook;
}

namespace antenna::design {

struct NotebookPage {
  const char* caption;  // UTF-8
  std::span<const ui::ControlRow> rows;
};

struct NotebookTable {
  const char* name;
  int left;
  int top;
  int width;
  int height;
  std::span<const NotebookPage> pages;
};

ui::TabbedNotebook* buildNotebook(QWidget* parent, const NotebookTable& table);

}  // namespace antenna::design
