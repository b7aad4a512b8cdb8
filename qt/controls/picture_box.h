#pragma once
// A box on a page or window that shows one reference picture, named by the
// picture's id (the box's objectName is the id). The picture comes from the
// program's own resources and is decoded when the box is first painted, so a
// window with 25 boxes starts without decoding any of them.
//
// Scaling modes, for a picture of 386 x 147:
//   Stretched  box 641 x 65  -> the picture fills the box exactly, each axis
//                               scaled on its own, proportions not kept
//   AutoSize   box at (8, 8) -> the box becomes 386 x 147 at (8, 8): it takes
//                               the picture's size and keeps its left and top
//   Natural    box 393 x 137 -> the picture at its own size from the top-left:
//                               its bottom 10 rows are cut off and the right 7
//                               columns of the box show the parent's background
//
// Scaling never smooths: each box pixel shows exactly one picture pixel, rows
// and columns being dropped or repeated (see scaleWithoutSmoothing).
//
// The box paints only the picture: it fills no background, so whatever the
// picture does not cover shows the parent. It is placed beneath its siblings,
// so a label laid over a picture (the window title over the header banner)
// shows whatever the order of creation. A hidden box paints nothing at all.
//
// A picture that cannot be decoded is reported once (qWarning, naming the
// picture) and the box shows a plain error mark with the message instead of
// any part of the picture.
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

namespace antenna::qt {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  enum class Mode { Stretched, AutoSize, Natural };

  // `geometry` is on the parent's client area; for AutoSize only its left and
  // top count, the size being the picture's (taken from the catalogue, so no
  // decoding is needed here). An id outside the catalogue gives a box in the
  // error state.
  PictureBox(QWidget* parent, const char* pictureId, QRect geometry, Mode mode, bool visible);

  QString pictureId() const { return objectName(); }
  Mode mode() const { return mode_; }

  // Whether decoding has been tried yet (it is, at the first paint).
  bool decodeTried() const { return decoded_; }
  // Decodes now if that has not happened yet. Null when decoding failed.
  const QImage& picture();
  bool hasError();
  // "picture Image9: not carried by this program (:/pictures/Image9.jpg)";
  // empty when the picture decoded.
  QString errorText();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void decodeOnce();
  void paintError(class QPainter& painter);

  Mode mode_;
  bool decoded_ = false;  // decoding has been tried
  QImage picture_;
  QImage scaled_;  // the picture at the box's size, for Stretched
  QString error_;
};

// Nearest-pixel scaling: destination column x shows source column
// floor((x + 0.5) * sourceWidth / width), rows alike, so a picture shrinks by
// dropping and grows by repeating whole rows and columns.
//   scaleWithoutSmoothing(4 x 1 [a b c d], 2 x 1) -> [b d]
//   scaleWithoutSmoothing(2 x 1 [a b], 5 x 1)     -> [a a b b b]
// Result is RGB32; an empty size gives a null image.
QImage scaleWithoutSmoothing(const QImage& source, QSize size);

}  // namespace antenna::qt
