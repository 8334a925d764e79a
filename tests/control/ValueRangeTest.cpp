// Value, Min and Max: clamping, the cross checks, and the order in which a user of the control
// sees the redraw, Change and the notifications.
#include "ControlFixture.h"

namespace tintrail::test {
namespace {

// A control that has been painted once, so that the pick moves when the value does.
class LaidOutControl : public ControlFixture {
 protected:
  // The first paint leaves lines of its own, which are dropped here so that each test starts with
  // an empty record.
  LaidOutControl() {
    control.Paint();
    host.ClearRecords();
  }
};

// Shown when Max is put at or below Min; the next one when Min is put at or above Max. Equality is
// refused in both directions.
const std::string kAboveMin = "msgbox Minプロパティよりも大きい数値を設定してください";
const std::string kBelowMax = "msgbox Maxプロパティよりも小さい数値を設定してください";
const std::string kRange = "msgbox " + RangeMessage("-100000", "100000");

// Shares its name with a struct in another test file; the unnamed namespace keeps the two apart at
// link time.
struct RangeCase {
  const char* name;
  LONG value;  // set first, without recording
  const char* property;
  LONG put;
  Lines lines;
  LONG min, max, after;  // the three afterwards
};

TEST_F(LaidOutControl, PutsOfValueMinAndMaxSayWhatTheyDoInOrder) {
  // With Value 80, a put of 50 to Max first moves Value to 50 with its own redraw, Change and
  // notification, and only then come the lines of Max. A Max of -100001 breaks two rules at once,
  // and only the message of the cross check appears.
  const RangeCase cases[] = {
      {"a value above Max is clamped", 0, "Value", 150,
       {"redraw", "Change", "notify Value"}, 0, 100, 100},
      {"a value below Min is clamped", 50, "Value", -5,
       {"redraw", "Change", "notify Value"}, 0, 100, 0},
      {"the stored value does nothing", 40, "Value", 40, {}, 0, 100, 40},
      {"a clamp onto the stored value does nothing", 100, "Value", 150, {}, 0, 100, 100},
      {"Max below Value drags it along first", 80, "Max", 50,
       {"redraw", "Change", "notify Value", "redraw", "notify Max"}, 0, 50, 50},
      {"Max above Value leaves it", 80, "Max", 200, {"redraw", "notify Max"}, 0, 200, 80},
      {"Min above Value drags it along first", 10, "Min", 20,
       {"redraw", "Change", "notify Value", "redraw", "notify Min"}, 20, 100, 20},
      {"Max equal to Min is refused", 0, "Max", 0, {kAboveMin}, 0, 100, 0},
      {"Max beyond the range", 0, "Max", 100001, {kRange}, 0, 100, 0},
      {"the cross check comes before the range", 0, "Max", -100001, {kAboveMin}, 0, 100, 0},
      {"Min equal to Max is refused", 0, "Min", 100, {kBelowMax}, 0, 100, 0},
      {"Min below the range", 0, "Min", -100001, {kRange}, 0, 100, 0},
      {"the stored Max does nothing", 0, "Max", 100, {}, 0, 100, 0},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters: Min and Max must be back at 0 and 100 before Value is put. After the row
    // that leaves Max at 50, a Value of 80 would otherwise be clamped to 50.
    control.put_Min(0);
    control.put_Max(100);
    control.put_Value(c.value);
    host.ClearRecords();
    ASSERT_EQ(control.PutProperty(c.property, Variant::I4(c.put)), S_OK);
    EXPECT_EQ(Take(), c.lines);
    EXPECT_EQ(control.get_Min(), c.min);
    EXPECT_EQ(control.get_Max(), c.max);
    EXPECT_EQ(control.get_Value(), c.after);
  }
}

TEST_F(LaidOutControl, MinCanRiseToOneBelowTheLargestMax) {
  // Max has to go up first, because a Min of 99999 is refused while Max is still 100.
  control.put_Max(100000);
  control.put_Min(99999);
  EXPECT_EQ(control.get_Min(), 99999);
}

TEST_F(LaidOutControl, AChangeHandlerThatPutsValueFinishesBeforeTheOuterNotification) {
  host.SetLineSink([this](const std::string& line) {
    // The condition ends the recursion: 150 is clamped to 100, the handler puts 50, and the Change
    // of that inner put finds 50 and does nothing more.
    if (line == "Change" && control.get_Value() == 100) control.put_Value(50);
  });
  control.put_Value(150);
  EXPECT_EQ(Take(), (Lines{"redraw", "Change", "redraw", "Change", "notify Value",
                           "notify Value"}));
  EXPECT_EQ(control.get_Value(), 50);
}

TEST_F(LaidOutControl, WhileChangeRunsMaxAlreadyHoldsItsNewValue) {
  LONG seen = 0;
  host.SetLineSink([&](const std::string& line) {
    if (line == "Change") seen = control.get_Max();
  });
  control.put_Value(80);
  // Value falls from 80 to 60 and raises Change before Max is notified. A handler that reads Max
  // at that point must already get 60.
  control.put_Max(60);
  EXPECT_EQ(seen, 60);
}

TEST_F(ControlFixture, ClickRaisesClickAndADoubleClickNothing) {
  control.Click();
  control.DblClick();
  EXPECT_EQ(Take(), Lines{"Click"});
  EXPECT_EQ(control.get_Value(), 0);
}

TEST_F(ControlFixture, ARangeFromABagBeyondTheLimitsRefusesTheClampedValueWithTheMessage) {
  PropertyBag bag;
  bag.Set("Min", Variant::I4(-200000));
  ASSERT_EQ(control.ReadProperties(bag), S_OK);
  host.ClearRecords();
  // The bag stores a Min of -200000 unchecked, so clamping leaves -150000 as it is. The fixed
  // limit of -100000 then refuses it, and Value stays 0.
  control.put_Value(-150000);
  EXPECT_EQ(Take(), Lines{kRange});
  EXPECT_EQ(control.get_Value(), 0);
}

TEST_F(ControlFixture, WithMinAboveMaxFromABagAValuePutGivesMax) {
  PropertyBag bag;
  bag.Set("Min", Variant::I4(50));
  bag.Set("Max", Variant::I4(20));
  ASSERT_EQ(control.ReadProperties(bag), S_OK);
  // Max has the last word when the bounds are crossed: 30 is raised to 50 by Min and then cut to
  // 20 by Max. Clamping in the other order would give 50.
  control.put_Value(30);
  EXPECT_EQ(control.get_Value(), 20);
}

}  // namespace
}  // namespace tintrail::test
