/*
 * Builds a tab control from a table's captions, then fills each page's panel from that page's
 * rows.
 */
#include "win32/notebook_builder.h"

#include <vector>

namespace antenna::win32 {

std::unique_ptr<TabbedNotebook> buildNotebook(Panel& parent, const forms::NotebookTable& table,
                                               ControlSet& controls) {
  std::vector<const char*> captions;
  for (const forms::NotebookPage& page : table.pages) captions.push_back(page.caption);
  auto notebook = std::make_unique<TabbedNotebook>(
      parent, RECT{table.left, table.top, table.left + table.width, table.top + table.height},
      table.name, captions, controls);
  // Captions were pushed in table order, so page i matches table.pages[i], and the focus order
  // follows the pages.
  for (int i = 0; i < notebook->pageCount(); ++i) {
    controls.appendFocusOrder(
        buildLayout(notebook->page(i), table.pages[static_cast<std::size_t>(i)].rows, controls));
  }
  return notebook;
}

}  // namespace antenna::win32
