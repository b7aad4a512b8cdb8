/*
 * Makes a Windows tab notebook from a table and lays out each page's rows on the panel with the
 * same index. The caller owns the result, while the focus order goes page by page into the shared
 * control set.
 */
#include "design_tool/win32_notebook_builder.h"

#include <vector>

namespace antenna::design {

std::unique_ptr<win32::Notebook> buildNotebook(win32::Panel& parent, const NotebookTable& table,
                                               win32::ControlSet& controls) {
  std::vector<const char*> captions;
  for (const NotebookPage& page : table.pages) captions.push_back(page.caption);
  // RECT takes edges, not sizes: a table with 8, 12, 577, 341 becomes left 8, top 12, right 585,
  // bottom 353.
  auto notebook = std::make_unique<win32::Notebook>(
      parent, RECT{table.left, table.top, table.left + table.width, table.top + table.height},
      table.name, captions, controls);
  for (int i = 0; i < notebook->pageCount(); ++i) {
    controls.appendFocusOrder(
        win32::buildLayout(notebook->page(i), table.pages[static_cast<std::size_t>(i)].rows, controls));
  }
  return notebook;
}

}  // namespace antenna::design
