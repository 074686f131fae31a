#include "toolkit/accessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <optional>

namespace {

// What this file tells of a widget: its role, and whether it is checked for
// one reported as checkable.
struct ControlFacts {
  std::optional<QAccessible::Role> role;
  std::optional<bool> checked;
};

// The facts of each widget given any, kept out of Qt's dynamic properties,
// whose every read and write first looks through all of a widget's declared
// properties by name. Never destroyed: a widget may outlive the statics.
QHash<const QObject*, ControlFacts>& Facts() {
  static auto* facts = new QHash<const QObject*, ControlFacts>;
  return *facts;
}

// The facts of `widget`, made and dropped with the widget when it has none.
ControlFacts& KeptFacts(QWidget& widget) {
  QHash<const QObject*, ControlFacts>& facts = Facts();
  auto found = facts.find(&widget);
  if (found != facts.end()) return *found;
  QObject::connect(&widget, &QObject::destroyed, [](QObject* gone) { Facts().remove(gone); });
  return *facts.insert(&widget, {});
}

// The facts of `object`; none when it was given none.
ControlFacts FactsOf(const QObject* object) {
  const auto found = Facts().constFind(object);
  return found == Facts().cend() ? ControlFacts{} : *found;
}

class AccessibleControl : public QAccessibleWidget {
 public:
  explicit AccessibleControl(QWidget* w) : QAccessibleWidget(w) {}
  QAccessible::Role role() const override { return FactsOf(widget()).role.value_or(QAccessibleWidget::role()); }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (const std::optional<bool> checked = FactsOf(widget()).checked) {
      s.checkable = true;
      s.checked = *checked;
    }
    return s;
  }
};

// Answers for the widgets given a role here, whatever their class.
QAccessibleInterface* ControlInterface(const QString&, QObject* object) {
  if (object == nullptr || !object->isWidgetType() || !FactsOf(object).role) return nullptr;
  return new AccessibleControl(static_cast<QWidget*>(object));
}

}  // namespace

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
  static const bool installed = (QAccessible::installFactory(ControlInterface), true);
  (void)installed;
  KeptFacts(widget).role = role;
}

void SetAccessibleChecked(QWidget& widget, bool checked) {
  std::optional<bool>& was = KeptFacts(widget).checked;
  if (was == checked) return;
  was = checked;
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(&widget, changed);
  QAccessible::updateAccessibility(&event);
}
