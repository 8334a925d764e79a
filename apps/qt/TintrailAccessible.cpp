#include "apps/qt/TintrailAccessible.h"

#include "apps/qt/SliderAccess.h"
#include "model/Ranges.h"
#include "platform/host.h"

namespace tintrail::qt {

namespace {

QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<TintrailSlider*>(object);
  return widget ? new TintrailAccessible(widget) : nullptr;
}

}  // namespace

TintrailAccessible::TintrailAccessible(TintrailSlider* widget)
    : QAccessibleWidget(widget, QAccessible::Slider) {}

Tintrail& TintrailAccessible::Control() const {
  return ControlOf(*static_cast<TintrailSlider*>(widget()));
}

void* TintrailAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// The name is the accessible name the application set, else the caption of a label whose
// buddy the control is, else its tool tip, else the control's kind; never the object name,
// which is an identifier for programs. The description, unless set, tells the range.
QString TintrailAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: {
      const QString name = QAccessibleWidget::text(t);
      if (!name.isEmpty()) return name;
      if (!widget()->toolTip().isEmpty()) return widget()->toolTip();
      return QString::fromLatin1(kControlClassName);
    }
    case QAccessible::Description: {
      const QString description = widget()->accessibleDescription();
      if (!description.isEmpty()) return description;
      return QString::number(Control().get_Min()) + QString::fromUtf8(kRangeSeparator) +
             QString::number(Control().get_Max());
    }
    case QAccessible::Value:
      return QString::number(Control().get_Value());
    default:
      return QAccessibleWidget::text(t);
  }
}

QVariant TintrailAccessible::currentValue() const {
  return static_cast<int>(Control().get_Value());
}

// A value set by assistive technology goes through the one Value put, like every other.
void TintrailAccessible::setCurrentValue(const QVariant& value) {
  bool ok = false;
  const int v = value.toInt(&ok);
  if (ok) Control().put_Value(v);
}

QVariant TintrailAccessible::maximumValue() const { return static_cast<int>(Control().get_Max()); }

QVariant TintrailAccessible::minimumValue() const { return static_cast<int>(Control().get_Min()); }

QVariant TintrailAccessible::minimumStepSize() const {
  return static_cast<int>(Control().get_ChangeArrowKey());
}

void InstallTintrailAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace tintrail::qt
