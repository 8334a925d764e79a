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

#include <map>
#include <memory>

#include "OrvoTintrail/TintrailSlider.h"
#include "QtHostTesting.h"
#include "apps/qt/SliderAccess.h"
#include "control/PropertyTable.h"
#include "control/Tintrail.h"
#include "model/Enums.h"

namespace tintrail {
namespace {

// Drives one slider from two sides, through Qt's setters, properties and slots and through the
// control inside it, reached with qt::ControlOf, and checks that both sides agree. The constructor
// connects four signals to handlers that append to one list, so the order between different
// signals can be compared as well. TakeEvents hands that list over and leaves it empty, so a check
// sees only what came since the last take. Message box texts are collected outside the fixture;
// the constructor empties them, so a test does not count those left by an earlier one.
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
    // For an unknown name indexOfProperty gives -1 and the result is an invalid property, which
    // answers false to isEnumType and isWritable.
    const QMetaObject* meta = slider.metaObject();
    return meta->property(meta->indexOfProperty(name));
  }
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  TintrailSlider slider;
  std::vector<std::string> events;
};

// The Qt type that the widget gives a property of the list: an enumeration by its own name.
std::string QtTypeOf(const PropertyInfo& info) {
  // Enumerations are looked up by type name first, because the switch below has no case for them
  // and would answer by kind alone.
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
// the list's members and values. After them come the widget's own two, under Qt's lower-case
// names.
TEST_F(TintrailSliderTest, TheQtPropertiesAreThePropertyListInItsOrder) {
  const QMetaObject* meta = slider.metaObject();
  const std::vector<PropertyInfo>& list = PropertyTable::All();
  const char* const own[] = {"messageBoxes", "systemColorsFromPalette"};
  // propertyOffset is the number of inherited properties, so the difference counts only those that
  // TintrailSlider declares: 41 from the list and 2 of its own, 43 in all. The loops below index
  // by position and need this to hold.
  ASSERT_EQ(static_cast<size_t>(meta->propertyCount() - meta->propertyOffset()),
            list.size() + std::size(own));
  for (size_t i = 0; i < std::size(own); ++i) {
    // The widget's own properties follow the list, so with 41 entries they sit at offset + 41 and
    // offset + 42.
    const int index = meta->propertyOffset() + static_cast<int>(list.size() + i);
    const QMetaProperty p = meta->property(index);
    EXPECT_STREQ(p.name(), own[i]);
    EXPECT_STREQ(p.typeName(), "bool");
    EXPECT_TRUE(p.isWritable());
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const PropertyInfo& info = list[i];
    SCOPED_TRACE(info.name);
    const QMetaProperty p = meta->property(meta->propertyOffset() + static_cast<int>(i));
    EXPECT_STREQ(p.name(), info.name);
    // Only the part after the last :: is compared, so a scoped name such as
    // TintrailSlider::enmTickStyle counts as enmTickStyle, and a plain name such as int stays
    // whole.
    EXPECT_EQ(QString(p.typeName()).split("::").last().toStdString(), QtTypeOf(info));
    EXPECT_EQ(p.isWritable(), info.put != nullptr);
    EXPECT_TRUE(p.isDesignable());
    const Enumeration* e = FindEnumeration(info.type);
    ASSERT_EQ(p.isEnumType(), e != nullptr);
    if (e == nullptr) continue;
    const QMetaEnum qtEnum = p.enumerator();
    // The counts must match before the loop, which uses the Qt key index to read the list's
    // members.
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
  // The system colours and the window handle are asked of the widget, since they depend on the
  // palette and on the run; the other expected values are the defaults of a new slider.
  const Case cases[] = {
      {"Value", 0},
      {"Max", 100},
      {"TickFrequency", 10},
      {"PickZoom", 1.0},
      {"FocusRect", true},
      {"Enabled", true},
      {"FrameColor", QColor(0, 0, 0)},
      {"PickPictureMaskColor", QColor(255, 255, 255)},
      {"BackgroundColor", slider.paletteColor(TintrailSlider::SystemColor::ButtonFace)},
      {"ToolHintBackColor", slider.paletteColor(TintrailSlider::SystemColor::InfoBackground)},
      {"hWnd", static_cast<int>(qt::ControlOf(slider).get_hWnd())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(slider.property(c.name), c.expected);
  }
  // The comparison above would also hold if both sides gave 0, so the handle is checked on its
  // own.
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
    // The values count up from 0, so the last one is the count less one: mpSizeAll, the last of
    // 16, is 15.
    EXPECT_EQ(e.value(c.count - 1), c.count - 1);
  }
}

TEST_F(TintrailSliderTest, APutThroughAPropertyRunsTheControlsSetter) {
  EXPECT_TRUE(slider.setProperty("TickStyle", TintrailSlider::tsBoth));
  EXPECT_EQ(qt::ControlOf(slider).get_TickStyle(), tsBoth);
  slider.setProperty("BottomMargin", 101);
  // The refused 101 leaves the default margin of 10, and the event list below shows that it raised
  // no notification either.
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
  // Value is 80 here, so a maximum of 50 pulls it down to 50.
  slider.setMax(50);    // drags Value along
  slider.setValue(500);  // clamped to 50, the value it has
  qt::ControlOf(slider).Click();
  // The order counts: one change of Value raises Change, then valueChanged, then its notification,
  // and lowering Max reports the move of Value before Max itself. The repeated 80 and the clamped
  // 500 add nothing.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{
                              "Change", "valueChanged 80", "notify Value",
                              "Change", "valueChanged 50", "notify Value", "notify Max",
                              "Click"}));
}

TEST_F(TintrailSliderTest, ColoursAreQColorsAndSystemColoursResolveAsTheControlResolvesThem) {
  slider.setTickColor(QColor(0x12, 0x34, 0x56));
  // The control keeps red in the lowest byte and blue in the third, so red 0x12, green 0x34, blue
  // 0x56 reads as 0x563412.
  EXPECT_EQ(qt::ControlOf(slider).get_TickColor(), 0x563412u);
  EXPECT_EQ(slider.tickColor(), QColor(0x12, 0x34, 0x56));

  // The second slider leaves the palette aside, so its control resolves 0x80000010 by the classic
  // scheme, the one that the static systemColor uses. With the palette on, the two sides could
  // differ.
  TintrailSlider other;
  other.setSystemColorsFromPalette(false);
  qt::ControlOf(other).put_FrameColor(0x80000010);  // the button shadow, as the control stores it
  slider.setFrameColor(TintrailSlider::systemColor(TintrailSlider::SystemColor::ButtonShadow));
  EXPECT_EQ(qt::ControlOf(slider).get_FrameColor(), qt::ControlOf(other).get_FrameColor());
  EXPECT_EQ(TintrailSlider::fromOleColor(0x80000010), slider.frameColor());
  EXPECT_EQ(TintrailSlider::fromOleColor(0x00563412), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(TintrailSlider::toOleColor(QColor(0x12, 0x34, 0x56)), 0x00563412u);

  // Every system colour index has its name and reads as its OLE_COLOR does.
  const QMetaEnum names = QMetaEnum::fromType<TintrailSlider::SystemColor>();
  // The indices run from 0 to 24 without a gap, and adding 0x80000000 to an index gives its
  // OLE_COLOR: index 15 becomes 0x8000000F.
  ASSERT_EQ(names.keyCount(), 25);
  for (int n = 0; n < names.keyCount(); ++n) {
    SCOPED_TRACE(names.key(n));
    EXPECT_EQ(names.value(n), n);
    EXPECT_EQ(TintrailSlider::systemColor(static_cast<TintrailSlider::SystemColor>(n)),
              TintrailSlider::fromOleColor(0x80000000u + static_cast<quint32>(n)));
  }
}

TEST_F(TintrailSliderTest, APictureSetAsAnImageComesBackWithItsPixels) {
  // Width and height differ, so swapping them would fail the size check, and the one pixel of
  // another colour shows that content came back and not just the fill.
  QImage image(7, 5, QImage::Format_RGB32);
  image.fill(QColor(10, 20, 30));
  image.setPixel(3, 2, qRgb(200, 100, 50));
  slider.setPickPicture(image);
  ASSERT_NE(qt::ControlOf(slider).get_PickPicture(), nullptr);
  // A pixmap may hold its pixels in another format; converting back to the source's format makes
  // the raw pixel values comparable.
  const QImage back = slider.pickPicture().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(back.size(), image.size());
  EXPECT_EQ(back.pixel(3, 2), image.pixel(3, 2));
  EXPECT_EQ(back.pixel(0, 0), image.pixel(0, 0));
  // A null pixmap takes the picture away: the control then holds a null pointer, not an empty
  // picture.
  slider.setPickPicture(QPixmap());
  EXPECT_EQ(qt::ControlOf(slider).get_PickPicture(), nullptr);
  EXPECT_TRUE(slider.pickPicture().isNull());
}

TEST_F(TintrailSliderTest, TheWidgetsEnabledStateIsTheControlsEnabled) {
  slider.setEnabled(false);
  EXPECT_FALSE(slider.isControlEnabled());
  EXPECT_EQ(qt::ControlOf(slider).get_Enabled(), VARIANT_FALSE);
  // This put goes in on the control's side, and the widget's own state has to follow it.
  qt::ControlOf(slider).put_Enabled(VARIANT_TRUE);
  EXPECT_TRUE(slider.isEnabled());
  // Each way in is one put of Enabled, which notifies once.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"notify Enabled", "notify Enabled"}));

  PropertyBag bag;
  // Enabled is true after the put above, so reading false afterwards shows that the load took
  // effect.
  bag.Set("Enabled", Variant::Bool(false));
  ASSERT_EQ(qt::ControlOf(slider).ReadProperties(bag), S_OK);
  EXPECT_FALSE(slider.isEnabled());
  EXPECT_TRUE(TakeEvents().empty());  // loading notifies nothing

  // A disabled parent leaves the control's own state alone.
  QWidget parent;
  // The child is declared after its parent and so is destroyed first, which takes it off the
  // parent's list of children before the parent would delete them.
  TintrailSlider child(&parent);
  QObject::connect(&child, &TintrailSlider::propertyChanged, [this](const QString& name) {
    events.push_back("child " + name.toStdString());
  });
  parent.setEnabled(false);
  // isEnabled includes the state of the parents, while isControlEnabled gives the control's own
  // Enabled, which was not put.
  EXPECT_FALSE(child.isEnabled());
  EXPECT_TRUE(child.isControlEnabled());
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(TintrailSliderTest, AFormFileKeepsOneControlWithItsSize) {
  QTemporaryDir dir;
  const QString path = dir.filePath("one.form.json");
  slider.setObjectName("sldTreble");
  // The size, Max, Value and tick style are set on purpose, so that what comes back must have been
  // read from the file.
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

  // A name that the file does not hold fails the load and appears in the error text. Neither this
  // failure nor the missing file below changes the loaded control, whose Value stays 30.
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
  // Version 2 adds a form object before the controls and more fields in each control; the rest of
  // the text is the same for both versions.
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
    // Both cases write to the same path, so Truncate has to drop the text of the case before.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The leading QByteArray turns each + into concatenation; two plain literals could not be
    // added. sldBass stands first with a size of 100 x 30, so a loader that ignored the name would
    // fail the size check.
    file.write(QByteArray(R"({"format": "Orvo_Tintrail form", )") + c.head +
               R"("controls": [
        {"name": "sldBass", "left": 0, "top": 0, "width": 100, "height": 30, "properties": {}},
        {"name": "sldTreble", "left": 0, "top": 40, "width": 240, "height": 50, )" + c.fields +
               R"("properties": {"Value": {"type": "Long", "value": 30}}}]})");
    // Closing writes out what is still buffered, before loadForm opens the same path.
    file.close();
    TintrailSlider loaded;
    QString error;
    ASSERT_TRUE(loaded.loadForm(path, "sldTreble", &error)) << error.toStdString();
    EXPECT_EQ(loaded.size(), QSize(240, 50));
    EXPECT_EQ(loaded.value(), 30);
  }
}

TEST_F(TintrailSliderTest, ARefusedPutRaisesPropertyRejectedWithTheControlsMessage) {
  struct Case {
    const char* property;
    QVariant value;
    QString message;
  };
  // Each value lies just outside or well outside what the slider accepts in its starting state:
  // Min is 0 and Max 100, so a Max of -1 and a Min of 200 would cross the other bound.
  const Case cases[] = {
      {"BottomMargin", 101, "0　～　100 の数字を設定してください"},
      {"Max", -1, "Minプロパティよりも大きい数値を設定してください"},
      {"Min", 200, "Maxプロパティよりも小さい数値を設定してください"},
      {"PickZoom", 0.01, "0.1　～　5 の数字を設定してください"},
  };
  QSignalSpy rejected(&slider, &TintrailSlider::propertyRejected);
  EXPECT_TRUE(slider.messageBoxes());
  // The cases run twice on one slider, which works because a refused put leaves the properties as
  // they were. Turning the boxes off silences the message box only; propertyRejected still comes,
  // once for each put.
  for (const bool boxes : {true, false}) {
    slider.setMessageBoxes(boxes);
    EXPECT_EQ(slider.property("messageBoxes").toBool(), boxes);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.property) + (boxes ? " with boxes" : " without"));
      slider.setProperty(c.property, c.value);
      ASSERT_EQ(rejected.count(), 1);
      EXPECT_EQ(rejected.at(0).at(0).toString(), c.property);
      EXPECT_EQ(rejected.at(0).at(1).toString(), c.message);
      // The spy keeps its records until cleared, and the next case expects to find exactly one.
      rejected.clear();
      EXPECT_EQ(qt::testing::TakeMessages(), boxes ? QStringList{c.message} : QStringList{});
    }
  }
  EXPECT_EQ(slider.bottomMargin(), 10);
  EXPECT_TRUE(TakeEvents().empty());
}

// Each notify signal is the one named after its property's getter, takes the property's type,
// and comes exactly with each notification of that property, with the value then.
TEST_F(TintrailSliderTest, EveryWritablePropertyNotifiesThroughItsOwnSignal) {
  // A QSignalSpy cannot be copied, so the map owns each one through a pointer.
  std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
  for (const PropertyInfo& info : PropertyTable::All()) {
    SCOPED_TRACE(info.name);
    const QMetaProperty p = Property(info.name);
    // One of the 41 properties has no put and gets no spy, which leaves the 40 expected below.
    if (!p.isWritable()) continue;
    ASSERT_TRUE(p.hasNotifySignal());
    const QMetaMethod signal = p.notifySignal();
    EXPECT_EQ(signal.parameterCount(), 1);
    EXPECT_EQ(signal.parameterMetaType(0), p.metaType());
    spies[info.name] = std::make_unique<QSignalSpy>(&slider, signal);
  }
  EXPECT_EQ(spies.size(), 40u);
  EXPECT_STREQ(Property("Max").notifySignal().name().constData(), "maxChanged");
  EXPECT_STREQ(Property("TickStyle").notifySignal().name().constData(), "tickStyleChanged");
  EXPECT_STREQ(Property("BackgroundColor").notifySignal().name().constData(),
               "backgroundColorChanged");
  // Enabled is the odd one: its signal follows the getter isControlEnabled, not the property's
  // name.
  EXPECT_STREQ(Property("Enabled").notifySignal().name().constData(), "controlEnabledChanged");

  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::red);
  struct Case {
    const char* property;
    QVariant value;
  };
  // Each value differs from what the slider holds by then, because the first round must bring one
  // notification for each case and the second round none.
  const Case cases[] = {
      {"Max", 50},  // drags Value along: valueChanged too
      {"TickStyle", QVariant::fromValue(TintrailSlider::tsBoth)},
      {"BackgroundColor", QColor(1, 2, 3)},
      {"PickZoom", 2.5},
      {"FocusRect", false},
      {"Enabled", false},
      {"MousePointer", QVariant::fromValue(TintrailSlider::mpCrosshair)},
      {"ToolHintTextColor", QColor(9, 8, 7)},
  };
  // Value has to be above 50 before Max is put, or there would be nothing to drag along. It
  // therefore notifies twice, with 80 and then with 50.
  slider.setValue(80);
  for (const Case& c : cases) slider.setProperty(c.property, c.value);
  for (const Case& c : cases) slider.setProperty(c.property, c.value);  // no change: no signal
  slider.setProperty("TopMargin", 500);                                  // refused: no signal
  slider.setPickPicture(image);  // a picture put always notifies

  std::map<std::string, int> notified;
  for (const std::string& e : TakeEvents())
    if (e.rfind("notify ", 0) == 0) ++notified[e.substr(7)];
  for (const auto& [name, spy] : spies) {
    SCOPED_TRACE(name);
    // For a property missing from the map, notified[name] adds an entry of 0, so the spies of
    // untouched properties and of the refused TopMargin are checked for silence too.
    EXPECT_EQ(spy->count(), notified[name]);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    const QSignalSpy& spy = *spies[c.property];
    ASSERT_EQ(spy.count(), 1);
    // No later case changes these properties again, so the value sent with the signal must equal
    // the one still held.
    EXPECT_EQ(spy.at(0).at(0), slider.property(c.property));
  }
  EXPECT_EQ(spies["PickPicture"]->count(), 1);
  EXPECT_EQ(spies["Value"]->count(), 2);
  EXPECT_EQ(spies["Value"]->at(1).at(0).toInt(), 50);
}

TEST_F(TintrailSliderTest, AnUnnamedWidgetSavesAFormThatReadsBack) {
  QTemporaryDir dir;
  const QString path = dir.filePath("unnamed.form.json");
  slider.setValue(30);
  QString error;
  ASSERT_TRUE(slider.saveForm(path, &error)) << error.toStdString();
  TintrailSlider loaded;
  // The empty name asks for no particular control; the file holds the one just saved, under the
  // name Tintrail1 that the form gave it.
  ASSERT_TRUE(loaded.loadForm(path, {}, &error)) << error.toStdString();
  EXPECT_EQ(loaded.objectName(), "Tintrail1");
  EXPECT_EQ(loaded.value(), 30);
  EXPECT_TRUE(slider.objectName().isEmpty());  // saving names the form's control, not the widget
}

// The picture is measured before it is copied or encoded; a refusal keeps the picture there.
TEST_F(TintrailSliderTest, AnOversizePictureIsRefusedAndTheOldPictureKept) {
  QImage small(7, 5, QImage::Format_RGB32);
  small.fill(QColor(10, 20, 30));
  slider.setBackgroundPicture(small);
  // With the boxes off, the refusals below are seen through the spy alone.
  slider.setMessageBoxes(false);
  // Drops the events of putting the small picture, so that the final check covers only the refused
  // puts.
  TakeEvents();
  QSignalSpy rejected(&slider, &TintrailSlider::propertyRejected);

  QImage huge(4097, 4097, QImage::Format_Mono);  // one pixel over 4096 x 4096, in 2 MiB
  huge.fill(0);
  // The image and the pixmap go in through separate calls, and each has to refuse by itself, hence
  // two rejections.
  slider.setBackgroundPicture(huge);
  slider.setBackgroundPicture(QPixmap::fromImage(huge));
  ASSERT_EQ(rejected.count(), 2);
  EXPECT_EQ(rejected.at(0).at(0).toString(), "BackgroundPicture");
  EXPECT_TRUE(rejected.at(0).at(1).toString().contains("4097 x 4097"))
      << rejected.at(0).at(1).toString().toStdString();
  EXPECT_EQ(slider.backgroundPicture().size(), QSize(7, 5));
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(TintrailSliderTest, TheSizeHintLeavesRoomAcrossForMarginsPickAndTicks) {
  const QSize horizontal = slider.sizeHint();
  EXPECT_GT(horizontal.width(), horizontal.height());
  // The sum is 45 pixels, a lower bound only, so the hint may be larger.
  EXPECT_GE(horizontal.height(), 10 + 10 + 21 + 4);
  slider.setOrientation(TintrailSlider::otVertical);
  // Turning the slider swaps the two numbers and changes neither: the room across becomes the
  // width and the length becomes the height.
  EXPECT_EQ(slider.sizeHint(), horizontal.transposed());
}

}  // namespace
}  // namespace tintrail
