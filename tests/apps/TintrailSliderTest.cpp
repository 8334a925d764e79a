// The control as a Qt widget: its properties under the control's own names, its signals raised
// exactly with Change and Click, its colours and pictures in Qt's types, and its enabled state
// as the widget's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "OrvoTintrail/TintrailSlider.h"
#include "QtHostTesting.h"
#include "control/PropertyTable.h"
#include "control/Tintrail.h"
#include "apps/qt/SliderAccess.h"
#include "model/Enums.h"

namespace tintrail {
namespace {

class TintrailSliderTest : public ::testing::Test {
 protected:
  TintrailSliderTest() {
    QObject::connect(&slider, &TintrailSlider::changed, [this] { events.push_back("Change"); });
    QObject::connect(&slider, &TintrailSlider::valueChanged,
                     [this](int v) { events.push_back("valueChanged " + std::to_string(v)); });
    QObject::connect(&slider, &TintrailSlider::clicked, [this] { events.push_back("Click"); });
    QObject::connect(&slider, &TintrailSlider::propertyChanged, [this](const QString& name) {
      events.push_back("notify " + name.toStdString());
    });
    qt::testing::TakeMessages();
  }
  QMetaProperty Property(const char* name) const {
    const QMetaObject* meta = slider.metaObject();
    return meta->property(meta->indexOfProperty(name));
  }
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  TintrailSlider slider;
  std::vector<std::string> events;
};

// The Qt type that the widget gives a property of the list: an enumeration by its own name.
std::string QtTypeOf(const PropertyInfo& info) {
  if (FindEnumeration(info.type) != nullptr) return info.type;
  switch (info.kind) {
    case PropertyKind::Color: return "QColor";
    case PropertyKind::Boolean: return "bool";
    case PropertyKind::Double: return "double";
    case PropertyKind::Picture: return "QPixmap";
    default: return "int";
  }
}

// The widget's Q_PROPERTY lines, written out in its header, hold the property list
// (model/PropertyList.h): the 41 in interface order under the control's names, each with the Qt
// type of its kind, read-only exactly where the control has no put, and every enumeration with
// the list's members and values.
TEST_F(TintrailSliderTest, TheQtPropertiesAreThePropertyListInItsOrder) {
  const QMetaObject* meta = slider.metaObject();
  const std::vector<PropertyInfo>& list = PropertyTable::All();
  ASSERT_EQ(static_cast<size_t>(meta->propertyCount() - meta->propertyOffset()), list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const PropertyInfo& info = list[i];
    SCOPED_TRACE(info.name);
    const QMetaProperty p = meta->property(meta->propertyOffset() + static_cast<int>(i));
    EXPECT_STREQ(p.name(), info.name);
    EXPECT_EQ(QString(p.typeName()).split("::").last().toStdString(), QtTypeOf(info));
    EXPECT_EQ(p.isWritable(), info.put != nullptr);
    EXPECT_TRUE(p.isDesignable());
    const Enumeration* e = FindEnumeration(info.type);
    ASSERT_EQ(p.isEnumType(), e != nullptr);
    if (e == nullptr) continue;
    const QMetaEnum qtEnum = p.enumerator();
    ASSERT_EQ(static_cast<size_t>(qtEnum.keyCount()), e->members.size());
    for (int k = 0; k < qtEnum.keyCount(); ++k) {
      EXPECT_STREQ(qtEnum.key(k), e->members[static_cast<size_t>(k)].name);
      EXPECT_EQ(qtEnum.value(k), e->members[static_cast<size_t>(k)].value);
    }
  }
}

TEST_F(TintrailSliderTest, ThePropertiesReadWhatTheControlHolds) {
  struct Case {
    const char* name;
    QVariant expected;
  };
  const Case cases[] = {
      {"Value", 0},
      {"Max", 100},
      {"TickFrequency", 10},
      {"PickZoom", 1.0},
      {"FocusRect", true},
      {"Enabled", true},
      {"FrameColor", QColor(0, 0, 0)},
      {"PickPictureMaskColor", QColor(255, 255, 255)},
      {"BackgroundColor",
       TintrailSlider::systemColor(TintrailSlider::SystemColor::ButtonFace)},
      {"ToolHintBackColor", QColor(255, 255, 225)},
      {"hWnd", static_cast<int>(qt::ControlOf(slider).get_hWnd())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(slider.property(c.name), c.expected);
  }
  EXPECT_NE(slider.hWnd(), 0);
}

TEST_F(TintrailSliderTest, EnumeratedPropertiesCarryTheControlsEnumerationNames) {
  struct Case {
    const char* property;
    const char* enumeration;
    int count;
    const char* lastKey;
  };
  const Case cases[] = {
      {"Alignment", "enmAlignment", 3, "amRightBottom"},
      {"BackgroundHatchMode", "enmBackgroundHatchMode", 7, "hmNone"},
      {"CenterLineFrameStyle", "enmFrameStyle", 6, "esBorder"},
      {"CenterLinePictureStyle", "enmCenterLinePictureStyle", 3, "cpReal"},
      {"FrameStyle", "enmFrameStyle", 6, "esBorder"},
      {"MousePointer", "enmMousePointer", 16, "mpSizeAll"},
      {"Orientation", "enmOrientation", 2, "otVertical"},
      {"PickDefaultStyle", "enmPickDefaultStyle", 2, "pdRightBottom"},
      {"PickMode", "enmPickMode", 2, "pmPicture"},
      {"TickStyle", "enmTickStyle", 4, "tsBoth"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    const QMetaProperty p = Property(c.property);
    ASSERT_TRUE(p.isEnumType());
    const QMetaEnum e = p.enumerator();
    EXPECT_STREQ(e.name(), c.enumeration);
    ASSERT_EQ(e.keyCount(), c.count);
    EXPECT_STREQ(e.key(c.count - 1), c.lastKey);
    EXPECT_EQ(e.value(c.count - 1), c.count - 1);
  }
}

TEST_F(TintrailSliderTest, APutThroughAPropertyRunsTheControlsSetter) {
  EXPECT_TRUE(slider.setProperty("TickStyle", TintrailSlider::tsBoth));
  EXPECT_EQ(qt::ControlOf(slider).get_TickStyle(), tsBoth);
  slider.setProperty("BottomMargin", 101);
  EXPECT_EQ(slider.bottomMargin(), 10);
  EXPECT_EQ(qt::testing::TakeMessages(), QStringList{"0　～　100 の数字を設定してください"});
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"notify TickStyle"}));
  // setValue is a slot, for connections by name as well.
  EXPECT_TRUE(QMetaObject::invokeMethod(&slider, "setValue", Q_ARG(int, 20)));
  EXPECT_EQ(slider.value(), 20);
}

TEST_F(TintrailSliderTest, TheSignalsFollowChangeAndClickExactly) {
  slider.setValue(80);
  slider.setValue(80);  // no change
  slider.setMax(50);    // drags Value along
  slider.setValue(500);  // clamped to 50, the value it has
  qt::ControlOf(slider).Click();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{
                              "Change", "valueChanged 80", "notify Value",
                              "Change", "valueChanged 50", "notify Value", "notify Max",
                              "Click"}));
}

TEST_F(TintrailSliderTest, ColoursAreQColorsAndSystemColoursResolveAsTheControlResolvesThem) {
  slider.setTickColor(QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(qt::ControlOf(slider).get_TickColor(), 0x563412u);
  EXPECT_EQ(slider.tickColor(), QColor(0x12, 0x34, 0x56));

  TintrailSlider other;
  qt::ControlOf(other).put_FrameColor(0x80000010);  // the button shadow, as the control stores it
  slider.setFrameColor(TintrailSlider::systemColor(TintrailSlider::SystemColor::ButtonShadow));
  EXPECT_EQ(qt::ControlOf(slider).get_FrameColor(), qt::ControlOf(other).get_FrameColor());
  EXPECT_EQ(TintrailSlider::fromOleColor(0x80000010), slider.frameColor());
  EXPECT_EQ(TintrailSlider::fromOleColor(0x00563412), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(TintrailSlider::toOleColor(QColor(0x12, 0x34, 0x56)), 0x00563412u);

  // Every system colour index has its name and reads as its OLE_COLOR does.
  const QMetaEnum names = QMetaEnum::fromType<TintrailSlider::SystemColor>();
  ASSERT_EQ(names.keyCount(), 25);
  for (int n = 0; n < names.keyCount(); ++n) {
    SCOPED_TRACE(names.key(n));
    EXPECT_EQ(names.value(n), n);
    EXPECT_EQ(TintrailSlider::systemColor(static_cast<TintrailSlider::SystemColor>(n)),
              TintrailSlider::fromOleColor(0x80000000u + static_cast<quint32>(n)));
  }
}

TEST_F(TintrailSliderTest, APictureSetAsAnImageComesBackWithItsPixels) {
  QImage image(7, 5, QImage::Format_RGB32);
  image.fill(QColor(10, 20, 30));
  image.setPixel(3, 2, qRgb(200, 100, 50));
  slider.setPickPicture(image);
  ASSERT_NE(qt::ControlOf(slider).get_PickPicture(), nullptr);
  const QImage back = slider.pickPicture().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(back.size(), image.size());
  EXPECT_EQ(back.pixel(3, 2), image.pixel(3, 2));
  EXPECT_EQ(back.pixel(0, 0), image.pixel(0, 0));
  slider.setPickPicture(QPixmap());
  EXPECT_EQ(qt::ControlOf(slider).get_PickPicture(), nullptr);
  EXPECT_TRUE(slider.pickPicture().isNull());
}

TEST_F(TintrailSliderTest, TheWidgetsEnabledStateIsTheControlsEnabled) {
  slider.setEnabled(false);
  EXPECT_FALSE(slider.isControlEnabled());
  EXPECT_EQ(qt::ControlOf(slider).get_Enabled(), VARIANT_FALSE);
  qt::ControlOf(slider).put_Enabled(VARIANT_TRUE);
  EXPECT_TRUE(slider.isEnabled());
  // Each way in is one put of Enabled, which notifies once.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"notify Enabled", "notify Enabled"}));

  PropertyBag bag;
  bag.Set("Enabled", Variant::Bool(false));
  ASSERT_EQ(qt::ControlOf(slider).ReadProperties(bag), S_OK);
  EXPECT_FALSE(slider.isEnabled());
  EXPECT_TRUE(TakeEvents().empty());  // loading notifies nothing

  // A disabled parent leaves the control's own state alone.
  QWidget parent;
  TintrailSlider child(&parent);
  QObject::connect(&child, &TintrailSlider::propertyChanged, [this](const QString& name) {
    events.push_back("child " + name.toStdString());
  });
  parent.setEnabled(false);
  EXPECT_FALSE(child.isEnabled());
  EXPECT_TRUE(child.isControlEnabled());
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(TintrailSliderTest, AFormFileKeepsOneControlWithItsSize) {
  QTemporaryDir dir;
  const QString path = dir.filePath("one.form.json");
  slider.setObjectName("sldTreble");
  slider.resize(240, 50);
  slider.setMax(40);
  slider.setValue(30);
  slider.setTickStyle(TintrailSlider::tsBoth);
  QString error;
  ASSERT_TRUE(slider.saveForm(path, &error)) << error.toStdString();

  TintrailSlider loaded;
  ASSERT_TRUE(loaded.loadForm(path, "sldTreble", &error)) << error.toStdString();
  EXPECT_EQ(loaded.objectName(), "sldTreble");
  EXPECT_EQ(loaded.size(), QSize(240, 50));
  EXPECT_EQ(loaded.value(), 30);
  EXPECT_EQ(loaded.max(), 40);
  EXPECT_EQ(loaded.tickStyle(), TintrailSlider::tsBoth);

  EXPECT_FALSE(loaded.loadForm(path, "sldBass", &error));
  EXPECT_TRUE(error.contains("sldBass"));
  EXPECT_FALSE(loaded.loadForm(dir.filePath("missing.form.json"), {}, &error));
  EXPECT_TRUE(error.contains("missing.form.json"));
  EXPECT_EQ(loaded.value(), 30);
}

TEST_F(TintrailSliderTest, AFormFileOfEitherVersionLoadsTheNamedControl) {
  struct Case {
    const char* name;
    const char* head;  // the version and, in version 2, the form object
    const char* fields;
  };
  const Case cases[] = {
      {"version 1", R"("version": 1,)", ""},
      {"version 2", R"("version": 2, "form": {"caption": "Mixer", "width": 500, "height": 90,
         "backColor": 255},)",
       R"("tabIndex": 1, "locked": true,)"},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath("form.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(R"({"format": "Orvo_Tintrail form", )") + c.head +
               R"("controls": [
        {"name": "sldBass", "left": 0, "top": 0, "width": 100, "height": 30, "properties": {}},
        {"name": "sldTreble", "left": 0, "top": 40, "width": 240, "height": 50, )" + c.fields +
               R"("properties": {"Value": {"type": "Long", "value": 30}}}]})");
    file.close();
    TintrailSlider loaded;
    QString error;
    ASSERT_TRUE(loaded.loadForm(path, "sldTreble", &error)) << error.toStdString();
    EXPECT_EQ(loaded.size(), QSize(240, 50));
    EXPECT_EQ(loaded.value(), 30);
  }
}

TEST_F(TintrailSliderTest, TheSizeHintLeavesRoomAcrossForMarginsPickAndTicks) {
  const QSize horizontal = slider.sizeHint();
  EXPECT_GT(horizontal.width(), horizontal.height());
  EXPECT_GE(horizontal.height(), 10 + 10 + 21 + 4);
  slider.setOrientation(TintrailSlider::otVertical);
  EXPECT_EQ(slider.sizeHint(), horizontal.transposed());
}

}  // namespace
}  // namespace tintrail
