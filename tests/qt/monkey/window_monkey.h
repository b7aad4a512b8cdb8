#pragma once
// A seeded monkey for a calculator window: random actions through real widget
// events, with the window's invariants checked after every one.
//
// The actions are those a user has: typing (valid, invalid, empty, huge and
// non-ASCII texts) into any edit field or memo, editing keys, clicking every
// push button, radio button and link label, choosing tabs by clicking the
// notebooks' tab bars, keyboard focus moves and keys on the focused control,
// and, for a sizeable window, resizing it. Now and then the monkey clicks the
// next calculation button in page order, so that its texts reach the later
// formulas too. It pastes into edit fields and memos from every kind of
// clipboard: empty, a picture or an unknown type only, a text of any kind it
// types, and several megabytes of text, by Ctrl+V, Shift+Insert and a middle
// click. A control on a page not showing is first brought into view by
// clicking the tabs that lead to it, as a user would. Every report a click brings up is closed by the ReportCloser.
//
// After each action:
//   - no report or other dialog is still open, and the closer saw no fault;
//   - at most one report came up, and only from a calculation button, in the
//     form the program gives that button (fixed prompt or default error
//     report), captioned with the program title, with one of the known texts;
//     a report naming a text that no field holds is a fault;
//   - the window is visible and enabled;
//   - exactly one coil shape is selected; exactly one picture of each toggle
//     pair shows, and a toggle showed its own picture;
//   - a link label click asked for the web page once, nothing else did;
//   - a text typed over a field's whole content is exactly the field's text;
//     pasted over it, the field holds the pasted text (as much as the field's
//     length limit takes), or its old text when there was no text to paste;
//   - no arithmetic event is left pending.
//
//   WindowMonkey monkey(target, seed);
//   QString fault = monkey.run(10000);   // "" or "action 4711 (...): ..." with the recent log
//
// The helpers used for the final road (clickButton, replaceText, showPagesOf)
// act the same way the monkey does.
#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "report_closer.h"

class QAbstractButton;
class QWidget;

namespace antenna::qt {
class CalculatorPageSet;
class EditField;
class FormLabel;
class Memo;
class RadioButton;
class TabbedNotebook;
}  // namespace antenna::qt

namespace monkey {

// How a program shows a calculation button's failure.
enum class ReportForm { FixedPrompt, DefaultErrorReport };

struct CalculationButton {
  const char* name;
  ReportForm onFailure;
};

// One picture toggle: clicking `button` shows `shows` and hides `hides`.
struct PictureToggleRow {
  const char* button;
  const char* shows;
  const char* hides;
};

// What the monkey needs to know about one program's window.
struct MonkeyTarget {
  QWidget* form = nullptr;
  antenna::qt::CalculatorPageSet* pages = nullptr;
  QString programTitle;
  QString fixedPromptText;  // what the fixed prompt says, when the program has one
  std::vector<CalculationButton> calculationButtons;
  std::vector<PictureToggleRow> pictureToggles;
  std::vector<const char*> linkLabels;
  std::function<int()> webPagesOpened;  // how many times the web page was asked for
  bool resizable = false;
};

class WindowMonkey {
 public:
  WindowMonkey(MonkeyTarget target, std::uint32_t seed);

  // Runs `actions` random actions; returns the first fault, or "".
  QString run(int actions);

  // What the closer has seen over the whole run, by report text.
  const std::map<QString, int>& reportCounts() const { return reportCounts_; }
  // Calculation clicks that ran through without a report, by button.
  const std::map<QString, int>& ranThrough() const { return ranThrough_; }
  // Controls (and notebook pages, as "TabbedNotebook1 page 2") that no
  // action of the run aimed at; a long run reaches every one.
  QStringList untouchedControls() const;
  const std::map<QString, int>& actionCounts() const { return actionCounts_; }
  // Time spent per kind of action, checks included, in milliseconds.
  const std::map<QString, qint64>& actionMs() const { return actionMs_; }

  // Clicks, from the outside in, the tab of every notebook page that holds
  // `control`; false when it still does not show.
  bool showPagesOf(QWidget* control);
  // Brings the button into view and clicks it; the reports it brought up.
  std::vector<ShownReport> clickButton(const char* name);
  // Brings the field into view, clicks into it, selects all and types `text`
  // over it; false when the field did not end up holding exactly `text`.
  bool replaceText(const char* field, const QString& text);
  ReportCloser& closer() { return closer_; }

 private:
  struct Controls {
    std::vector<antenna::qt::EditField*> edits;
    std::vector<antenna::qt::Memo*> memos;
    std::vector<QAbstractButton*> buttons;  // push and bitmap buttons
    std::vector<antenna::qt::RadioButton*> radios;
    std::vector<antenna::qt::TabbedNotebook*> notebooks;
    std::vector<antenna::qt::FormLabel*> links;
  };

  // One action; returns a fault found while acting (the checks follow).
  QString act(int index);
  QString typeIntoEdit();
  QString editKeys();
  QString typeIntoMemo();
  QString clickAnyButton();
  QString clickNextOnRoad();
  QString clickRadio();
  QString clickTab();
  QString keyOnFocus();
  QString clickLink();
  QString resizeWindow();
  QString paste();

  // Checks run after every action.
  QString checkAfter();
  QString checkReports(const std::vector<ShownReport>& reports);
  QString checkReportText(const ShownReport& report, ReportForm form) const;

  void typeText(QWidget* target, const QString& text);
  bool selectTab(antenna::qt::TabbedNotebook* notebook, int page);
  const CalculationButton* calculationButton(const QString& name) const;
  void log(const QString& line);
  template <typename T>
  T* pickFrom(const std::vector<T*>& items);
  int between(int low, int high);

  MonkeyTarget target_;
  std::uint32_t seed_;
  std::mt19937 rng_;
  Controls controls_;
  ReportCloser closer_;

  // What the current action allows and expects; reset before each one.
  QString mayReportFrom_;          // calculation button the action pressed, or ""
  QString toggleClicked_;          // picture toggle the action pressed, or ""
  int linkClicks_ = 0;            // link label clicks in the current action
  QPointer<antenna::qt::EditField> replacedEdit_;  // field whose content was replaced...
  QString replacedWith_;                           // ...with this text

  QSet<QString> touched_;
  size_t nextOnRoad_ = 0;  // the calculation button the next road step clicks
  std::deque<QString> recent_;
  std::map<QString, int> reportCounts_;
  std::map<QString, int> actionCounts_;
  std::map<QString, qint64> actionMs_;
  std::map<QString, int> ranThrough_;
};

}  // namespace monkey
