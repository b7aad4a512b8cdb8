#pragma once
// A notebook table (design_tool/notebook_table.h) built into Windows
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

#include "design_tool/notebook_table.h"
#include "ui/win32/layout_builder.h"
#include "ui/win32/notebook.h"
#include "ui/win32/panel.h"

namespace antenna::design {

std::unique_ptr<win32::Notebook> buildNotebook(win32::Panel& parent, const NotebookTable& table,
                                               win32::ControlSet& controls);

}  // namespace antenna::design
