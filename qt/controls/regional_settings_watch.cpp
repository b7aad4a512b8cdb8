#include "qt/controls/regional_settings_watch.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include "core/decimal_separator.h"
#include "core/regional_decimal_separator.h"

namespace antenna::qt {

namespace {

// A child of the window, so it goes when the window goes.
class RegionalSettingsWatch : public QObject {
 public:
  explicit RegionalSettingsWatch(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Runs on the user-interface thread between handlers, the only place the
    // separator may change.
    if (event->type() == QEvent::LocaleChange)
      antenna::setDecimalSeparator(antenna::readRegionalDecimalSeparator());
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void watchRegionalSettings(QWidget* window) {
  if (window == nullptr) return;
  window->installEventFilter(new RegionalSettingsWatch(window));
}

}  // namespace antenna::qt
