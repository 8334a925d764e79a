// InitProperties, ReadProperties and WriteProperties against property bags, hostile ones too.
#include <cmath>
#include <limits>

#include "ControlFixture.h"
#include "control/PropertyTable.h"
#include "geometry/PictureSize.h"
#include "platform/raster/gdi_host.h"

namespace tintrail::test {
namespace {

// Every property but hWnd as automation reads it.
std::vector<std::pair<std::string, Variant>> Snapshot(Tintrail& control) {
  // The walk follows the property table, so a property added there is compared without a change
  // here. Each value travels with its name, so two snapshots are equal only if names, order and
  // values all agree.
  std::vector<std::pair<std::string, Variant>> all;
  for (const PropertyInfo* p : PropertyTable::WriteOrder()) {
    Variant v;
    control.GetProperty(p->name, v);
    all.emplace_back(p->name, v);
  }
  return all;
}

// A control after Initialize only, to be loaded by a test.
class FreshControl : public ::testing::Test {
 protected:
  // InitProperties is left out on purpose: ReadProperties must be what fills the properties, so a
  // default it fails to set shows up as a difference from an initialised control.
  FreshControl() { control.Initialize(); }
  ~FreshControl() override { control.Terminate(); }
  // The host is declared first because the control is built on it. Members are destroyed in
  // reverse order, so the host also outlives the control.
  RecordingHost host{320, 240};
  Tintrail control{host};
};

TEST_F(ControlFixture, ANewControlSavedAtOnceWritesTheFiveColourKeysAsRgb) {
  PropertyBag bag;
  control.WriteProperties(bag);
  // The whole key list is compared, so a property that is written although it still has its
  // default value fails here too.
  EXPECT_EQ(bag.Keys(), (std::vector<std::string>{"BackgroundColor", "CenterLineBackColor",
                                                  "PickDefaultColor", "ToolHintBackColor",
                                                  "ToolHintTextColor"}));
  const struct {
    const char* key;
    int index;
  } colours[] = {{"BackgroundColor", COLOR_BTNFACE},
                 {"CenterLineBackColor", COLOR_BTNFACE},
                 {"PickDefaultColor", COLOR_BTNFACE},
                 {"ToolHintBackColor", COLOR_INFOBK},
                 {"ToolHintTextColor", COLOR_INFOTEXT}};
  for (const auto& c : colours) {
    SCOPED_TRACE(c.key);
    // The bag must hold the resolved colour, such as the current GetSysColor(COLOR_BTNFACE), and
    // not a system-colour index with the high bit set.
    EXPECT_EQ(*bag.Find(c.key), Variant::I4(static_cast<int32_t>(GetSysColor(c.index))));
  }
  EXPECT_TRUE(host.Notifications().empty());
}

TEST_F(FreshControl, ReadingWhatANewControlWroteGivesTheNewControlsState) {
  RecordingHost newHost(320, 240);
  Tintrail fresh(newHost);
  fresh.Initialize();
  fresh.InitProperties();
  PropertyBag bag;
  fresh.WriteProperties(bag);
  // The bag holds just the five colour keys, so every other property has to come from the defaults
  // that ReadProperties applies to absent keys. Those must agree with what InitProperties sets.
  ASSERT_EQ(control.ReadProperties(bag), S_OK);
  EXPECT_EQ(Snapshot(control), Snapshot(fresh));
  fresh.Terminate();
}

TEST_F(FreshControl, AnEmptyBagGivesANewControlWithTheHostsDefaults) {
  // Both host values are moved off their defaults first. Otherwise the checks below would pass
  // even if an absent key left the host alone.
  host.SetEnabled(false);
  host.SetMousePointer(5);
  ASSERT_EQ(control.ReadProperties(PropertyBag()), S_OK);
  EXPECT_TRUE(host.Enabled());
  EXPECT_EQ(host.MousePointer(), 0);
  RecordingHost newHost(320, 240);
  Tintrail fresh(newHost);
  fresh.Initialize();
  fresh.InitProperties();
  EXPECT_EQ(Snapshot(control), Snapshot(fresh));
  EXPECT_TRUE(host.Lines().empty());  // no event, notification or redraw
  fresh.Terminate();
}

// Counterpart of the empty-bag test: reading a bag without these keys resets the host's two
// values, while InitProperties must not touch them.
TEST_F(ControlFixture, InitPropertiesLeavesTheHostsEnabledStateAndPointer) {
  host.SetEnabled(false);
  host.SetMousePointer(7);
  control.InitProperties();
  EXPECT_FALSE(host.Enabled());
  EXPECT_EQ(host.MousePointer(), 7);
}

// Each persisted property with a value other than its default, in the bag's own type.
Variant NonDefault(const PropertyInfo& p) {
  switch (p.kind) {
    // The high byte is zero, so this is a plain RGB value and comes back unchanged. A
    // system-colour index would come back as the RGB it stood for.
    case PropertyKind::Color: return Variant::I4(0x123456);
    // Inverts the default: a default of true gives false, and a default of false gives true.
    case PropertyKind::Boolean: return Variant::Bool(p.bagDefault.AsBool() == VARIANT_FALSE);
    case PropertyKind::Double: return Variant::R8(1.5);
    case PropertyKind::Picture: return Variant::Pic(nullptr);  // replaced below
    case PropertyKind::MousePointer: return Variant::I2(11);
    // One above the default always differs from it, for example 0 gives 1. This serves kinds kept
    // as I4; a kind with another bag type needs its own case above, or the comparison after the
    // round trip fails on the type.
    default: return Variant::I4(p.bagDefault.AsI4() + 1);
  }
}

TEST_F(FreshControl, EveryPersistedPropertyComesBackAsItWasWritten) {
  PropertyBag original;
  for (const PropertyInfo* p : PropertyTable::WriteOrder()) {
    Variant v = NonDefault(*p);
    // NonDefault has no host to load a picture from, so its null placeholder is replaced with a
    // real one here.
    if (p->kind == PropertyKind::Picture) v = Variant::Pic(host.LoadResPicture("IDB_RIGHT"));
    original.Set(p->name, v);
  }
  ASSERT_EQ(control.ReadProperties(original), S_OK);
  PropertyBag written;
  control.WriteProperties(written);
  for (const PropertyInfo* p : PropertyTable::WriteOrder()) {
    SCOPED_TRACE(p->name);
    ASSERT_NE(written.Find(p->name), nullptr);
    EXPECT_EQ(*written.Find(p->name), *original.Find(p->name));
  }
  // The loop proves that each property in the table is present. The count also catches a key
  // outside the table, and has to be raised when a persisted property is added.
  EXPECT_EQ(written.Keys().size(), 40u);
}

TEST_F(ControlFixture, PickZoomIsWrittenAsADoubleAndLeftOutAtOne) {
  PropertyBag bag;
  control.put_PickZoom(1.5);
  control.WriteProperties(bag);
  EXPECT_EQ(*bag.Find("PickZoom"), Variant::R8(1.5));
  control.put_PickZoom(1.0);
  // The same bag is used again and still holds 1.5 from the first save. Saving a default must
  // therefore remove the old key, not just skip writing it, or the next read would bring 1.5 back.
  control.WriteProperties(bag);
  EXPECT_EQ(bag.Find("PickZoom"), nullptr);
}

TEST_F(ControlFixture, EnabledFalseAndThePointerTravelThroughTheHost) {
  control.put_Enabled(VARIANT_FALSE);
  control.put_MousePointer(mpHourglass);
  PropertyBag bag;
  control.WriteProperties(bag);
  EXPECT_EQ(*bag.Find("Enabled"), Variant::Bool(false));
  EXPECT_EQ(*bag.Find("MousePointer"), Variant::I2(mpHourglass));

  RecordingHost otherHost(320, 240);
  Tintrail other(otherHost);
  other.Initialize();
  ASSERT_EQ(other.ReadProperties(bag), S_OK);
  // The check asks the second host, not the control, because the loaded values have to arrive
  // there.
  EXPECT_FALSE(otherHost.Enabled());
  EXPECT_EQ(otherHost.MousePointer(), mpHourglass);
  other.Terminate();
}

TEST_F(ControlFixture, ASystemColourSurvivesSavingAsTheRgbOfItsMoment) {
  const INT index = COLOR_INFOBK;
  const COLORREF before = GetSysColor(index);
  const COLORREF changed = RGB(9, 9, 9);
  // The high bit marks a system colour and the low byte is its index: 0x18 is 24, which is
  // COLOR_INFOBK. The property thus follows the colour that is changed below.
  control.put_TickColor(0x80000018);
  PropertyBag bag;
  control.WriteProperties(bag);
  // The change comes after the save and before the load, so an index kept in the bag would resolve
  // to RGB(9, 9, 9) and be told apart from the saved colour.
  SetSysColors(1, &index, &changed);
  RecordingHost otherHost(320, 240);
  Tintrail other(otherHost);
  other.Initialize();
  ASSERT_EQ(other.ReadProperties(bag), S_OK);
  EXPECT_EQ(other.get_TickColor(), before);
  // An absent key resolves its system-colour default now.
  EXPECT_EQ(other.get_ToolHintBackColor(), before);
  // System colours are shared beyond this test, so the old value is put back before other code
  // reads them.
  SetSysColors(1, &index, &before);
  other.Terminate();
}

TEST_F(FreshControl, AConversionErrorEndsTheReadWithTheKeysBeforeItStored) {
  PropertyBag bag;
  // A string that holds a number is converted, not refused: 12.5 ends up as the integer 12.
  bag.Set("Value", Variant::Str("12.5"));
  bag.Set("PickPicture", Variant::Pic(host.LoadResPicture("IDB_TOP")));
  bag.Set("BottomMargin", Variant::Str("wide"));
  // A valid value that must not arrive. The control reads keys in its own order, with TopMargin
  // after the failing BottomMargin, so the property stays 0.
  bag.Set("TopMargin", Variant::I4(3));
  EXPECT_EQ(control.ReadProperties(bag), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(control.get_Value(), 12);
  EXPECT_NE(control.get_PickPicture(), nullptr);  // pictures are read before BottomMargin
  EXPECT_EQ(control.get_BottomMargin(), 0);
  EXPECT_EQ(control.get_TopMargin(), 0);
  EXPECT_EQ(control.State().m_picDefaultPick, nullptr);
}

// A read that fails before the built-in pick is loaded leaves the control without one. The
// pick drawing reloads it whatever the pick's size, so the next layout finds it again: a
// margin put right after the failure gives the control of the good bag, pixel for pixel.
TEST_F(FreshControl, AfterAFailedReadThePickComesBackWithTheNextLayout) {
  PropertyBag good;
  {
    RecordingHost writerHost(320, 240);
    Tintrail writer(writerHost);
    writer.Initialize();
    writer.InitProperties();
    writer.WriteProperties(good);
    writer.Terminate();
  }
  // The two bags differ in a single key, so any difference in the final picture comes from the
  // failed read.
  PropertyBag bad = good;
  bad.Set("TopMargin", Variant::Str("wide"));  // among the last keys read
  ASSERT_EQ(control.ReadProperties(bad), DISP_E_TYPEMISMATCH);
  ASSERT_EQ(control.State().m_picDefaultPick, nullptr);
  control.Paint();
  // The good bag has no TopMargin key, so 10 has to match the default that the reference control
  // loads. A changed default must be changed here too.
  control.put_TopMargin(10);
  control.Paint();

  RecordingHost goodHost(320, 240);
  Tintrail reference(goodHost);
  reference.Initialize();
  ASSERT_EQ(reference.ReadProperties(good), S_OK);
  reference.Paint();
  const TintrailState got = control.State();
  const TintrailState want = reference.State();
  // The pick's size is pinned in numbers, because comparing the two controls alone would also pass
  // if neither had a pick.
  EXPECT_EQ(got.m_rcPick.right - got.m_rcPick.left, 11);
  EXPECT_EQ(got.m_rcPick.bottom - got.m_rcPick.top, 21);
  EXPECT_EQ(got.m_nPosMin, want.m_nPosMin);
  EXPECT_EQ(got.m_nPosMax, want.m_nPosMax);
  gdi::BitmapPixels recovered, expected;
  ASSERT_TRUE(gdi::ReadBitmapPixels(gdi::CurrentBitmap(host.WindowDC()), recovered));
  ASSERT_TRUE(gdi::ReadBitmapPixels(gdi::CurrentBitmap(goodHost.WindowDC()), expected));
  EXPECT_EQ(recovered.pixels, expected.pixels);
  reference.Terminate();
}

// A container's value of a type the core has no Variant for (an array, an error value) ends
// the read at its key as a value that does not convert does.
TEST_F(FreshControl, AnUnreadableKeyEndsTheReadWithItsFailureAndTheKeysBeforeItStored) {
  PropertyBag bag;
  bag.Set("Value", Variant::I4(7));
  // The key's own failure code has to come back from ReadProperties, not a general type mismatch.
  bag.SetUnreadable("Alignment", DISP_E_OVERFLOW);
  bag.Set("Max", Variant::I4(50));
  EXPECT_EQ(control.ReadProperties(bag), DISP_E_OVERFLOW);
  EXPECT_EQ(control.get_Value(), 7);
  EXPECT_EQ(control.get_Alignment(), 0);
  // Max is read after Alignment, so its valid 50 is never stored.
  EXPECT_EQ(control.get_Max(), 0);
  EXPECT_EQ(control.State().m_picDefaultPick, nullptr);
}

TEST_F(FreshControl, AnOverflowingValueEndsTheReadWithOverflow) {
  PropertyBag bag;
  // 3e9 is a number but exceeds 2147483647, the largest I4, so the result is overflow and not a
  // type mismatch.
  bag.Set("Alignment", Variant::R8(3e9));
  EXPECT_EQ(control.ReadProperties(bag), DISP_E_OVERFLOW);
}

struct HostileCase {
  const char* name;
  const char* key;
  Variant value;
};

// Values that no setter lets through but a bag written by other means can hold. Each loads
// as read and must leave a control that paints, takes input and saves without hanging.
const HostileCase kHostile[] = {
    {"tick frequency zero", "TickFrequency", Variant::I4(0)},
    {"tick frequency negative", "TickFrequency", Variant::I4(-5)},
    {"tick style nine", "TickStyle", Variant::I4(9)},
    {"tick style negative", "TickStyle", Variant::I4(-1)},
    {"orientation seven", "Orientation", Variant::I4(7)},
    {"Min above Max", "Min", Variant::I4(500)},
    {"range of the whole 32 bits", "Max", Variant::I4(INT32_MAX)},
    {"value beyond Max", "Value", Variant::I4(150)},
    {"zoom NaN", "PickZoom", Variant::R8(std::numeric_limits<double>::quiet_NaN())},
    {"zoom infinite", "PickZoom", Variant::R8(HUGE_VAL)},
    {"zoom negative", "PickZoom", Variant::R8(-2.0)},
    {"zoom 1e308", "PickZoom", Variant::R8(1e308)},
    {"margin beyond 32767", "LeftMargin", Variant::I4(1000000)},
    {"margin negative", "TopMargin", Variant::I4(-1000000)},
    {"center line width 2^31-1", "CenterLineWidth", Variant::I4(INT32_MAX)},
    {"tool hint margin 2^31-1", "ToolHintMargin", Variant::I4(INT32_MAX)},
    {"frame style 99", "FrameStyle", Variant::I4(99)},
    {"hatch mode 99", "BackgroundHatchMode", Variant::I4(99)},
    {"alignment -3", "Alignment", Variant::I4(-3)},
    {"center line picture style 9", "CenterLinePictureStyle", Variant::I4(9)},
    {"step of 2^31-1", "ChangeArrowKey", Variant::I4(INT32_MAX)},
    {"mouse step of 2^31-1", "ChangeMouse", Variant::I4(INT32_MAX)},
    {"pointer 99", "MousePointer", Variant::I2(99)},
};

TEST(HostileBag, LoadsAsReadAndNeverHangsOrCrashesTheControl) {
  for (const HostileCase& c : kHostile) {
    SCOPED_TRACE(c.name);
    RecordingHost host(200, 40);
    Tintrail control(host);
    control.Initialize();
    PropertyBag bag;
    bag.Set(c.key, c.value);
    // With Min at the lowest value the range is 2147483647 + 2147483648 = 4294967295, which a
    // signed 32-bit difference cannot hold.
    if (std::string(c.key) == "Max") bag.Set("Min", Variant::I4(INT32_MIN));
    ASSERT_EQ(control.ReadProperties(bag), S_OK);
    Variant loaded;
    Variant expected;
    ASSERT_EQ(control.GetProperty(c.key, loaded), S_OK);
    // The expected value is converted to the type the property reports, since the bag's type may
    // differ from it and the comparison includes the type.
    ChangeType(c.value, loaded.Type(), expected);
    // NaN is unequal to itself, so it needs a check of its own.
    if (c.value.Type() == VarType::R8 && std::isnan(c.value.AsR8())) {
      EXPECT_TRUE(std::isnan(loaded.AsR8()));
    } else {
      EXPECT_EQ(loaded, expected);
    }
    EXPECT_TRUE(geometry::IsPictureValid(control.State().m_picDefaultPick));

    // Counted after the load, so objects the control keeps are in both counts and only those left
    // behind by painting make a difference.
    const gdi::ObjectCounts before = gdi::LiveObjects();
    control.Paint();
    EXPECT_EQ(gdi::LiveObjects(), before);
    // From here on there is nothing to compare: the case passes if keys, a drag, a new value, a
    // resize and a save all return. The new size is narrow and tall where the first was wide and
    // low, so the layout is worked out again with the hostile value.
    control.KeyDown(VK_RIGHT, 0);
    control.KeyDown(VK_END, 0);
    control.MouseDown(1, 0, 100.0f, 20.0f);
    control.MouseMove(1, 0, 150.0f, 20.0f);
    control.MouseUp(1, 0, 150.0f, 20.0f);
    control.put_Value(5);
    host.SetClientSize(31, 400);
    control.Resize();
    control.Paint();
    PropertyBag saved;
    control.WriteProperties(saved);
    control.Terminate();
  }
}

TEST(HostileBag, AnUnknownTickStyleLoadsThePickThatNoTicksWouldChoose) {
  RecordingHost host(200, 40);
  Tintrail control(host);
  control.Initialize();
  PropertyBag bag;
  bag.Set("TickStyle", Variant::I4(9));
  bag.Set("Orientation", Variant::I4(1));
  bag.Set("PickDefaultStyle", Variant::I4(1));
  ASSERT_EQ(control.ReadProperties(bag), S_OK);
  const PictureRef pick = control.State().m_picDefaultPick;
  const PictureRef expected = host.LoadResPicture("IDB_RIGHT");
  gdi::BitmapPixels a, b;
  ASSERT_TRUE(gdi::ReadBitmapPixels(static_cast<HBITMAP>(pick->Handle()), a));
  ASSERT_TRUE(gdi::ReadBitmapPixels(static_cast<HBITMAP>(expected->Handle()), b));
  // The pick and the expected picture are loaded separately, so they are compared by pixels and
  // not by handle.
  EXPECT_EQ(a.pixels, b.pixels);
  // The unknown style picks a fallback picture but is itself kept as read, not corrected to a
  // known one.
  EXPECT_EQ(control.get_TickStyle(), 9);
  control.Terminate();
}

}  // namespace
}  // namespace tintrail::test
