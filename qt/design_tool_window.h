#pragma once
// The design tool's main window: a header picture with the program's title
// and the maker's link over it, and the outer notebook TabbedNotebook4 with
// the reference guide, the calculator and an About page.
// Its object name stays "Form1", the name the layout and the window tests
// trace it by.
//
//   DesignToolWindow Form1;  Form1.show();
//   Form1.pos() -> QPoint(157, 149), Form1.size() -> QSize(657, 487), fixed
//   TabbedNotebook4 at (8, 72), 641 x 409, showing "匹配电路设计"
//   the calculator TabbedNotebook1 at (0, 20) on "50R普通电路板设计计算"
//
// Every calculation handler but the perimeter shows the fixed prompt
// "先计算别的参数" on a failure; the perimeter's failures reach the
// application's default error report. A click on any of the five link labels
// hands the maker's address to the link opener and reports nothing.
// Closing the window ends the program.
#include <QWidget>
#include <memory>

namespace antenna::forms {
struct NotebookTable;
}

namespace antenna::qt {

class CalculatorPageSet;
class LinkOpener;
class TabbedNotebook;

class DesignToolWindow : public QWidget {
  Q_OBJECT
 public:
  // `opener` receives the maker's address on a link click; nullptr: the
  // desktop's browser. The window does not own a given opener.
  explicit DesignToolWindow(LinkOpener* opener = nullptr, QWidget* parent = nullptr);
  ~DesignToolWindow() override;

  CalculatorPageSet* pages() const { return pages_; }
  TabbedNotebook* outerNotebook() const { return outer_; }

  // Opens the maker's web page (any of the five link labels).
  void Label21Click();
  // The topology pages' picture toggles.
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn5Click();
  void BitBtn6Click();
  void BitBtn7Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildOuterPages(const forms::NotebookTable& outer);
  void bindLinkLabels();
  void bindPictureToggles();
  void showPictureOf(int toggle);
  // Writes the calculator's start texts once every control exists.
  void FormCreate();
  void FormClose();

  std::unique_ptr<LinkOpener> ownOpener_;
  LinkOpener* opener_;
  TabbedNotebook* outer_ = nullptr;
  CalculatorPageSet* pages_ = nullptr;
};

}  // namespace antenna::qt
