#pragma once
// A notebook table (forms/notebook_table.h) built into Windows
// controls: a tab control with one panel per page, each page's rows built on
// its panel, the same notebooks as on Qt.
//
//   auto nb = buildNotebook(outerPage, kTopologyNotebook, controls);
//   controls.find("TabbedNotebook3") -> the tab control at (8, 12), 577 x 341
//   nb->page(0) -> a panel at (12, 36), 569 x 313, holding Image16, BitBtn2, ...
//
// The Tab key visits the tabs, then each page's controls in their own tab
// order. The notebook must outlive its tab control's clicks: keep it.
#include <memory>

#include "forms/notebook_table.h"
#include "win32/controls/layout_builder.h"
#include "win32/controls/panel.h"
#include "win32/controls/tabbed_notebook.h"

namespace antenna::win32 {

std::unique_ptr<TabbedNotebook> buildNotebook(Panel& parent, const forms::NotebookTable& table,
                                               ControlSet& controls);

}  // namespace antenna::win32
