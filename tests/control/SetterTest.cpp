// The setter pattern of the 41 properties: checks, messages, derived state, redraw and
// notification, in that order.
#include <cmath>
#include <limits>

#include "ControlFixture.h"
#include "control/PropertyTable.h"
#include "control/mduComProperty.h"
#include "hook/mduAPI.h"
#include "model/Enums.h"

namespace tintrail::test {
namespace {

// One property with its inclusive bounds and the effects of an accepted change.
struct RangeCase {
  const char* property;
  LONG low;
  LONG high;
  Lines onChange;   // what an accepted change writes
  bool layout;      // the change invalidates the cached layout
};

// The lines in onChange are in the order they must occur: redraw before notify. ToolHintMargin and
// MousePointer notify without a redraw. TickFrequency is the one row whose lower bound is not 0.
const RangeCase kRangeCases[] = {
    {"Alignment", 0, 2, {"redraw", "notify Alignment"}, false},
    {"BackgroundHatchMode", 0, 6, {"redraw", "notify BackgroundHatchMode"}, false},
    {"BottomMargin", 0, 100, {"redraw", "notify BottomMargin"}, true},
    {"CenterLineFrameStyle", 0, 5, {"redraw", "notify CenterLineFrameStyle"}, false},
    {"CenterLinePictureStyle", 0, 2, {"redraw", "notify CenterLinePictureStyle"}, true},
    {"CenterLineWidth", 0, 100, {"redraw", "notify CenterLineWidth"}, true},
    {"ChangeArrowKey", 0, 100000, {"redraw", "notify ChangeArrowKey"}, false},
    {"ChangeMouse", 0, 100000, {"redraw", "notify ChangeMouse"}, false},
    {"ChangePageKey", 0, 100000, {"redraw", "notify ChangePageKey"}, false},
    {"FrameStyle", 0, 5, {"redraw", "notify FrameStyle"}, true},
    {"LeftMargin", 0, 100, {"redraw", "notify LeftMargin"}, true},
    {"Orientation", 0, 1, {"redraw", "notify Orientation"}, true},
    {"PickDefaultStyle", 0, 1, {"redraw", "notify PickDefaultStyle"}, false},
    {"PickMode", 0, 1, {"redraw", "notify PickMode"}, true},
    {"RightMargin", 0, 100, {"redraw", "notify RightMargin"}, true},
    {"TickFrequency", 1, 100000, {"redraw", "notify TickFrequency"}, false},
    {"TickStyle", 0, 3, {"redraw", "notify TickStyle"}, true},
    {"ToolHintMargin", 0, 50, {"notify ToolHintMargin"}, false},
    {"TopMargin", 0, 100, {"redraw", "notify TopMargin"}, true},
    {"MousePointer", 0, 15, {"notify MousePointer"}, false},
};

// Reads by name through GetProperty, so the tests cover the property table as well as the getter.
LONG GetLong(Tintrail& control, const char* name) {
  Variant v;
  EXPECT_EQ(control.GetProperty(name, v), S_OK);
  return v.AsI4();
}

// For each row, puts both bounds and then the values one beyond them. For TickFrequency these are
// 1 and 100000, then 0 and 100001.
TEST_F(ControlFixture, EveryBoundIsAcceptedAndOneBeyondShowsTheRangeMessage) {
  for (const RangeCase& c : kRangeCases) {
    SCOPED_TRACE(c.property);
    for (LONG bound : {c.low, c.high}) {
      host.ClearRecords();
      // If the bound is already stored, the put must write nothing, so the expected lines depend
      // on the value before it.
      const LONG before = GetLong(control, c.property);
      // Makes the layout valid first; otherwise the flag checked below could be left over from an
      // earlier put.
      Settle();
      ASSERT_EQ(control.PutProperty(c.property, Variant::I4(bound)), S_OK);
      EXPECT_EQ(GetLong(control, c.property), bound);
      EXPECT_EQ(Take(), before == bound ? Lines{} : c.onChange);
      if (before != bound) {
        EXPECT_EQ(!control.State().m_bLayoutValid, c.layout);
      }
    }
    for (LONG beyond : {c.low - 1, c.high + 1}) {
      const LONG before = GetLong(control, c.property);
      // A refused value still returns S_OK. The caller learns of the refusal from the message box
      // and from the unchanged value.
      ASSERT_EQ(control.PutProperty(c.property, Variant::I4(beyond)), S_OK);
      EXPECT_EQ(GetLong(control, c.property), before);
      const std::string message = RangeMessage(std::to_string(c.low), std::to_string(c.high));
      EXPECT_EQ(Take(), Lines{"msgbox " + message});
      ASSERT_FALSE(host.MessageBoxes().empty());
      EXPECT_EQ(host.MessageBoxes().back().style, UINT{MB_ICONERROR});
      EXPECT_EQ(host.MessageBoxes().back().title, "Orvo_Tintrail");
    }
  }
}

TEST_F(ControlFixture, TheRangeMessageIsTheExactBytes) {
  control.put_BottomMargin(101);
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  // The literal is split before 100 because a hex escape takes every hex digit that follows:
  // \x80100 would be read as one escape.
  EXPECT_EQ(host.MessageBoxes()[0].text,
            "0\xE3\x80\x80\xEF\xBD\x9E\xE3\x80\x80" "100 \xE3\x81\xAE\xE6\x95\xB0\xE5\xAD\x97"
            "\xE3\x82\x92\xE8\xA8\xAD\xE5\xAE\x9A\xE3\x81\x97\xE3\x81\xA6\xE3\x81\x8F\xE3\x81"
            "\xA0\xE3\x81\x95\xE3\x81\x84");
}

TEST_F(ControlFixture, APutOfTheStoredValueDoesNothingEvenOutsideTheBounds) {
  PropertyBag bag;
  bag.Set("BottomMargin", Variant::I4(500));
  // Loading from a bag does not apply the setter's bounds, so 500 is stored although
  // put_BottomMargin accepts 100 at most.
  ASSERT_EQ(control.ReadProperties(bag), S_OK);
  host.ClearRecords();
  // The comparison with the stored value comes before the range check. In the other order this put
  // would show the range message.
  control.put_BottomMargin(500);
  control.put_FocusRect(VARIANT_TRUE);
  control.put_FrameColor(0);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_EQ(control.get_BottomMargin(), 500);
}

TEST_F(ControlFixture, PickZoomBoundsAreWrittenShortestAndNaNChangesNothing) {
  control.put_PickZoom(5.01);
  // The upper bound is written as 5, not 5.0.
  EXPECT_EQ(Take(), Lines{"msgbox " + RangeMessage("0.1", "5")});
  control.put_PickZoom(0.1);
  EXPECT_EQ(Take(), (Lines{"redraw", "notify PickZoom"}));
  control.put_PickZoom(5);
  EXPECT_EQ(control.get_PickZoom(), 5.0);
  // Drops the lines of the accepted put, so the next Take shows only what NaN causes.
  Take();
  // NaN compares false with every number, so neither a test for equality nor tests for below 0.1
  // or above 5 would catch it. It must give no message, no store and no notification.
  control.put_PickZoom(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(Take(), Lines{});
  EXPECT_EQ(control.get_PickZoom(), 5.0);
}

TEST_F(ControlFixture, ASystemColourIsStoredAsItsRgbValueOfThatMoment) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // Stores black first, so that the system colour put next is a change.
  control.put_BackgroundColor(0);
  Take();
  // The high bit marks a system colour and the low byte is its index: 0x0F is 15, COLOR_BTNFACE.
  control.put_BackgroundColor(0x8000000F);
  EXPECT_EQ(control.get_BackgroundColor(), face);
  EXPECT_EQ(Take(), (Lines{"redraw", "notify BackgroundColor"}));
  // The colour is translated before it is compared, so the same system colour put again equals the
  // stored RGB value and does nothing.
  control.put_BackgroundColor(0x8000000F);
  EXPECT_EQ(Take(), Lines{});

  const INT index = COLOR_BTNFACE;
  const COLORREF red = RGB(255, 0, 0);
  // This changes the colour for the whole session, not just the test. The check after it does not
  // stop the test on failure, so the line that restores the colour is still reached.
  SetSysColors(1, &index, &red);
  EXPECT_EQ(control.get_BackgroundColor(), face);
  SetSysColors(1, &index, &face);
}

TEST(TranslateColor, ResolvesTheTwentyFiveSystemColoursAndPassesEverythingElse) {
  for (int n = 0; n <= 24; ++n) {
    EXPECT_EQ(TranslateColor(0x80000000u + static_cast<OLE_COLOR>(n)),
              GetSysColor(n))
        << n;
  }
  // Index 25 is one past the last translated index, 24, and comes back unchanged, as do a plain
  // RGB value and 0xFFFFFFFF.
  EXPECT_EQ(TranslateColor(0x80000019u), 0x80000019u);
  EXPECT_EQ(TranslateColor(0x00123456u), 0x00123456u);
  EXPECT_EQ(TranslateColor(0xFFFFFFFFu), 0xFFFFFFFFu);
}

TEST_F(ControlFixture, EnabledRedrawsAndNotifiesOnEveryPut) {
  control.put_Enabled(VARIANT_TRUE);
  EXPECT_EQ(Take(), (Lines{"redraw", "notify Enabled"}));
  control.put_Enabled(VARIANT_FALSE);
  // The put must reach the host as well as show in the control's getter.
  EXPECT_FALSE(host.Enabled());
  EXPECT_EQ(control.get_Enabled(), VARIANT_FALSE);
}

TEST_F(ControlFixture, MousePointerComparesWithTheHostAndLeavesItAloneOnAnError) {
  // Sets the pointer on the host directly, without the setter. The next put of 3 can only be
  // recognised as no change by asking the host.
  host.SetMousePointer(3);
  control.put_MousePointer(3);
  EXPECT_EQ(Take(), Lines{});
  control.put_MousePointer(16);
  EXPECT_EQ(Take(), Lines{"msgbox " + RangeMessage("0", "15")});
  EXPECT_EQ(host.MousePointer(), 3);
  control.put_MousePointer(15);
  EXPECT_EQ(host.MousePointer(), 15);
  EXPECT_EQ(Take(), Lines{"notify MousePointer"});
}

TEST_F(ControlFixture, APickPictureWhileTheDefaultPickIsInUseOnlyNotifies) {
  PictureRef picture = host.LoadResPicture("IDB_LEFT");
  // Leaves the layout valid and the recorded lines empty, so what follows belongs to the put
  // alone.
  Settle();
  control.putref_PickPicture(picture);
  EXPECT_EQ(Take(), Lines{"notify PickPicture"});
  EXPECT_TRUE(control.State().m_bLayoutValid);
  EXPECT_EQ(control.get_PickPicture(), picture);

  // From here the picture is what is drawn, so the switch invalidates the layout, and removing the
  // picture afterwards redraws as well as notifies.
  control.put_PickMode(pmPicture);
  EXPECT_FALSE(control.State().m_bLayoutValid);
  Take();
  control.putref_PickPicture(nullptr);
  EXPECT_EQ(Take(), (Lines{"redraw", "notify PickPicture"}));
  EXPECT_EQ(control.get_PickPicture(), nullptr);
}

TEST_F(ControlFixture, PicturesAreStoredOnEveryPutEvenTheSameOne) {
  PictureRef picture = host.LoadResPicture("IDB_TOP");
  control.putref_BackgroundPicture(picture);
  // The same reference put twice gives both lines twice: pictures are not compared with the stored
  // one.
  control.putref_BackgroundPicture(picture);
  EXPECT_EQ(Take(), (Lines{"redraw", "notify BackgroundPicture", "redraw",
                           "notify BackgroundPicture"}));
  Settle();
  control.putref_CenterLinePicture(picture);
  EXPECT_TRUE(control.State().m_bLayoutValid);  // cpNone: the layout does not change
  control.put_CenterLinePictureStyle(cpReal);
  // The style change has invalidated the layout. Without settling again, the last check would pass
  // whatever the picture's setter did.
  Settle();
  control.putref_CenterLinePicture(picture);
  EXPECT_FALSE(control.State().m_bLayoutValid);
}

TEST_F(ControlFixture, WithAPicturePickTheStyleSettersLeaveTheBuiltInImageAlone) {
  Settle();  // the built-in image is loaded and recoloured once
  control.putref_PickPicture(host.LoadResPicture("IDB_LEFT"));
  control.put_PickMode(pmPicture);
  Settle();
  // These two checks are the test's starting point: the picture is in use and no reload is
  // pending, so a later m_bReloadPick comes from a setter below.
  ASSERT_TRUE(control.State().m_bPickPicture);
  ASSERT_FALSE(control.State().m_bReloadPick);
  control.put_PickDefaultStyle(pdRightBottom);
  EXPECT_EQ(Take(), Lines{"notify PickDefaultStyle"});
  // The tick style still affects the layout, but must not ask for the built-in image again.
  control.put_TickStyle(tsBoth);
  EXPECT_FALSE(control.State().m_bReloadPick);
  EXPECT_FALSE(control.State().m_bLayoutValid);
  const PictureRef before = control.State().m_picDefaultPick;
  control.put_Orientation(otVertical);
  // The same object must still be held. The new orientation only marks the image for reloading,
  // where a default pick would load it at once.
  EXPECT_EQ(control.State().m_picDefaultPick, before);
  EXPECT_TRUE(control.State().m_bReloadPick);
}

TEST_F(ControlFixture, OrientationLoadsTheImageOfTheNewOrientationAtOnce) {
  EXPECT_EQ(control.GetPictureSize(control.State().m_picDefaultPick).cx, 11);
  control.put_Orientation(otVertical);
  // No Settle comes between the put and this check, so the setter itself must have loaded the
  // image. Its width goes from 11 to 21.
  const SIZE size = control.GetPictureSize(control.State().m_picDefaultPick);
  EXPECT_EQ(size.cx, 21);
  EXPECT_EQ(size.cy, 11);
}

TEST_F(ControlFixture, ColourSettersMarkThePickForReloadingWhereTheTableSays) {
  Settle();
  ASSERT_FALSE(control.State().m_bReloadPick);
  control.put_ToolHintBackColor(RGB(1, 2, 3));
  control.put_ToolHintTextColor(RGB(1, 2, 3));
  EXPECT_EQ(Take(), (Lines{"notify ToolHintBackColor", "notify ToolHintTextColor"}));
  EXPECT_FALSE(control.State().m_bReloadPick);
  control.put_PickPictureMaskColor(RGB(1, 2, 3));
  EXPECT_TRUE(control.State().m_bReloadPick);
  // Clears the mark left by the mask colour, so the next check tests PickDefaultColor by itself.
  Settle();
  control.put_PickDefaultColor(RGB(1, 2, 3));
  EXPECT_TRUE(control.State().m_bReloadPick);
}

TEST(PropertyTableTest, HoldsTheFortyOnePropertiesWithIdentifiersCountingDown) {
  const auto& all = PropertyTable::All();
  ASSERT_EQ(all.size(), 41u);
  // Each row writes its own identifier; together they run from 0x68030028 down by one along
  // the interface, so none is missing, repeated or out of order.
  for (size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(all[i].name);
    // 0x28 is 40, so row 0 has 0x68030028, row 39 has 0x68030001 and row 40 ends at 0x68030000. A
    // property inserted in the middle shifts every row after it and fails here.
    EXPECT_EQ(all[i].dispid, static_cast<DISPID>(0x68030028 - static_cast<LONG>(i)));
    // Compares addresses: Find must return the table's own row, not an equal copy.
    EXPECT_EQ(PropertyTable::Find(all[i].name), &all[i]);
  }
  EXPECT_STREQ(all.front().name, "Value");
  EXPECT_EQ(all.front().dispid, 0x68030028);
  EXPECT_STREQ(all[39].name, "hWnd");
  EXPECT_EQ(all[39].dispid, 0x68030001);
  EXPECT_STREQ(all.back().name, "MousePointer");
  EXPECT_EQ(all.back().dispid, 0x68030000);
  EXPECT_EQ(PropertyTable::WriteOrder().size(), 40u);
}

TEST_F(ControlFixture, NotificationsCarryTheDispatchIdentifierAndMarkTheStateDirty) {
  EXPECT_FALSE(host.Dirty());
  control.put_TopMargin(3);
  ASSERT_EQ(host.Notifications().size(), 1u);
  // TopMargin is row 38 of the table: 0x68030028 - 38 = 0x68030002.
  EXPECT_EQ(host.Notifications()[0].dispid, 0x68030002);
  EXPECT_TRUE(host.Dirty());
}

// One put by name, with the code it must return and the number Value must hold afterwards.
struct AutomationCase {
  const char* name;
  const char* property;
  Variant value;
  HRESULT result;
  LONG stored;  // Value after the put
};

TEST_F(ControlFixture, AutomationConvertsPutsAsAutomationDoes) {
  // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. The string " -7 " converts
  // and returns S_OK, yet Value reads 0, so success does not mean the number was stored as given.
  // 3e9 is above the LONG maximum of 2147483647.
  const AutomationCase cases[] = {
      {"a numeric string rounds to even", "Value", Variant::Str("12.5"), S_OK, 12},
      {"a real rounds to even", "Value", Variant::R8(13.5), S_OK, 14},
      {"a string with spaces and a sign", "Value", Variant::Str(" -7 "), S_OK, 0},
      {"a non-numeric string fails", "Value", Variant::Str("abc"), DISP_E_TYPEMISMATCH, 0},
      {"an overflow fails", "Value", Variant::R8(3e9), DISP_E_OVERFLOW, 0},
      {"a picture is no number", "Value", Variant::Pic(nullptr), DISP_E_TYPEMISMATCH, 0},
      {"hWnd is read only", "hWnd", Variant::I4(1), DISP_E_MEMBERNOTFOUND, 0},
      {"names are exact", "value", Variant::I4(1), DISP_E_MEMBERNOTFOUND, 0},
  };
  for (const AutomationCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from 0, so a result left by the case before cannot pass for its own.
    control.put_Value(0);
    EXPECT_EQ(control.PutProperty(c.property, c.value), c.result);
    EXPECT_EQ(control.get_Value(), c.stored);
  }
  Variant hwnd;
  EXPECT_EQ(control.GetProperty("hWnd", hwnd), S_OK);
  EXPECT_EQ(hwnd.AsI4(), control.get_hWnd());
}

TEST_F(ControlFixture, TwoControlsKeepTheirOwnMembersAndShareTheRelay) {
  RecordingHost otherHost(100, 30);
  Tintrail other(otherHost);
  other.Initialize();
  other.InitProperties();
  other.put_BottomMargin(77);
  // The fixture's control still has its 10 after the other was given 77.
  EXPECT_EQ(control.get_BottomMargin(), 10);
  // One relay serves both windows, and each control acts only on events for its own.
  other.put_Value(50);
  control.put_Value(50);
  // A positive wheel step lowers the value by one, 50 to 49, and a negative one raises it, 50 to
  // 51. The window passed decides which control moves.
  mduAPI::SharedEvents()->ChangedMouseWheel(otherHost.Window(), 120, 0, 0);
  EXPECT_EQ(other.get_Value(), 49);
  EXPECT_EQ(control.get_Value(), 50);
  mduAPI::SharedEvents()->ChangedMouseWheel(host.Window(), -120, 0, 0);
  EXPECT_EQ(other.get_Value(), 49);
  EXPECT_EQ(control.get_Value(), 51);
  // This control is local to the test, so the test ends it itself, while its host still exists.
  other.Terminate();
}

}  // namespace
}  // namespace tintrail::test
