/*
 * Gives labels and picture boxes their own accessibility interfaces through a factory that the
 * toolkit calls with a class name and an object. Names are read from the widget at each query, so
 * nothing stored here can go stale; announceNameChange only tells listeners to ask again.
 */
#include "qt/controls/accessible_controls.h"

#include <QAccessibleWidget>
#include <QMetaObject>

#include "qt/controls/form_label.h"
#include "qt/controls/picture_box.h"
#include "resources/picture_catalogue.h"

namespace antenna::qt {
namespace {

class FormLabelAccessible : public QAccessibleWidget {
 public:
  // The role is fixed when the interface is made, while the action methods ask isClickable at each
  // call.
  explicit FormLabelAccessible(FormLabel* label)
      : QAccessibleWidget(label, label->isClickable() ? QAccessible::Link : QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    // The toolkit would name an unnamed widget after a group box around it.
    if (t == QAccessible::Name) {
      return label()->accessibleName().isEmpty() ? label()->text() : label()->accessibleName();
    }
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    return label()->isClickable() ? QStringList{pressAction()} : QStringList{};
  }

  // Raises the label's own clicked signal, so a press from assistive technology reaches the slots
  // connected to it.
  void doAction(const QString& action) override {
    if (action == pressAction() && label()->isClickable()) {
      QMetaObject::invokeMethod(label(), &FormLabel::clicked);
    }
  }

 private:
  FormLabel* label() const { return static_cast<FormLabel*>(widget()); }
};

class PictureBoxAccessible : public QAccessibleWidget {
 public:
  explicit PictureBoxAccessible(PictureBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      // A name set on the widget wins over the catalogue, which is searched by object name. A
      // picture without an entry gets an empty name, not the toolkit's fallback.
      if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
      const PictureEntry* entry = findPicture(widget()->objectName().toStdString());
      if (!entry) return QString();
      return QString::fromUtf8(entry->description.data(), qsizetype(entry->description.size()));
    }
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
  if (className == QLatin1String(FormLabel::staticMetaObject.className())) {
    return new FormLabelAccessible(static_cast<FormLabel*>(object));
  }
  if (className == QLatin1String(PictureBox::staticMetaObject.className())) {
    return new PictureBoxAccessible(static_cast<PictureBox*>(object));
  }
  // Null leaves the other classes to the toolkit's remaining factories and defaults.
  return nullptr;
}

}  // namespace

void installAccessibleControls() {
  // The static's initialiser runs once, so repeated calls cannot register the factory twice.
  static const bool installed = [] {
    QAccessible::installFactory(&accessibleControl);
    return true;
  }();
  (void)installed;
}

void announceNameChange(QWidget* widget) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(widget, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace antenna::qt
