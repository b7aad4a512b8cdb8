/*
 * Drives a form with seeded random user actions and checks it after each one. run draws a weighted
 * action; the action method picks a control, brings it into view with showPagesOf, sends the
 * events and logs them; checkAfter then compares the window with what the action noted. Those
 * notes are shared state: mayReportFrom_, toggleClicked_, linkClicks_ and replacedEdit_ are
 * cleared before an action, set by it and read afterwards. A report box is closed by closer_ while
 * the click that raised it is still running, so its text is on record when the click returns. The
 * random choices draw on rng_, and a fault quotes its seed.
 */
#include "window_monkey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <array>
#include <string>

#include "core/arithmetic_environment.h"
#include "forms/error_report_shown.h"
#include "logic/calculator_field_names.h"
#include "monkey_texts.h"
#include "qt/calculator_page_set.h"
#include "qt/controls/edit_field.h"
#include "qt/controls/form_label.h"
#include "qt/controls/group_box.h"
#include "qt/controls/layout_table.h"
#include "qt/controls/memo.h"
#include "qt/controls/push_button.h"
#include "qt/controls/tabbed_notebook.h"
#include "tests/support/paste_driver.h"

namespace monkey {

namespace {

// How many recent actions a fault report lists: enough to see the road that
// led there, short enough to read.
constexpr size_t kRecentActions = 40;

// Texts longer than this are pasted rather than typed.
constexpr qsizetype kLongestTypedText = 64;

// The values index kActionWeights and kActionNames, so the order must be the same in all three. A
// new action goes before kActionCount and needs an entry in both tables and a case in run.
enum Action {
  kTypeIntoEdit,
  kEditKeys,
  kTypeIntoMemo,
  kClickButton,
  kNextOnRoad,
  kClickRadio,
  kClickTab,
  kKeyOnFocus,
  kClickLink,
  kResizeWindow,
  kPaste,
  kActionCount
};

// Relative frequency of each action. Typing and clicking the buttons are
// what the user mostly does and what reaches the calculations.
constexpr std::array<int, kActionCount> kActionWeights = {
    34,  // type into an edit field
    8,   // editing keys in an edit field
    3,   // type into a memo
    25,  // click a push or bitmap button
    10,  // click the next calculation button in page order
    8,   // click a radio button
    12,  // pick a tab
    7,   // a key on the focused control
    2,   // click a link label
    1,   // resize the window
    4,   // paste into an edit field or memo
};

// These strings are also the keys of actionCounts_ and actionMs_; two actions with the same name
// would have their counts and times merged.
const char* const kActionNames[kActionCount] = {
    "type", "edit keys", "memo", "button", "road", "radio", "tab", "focus key", "link", "resize",
    "paste",
};

// Begins with the quote mark that closes the quoted text. checkReportText cuts this mark or the
// final full stop off where it must not take part in the comparison.
const QString kNotANumberTail = QStringLiteral("' is not a valid floating point value.");

// The texts of the arithmetic faults as the default error report shows them.
const QString kMathFaultTexts[] = {
    QStringLiteral("Invalid floating point operation."),
    QStringLiteral("Floating point division by zero."),
    QStringLiteral("Floating point overflow."),
};

// One key stroke for either of the two tables below; the name is what the log shows for it.
struct EditingKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* name;
};

// Ctrl+V inserts whatever the clipboard holds at that moment, which may be a text left there by
// typeText, by paste or by an earlier Ctrl+C or Ctrl+X.
const EditingKey kEditingKeys[] = {
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
};

// These go to whatever has the focus. A key added here that can press a button must also be
// handled in keyOnFocus, or a report it causes will count as a fault.
const EditingKey kFocusKeys[] = {
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Esc"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
};

// Accepts null, because checkAfter passes it the active window and there may be none.
QString nameOf(const QObject* object) {
  return object ? object->objectName() : QStringLiteral("(none)");
}

// The control that receives the user's keystrokes in `form`.
QWidget* focusedIn(QWidget* form) {
  // The application's focus widget can be null or belong to another window. The form's own focus
  // child is tried next, then the form itself, so the result is not null as long as form is not.
  QWidget* focused = QApplication::focusWidget();
  if (focused && focused->window() == form) return focused;
  return form->focusWidget() ? form->focusWidget() : form;
}

}  // namespace

// The lists are filled once and hold plain pointers, so the form must have its controls by now and
// keep them while the monkey is in use. The order in which findChildren returns them decides which
// control a drawn number means; adding a control to the form therefore changes what a given seed
// does.
WindowMonkey::WindowMonkey(MonkeyTarget target, std::uint32_t seed)
    : target_(std::move(target)), seed_(seed), rng_(seed) {
  QWidget* form = target_.form;
  for (auto* edit : form->findChildren<antenna::qt::EditField*>()) controls_.edits.push_back(edit);
  for (auto* memo : form->findChildren<antenna::qt::Memo*>()) controls_.memos.push_back(memo);
  for (auto* button : form->findChildren<antenna::qt::PushButton*>()) {
    controls_.buttons.push_back(button);
  }
  for (auto* radio : form->findChildren<antenna::qt::RadioButton*>()) {
    controls_.radios.push_back(radio);
  }
  for (auto* notebook : form->findChildren<antenna::qt::TabbedNotebook*>()) {
    controls_.notebooks.push_back(notebook);
  }
  // Link labels are taken by name from the target rather than by type, so other FormLabels on the
  // form are not clicked.
  for (const char* name : target_.linkLabels) {
    controls_.links.push_back(antenna::qt::control<antenna::qt::FormLabel>(form, name));
  }
}

// Both ends are included: between(0, 3) gives 0, 1, 2 or 3, so testing it for 0 is a chance of one
// in four. low must not exceed high; a click position drawn from between(1, width - 2) thus needs
// a control at least 3 pixels wide.
int WindowMonkey::between(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng_);
}

// The list must not be empty: size() - 1 would wrap round to the largest size_t and the index
// would lie outside the vector. run keeps the memo and link actions from being drawn when their
// lists are empty; the form must have at least one edit field, button, radio button and notebook.
template <typename T>
T* WindowMonkey::pickFrom(const std::vector<T*>& items) {
  return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(rng_)];
}

// Compares object names with touched_, which the action methods fill as they go. Buttons reached
// only by clickNextOnRoad or by a key, and tabs opened on the way by showPagesOf, are not entered
// there and still count as untouched.
QStringList WindowMonkey::untouchedControls() const {
  QStringList untouched;
  const auto note = [&](const QObject* control) {
    if (!touched_.contains(control->objectName())) untouched << control->objectName();
  };
  for (auto* edit : controls_.edits) note(edit);
  for (auto* memo : controls_.memos) note(memo);
  for (auto* button : controls_.buttons) note(button);
  for (auto* radio : controls_.radios) note(radio);
  for (auto* link : controls_.links) note(link);
  for (auto* notebook : controls_.notebooks) {
    for (int page = 0; page < notebook->pageCount(); ++page) {
      // A tab has no object name of its own here, so it is known by notebook and page number.
      // clickTab must build exactly the same string.
      const QString tab = notebook->objectName() + QStringLiteral(" page ") + QString::number(page);
      if (!touched_.contains(tab)) untouched << tab;
    }
  }
  return untouched;
}

void WindowMonkey::log(const QString& line) {
  recent_.push_back(line);
  // The 41st line pushes out the oldest. Report lines are logged as well, so forty lines can cover
  // fewer than forty actions.
  if (recent_.size() > kRecentActions) recent_.pop_front();
}

// The pointer leads into target_.calculationButtons. Null means that the name is not that of a
// calculation button, which checkReports takes to mean that no report was allowed.
const CalculationButton* WindowMonkey::calculationButton(const QString& name) const {
  for (const CalculationButton& button : target_.calculationButtons) {
    if (name == QLatin1String(button.name)) return &button;
  }
  return nullptr;
}

// Stops at the first fault and returns it with the seed, the action's index counted from 0 and the
// recent log; an empty string means that every action passed. rng_ and nextOnRoad_ carry on from
// one call to the next, so a fault found in a second call is replayed only if the first call is
// made again too.
QString WindowMonkey::run(int actions) {
  std::array<int, kActionCount> weights = kActionWeights;
  // An action of weight 0 is never drawn, which keeps pickFrom away from an empty list.
  if (controls_.links.empty()) weights[kClickLink] = 0;
  if (controls_.memos.empty()) weights[kTypeIntoMemo] = 0;
  if (!target_.resizable) weights[kResizeWindow] = 0;
  // The weights are relative and need not add up to 100. With none switched off they sum to 114,
  // so typing into an edit field comes up in 34 of 114 draws, about 30%.
  std::discrete_distribution<int> choose(weights.begin(), weights.end());
  const QRect notebookAtStart = target_.pages->notebook()->geometry();

  for (int i = 0; i < actions; ++i) {
    // Notes left from the action before would allow a report that this one must not raise, or
    // compare a field with a text that has since been edited. replacedWith_ needs no clearing, as
    // it is read only while replacedEdit_ is set.
    mayReportFrom_.clear();
    toggleClicked_.clear();
    linkClicks_ = 0;
    replacedEdit_ = nullptr;
    const int openedBefore = target_.webPagesOpened ? target_.webPagesOpened() : 0;

    const int action = choose(rng_);
    const QString kind = QString::fromLatin1(kActionNames[action]);
    ++actionCounts_[kind];
    QElapsedTimer clock;
    clock.start();
    QString fault;
    switch (action) {
      case kTypeIntoEdit: fault = typeIntoEdit(); break;
      case kEditKeys: fault = editKeys(); break;
      case kTypeIntoMemo: fault = typeIntoMemo(); break;
      case kClickButton: fault = clickAnyButton(); break;
      case kNextOnRoad: fault = clickNextOnRoad(); break;
      case kClickRadio: fault = clickRadio(); break;
      case kClickTab: fault = clickTab(); break;
      case kKeyOnFocus: fault = keyOnFocus(); break;
      case kClickLink: fault = clickLink(); break;
      case kResizeWindow: fault = resizeWindow(); break;
      case kPaste: fault = paste(); break;
    }
    // Deferred work (layout, painting, queued signals) runs as it would
    // between two user actions.
    QCoreApplication::processEvents();

    // checkAfter also collects the reports from the closer. It is skipped only when the action
    // itself failed, and then the run ends below.
    if (fault.isEmpty()) fault = checkAfter();
    // The time includes the deferred events and the checks, not just the action.
    actionMs_[kind] += clock.elapsed();
    // The difference must be 1 after clickLink and 0 after the other actions, so a page opened
    // without a link click is caught as well as a click that opens none.
    if (fault.isEmpty() && target_.webPagesOpened &&
        target_.webPagesOpened() - openedBefore != linkClicks_) {
      fault = QStringLiteral("the web page was asked for %1 times after %2 link clicks")
                  .arg(target_.webPagesOpened() - openedBefore)
                  .arg(linkClicks_);
    }
    // Compared with the position at the start of the run; resizeWindow changes the form's size,
    // and even that must leave the notebook where it was.
    if (fault.isEmpty() && target_.pages->notebook()->geometry() != notebookAtStart) {
      fault = QStringLiteral("the calculator notebook moved or grew");
    }
    if (!fault.isEmpty()) {
      QString report = QStringLiteral("seed %1, action %2 of %3: %4\nrecent actions, oldest first:")
                           .arg(seed_)
                           .arg(i)
                           .arg(actions)
                           .arg(fault);
      for (const QString& line : recent_) report += QStringLiteral("\n  ") + line;
      return report;
    }
  }
  return QString();
}

// --- actions ---------------------------------------------------------------

void WindowMonkey::typeText(QWidget* target, const QString& text) {
  // A long text is pasted, as a user would bring it in: typed key by key it
  // would lay the growing line out again for every character, which costs
  // the square of its length and tests nothing more.
  if (text.size() > kLongestTypedText) {
    // A text of 64 UTF-16 units is still typed, one of 65 is pasted. Pasting replaces the
    // clipboard, so a later Ctrl+V from editKeys inserts this text.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    return;
  }
  // ASCII arrives as key strokes; everything else as an input method's
  // commit, one character at a time, which is how such text is typed.
  for (const char32_t point : text.toUcs4()) {
    // The loop goes by code point, so a character stored as a surrogate pair is sent whole instead
    // of as two broken halves.
    const QString character = QString::fromUcs4(&point, 1);
    if (point >= 0x20 && point < 0x7F) {
      // A capital letter is sent without Shift: the text passed along with the key is what Qt's
      // text widgets insert.
      QTest::sendKeyEvent(QTest::Click, target, QTest::asciiToKey(char(point)), character,
                          Qt::NoModifier);
    } else {
      // Control characters and DEL take this road too, since they lie outside the printable ASCII
      // range tested above.
      QInputMethodEvent commit;
      commit.setCommitString(character);
      QCoreApplication::sendEvent(target, &commit);
    }
  }
}

QString WindowMonkey::typeIntoEdit() {
  antenna::qt::EditField* edit = pickFrom(controls_.edits);
  if (!showPagesOf(edit)) return QStringLiteral("cannot bring %1 into view").arg(nameOf(edit));
  const TextKind kind = randomTextKind(rng_);
  const QString text = randomText(rng_, kind);
  // A number is mostly typed over the whole field, as a user correcting a
  // value does; otherwise the fields would almost never all hold numbers
  // and the calculations would hardly get past reading them.
  const int mode = kind == TextKind::Valid && between(0, 3) != 0 ? 0 : between(0, 3);
  // The click gives the field the focus and places the caret, and mode 3 types at exactly that
  // place.
  QTest::mouseClick(edit, Qt::LeftButton, {},
                    QPoint(between(1, edit->width() - 2), edit->height() / 2));
  // Modes 0 and 1 both replace the whole text. A valid number gets mode 0 straight away in three
  // of four cases and draws among the four modes otherwise, so it replaces the text in 3/4 + 1/4 ×
  // 1/2 = 7/8 of cases; other kinds do so in half.
  static const char* const kModes[] = {"over all of", "over all of", "at the end of",
                                       "at the click in"};
  log(QStringLiteral("type %1 %2 %3 %4").arg(QLatin1String(textKindName(kind)), logText(text),
                                             QLatin1String(kModes[mode]), nameOf(edit)));
  touched_.insert(edit->objectName());
  if (mode <= 1) {
    // The old text is deleted rather than just selected because the new text may be empty: typing
    // nothing over a selection would leave the old text standing, and the check against
    // replacedWith_ would fail.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    // Only a full replacement gives a result known in advance. checkAfter then expects the field
    // to hold the typed text unchanged.
    replacedEdit_ = edit;
    replacedWith_ = text;
  } else if (mode == 2) {
    QTest::keyClick(edit, Qt::Key_End);
  }
  typeText(edit, text);
  return QString();
}

QString WindowMonkey::editKeys() {
  antenna::qt::EditField* edit = pickFrom(controls_.edits);
  if (!showPagesOf(edit)) return QStringLiteral("cannot bring %1 into view").arg(nameOf(edit));
  QTest::mouseClick(edit, Qt::LeftButton, {},
                    QPoint(between(1, edit->width() - 2), edit->height() / 2));
  QString keys;
  // One to five strokes. Their result is not predicted, so only the general checks in checkAfter
  // apply to this action.
  for (int n = between(1, 5); n > 0; --n) {
    const EditingKey& key = kEditingKeys[between(0, int(std::size(kEditingKeys)) - 1)];
    QTest::keyClick(edit, key.key, key.modifiers);
    keys += QLatin1Char(' ') + QLatin1String(key.name);
  }
  log(QStringLiteral("keys%1 in %2").arg(keys, nameOf(edit)));
  return QString();
}

QString WindowMonkey::typeIntoMemo() {
  antenna::qt::Memo* memo = pickFrom(controls_.memos);
  if (!showPagesOf(memo)) return QStringLiteral("cannot bring %1 into view").arg(nameOf(memo));
  // The clicks and keys go to the viewport, the child that covers the text area; the click
  // position is bounded by its size and not by the memo's.
  QWidget* viewport = memo->viewport();
  QTest::mouseClick(viewport, Qt::LeftButton, {},
                    QPoint(between(1, viewport->width() - 2), between(1, viewport->height() - 2)));
  const TextKind kind = randomTextKind(rng_);
  const QString text = randomText(rng_, kind);
  const bool replace = between(0, 3) == 0;
  touched_.insert(memo->objectName());
  // This only selects; the text that follows replaces the selection. An empty text leaves the memo
  // as it was, and no expected result is noted for memos.
  if (replace) QTest::keyClick(viewport, Qt::Key_A, Qt::ControlModifier);
  typeText(viewport, text);
  if (between(0, 2) == 0) QTest::keyClick(viewport, Qt::Key_Return);
  log(QStringLiteral("type %1 %2 %3 %4").arg(QLatin1String(textKindName(kind)), logText(text),
                                             replace ? QStringLiteral("over all of")
                                                     : QStringLiteral("into"),
                                             nameOf(memo)));
  return QString();
}

QString WindowMonkey::paste() {
  // What a desktop's clipboard may hold: nothing yet, no text at all, a text
  // of any kind the monkey types, or now and then megabytes of it.
  enum { kNoText, kTypedText, kHugeText };
  // The second draw is made only if the first is 4 or more: 40% of pastes carry no text, 60% ×
  // 9/10 = 54% a typed text and the remaining 6% the huge one.
  const int content = between(0, 9) < 4 ? kNoText : between(0, 9) < 9 ? kTypedText : kHugeText;
  const paste_test::Clipboard noText[] = {paste_test::Clipboard::Empty,
                                          paste_test::Clipboard::PictureOnly,
                                          paste_test::Clipboard::UnknownType};
  std::unique_ptr<QMimeData> data;
  QString described;
  if (content == kNoText) {
    const int which = between(0, 2);
    data = paste_test::clipboardData(noText[which]);
    static const char* const kNames[] = {"an empty clipboard", "a picture", "an unknown type"};
    described = QLatin1String(kNames[which]);
  } else if (content == kTypedText) {
    const TextKind kind = randomTextKind(rng_);
    data = std::make_unique<QMimeData>();
    data->setText(randomText(rng_, kind));
    described = QStringLiteral("%1 %2").arg(QLatin1String(textKindName(kind)), logText(data->text()));
  } else {
    data = paste_test::clipboardData(paste_test::Clipboard::HugeText);
    described = QStringLiteral("huge %1").arg(logText(data->text()));
  }
  // Copied here because data is handed to the clipboard further down and is null after that. Until
  // then the unique_ptr frees it if the method returns early.
  const QString pasted = data->text();

  const bool intoMemo = !controls_.memos.empty() && between(0, 3) == 0;
  QWidget* field = intoMemo ? static_cast<QWidget*>(pickFrom(controls_.memos))
                            : static_cast<QWidget*>(pickFrom(controls_.edits));
  if (!showPagesOf(field)) return QStringLiteral("cannot bring %1 into view").arg(nameOf(field));
  touched_.insert(field->objectName());
  QWidget* input = paste_test::inputWidget(field);
  QTest::mouseClick(input, Qt::LeftButton, {},
                    QPoint(between(1, input->width() - 2), between(1, input->height() - 2)));
  const bool overAll = between(0, 1) == 0;
  if (overAll) paste_test::selectAll(field);

  QClipboard* clipboard = QGuiApplication::clipboard();
  static const char* const kWays[] = {"Ctrl+V", "Shift+Insert", "a middle click"};
  const int way = between(0, 2);
  // Where the platform has a separate mouse selection, a middle click pastes from that and not
  // from the clipboard. setMimeData takes ownership in both branches, hence release().
  if (way == 2 && clipboard->supportsSelection()) {
    clipboard->setMimeData(data.release(), QClipboard::Selection);
  } else {
    clipboard->setMimeData(data.release(), QClipboard::Clipboard);
  }
  log(QStringLiteral("paste %1 by %2 %3 %4")
          .arg(described, QLatin1String(kWays[way]),
               overAll ? QStringLiteral("over all of") : QStringLiteral("into"), nameOf(field)));

  // Pasted over a field's whole text, the field holds what was pasted, as
  // much as its length limit takes, or, with no text to paste, what it held.
  auto* edit = qobject_cast<antenna::qt::EditField*>(field);
  // A middle click pastes at the place clicked and not over the selection, so no final text is
  // noted for it.
  if (edit && overAll && way != 2) {
    replacedEdit_ = edit;
    // This must be worked out before the paste below, because edit->text() stands for the old
    // content that an empty paste leaves in place. With a maxLength of 5, pasting "1234567" is
    // expected to leave "12345".
    replacedWith_ = pasted.isEmpty() ? edit->text() : pasted.left(edit->maxLength());
  }
  switch (way) {
    case 0: QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier); break;
    case 1: QTest::keyClick(input, Qt::Key_Insert, Qt::ShiftModifier); break;
    case 2:
      QTest::mouseClick(input, Qt::MiddleButton, {},
                        QPoint(between(1, input->width() - 2), between(1, input->height() - 2)));
      break;
  }
  return QString();
}

QString WindowMonkey::clickAnyButton() {
  QAbstractButton* button = pickFrom(controls_.buttons);
  if (!showPagesOf(button)) return QStringLiteral("cannot bring %1 into view").arg(nameOf(button));
  // For other buttons mayReportFrom_ stays empty, and checkReports then treats a report as a
  // fault.
  if (calculationButton(button->objectName())) mayReportFrom_ = button->objectName();
  for (const PictureToggleRow& row : target_.pictureToggles) {
    // Makes checkAfter demand that the click really brought up the control this row shows.
    if (button->objectName() == QLatin1String(row.button)) toggleClicked_ = button->objectName();
  }
  log(QStringLiteral("click %1 \"%2\"").arg(nameOf(button), button->text()));
  touched_.insert(button->objectName());
  QTest::mouseClick(button, Qt::LeftButton, {},
                    QPoint(between(2, button->width() - 3), between(2, button->height() - 3)));
  return QString();
}

QString WindowMonkey::clickNextOnRoad() {
  // Random buttons seldom follow the page order that lets a calculation
  // get far; walking the road, with random typing in between, carries the
  // monkey's numbers through every formula.
  const CalculationButton& next = target_.calculationButtons[nextOnRoad_];
  // Moves on before the button is shown or clicked, and starts again after the last one: three
  // buttons give 0, 1, 2, 0. The list must not be empty, or this would divide by zero.
  nextOnRoad_ = (nextOnRoad_ + 1) % target_.calculationButtons.size();
  auto* button = antenna::qt::control<QAbstractButton>(target_.form, next.name);
  if (!showPagesOf(button)) return QStringLiteral("cannot bring %1 into view").arg(nameOf(button));
  mayReportFrom_ = button->objectName();
  log(QStringLiteral("road: click %1 \"%2\"").arg(nameOf(button), button->text()));
  QTest::mouseClick(button, Qt::LeftButton);
  return QString();
}

QString WindowMonkey::clickRadio() {
  antenna::qt::RadioButton* radio = pickFrom(controls_.radios);
  if (!showPagesOf(radio)) return QStringLiteral("cannot bring %1 into view").arg(nameOf(radio));
  log(QStringLiteral("click %1 \"%2\"").arg(nameOf(radio), radio->text()));
  touched_.insert(radio->objectName());
  // On the indicator, which is always part of the click area.
  QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(5, radio->height() / 2));
  // A click on a radio button that is already selected leaves it selected, so this must hold
  // whatever the state was before.
  if (!radio->isChecked()) return QStringLiteral("a click on %1 left it unselected").arg(nameOf(radio));
  return QString();
}

QString WindowMonkey::clickTab() {
  antenna::qt::TabbedNotebook* notebook = pickFrom(controls_.notebooks);
  // A notebook can itself sit on a page of another one; the outer pages must be open before its
  // own tabs can be clicked.
  if (!showPagesOf(notebook)) return QStringLiteral("cannot bring %1 into view").arg(nameOf(notebook));
  const int page = between(0, notebook->pageCount() - 1);
  log(QStringLiteral("tab \"%1\" of %2").arg(notebook->pageCaption(page), nameOf(notebook)));
  touched_.insert(notebook->objectName() + QStringLiteral(" page ") + QString::number(page));
  if (!selectTab(notebook, page)) {
    return QStringLiteral("the tab \"%1\" of %2 did not show its page")
        .arg(notebook->pageCaption(page), nameOf(notebook));
  }
  return QString();
}

QString WindowMonkey::keyOnFocus() {
  const EditingKey& key = kFocusKeys[between(0, int(std::size(kFocusKeys)) - 1)];
  // Read before the key is sent: Tab moves the focus, and the log and the notes must name the
  // control that received the key.
  QWidget* target = focusedIn(target_.form);
  // Space presses a focused button, and so may Enter: a calculation may run.
  if ((key.key == Qt::Key_Space || key.key == Qt::Key_Return) &&
      calculationButton(target->objectName())) {
    mayReportFrom_ = target->objectName();
  }
  for (const PictureToggleRow& row : target_.pictureToggles) {
    // Enter is left out on purpose. mayReportFrom_ merely permits a report, but toggleClicked_
    // demands that the toggle took effect, and Enter is not certain to press a focused button.
    if (key.key == Qt::Key_Space && target->objectName() == QLatin1String(row.button)) {
      toggleClicked_ = target->objectName();
    }
  }
  log(QStringLiteral("key %1 on %2 (%3)")
          .arg(QLatin1String(key.name), nameOf(target),
               QLatin1String(target->metaObject()->className())));
  QTest::keyClick(target, key.key, key.modifiers);
  return QString();
}

QString WindowMonkey::clickLink() {
  antenna::qt::FormLabel* link = pickFrom(controls_.links);
  if (!showPagesOf(link)) return QStringLiteral("cannot bring %1 into view").arg(nameOf(link));
  log(QStringLiteral("click link %1").arg(nameOf(link)));
  touched_.insert(link->objectName());
  QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->width() / 2, link->height() / 2));
  // run compares this with the number of pages requested, after pending events have been handled.
  ++linkClicks_;
  return QString();
}

QString WindowMonkey::resizeWindow() {
  const QSize size(between(120, 900), between(90, 700));
  log(QStringLiteral("resize the window to %1 x %2").arg(size.width()).arg(size.height()));
  // The resulting size is not checked, so a form that limits the request to its own minimum or
  // maximum still passes.
  target_.form->resize(size);
  return QString();
}

// --- navigation ------------------------------------------------------------

bool WindowMonkey::selectTab(antenna::qt::TabbedNotebook* notebook, int page) {
  QTabBar* tabs = notebook->tabBar();
  // Tab rectangles depend on style and font, which a tab bar that has not been shown yet may not
  // have taken up.
  tabs->ensurePolished();
  const QRect tab = tabs->tabRect(page);
  // The centre is the point that gets clicked, so a tab that is partly cut off can still be
  // clicked while its centre is in the row.
  if (tabs->rect().contains(tab.center())) {
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tab.center());
  }
  // A tab scrolled out of the row is reached with the arrow keys from the
  // tab shown, as a user would once the tab row has the focus.
  for (int steps = notebook->pageCount(); notebook->currentIndex() != page && steps > 0; --steps) {
    // Each stroke moves towards the wanted page: from page 1 to page 4 takes three times Right.
    // The step count ends the loop after as many strokes as there are pages, so a bar that ignores
    // the keys gives false instead of hanging the run.
    QTest::keyClick(tabs, notebook->currentIndex() < page ? Qt::Key_Right : Qt::Key_Left);
  }
  return notebook->currentIndex() == page;
}

bool WindowMonkey::showPagesOf(QWidget* control) {
  std::vector<std::pair<antenna::qt::TabbedNotebook*, int>> path;
  // Climbs from the control to the form and looks at each widget whose parent is a notebook.
  // Children that are not pages, such as the tab bar, match no page and add nothing to the path.
  for (QWidget* w = control; w && w != target_.form; w = w->parentWidget()) {
    auto* notebook = qobject_cast<antenna::qt::TabbedNotebook*>(w->parentWidget());
    if (!notebook) continue;
    for (int i = 0; i < notebook->pageCount(); ++i) {
      // The climb meets the innermost notebook first, so inserting at the front leaves the
      // outermost one first. For a control on page 2 of an inner notebook on page 1 of an outer
      // one, the path is outer 1, inner 2; the inner tabs can be clicked only once the outer page
      // shows.
      if (notebook->pageWidget(i) == w) path.insert(path.begin(), {notebook, i});
    }
  }
  for (auto [notebook, page] : path) {
    if (notebook->currentIndex() != page && !selectTab(notebook, page)) return false;
  }
  // Still false if the control itself is hidden although its pages are open.
  return control->isVisible();
}

std::vector<ShownReport> WindowMonkey::clickButton(const char* name) {
  auto* button = antenna::qt::control<QAbstractButton>(target_.form, name);
  // An empty result thus means either that no report came up or that the button could not be
  // brought into view.
  if (!showPagesOf(button)) return {};
  QTest::mouseClick(button, Qt::LeftButton);
  QCoreApplication::processEvents();
  // Takes everything recorded since the last call, so reports that were not collected earlier
  // would appear to come from this button.
  return closer_.takeShown();
}

bool WindowMonkey::replaceText(const char* field, const QString& text) {
  auto* edit = antenna::qt::control<antenna::qt::EditField>(target_.form, field);
  if (!showPagesOf(edit)) return false;
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, edit->height() / 2));
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  typeText(edit, text);
  // The test's key events go straight to the widget, with or without the focus. The text alone
  // would not prove that a user's keystrokes land here, so the focus is checked as well.
  return edit->text() == text && edit->hasFocus();
}

// --- checks ----------------------------------------------------------------

QString WindowMonkey::checkAfter() {
  // Comes first because a box that had to be forced shut may be the cause of what the later checks
  // would find.
  if (!closer_.fault().isEmpty()) return closer_.fault();
  // Taking the reports empties the record, so each one is judged once, with the action that raised
  // it.
  if (QString fault = checkReports(closer_.takeShown()); !fault.isEmpty()) return fault;

  // The loop below would find such a dialog too, but its message would not say that it is modal.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    return QStringLiteral("a modal %1 is still open").arg(QLatin1String(modal->metaObject()->className()));
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != target_.form && window->isVisible()) {
      return QStringLiteral("another window is open: %1 \"%2\"")
          .arg(QLatin1String(window->metaObject()->className()), window->windowTitle());
    }
  }
  QWidget* form = target_.form;
  if (!form->isVisible() || !form->isEnabled() || form->isMinimized()) {
    return QStringLiteral("the window is no longer shown and enabled");
  }
  // Once a report is closed the keystrokes must reach the window again.
  if (QApplication::activeWindow() != form) {
    return QStringLiteral("the window is not the active window; keystrokes go to %1")
        .arg(nameOf(QApplication::activeWindow()));
  }

  // Radio buttons: exactly one selected in each group box.
  std::map<QWidget*, int> checkedPerGroup;
  // Adds 0 or 1 for each button under its parent. The entry is created even for an unselected
  // button, so a group with nothing selected is there with the count 0 and is reported.
  for (auto* radio : controls_.radios) checkedPerGroup[radio->parentWidget()] += radio->isChecked();
  for (const auto& [group, checked] : checkedPerGroup) {
    if (checked != 1) {
      return QStringLiteral("%1 radio buttons selected in %2").arg(checked).arg(nameOf(group));
    }
  }

  for (const PictureToggleRow& row : target_.pictureToggles) {
    // isHidden and not isVisible: a control on a notebook page that is not open is invisible
    // without having been hidden itself, and the two pictures would then seem to be both hidden.
    const bool shows = !antenna::qt::control<QWidget>(form, row.shows)->isHidden();
    const bool hides = !antenna::qt::control<QWidget>(form, row.hides)->isHidden();
    if (shows == hides) {
      return QStringLiteral("%1 and %2 are both %3")
          .arg(QLatin1String(row.shows), QLatin1String(row.hides),
               shows ? QStringLiteral("showing") : QStringLiteral("hidden"));
    }
    // The check above has already made sure that the two differ, so if one shows, the other is
    // hidden.
    if (toggleClicked_ == QLatin1String(row.button) && !shows) {
      return QStringLiteral("%1 did not show %2").arg(QLatin1String(row.button), QLatin1String(row.shows));
    }
  }

  if (replacedEdit_ && replacedEdit_->text() != replacedWith_) {
    return QStringLiteral("%1 holds %2 after typing %3 over all of it")
        .arg(nameOf(replacedEdit_), logText(replacedEdit_->text()), logText(replacedWith_));
  }

  // Tested after each action, so that something left behind is tied to the action that left it and
  // not to a later calculation.
  if (!antenna::arithmeticIsClean()) {
    return QStringLiteral("an arithmetic event or setting was left behind");
  }
  return QString();
}

QString WindowMonkey::checkReports(const std::vector<ShownReport>& reports) {
  // Counted before anything is judged, so the summary includes the reports of an action that
  // fails.
  for (const ShownReport& report : reports) ++reportCounts_[report.text];
  if (reports.empty()) {
    // A calculation button that raised no report is taken to have run through.
    if (!mayReportFrom_.isEmpty()) ++ranThrough_[mayReportFrom_];
    return QString();
  }
  if (reports.size() > 1) {
    return QStringLiteral("%1 reports from one action, the second \"%2\"")
        .arg(reports.size())
        .arg(reports[1].text);
  }
  const ShownReport& report = reports.front();
  log(QStringLiteral("  report \"%1\", closed by %2").arg(report.text, QLatin1String(closeWayName(report.closedBy))));
  const CalculationButton* button = calculationButton(mayReportFrom_);
  // mayReportFrom_ is either empty or the name of a calculation button, so null means that this
  // action should not have raised a report.
  if (!button) {
    return QStringLiteral("report \"%1\" from an action that calculates nothing").arg(report.text);
  }
  if (report.title != target_.programTitle) {
    return QStringLiteral("report captioned \"%1\"").arg(report.title);
  }
  // The button decides which of the two report forms is right, not the text that appeared.
  return checkReportText(report, button->onFailure);
}

QString WindowMonkey::checkReportText(const ShownReport& report, ReportForm form) const {
  if (form == ReportForm::FixedPrompt) {
    // The fixed prompt has no icon and always the same text; a difference in either means that
    // another kind of report came up.
    if (report.icon != QMessageBox::NoIcon || report.text != target_.fixedPromptText) {
      return QStringLiteral("%1 failed with \"%2\" where the fixed prompt belongs")
          .arg(mayReportFrom_, report.text);
    }
    return QString();
  }
  if (report.icon != QMessageBox::Critical) {
    return QStringLiteral("%1 failed with \"%2\" where the default error report belongs")
        .arg(mayReportFrom_, report.text);
  }
  for (const QString& known : kMathFaultTexts) {
    if (report.text == known) return QString();
  }
  // The tail is matched without its leading quote mark, to allow for a shortened text where the
  // mark need not stand directly before it.
  if (report.text.startsWith(QLatin1Char('\'')) && report.text.endsWith(kNotANumberTail.mid(1))) {
    // The report quotes the text as read, so some field must hold it still:
    // a handler parses all its inputs before it writes any field it reads. A
    // long text is quoted by its start, an ellipsis and its length.
    for (std::string_view name : antenna::calculatorFieldNames(target_.pages->program())) {
      const std::string held = target_.pages->text(name);
      // For a field holding 1x this builds "'1x' is not a valid floating point value", without the
      // full stop. The report ends with one, so a match requires errorReportShown to supply it.
      const std::string quoting = "'" + held + kNotANumberTail.chopped(1).toStdString();
      // Passing the text through errorReportShown gives long texts the same shortening as in the
      // report, so short and long ones can both be compared for equality.
      if (QString::fromStdString(antenna::forms::errorReportShown(quoting)) == report.text)
        return QString();
    }
    return QStringLiteral("report %1 quotes no field's text").arg(logText(report.text));
  }
  return QStringLiteral("unexpected report \"%1\" from %2").arg(report.text, mayReportFrom_);
}

}  // namespace monkey
