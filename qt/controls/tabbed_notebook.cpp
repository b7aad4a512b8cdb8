/*
 * Keeps a tab bar and a set of page widgets in step. A tab change, whether clicked or made by
 * setCurrentIndex, arrives as the tab bar's currentChanged and runs showPage, which updates
 * current_, swaps the visible page and emits the notebook's own signal. A tab and its page share
 * one index, so both must be added together and in the same order.
 */
#include "qt/controls/tabbed_notebook.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "qt/controls/classic_tab_bar.h"

namespace antenna::qt {

TabbedNotebook::TabbedNotebook(QWidget* parent)
    : QWidget(parent), tabs_(new ClassicTabBar(kTabRowHeight, this)) {
  tabs_->setObjectName(QStringLiteral("tabs"));
  setFocusProxy(tabs_);
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { showPage(index); });
  placeChildren();
}

int TabbedNotebook::addPage(const QString& caption) {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("page%1").arg(pages_.size()));
  // Has to precede addTab: the first tab's currentChanged(0) arrives during that call, and
  // showPage ignores an index that pages_ does not hold yet.
  pages_.push_back(page);
  const int index = pageCount() - 1;
  page->setGeometry(kPageLeft, kPageTop, width() - kPageInsetWidth, height() - kPageInsetHeight);
  page->setVisible(false);
  // Adding the first tab makes QTabBar select it, which shows that page.
  tabs_->addTab(caption);
  // Does nothing if the tab bar's signal has already shown page 0.
  if (current_ < 0) showPage(0);
  return index;
}

QWidget* TabbedNotebook::pageWidget(int index) const {
  if (index < 0 || index >= pageCount()) return nullptr;
  return pages_[static_cast<size_t>(index)];
}

QWidget* TabbedNotebook::pageWidget(const QString& caption) const {
  return pageWidget(pageIndex(caption));
}

int TabbedNotebook::pageIndex(const QString& caption) const {
  for (int i = 0; i < tabs_->count(); ++i) {
    if (tabs_->tabText(i) == caption) return i;
  }
  return -1;
}

QString TabbedNotebook::pageCaption(int index) const { return tabs_->tabText(index); }

void TabbedNotebook::setCurrentIndex(int index) {
  if (index < 0 || index >= pageCount()) return;
  tabs_->setCurrentIndex(index);  // emits currentChanged -> showPage
}

void TabbedNotebook::showPage(int index) {
  // Turning away the current index prevents a repeated signal; the range test also covers the -1 a
  // tab bar reports when it has no selection.
  if (index < 0 || index >= pageCount() || index == current_) return;
  // Null for the first page shown, when current_ is still -1.
  QWidget* old = pageWidget(current_);
  current_ = index;
  pages_[static_cast<size_t>(index)]->setVisible(true);
  if (old) old->setVisible(false);
  emit currentChanged(index);
}

void TabbedNotebook::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeChildren();
}

void TabbedNotebook::placeChildren() {
  tabs_->setGeometry(0, 0, width(), kTabRowHeight);
  for (QWidget* page : pages_) {
    page->setGeometry(kPageLeft, kPageTop, width() - kPageInsetWidth,
                      height() - kPageInsetHeight);
  }
}

void TabbedNotebook::paintEvent(QPaintEvent*) {
  // The raised frame around the page area, drawn by the style so the tabs and
  // the frame match; it starts where the tab row ends.
  QPainter painter(this);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  // 22 - 2 = 20, so a 633 x 345 notebook gets a frame 325 px high. Pages start at 24, leaving the
  // frame's top edge uncovered.
  const int frameTop = kTabRowHeight - 2;
  frame.rect = QRect(0, frameTop, width(), height() - frameTop);
  frame.shape = QTabBar::RoundedNorth;
  frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  frame.tabBarSize = QSize(0, 0);
  frame.selectedTabRect = tabs_->tabRect(tabs_->currentIndex());
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

}  // namespace antenna::qt
