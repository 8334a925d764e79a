// The hosted control as assistive technology sees it: a slider with a name, its value, its
// range and its arrow-key step. Each effective change of Value is announced by the widget.
#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace tintrail::qt {

class TintrailWidget;

class TintrailAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit TintrailAccessible(TintrailWidget* widget);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  TintrailWidget& Widget() const;
};

// Registers the factory that gives every TintrailWidget this interface; once is enough.
void InstallTintrailAccessibility();

}  // namespace tintrail::qt
