#pragma once
// The window style: Fusion, with the classic desktop's 13 px radio and check
// indicators and their 3 px gap to the caption.
//
// Fusion's own indicators are wider (14 px and a 6 px gap), and the layout
// tables leave room only for the classic ones: in the coil page's group box
// the radio button "矩形" is followed 40 px later by the edit field Edit15,
// which lies above it, so the caption must start 16 px into the button.
//   style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)  -> 13
//   style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing)  -> 3
// Everything else, drawing included, is Fusion's; Fusion draws the indicators
// into whatever square these metrics give it.
#include <QProxyStyle>

namespace antenna::qt {

class ClassicStyle : public QProxyStyle {
  Q_OBJECT
 public:
  static constexpr int kIndicatorSize = 13;
  static constexpr int kIndicatorGap = 3;

  ClassicStyle();

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
};

}  // namespace antenna::qt
