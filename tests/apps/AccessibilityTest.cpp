// The hosted control as assistive technology sees it: a slider with its name, value, range and
// step, announcing each effective change of its value.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QTest>

#include "OrvoTintrail/TintrailSlider.h"
#include "QtHostTesting.h"
#include "apps/qt/SliderAccess.h"
#include "control/Tintrail.h"

namespace tintrail::qt {
namespace {

std::vector<int>* g_announced = nullptr;

void RecordValueChanges(QAccessibleEvent* event) {
  if (g_announced && event->type() == QAccessible::ValueChanged)
    g_announced->push_back(static_cast<QAccessibleValueChangeEvent*>(event)->value().toInt());
}

class AccessibilityTest : public ::testing::Test {
 protected:
  AccessibilityTest() {
    widget.setObjectName("sldVolume");
    ControlOf(widget).InitProperties();
    ControlOf(widget).put_Min(-20);
    ControlOf(widget).put_Max(80);
    ControlOf(widget).put_ChangeArrowKey(4);
    g_announced = &announced;
    QAccessible::installUpdateHandler(RecordValueChanges);
    QAccessible::setActive(true);
  }
  ~AccessibilityTest() override {
    QAccessible::installUpdateHandler(nullptr);
    g_announced = nullptr;
  }
  QAccessibleInterface* Interface() { return QAccessible::queryAccessibleInterface(&widget); }

  TintrailSlider widget;
  std::vector<int> announced;
};

TEST_F(AccessibilityTest, TheControlIsASliderWithItsNameValueRangeAndStep) {
  QAccessibleInterface* iface = Interface();
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::Slider);
  // The object name is an identifier for programs, not a name to read out.
  EXPECT_EQ(iface->text(QAccessible::Name), "Tintrail");
  QAccessibleValueInterface* value = iface->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 0);
  EXPECT_EQ(value->minimumValue().toInt(), -20);
  EXPECT_EQ(value->maximumValue().toInt(), 80);
  EXPECT_EQ(value->minimumStepSize().toInt(), 4);
  widget.setAccessibleName("Volume");
  EXPECT_EQ(iface->text(QAccessible::Name), "Volume");
}

TEST_F(AccessibilityTest, TheNameAndDescriptionComeFromTheApplicationOrTellWhatTheControlIs) {
  struct Case {
    const char* name;
    QString accessibleName;
    QString labelCaption;
    QString accessibleDescription;
    QString spokenName;
    QString spokenDescription;
  };
  const Case cases[] = {
      {"nothing set", {}, {}, {}, "Tintrail", "-20　～　80"},
      {"a label's buddy", {}, "音量", {}, "音量", "-20　～　80"},
      {"names set", "Volume", "音量", "Loudness in decibels", "Volume", "Loudness in decibels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget form;
    TintrailSlider slider(&form);
    slider.setObjectName("sldVolume");
    slider.setMin(-20);
    slider.setMax(80);
    QLabel label(c.labelCaption, &form);
    if (!c.labelCaption.isEmpty()) label.setBuddy(&slider);
    slider.setAccessibleName(c.accessibleName);
    slider.setAccessibleDescription(c.accessibleDescription);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&slider);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), c.spokenName);
    EXPECT_EQ(iface->text(QAccessible::Description), c.spokenDescription);
  }
}

TEST_F(AccessibilityTest, AValueSetThroughTheInterfaceGoesThroughTheControlsClamp) {
  QAccessibleValueInterface* value = Interface()->valueInterface();
  value->setCurrentValue(500);
  EXPECT_EQ(ControlOf(widget).get_Value(), 80);
  EXPECT_EQ(value->currentValue().toInt(), 80);
}

TEST_F(AccessibilityTest, EachEffectiveValueChangeIsAnnouncedOnce) {
  // Qt delivers accessibility events only while a platform bridge is active, which the
  // offscreen and minimal platforms do not have; with-accessibility-bus.sh gives one, which
  // comes up once the bridge has found the bus.
  if (qEnvironmentVariableIsSet("TINTRAIL_ACCESSIBILITY_BUS")) {
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }));
  } else if (!QAccessible::isActive()) {
    GTEST_SKIP() << "no accessibility bridge on this platform";
  }
  ControlOf(widget).put_Value(30);
  ControlOf(widget).put_Value(30);  // no change, no announcement
  ControlOf(widget).KeyDown(VK_RIGHT, 0);
  ControlOf(widget).put_Value(1000);  // clamped to 80
  EXPECT_EQ(announced, (std::vector<int>{30, 34, 80}));
}

}  // namespace
}  // namespace tintrail::qt
