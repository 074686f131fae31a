#include "toolkit/accessible.h"

#include <QAccessibleWidget>
#include <QVariant>

namespace {

const char* const kRoleProperty = "accessibleRole";
const char* const kCheckedProperty = "accessibleChecked";

class AccessibleControl : public QAccessibleWidget {
 public:
  explicit AccessibleControl(QWidget* w) : QAccessibleWidget(w) {}
  QAccessible::Role role() const override {
    return static_cast<QAccessible::Role>(widget()->property(kRoleProperty).toInt());
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (const QVariant checked = widget()->property(kCheckedProperty); checked.isValid()) {
      s.checkable = true;
      s.checked = checked.toBool();
    }
    return s;
  }
};

// Answers for the widgets given a role here, whatever their class.
QAccessibleInterface* ControlInterface(const QString&, QObject* object) {
  if (object == nullptr || !object->isWidgetType() || !object->property(kRoleProperty).isValid()) return nullptr;
  return new AccessibleControl(static_cast<QWidget*>(object));
}

}  // namespace

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
  static const bool installed = (QAccessible::installFactory(ControlInterface), true);
  (void)installed;
  widget.setProperty(kRoleProperty, static_cast<int>(role));
}

void SetAccessibleChecked(QWidget& widget, bool checked) {
  const QVariant was = widget.property(kCheckedProperty);
  if (was.isValid() && was.toBool() == checked) return;
  widget.setProperty(kCheckedProperty, checked);
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(&widget, changed);
  QAccessible::updateAccessibility(&event);
}
