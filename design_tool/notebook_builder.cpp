/*
 * Turns one notebook table into a Qt notebook, laying out each page's rows on that page's widget.
 * The tab bar and the pages' controls are gathered in one list along the way.
 */
#include "design_tool/notebook_builder.h"

#include <QTabBar>
#include <vector>

#include "ui/layout_table.h"
#include "ui/tabbed_notebook.h"

namespace antenna::design {

ui::TabbedNotebook* buildNotebook(QWidget* parent, const NotebookTable& table) {
  auto* notebook = new ui::TabbedNotebook(parent);
  notebook->setObjectName(QString::fromUtf8(table.name));
  notebook->setGeometry(table.left, table.top, table.width, table.height);
  std::vector<QWidget*> order{notebook->tabBar()};
  for (const NotebookPage& page : table.pages) {
    QWidget* client = notebook->pageWidget(notebook->addPage(QString::fromUtf8(page.caption)));
    const std::vector<QWidget*> pageOrder = ui::buildLayout(client, page.rows);
    order.insert(order.end(), pageOrder.begin(), pageOrder.end());
  }
  // Chained once at the end, so that focus passes from one page's last control to the next page's
  // first.
  ui::chainTabOrder(order);
  notebook->setCurrentIndex(0);
  return notebook;
}

}  // namespace antenna::design
