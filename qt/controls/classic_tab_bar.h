#pragma once
// The tab row of a classic notebook: every tab as wide as its caption plus
// kTabPadding px (about 6 px on each side) and exactly the row height, so the
// wide captions of the design tool's notebooks share one row without
// scrolling. The toolkit's own tabs carry a style's larger padding: the four
// tabs of the 577 px matching notebook would need 649 px and hide the first.
//
//   ClassicTabBar bar(22);             // 22 px row
//   bar.addTab("Summary");
//   bar.tabSizeHint(0) -> QSize(<advance of "Summary"> + 12, 22)
//
// Captions are never elided; scroll buttons appear only when the captions
// really exceed the bar's width.
#include <QTabBar>

#include "forms/notebook_table.h"

namespace antenna::qt {

class ClassicTabBar : public QTabBar {
  Q_OBJECT
 public:
  static constexpr int kTabPadding = forms::kTabCaptionPadding_px;

  explicit ClassicTabBar(int rowHeight, QWidget* parent = nullptr);

  // Sum of every tab's width: what the row needs to show all tabs at once.
  int tabsWidth() const;

 protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
  // The style draws the tab shapes; the caption is drawn here, centred and
  // unclipped, because a style lays its text out with its own, larger padding
  // and would clip or elide a caption in a compact tab.
  void paintEvent(QPaintEvent* event) override;

 private:
  int rowHeight_;
};

}  // namespace antenna::qt
