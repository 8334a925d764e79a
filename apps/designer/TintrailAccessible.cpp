/*
 * Translates Qt's accessibility queries into calls on the hosted control. The factory, once
 * installed, wraps each TintrailWidget it is asked about, and the wrapper reads value, range and
 * step from the control at every query, so it keeps no copy that could go stale.
 */
#include "apps/designer/TintrailAccessible.h"

#include "apps/designer/TintrailWidget.h"

namespace tintrail::qt {

namespace {

QAccessibleInterface* Factory(const QString&, QObject* object) {
  // For any other object the null result lets Qt go on to its other factories.
  auto* widget = dynamic_cast<TintrailWidget*>(object);
  return widget ? new TintrailAccessible(widget) : nullptr;
}

}  // namespace

TintrailAccessible::TintrailAccessible(TintrailWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Slider) {}

TintrailWidget& TintrailAccessible::Widget() const {
  // The cast holds because the constructor accepts nothing but a TintrailWidget.
  return *static_cast<TintrailWidget*>(widget());
}

void* TintrailAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The caller gets a bare void pointer, so the cast must first select the value interface's own
  // base subobject.
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// The name is the widget's accessible name, or else its object name (the control's name on
// the form).
QString TintrailAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) {
    const QString name = widget()->accessibleName();
    return name.isEmpty() ? widget()->objectName() : name;
  }
  if (t == QAccessible::Value) return QString::number(Widget().Control().get_Value());
  return QAccessibleWidget::text(t);
}

QVariant TintrailAccessible::currentValue() const {
  return static_cast<int>(Widget().Control().get_Value());
}

// A value set by assistive technology goes through the one Value put, like every other.
void TintrailAccessible::setCurrentValue(const QVariant& value) {
  bool ok = false;
  const int v = value.toInt(&ok);
  // A variant that does not convert to an integer is ignored.
  if (ok) Widget().Control().put_Value(v);
}

QVariant TintrailAccessible::maximumValue() const {
  return static_cast<int>(Widget().Control().get_Max());
}

QVariant TintrailAccessible::minimumValue() const {
  return static_cast<int>(Widget().Control().get_Min());
}

QVariant TintrailAccessible::minimumStepSize() const {
  return static_cast<int>(Widget().Control().get_ChangeArrowKey());
}

void InstallTintrailAccessibility() {
  // A function-local static is initialised once, so every widget's constructor can call this
  // without registering the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace tintrail::qt
