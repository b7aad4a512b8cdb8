#pragma once
// A notebook table (design_tool/notebook_table.h) built into Qt widgets.
//
//   TabbedNotebook* nb = buildNotebook(outerPage, kGuide);
//   nb->geometry()                    -> QRect(8, 12, 577, 341)
//   nb->pageWidget(0)->geometry()     -> QRect(4, 24, 569, 313)
//   control<PictureBox>(nb, "Image22")->geometry() -> QRect(16, 24, 489, 233)
#include "design_tool/notebook_table.h"

class QWidget;

namespace antenna::ui {
class TabbedNotebook;
}

namespace antenna::design {

ui::TabbedNotebook* buildNotebook(QWidget* parent, const NotebookTable& table);

}  // namespace antenna::design
