/*
 * Shows one catalogue picture, decoded on first demand: painting and the picture and error queries
 * all go through decodeOnce, which leaves either an image or an error text behind. paintEvent then
 * draws the error mark, a scaled copy kept for the current box size, or the picture at its own
 * size. The constructor reads only the catalogue entry, so an auto-sized box has its size before
 * any decoding.
 */
#include "qt/controls/picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <vector>

#include "forms/nearest_scaling.h"
#include "qt/controls/accessible_controls.h"
#include "qt/controls/picture_decoder.h"
#include "resources/picture_catalogue.h"

namespace antenna::qt {

QImage scaleWithoutSmoothing(const QImage& source, QSize size) {
  if (size.isEmpty() || source.isNull()) return {};
  // The loops below read and write whole QRgb values, which needs 32-bit pixels in both images.
  const QImage src = source.convertToFormat(QImage::Format_RGB32);
  const qint64 sw = src.width(), sh = src.height();
  const qint64 dw = size.width(), dh = size.height();
  std::vector<int> column(static_cast<std::size_t>(dw));
  for (qint64 x = 0; x < dw; ++x) column[std::size_t(x)] = forms::nearestSourceIndex(x, sw, dw);
  QImage out(size, QImage::Format_RGB32);
  for (qint64 y = 0; y < dh; ++y) {
    const QRgb* in =
        reinterpret_cast<const QRgb*>(src.constScanLine(forms::nearestSourceIndex(y, sh, dh)));
    QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(int(y)));
    for (qint64 x = 0; x < dw; ++x) row[x] = in[column[std::size_t(x)]];
  }
  return out;
}

PictureBox::PictureBox(QWidget* parent, const char* pictureId, QRect geometry, Mode mode,
                       bool visible)
    : QWidget(parent), mode_(mode) {
  qt::installAccessibleControls();
  // decodeOnce reads the picture's id back from objectName, so the name must stay the id at least
  // until the first decode.
  setObjectName(QString::fromUtf8(pictureId));
  const PictureEntry* entry = findPicture(pictureId);
  if (mode == Mode::AutoSize && entry) geometry.setSize(QSize(entry->width, entry->height));
  setGeometry(geometry);
  lower();
  setVisible(visible);
}

void PictureBox::decodeOnce() {
  if (decoded_) return;
  // Set before the attempt, so a failed load is neither repeated nor reported again on later
  // paints.
  decoded_ = true;
  try {
    picture_ = loadPicture(objectName().toStdString());
  } catch (const std::exception& e) {
    picture_ = QImage();
    error_ = QString::fromUtf8(e.what());
    qWarning("%s", e.what());
  }
}

const QImage& PictureBox::picture() {
  decodeOnce();
  return picture_;
}

bool PictureBox::hasError() {
  decodeOnce();
  return !error_.isEmpty();
}

QString PictureBox::errorText() {
  decodeOnce();
  return error_;
}

void PictureBox::paintEvent(QPaintEvent* event) {
  decodeOnce();
  QPainter painter(this);
  painter.setClipRegion(event->region());
  if (picture_.isNull()) {
    paintError(painter);
    return;
  }
  if (mode_ == Mode::Stretched) {
    // Scaled once per box size; the pictures never change.
    if (scaled_.size() != size()) scaled_ = scaleWithoutSmoothing(picture_, size());
    painter.drawImage(0, 0, scaled_);
  } else {
    painter.drawImage(0, 0, picture_);  // own size; the widget clips the rest
  }
}

// Deliberately unlike any picture: a pale box, crossed, with the message, so
// a missing picture is never mistaken for a drawn one.
void PictureBox::paintError(QPainter& painter) {
  // A one-pixel outline reaches one pixel past the rectangle's width and height, so in a box 100
  // px wide the rectangle is 99 wide and its right edge falls on column 99.
  const QRect r = rect().adjusted(0, 0, -1, -1);
  painter.fillRect(rect(), QColor(255, 240, 240));
  painter.setPen(QPen(Qt::red, 1));
  painter.drawRect(r);
  painter.drawLine(r.topLeft(), r.bottomRight());
  painter.drawLine(r.bottomLeft(), r.topRight());
  painter.setPen(Qt::black);
  painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, error_);
}

}  // namespace antenna::qt
