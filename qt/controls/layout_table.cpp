/*
 * Turns tables of control rows into live Qt widgets. buildLayout creates one widget per row,
 * looking up its container among the group boxes made so far, then lowers the graphic ones, chains
 * the windowed ones for the Tab key and returns them in that order. nameByCaptions later finds
 * widgets by the object names set here and copies caption texts as they stand at that moment, so
 * it must run on a tree already built and captioned.
 */
#include "qt/controls/layout_table.h"

#include <QAbstractButton>
#include <QColor>
#include <algorithm>
#include <map>
#include <string>

#include "forms/tab_order.h"
#include "qt/controls/bundled_fonts.h"
#include "qt/controls/edit_field.h"
#include "qt/controls/form_label.h"
#include "qt/controls/group_box.h"
#include "qt/controls/memo.h"
#include "qt/controls/picture_box.h"
#include "qt/controls/push_button.h"

namespace antenna::qt {

using forms::CaptionRow;
using forms::ControlKind;
using forms::ControlRow;
using forms::Cursor;
using forms::FontLook;
using forms::kHidden;
using forms::kSelected;
using forms::kVerticalScrollBar;
using forms::LabelLook;
using forms::Typeface;

QFont qtFont(const FontLook& look) {
  QFont font = look.face == Typeface::TitleBanner ? titleBannerFont() : windowFont();
  font.setPixelSize(look.pixelSize);
  font.setBold(look.bold);
  font.setUnderline(look.underline);
  return font;
}

namespace {

// Auto-sizing is settled before the font and the text, since both refit the label while it is on.
// With it on, the row's width and height are unused; with it off, they stay as set here.
QWidget* createLabel(QWidget* parent, const ControlRow& row) {
  auto* label = new FormLabel(parent);
  const LabelLook look = row.look ? *row.look : LabelLook{};
  label->setAutoSize(look.autoSize);
  if (look.font) label->setFont(qtFont(*look.font));
  if (look.colour) label->setTextColour(QColor::fromRgb(*look.colour));
  if (look.background) label->setBackgroundColour(QColor::fromRgb(*look.background));
  if (look.cursor == Cursor::PointingHand) label->setCursor(Qt::PointingHandCursor);
  label->setClickable(look.clickable);
  label->move(row.left, row.top);
  if (!look.autoSize) label->resize(row.width, row.height);
  label->setText(QString::fromUtf8(row.text));
  return label;
}

QWidget* createPicture(QWidget* parent, const ControlRow& row) {
  const PictureBox::Mode mode = row.kind == ControlKind::PictureStretched ? PictureBox::Mode::Stretched
                                : row.kind == ControlKind::PictureAutoSize
                                    ? PictureBox::Mode::AutoSize
                                    : PictureBox::Mode::Natural;
  return new PictureBox(parent, row.name, QRect(row.left, row.top, row.width, row.height), mode,
                        (row.flags & kHidden) == 0);
}

QWidget* createControl(QWidget* parent, const ControlRow& row) {
  const QString text = QString::fromUtf8(row.text);
  switch (row.kind) {
    case ControlKind::Label:
      return createLabel(parent, row);
    case ControlKind::PictureStretched:
    case ControlKind::PictureAutoSize:
    case ControlKind::PictureNatural:
      return createPicture(parent, row);
    case ControlKind::Edit: {
      auto* edit = new EditField(parent);
      edit->setText(text);
      // Setting the text leaves the cursor at its end; moved back to 0, a text longer than the
      // field shows its beginning.
      edit->setCursorPosition(0);
      // The row's height is not used, because the field fixes its own.
      edit->setGeometry(row.left, row.top, row.width, EditField::kHeight);
      return edit;
    }
    case ControlKind::Button:
    case ControlKind::BitButton: {
      auto* button = new PushButton(parent);
      button->setText(text);
      button->setGeometry(row.left, row.top, row.width, row.height);
      return button;
    }
    case ControlKind::GroupBox: {
      auto* box = new GroupBox(parent);
      box->setTitle(text);
      box->setGeometry(row.left, row.top, row.width, row.height);
      return box;
    }
    case ControlKind::RadioButton: {
      auto* radio = new RadioButton(parent);
      radio->setText(text);
      // Radio buttons under one parent exclude each other, so if two such rows are marked
      // selected, the later one stays checked.
      radio->setChecked((row.flags & kSelected) != 0);
      radio->setGeometry(row.left, row.top, row.width, row.height);
      return radio;
    }
    case ControlKind::Memo: {
      auto* memo = new Memo(parent);
      memo->setPlainText(text);
      memo->setVerticalScrollBarShown((row.flags & kVerticalScrollBar) != 0);
      memo->setGeometry(row.left, row.top, row.width, row.height);
      return memo;
    }
  }
  throw std::logic_error("unknown control kind");
}

struct Placed {
  const ControlRow* row;
  QWidget* widget;
};

}  // namespace

std::vector<QWidget*> buildLayout(QWidget* parent, std::span<const ControlRow> rows) {
  // Keyed by string, so names compare by content. A group box's row must come before the rows that
  // name it as container.
  std::map<std::string, QWidget*> containers;
  std::vector<Placed> placed;
  placed.reserve(rows.size());
  for (const ControlRow& row : rows) {
    QWidget* owner = parent;
    if (row.container) {
      const auto found = containers.find(row.container);
      if (found == containers.end()) {
        throw std::logic_error(std::string("control ") + row.name + " names unknown container " +
                               row.container);
      }
      owner = found->second;
    }
    QWidget* widget = createControl(owner, row);
    widget->setObjectName(QString::fromUtf8(row.name));
    // Hidden explicitly, so showing the parent later does not bring the control up with it.
    if (row.flags & kHidden) widget->setVisible(false);
    if (row.kind == ControlKind::GroupBox) containers[row.name] = widget;
    // One entry per row, in row order, so an index into the rows is also an index into this list;
    // the tab order below relies on that.
    placed.push_back({&row, widget});
  }

  // Created in row order, every control already lies above the earlier ones.
  // Lowering the graphic ones from the last to the first puts them beneath
  // all windowed controls while keeping their own order.
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    // With graphic A, edit E and graphic B created in that order, lowering B and then A gives A,
    // B, E from bottom to top.
    if (forms::isGraphicKind(it->row->kind)) it->widget->lower();
  }

  std::vector<QWidget*> order;
  for (std::size_t i : forms::tabOrder(rows)) order.push_back(placed[i].widget);
  chainTabOrder(order);
  return order;
}

namespace {

// Reads the text of labels and of buttons, radio buttons included; a widget of another kind, such
// as a group box, throws.
QString captionOf(const QWidget* root, const char* name) {
  const QWidget* widget = control<QWidget>(root, name);
  if (auto* label = qobject_cast<const FormLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  throw std::logic_error(std::string("control ") + name + " has no caption");
}

}  // namespace

void nameByCaptions(const QWidget* root, std::span<const CaptionRow> rows) {
  for (const CaptionRow& row : rows) {
    QWidget* named = control<QWidget>(root, row.control);
    QString caption = captionOf(root, row.caption);
    // A caption in two parts is joined by one space: "Width" and "(mm)" give "Width (mm)".
    if (row.moreCaption) caption += QLatin1Char(' ') + captionOf(root, row.moreCaption);
    if (qobject_cast<FormLabel*>(named)) {
      named->setAccessibleDescription(caption);
    } else {
      named->setAccessibleName(caption);
    }
    if (row.unit) named->setAccessibleDescription(captionOf(root, row.unit));
  }
}

void chainTabOrder(const std::vector<QWidget*>& order) {
  // Starting at 1 pairs each widget with the one before it, so an empty or single-entry list
  // chains nothing. Qt needs the pairs set from first to last.
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace antenna::qt
