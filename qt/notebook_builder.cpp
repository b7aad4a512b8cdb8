/*
 * Builds a notebook table into live widgets, page by page, and links the tab bar and the pages'
 * controls into one keyboard order.
 */
#include "qt/notebook_builder.h"

#include <QTabBar>
#include <vector>

#include "qt/controls/layout_table.h"
#include "qt/controls/tabbed_notebook.h"

namespace antenna::qt {

TabbedNotebook* buildNotebook(QWidget* parent, const forms::NotebookTable& table) {
  auto* notebook = new TabbedNotebook(parent);
  notebook->setObjectName(QString::fromUtf8(table.name));
  notebook->setGeometry(table.left, table.top, table.width, table.height);
  std::vector<QWidget*> order{notebook->tabBar()};
  for (const forms::NotebookPage& page : table.pages) {
    QWidget* client = notebook->pageWidget(notebook->addPage(QString::fromUtf8(page.caption)));
    const std::vector<QWidget*> pageOrder = buildLayout(client, page.rows);
    order.insert(order.end(), pageOrder.begin(), pageOrder.end());
  }
  // Chained after the last page is built, because the order runs from the tab bar through the
  // pages in table order.
  chainTabOrder(order);
  notebook->setCurrentIndex(0);
  return notebook;
}

}  // namespace antenna::qt
