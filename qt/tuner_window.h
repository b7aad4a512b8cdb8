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
#include <QStringList>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/tuner/arrangement.h"
#include "forms/tuner/language.h"
#include "forms/tuner/text_ids.h"
#include "forms/tuner/tuner_document.h"
#include "logic/tuner/tuner_inputs.h"
#include "logic/tuner/tuner_results.h"
#include "qt/toolkit_words.h"

class QAction;
class QActionGroup;
class QDragEnterEvent;
class QDropEvent;
class QCloseEvent;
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

  // The file commands without their dialogs (tuner_files.cpp). Each gives ""
  // when done, else the sentence naming the file and what went wrong, and then
  // the window is as it was. A file opened or saved goes to the recent files.
  QString openFile(const QString& path);  // a design (.json) or a measurement
  // openFile with a refusal shown in a message box (command line, drops).
  void openFileReporting(const QString& path);
  QString openMeasurement(const QString& path);
  // A measurement of the tuned antenna: judged, with advice on the parts.
  QString openTunedMeasurement(const QString& path);
  QString openDesign(const QString& path);
  QString saveDesign(const QString& path);
  // `base`-smith.svg/.png, -impedance, -return-loss, -current: each plot as
  // drawn in the window, as SVG and as PNG of the same size.
  QString exportPlots(const QString& base);
  QString exportSweep(const QString& path);
  QString exportReport(const QString& path);
  // Moves a part on the board through the chosen series (keys and wheel on the
  // standard parts' read-out do this); "" or why it did not move.
  QString stepPart(tuner::TunerPart part, int steps);
  // The recent files, newest first (QSettings "recentFiles").
  QStringList recentFiles() const;
  // As the window computed them last.
  const tuner::TunerInputs& inputs() const { return document_.inputs(); }
  const tuner::TunerResults& results() const { return document_.results(); }
  // Whether the design changed since it was opened or saved (or the window opened).
  bool isModified() const { return document_.isModified(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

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
  // Shows the entries in the fields and choices, without a recompute per
  // field; an edit the entries have no text for keeps its own (tuner_files.cpp).
  void showEntries(const tuner::WindowEntries& entries);
  // The dialog-driven commands: a refusal shows in a message box titled `title`.
  void report(forms::tuner::TextId title, const QString& error);
  // Where the file dialogs start: the document's folder.
  QString documentFolder() const;
  void openMeasurementFromDialog();
  void openTunedMeasurementFromDialog();
  void openDesignFromDialog();
  void saveDesignFromDialog();
  void exportFromDialog(forms::tuner::TextId command);
  // True when the design may be replaced: unchanged, saved now, or the user
  // lets the changes go; false when the user cancels or the save failed.
  bool mayDiscardChanges();
  void remember(const QString& path);
  void forget(const QString& path);
  void fillRecentMenu();

  forms::tuner::Language language_;
  ToolkitWords toolkitWords_;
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
  // What the fields do not hold, what the window computed last, and the
  // file the design belongs to; recompute() starts from its base.
  forms::tuner::TunerDocument document_;
  QMenu* recentMenu_ = nullptr;
  int wheelAngle_ = 0;  // eighths of a degree not yet a step (fine-grained wheels)
};

}  // namespace antenna::qt
