// The hosted control as assistive technology sees it: a slider with a name, a description, its
// value, its range and its arrow-key step. Each effective change of Value is announced by the
// widget.
#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace tintrail {
class Tintrail;
class TintrailSlider;
}  // namespace tintrail

namespace tintrail::qt {

class TintrailAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit TintrailAccessible(TintrailSlider* widget);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  Tintrail& Control() const;
};

// Registers the factory that gives every TintrailSlider this interface; once is enough.
void InstallTintrailAccessibility();

}  // namespace tintrail::qt
