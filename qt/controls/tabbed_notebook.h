#pragma once
// A classic tabbed notebook: a row of tabs of fixed height over a framed page
// area, one page shown at a time.
//
// Every page's client area lies exactly kPageLeft px right of and kPageTop px
// below the notebook's top-left corner and is kPageInsetWidth / kPageInsetHeight
// smaller than the notebook, whatever the font. That is why this is not a
// QTabWidget: its tab bar takes its height from the font and so moves every
// page's contents when the font changes.
//
//   TabbedNotebook nb(window);
//   nb.setGeometry(0, 72, 633, 345);
//   QWidget* coil = nb.pageWidget(nb.addPage("天线等效参数测量和计算"));
//   coil->geometry()         -> QRect(4, 24, 625, 317)
//   nb.currentIndex()        -> 0   (the first page added shows until a tab is chosen)
//
// The current page changes only when the user picks a tab or a caller (a test)
// calls setCurrentIndex; nothing in the notebook changes it by itself.
#include <QString>
#include <QWidget>
#include <vector>

#include "qt/controls/classic_tab_bar.h"

namespace antenna::qt {

class TabbedNotebook : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kPageLeft = 4;
  static constexpr int kPageTop = 24;
  static constexpr int kPageInsetWidth = 8;    // 4 px frame on the left and the right
  static constexpr int kPageInsetHeight = 28;  // 24 px tab row and frame, 4 px frame below
  static constexpr int kTabRowHeight = 22;     // tabs overlap the frame's top edge by 2 px

  explicit TabbedNotebook(QWidget* parent = nullptr);

  // Adds a page at the end; returns its index.
  int addPage(const QString& caption);

  int pageCount() const { return static_cast<int>(pages_.size()); }
  // The parent for the page's controls. Index out of range -> nullptr.
  QWidget* pageWidget(int index) const;
  // By caption; nullptr when no page has it.
  QWidget* pageWidget(const QString& caption) const;
  // -1 when no page has the caption.
  int pageIndex(const QString& caption) const;
  QString pageCaption(int index) const;

  int currentIndex() const { return current_; }
  QWidget* currentPage() const { return pageWidget(current_); }
  // Shows page `index` (ignored when out of range), as a click on its tab does.
  void setCurrentIndex(int index);

  // Compact classic tabs: caption width plus 12 px each (see ClassicTabBar).
  ClassicTabBar* tabBar() const { return tabs_; }

 signals:
  void currentChanged(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void placeChildren();
  void showPage(int index);

  ClassicTabBar* tabs_;
  std::vector<QWidget*> pages_;
  int current_ = -1;
};

}  // namespace antenna::qt
