#pragma once
// A classic static label: one line of text painted on its parent.
//
// By default it sizes itself to its caption in its font, keeping its left and
// top, and is transparent, so the parent (or a picture beneath it) shows
// around the glyphs:
//   FormLabel l(page);  l.move(408, 208);  l.setText("Lant=200~1500nH");
//   l.geometry() -> QRect(408, 208, <advance of the text>, 13)   (11 px window font)
//   l.setText("");  l.size() -> QSize(0, 13)
//
// The caption is one line on the font's baseline, `baseline()` px below the
// top; glyphs taken from a fallback font (Chinese in a Latin face) sit on the
// same baseline. An underlined caption has one rule under all of it, Chinese
// and Latin alike, a clear row below its lowest descender (or on the line's
// last row, when the line is too short for that). The label is
// `lineHeight()` px tall: 13 px for the 11 px window font, the classic line
// the layout tables assume; for other fonts (the 16 px title) the ascent plus
// the descent or the underline, whichever reaches lower.
//
// Options: a font of its own, a text colour, an opaque background colour,
// a cursor, a fixed size instead of autosizing, and clicks reported by the
// clicked() signal (for link labels).
#include <QColor>
#include <QString>
#include <QWidget>

namespace antenna::qt {

class FormLabel : public QWidget {
  Q_OBJECT
 public:
  explicit FormLabel(QWidget* parent = nullptr);

  QString text() const { return text_; }
  // Replaces the caption; an autosizing label takes the caption's size at once.
  void setText(const QString& text);

  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool on);

  // Invalid colour -> the palette's window-text colour.
  void setTextColour(const QColor& colour);
  QColor textColour() const;
  // Invalid colour -> transparent (the default).
  void setBackgroundColour(const QColor& colour);
  QColor backgroundColour() const { return background_; }
  bool isTransparent() const { return !background_.isValid(); }

  // A clickable label emits clicked() on a left-button release inside it.
  void setClickable(bool on) { clickable_ = on; }
  bool isClickable() const { return clickable_; }

  static constexpr int kWindowFontPixelSize = 11;
  static constexpr int kWindowLineHeight = 13;

  // The caption's extent in the current font: advance width x lineHeight().
  QSize captionSize() const;
  // Distance from the label's top to the caption's baseline: the font's ascent.
  int baseline() const;
  // Height of the caption's line; see the header comment.
  int lineHeight() const;
  // Top row of the underline of an underlined caption.
  int underlineTop() const;
  QSize sizeHint() const override { return captionSize(); }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void fitToCaption();
  // Depth of the caption's lowest ink below the baseline, in whole pixels.
  int lowestDescender() const;

  QString text_;
  QColor foreground_;
  QColor background_;
  bool autoSize_ = true;
  bool clickable_ = false;
  bool pressed_ = false;
};

}  // namespace antenna::qt
