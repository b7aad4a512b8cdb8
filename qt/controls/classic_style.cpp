#include "qt/controls/classic_style.h"

#include <QStyleFactory>

namespace antenna::qt {

// Fusion by name, not the desktop's style: the windows look the same on every
// desktop, and no platform theme brings its own wider indicators.
ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
  switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
      return kIndicatorSize;
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
      return kIndicatorGap;
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

}  // namespace antenna::qt
