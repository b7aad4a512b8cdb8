#pragma once
// antenna_tuner's main window, built from the toolkit-free description in
// forms/tuner/: one widget per control row, each with its object name and its
// screen-reader name, placed by forms::tuner::placeControls whenever the
// window's size changes (below the arrangement's minimum the content keeps
// that minimum and scrolls), the Tab key walking forms::tuner::tabOrder, and
// every text from forms::tuner::text in the window's language, which starts
// as the system's and is switched in the Language menu.
//
// Every control is a direct child of content(), so a control's geometry is
// exactly the rectangle the placement function gives for content()'s size;
// group boxes are frames behind the controls they hold.
//
//   TunerWindow window;                 // Chinese on a zh_CN desktop, else English
//   window.resize(800, 600);  window.show();
//   window.control("CoilTurnsEdit")     -> the QLineEdit a screen reader calls "Turns N"
//   window.setLanguage(Language::kChinese);   // every caption, item and name again
#include <QMainWindow>
#include <QString>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/tuner/arrangement.h"
#include "forms/tuner/language.h"
#include "forms/tuner/text_ids.h"

class QAction;
class QActionGroup;
class QMenu;
class QScrollArea;

namespace antenna::qt {

class PlotView;

class TunerWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit TunerWindow(QWidget* parent = nullptr);

  forms::tuner::Language language() const { return language_; }
  // Re-labels the title, the menus and every control.
  void setLanguage(forms::tuner::Language language);

  // The control of that object name; nullptr for a name not in the table.
  QWidget* control(std::string_view name) const;
  // The widget every control is a child of, inside the scroll area.
  QWidget* content() const { return content_; }
  QScrollArea* scrollArea() const { return scroll_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void buildMenus();
  void connectInputs();
  void applyTexts();
  void placeControls();
  // Everything the window shows that the inputs decide: read-outs and plots.
  // Run whenever an input changes (tuner_recompute.cpp).
  void recompute();
  // The typical road's values in the fields and choices, so the window opens
  // on a matched antenna (tuner_recompute.cpp). Before connectInputs().
  void setStartTexts();

  forms::tuner::Language language_;
  forms::tuner::Arrangement arrangement_;
  QScrollArea* scroll_ = nullptr;
  QWidget* content_ = nullptr;
  std::map<std::string_view, QWidget*> controls_;
  // Menus and their items with the text each shows.
  std::vector<std::pair<QMenu*, forms::tuner::TextId>> menus_;
  std::vector<std::pair<QAction*, forms::tuner::TextId>> actions_;
  QAction* chinese_ = nullptr;
  QAction* english_ = nullptr;
  // The topology the Za field's text was last defaulted for.
  int zaTopology_ = 0;
};

}  // namespace antenna::qt
