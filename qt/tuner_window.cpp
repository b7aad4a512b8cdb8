/*
 * Builds the tuner window's widgets from constant tables, then keeps them labelled, placed and
 * connected. The constructor creates the widgets, writes texts and start values, connects the
 * change signals and computes once. That order matters: later steps look widgets up in controls_,
 * and values written before the signals are connected start no recompute. Afterwards an input
 * change marks the document modified and recomputes, a language switch re-labels and recomputes,
 * and a viewport resize places the controls again. Keys and wheel turns on the standard parts'
 * read-out pass through the event filter, which turns them into part steps.
 */
#include "qt/tuner_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

#include "qt/controls/focus_scroll_area.h"
#include <QWheelEvent>
#include <algorithm>

#include "forms/tuner/controls.h"
#include "forms/tuner/placement.h"
#include "forms/tuner/tab_order.h"
#include "forms/tuner/texts.h"
#include "forms/tuner/window_arrangement.h"
#include "qt/controls/bundled_fonts.h"
#include "qt/controls/focus_scroll_area.h"
#include "qt/plot_painter.h"

namespace antenna::qt {

namespace ft = forms::tuner;

namespace {

// The part under the read-out's cursor position `at` (in UTF-16 units, the
// model counts UTF-8 bytes); none off the parts.
std::optional<tuner::TunerPart> partAt(const QLineEdit* readOut, int at) {
  const QString text = readOut->text();
  // The clamp matters for a negative position, for which left() would return the whole text. The
  // prefix is then measured in UTF-8: with the cursor after "50Ω", position 3 becomes byte offset
  // 4, because Ω is one UTF-16 unit but two bytes.
  const qsizetype before = std::clamp<qsizetype>(at, 0, text.size());
  return ft::partAtTextPosition(text.toStdString(), std::size_t(text.left(before).toUtf8().size()));
}

QString qtText(ft::TextId id, ft::Language language) {
  // The view need not end in a zero byte, so its length is passed along.
  const std::string_view t = ft::text(id, language);
  return QString::fromUtf8(t.data(), qsizetype(t.size()));
}

QString qtName(std::string_view name) {
  return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// Callers take a non-null result as proof that the control is a QComboBox and cast without
// checking, so a control listed in kChoiceItems must have the kind kChoice.
const ft::ChoiceItems* choiceItemsOf(std::string_view control) {
  for (const ft::ChoiceItems& c : ft::kChoiceItems)
    if (c.control == control) return &c;
  return nullptr;
}

// A read-out the user can select and copy from, and reach with Tab: one line
// as a read-only field, several as a read-only text box that wraps.
QWidget* makeReadOut(bool multiLine, QWidget* parent) {
  if (!multiLine) {
    auto* field = new QLineEdit(parent);
    // connectInputs() tells read-outs from inputs by this flag. Without it, the text recompute()
    // writes here would count as user input, mark the design modified and start another recompute.
    field->setReadOnly(true);
    return field;
  }
  auto* box = new QPlainTextEdit(parent);
  box->setReadOnly(true);
  // setReadOnly(true) resets these flags, so they are set after it; the keyboard flag lets the
  // user move and select without a mouse.
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box->setFocusPolicy(Qt::StrongFocus);
  box->setTabChangesFocus(true);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  return box;
}

QWidget* makeControl(const ft::ControlRow& row, const ft::Arrangement& arrangement,
                     QWidget* parent) {
  // The widget class chosen here is what recompute() and applyTexts() later cast to, so changing a
  // kind's class means changing those casts as well. A kind without a case gets a plain QWidget,
  // so the result is never null.
  switch (row.kind) {
    case ft::ControlKind::kLabel:
      return new QLabel(parent);
    case ft::ControlKind::kEdit:
      return new QLineEdit(parent);
    case ft::ControlKind::kChoice:
      return new QComboBox(parent);
    case ft::ControlKind::kButton:
      return new QPushButton(parent);
    case ft::ControlKind::kCheck:
      return new QCheckBox(parent);
    case ft::ControlKind::kReadOut:
      return makeReadOut(ft::spansLines(arrangement, row.name), parent);
    case ft::ControlKind::kPlot:
      return new PlotView(parent);
    case ft::ControlKind::kGroup:
      return new QGroupBox(parent);
  }
  return new QWidget(parent);
}

// Sets the caption of a control of any kind the table has.
void setCaption(QWidget* widget, const QString& caption) {
  // Kinds without a caption of their own, such as fields and plots, match no branch and stay as
  // they are.
  if (auto* label = qobject_cast<QLabel*>(widget))
    label->setText(caption);
  else if (auto* button = qobject_cast<QPushButton*>(widget))
    button->setText(caption);
  else if (auto* check = qobject_cast<QCheckBox*>(widget))
    check->setText(caption);
  else if (auto* box = qobject_cast<QGroupBox*>(widget))
    box->setTitle(caption);
}

// A caption beside a control taller than a line stands beside its first line.
void alignCaption(QLabel* label) {
  // Reads the label's current height, so the geometry must be set first. The margin centres the
  // text on the first line: with a line height of 24 and a font 16 high it is (24 - 16) / 2 = 4. A
  // font taller than the line gives 0. The one-line branch clears the margin again, since a label
  // can shrink back after a resize.
  if (label->height() <= ft::kLineHeight_px) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setContentsMargins(0, 0, 0, 0);
    return;
  }
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const int top = std::max(0, (ft::kLineHeight_px - label->fontMetrics().height()) / 2);
  label->setContentsMargins(0, top, 0, 0);
}

}  // namespace

TunerWindow::TunerWindow(QWidget* parent)
    : QMainWindow(parent),
      language_(ft::languageFromLocaleName(QLocale::system().name().toStdString())),
      arrangement_(ft::tunerArrangement()) {
  setObjectName(QStringLiteral("TunerWindow"));
  loadBundledFonts();

  scroll_ = new FocusScrollArea(this);
  scroll_->setObjectName(QStringLiteral("TunerScrollArea"));
  scroll_->setFrameShape(QFrame::NoFrame);
  // eventFilter() sizes the content itself, so the scroll area must not.
  scroll_->setWidgetResizable(false);
  // The scroll area is no stop of its own between the last control and the first.
  scroll_->setFocusPolicy(Qt::NoFocus);
  // Made without a parent because setWidget() below takes ownership.
  content_ = new QWidget;
  content_->setObjectName(QStringLiteral("TunerContent"));
  content_->setFont(windowFont());
  scroll_->setWidget(content_);
  // The viewport is watched rather than the window because its size also changes when a scroll bar
  // comes or goes. Events arriving before buildControls() do no harm to the lookup: control()
  // gives null then, which equals no watched object.
  scroll_->viewport()->installEventFilter(this);
  setCentralWidget(scroll_);

  // The starting language is handed on here because setLanguage() returns early when the language
  // is unchanged and so would not do it.
  document_.setLanguage(language_);
  toolkitWords_.follow(language_);
  buildControls();
  buildMenus();
  applyTexts();
  setStartTexts();
  connectInputs();
  setAcceptDrops(true);
  connect(static_cast<QPushButton*>(control("MeasurementOpenButton")), &QPushButton::clicked, this,
          [this] { openMeasurementFromDialog(); });
  // Arrow keys and the wheel on the parts step the part under the text cursor.
  control("StandardPartsReadOut")->installEventFilter(this);

  // No viewport resize has sized the content yet, so it starts at the minimum; the event filter
  // enlarges it once the viewport has its real size.
  const ft::Size minimum = ft::minimumSize(arrangement_);
  content_->resize(minimum.width_px, minimum.height_px);
  placeControls();
  recompute();
}

void TunerWindow::buildControls() {
  for (const ft::ControlRow& row : ft::kControls) {
    QWidget* widget = makeControl(row, arrangement_, content_);
    widget->setObjectName(qtName(row.name));
    // The map's keys are views of the names in kControls, so that table must outlive the window.
    // Names must be unique: emplace() ignores a second one, and its widget could not be found by
    // name.
    controls_.emplace(row.name, widget);
    if (const ft::ChoiceItems* items = choiceItemsOf(row.name)) {
      auto* combo = static_cast<QComboBox*>(widget);
      // Empty items fix the count and the indices; applyTexts() fills in the words. The first item
      // moves the current index from -1 to 0, which goes unnoticed because the signals are
      // connected later.
      for (std::size_t i = 0; i < items->items.size(); ++i) combo->addItem(QString());
    }
  }
  // Group frames were made first (the table lists a group before what it
  // holds) but keep them at the back all the same.
  for (const ft::ControlRow& row : ft::kControls)
    if (row.kind == ft::ControlKind::kGroup) controls_.at(row.name)->lower();

  const std::vector<std::string_view> order = ft::tabOrder(arrangement_);
  // Links neighbours in pairs: for A, B, C it sets A to B, then B to C. Starting at 1 covers an
  // empty list or a single name.
  for (std::size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(controls_.at(order[i - 1]), controls_.at(order[i]));
}

// Menus and actions are created without text and recorded with their text id in menus_ and
// actions_; one left out of those lists would stay blank, as applyTexts() labels only what they
// hold.
void TunerWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QString());
  file->setObjectName(QStringLiteral("FileMenu"));
  menus_.emplace_back(file, ft::TextId::kMenuFile);
  const auto command = [&](ft::TextId id, const char* name, auto slot) {
    QAction* action = file->addAction(QString(), this, slot);
    action->setObjectName(QString::fromLatin1(name));
    actions_.emplace_back(action, id);
    return action;
  };
  command(ft::TextId::kMenuOpenMeasurement, "OpenMeasurementAction", [this] {
    openMeasurementFromDialog();
  })->setShortcut(QKeySequence::Open);
  command(ft::TextId::kMenuOpenTunedMeasurement, "OpenTunedMeasurementAction",
          [this] { openTunedMeasurementFromDialog(); });
  command(ft::TextId::kMenuOpenDesign, "OpenDesignAction", [this] { openDesignFromDialog(); });
  command(ft::TextId::kMenuSaveDesign, "SaveDesignAction", [this] {
    saveDesignFromDialog();
  })->setShortcut(QKeySequence::Save);
  recentMenu_ = file->addMenu(QString());
  recentMenu_->setObjectName(QStringLiteral("RecentFilesMenu"));
  menus_.emplace_back(recentMenu_, ft::TextId::kMenuRecentFiles);
  fillRecentMenu();
  file->addSeparator();
  command(ft::TextId::kMenuExportPlots, "ExportPlotsAction",
          [this] { exportFromDialog(ft::TextId::kMenuExportPlots); });
  command(ft::TextId::kMenuExportSweep, "ExportSweepAction",
          [this] { exportFromDialog(ft::TextId::kMenuExportSweep); });
  command(ft::TextId::kMenuExportReport, "ExportReportAction",
          [this] { exportFromDialog(ft::TextId::kMenuExportReport); });
  file->addSeparator();
  // Quitting goes through close(), so closeEvent() runs as it does for the window's own close
  // button.
  QAction* quit = file->addAction(QString(), this, &QWidget::close);
  quit->setObjectName(QStringLiteral("QuitAction"));
  quit->setShortcut(QKeySequence::Quit);
  actions_.emplace_back(quit, ft::TextId::kMenuQuit);

  QMenu* language = menuBar()->addMenu(QString());
  language->setObjectName(QStringLiteral("LanguageMenu"));
  menus_.emplace_back(language, ft::TextId::kMenuLanguage);
  // The group is exclusive by default, so checking one language unchecks the other; applyTexts()
  // relies on this and checks just one.
  auto* group = new QActionGroup(this);
  chinese_ = language->addAction(QString());
  chinese_->setObjectName(QStringLiteral("ChineseAction"));
  english_ = language->addAction(QString());
  english_->setObjectName(QStringLiteral("EnglishAction"));
  for (QAction* a : {chinese_, english_}) {
    a->setCheckable(true);
    group->addAction(a);
  }
  actions_.emplace_back(chinese_, ft::TextId::kMenuChinese);
  actions_.emplace_back(english_, ft::TextId::kMenuEnglish);
  // Connected to triggered, not toggled, because setChecked() in applyTexts() emits only toggled
  // and must not call back into setLanguage().
  connect(chinese_, &QAction::triggered, this, [this] { setLanguage(ft::Language::kChinese); });
  connect(english_, &QAction::triggered, this, [this] { setLanguage(ft::Language::kEnglish); });
}

void TunerWindow::connectInputs() {
  // Any change of any input recomputes what the window shows.
  for (const ft::ControlRow& row : ft::kControls) {
    QWidget* widget = controls_.at(row.name);
    // The read-only test is made once, at connection. QualityEdit is still editable then, so it
    // stays connected when recompute() later locks it for a preset; recompute() blocks its signals
    // while writing to it.
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && !edit->isReadOnly())
      connect(edit, &QLineEdit::textChanged, this, [this] {
        document_.markModified();
        recompute();
      });
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
      connect(combo, &QComboBox::currentIndexChanged, this, [this] {
        document_.markModified();
        recompute();
      });
    else if (auto* check = qobject_cast<QCheckBox*>(widget))
      connect(check, &QCheckBox::toggled, this, [this] {
        document_.markModified();
        recompute();
      });
  }
}

void TunerWindow::setLanguage(ft::Language language) {
  if (language == language_) return;
  // Set before the calls below, since applyTexts() and recompute() both read language_.
  language_ = language;
  document_.setLanguage(language);
  toolkitWords_.follow(language);
  applyTexts();
  // The plots carry their titles in the language too.
  recompute();
}

void TunerWindow::applyTexts() {
  setWindowTitle(qtText(ft::TextId::kWindowTitle, language_));
  for (auto& [menu, id] : menus_) menu->setTitle(qtText(id, language_));
  for (auto& [action, id] : actions_) action->setText(qtText(id, language_));
  (language_ == ft::Language::kChinese ? chinese_ : english_)->setChecked(true);

  for (const ft::ControlRow& row : ft::kControls) {
    QWidget* widget = controls_.at(row.name);
    if (row.text != ft::TextId::kNone) setCaption(widget, qtText(row.text, language_));
    widget->setAccessibleName(qtText(row.accessibleName, language_));
    if (const ft::ChoiceItems* items = choiceItemsOf(row.name)) {
      auto* combo = static_cast<QComboBox*>(widget);
      // Replacing item texts in place keeps the selection and emits no currentIndexChanged, so a
      // language switch does not mark the design modified.
      for (std::size_t i = 0; i < items->items.size(); ++i)
        combo->setItemText(int(i), qtText(items->items[i], language_));
    }
  }
}

void TunerWindow::placeControls() {
  // Works from the content's present size, so callers resize content_ first.
  const std::vector<ft::PlacedControl> placed =
      ft::placeControls(arrangement_, content_->width(), content_->height());
  for (const ft::PlacedControl& p : placed) {
    const auto found = controls_.find(p.control);
    if (found == controls_.end()) continue;  // a named box that is no control
    found->second->setGeometry(p.rect.x_px, p.rect.y_px, p.rect.width_px, p.rect.height_px);
    if (auto* label = qobject_cast<QLabel*>(found->second)) alignCaption(label);
  }
}

bool TunerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scroll_->viewport() && event->type() == QEvent::Resize) {
    // The content fills the visible area, and keeps the arrangement's
    // minimum when that is larger (the scroll bars then show the rest).
    const ft::Size minimum = ft::minimumSize(arrangement_);
    const QSize visible = scroll_->viewport()->size();
    const QSize size(std::max(visible.width(), minimum.width_px),
                     std::max(visible.height(), minimum.height_px));
    // Resizing the content can show or hide a scroll bar, which resizes the viewport and leads
    // back here; the comparison ends that once the size settles. With a minimum of 780 x 560, a
    // visible area of 1000 x 500 gives 1000 x 560 and a vertical scroll bar.
    if (size != content_->size()) {
      content_->resize(size);
      placeControls();
    }
  }
  if (watched == control("StandardPartsReadOut")) {
    auto* readOut = static_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      const int steps = key->key() == Qt::Key_Up         ? 1
                        : key->key() == Qt::Key_Down     ? -1
                        : key->key() == Qt::Key_PageUp   ? 3
                        : key->key() == Qt::Key_PageDown ? -3
                                                         : 0;
      // Only unmodified keys step a part, and they are consumed even when the cursor is on no
      // part. Other keys, such as Tab or Ctrl+C, go on to the field.
      if (steps != 0 && key->modifiers() == Qt::NoModifier) {
        if (const auto part = partAt(readOut, readOut->cursorPosition())) {
          // Taken before the step because recompute() rewrites the line and puts its cursor back
          // to 0.
          const int at = readOut->cursorPosition();
          stepPart(*part, steps);
          readOut->setCursorPosition(at);  // stay on that part for the next step
        }
        return true;
      }
    } else if (event->type() == QEvent::Wheel) {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      // The wheel steps the part under the mouse pointer, not the one at the text cursor.
      const int at = readOut->cursorPositionAt(wheel->position().toPoint());
      wheelAngle_ += wheel->angleDelta().y();
      // One step is 120 units, and the rest is kept for the next event: three turns of 50 add up
      // to 150, which gives one step and leaves 30. Division truncates toward zero, so -150 gives
      // -1 and leaves -30. Whole steps are used up even when the pointer is on no part.
      const int steps = wheelAngle_ / QWheelEvent::DefaultDeltasPerStep;
      wheelAngle_ -= steps * QWheelEvent::DefaultDeltasPerStep;
      if (steps != 0)
        if (const auto part = partAt(readOut, at)) {
          stepPart(*part, steps);
          readOut->setCursorPosition(at);
        }
      return true;  // the wheel over the parts steps them, never scrolls the window
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Code such as recompute() casts the result and uses it without a null check, so a control renamed
// in the table must be renamed there too.
QWidget* TunerWindow::control(std::string_view name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second;
}

}  // namespace antenna::qt
