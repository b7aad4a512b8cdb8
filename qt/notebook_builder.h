#pragma once
// A notebook table (forms/notebook_table.h) built into Qt widgets.
//
//   TabbedNotebook* nb = buildNotebook(outerPage, kGuide);
//   nb->geometry()                    -> QRect(8, 12, 577, 341)
//   nb->pageWidget(0)->geometry()     -> QRect(4, 24, 569, 313)
//   control<PictureBox>(nb, "Image22")->geometry() -> QRect(16, 24, 489, 233)
#include "forms/notebook_table.h"

class QWidget;

namespace antenna::qt {

class TabbedNotebook;

TabbedNotebook* buildNotebook(QWidget* parent, const forms::NotebookTable& table);

}  // namespace antenna::qt
