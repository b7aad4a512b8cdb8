#pragma once
// A tabbed notebook declared as a table: its name and place on the parent,
// then its pages, each a caption and the layout rows of its controls. Both
// back ends build the design tool's notebooks from these tables
// (qt/notebook_builder.h on Qt, win32/notebook_builder.h
// on Windows).
//
//   const ControlRow kSummaryRows[] = {
//       {"Image22", ControlKind::PictureStretched, 16, 24, 489, 233}};
//   const NotebookPage kPages[] = {{"Summary", kSummaryRows}};
//   const NotebookTable kGuide{"TabbedNotebook3", 8, 12, 577, 341, kPages};
//   built on an outer page: the notebook at (8, 12), 577 x 341; its page
//   client area at (4, 24) of it, 569 x 313; Image22 at (16, 24) of the page
//
// The first page shows until a tab is chosen. The Tab key visits the tabs,
// then each page's controls in their own tab order.
#include <span>

#include "forms/layout_rows.h"

namespace antenna::forms {

// A tab is as wide as its caption plus this, 6 px on either side, however
// short the caption: the wide captions of the design tool's notebooks share
// one row, and a short one ("关于") is not stretched to a toolkit's minimum.
inline constexpr int kTabCaptionPadding_px = 12;

struct NotebookPage {
  const char* caption;  // UTF-8
  std::span<const ControlRow> rows;
};

struct NotebookTable {
  const char* name;
  int left;
  int top;
  int width;
  int height;
  std::span<const NotebookPage> pages;
};

}  // namespace antenna::forms
