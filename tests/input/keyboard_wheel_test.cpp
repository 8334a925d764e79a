// Keys and the wheel pick a target value and hand it to the Value put.
#include <gtest/gtest.h>

#include "hook/mduAPI.h"
#include "tests/input/InputFixture.h"

namespace tintrail {
namespace {

using testing_input::kMoved;
using testing_input::PlainSlider;

using KeyTest = PlainSlider;

// Each row is independent: the value goes back to 50 and the records are cleared before the key is
// sent, so neither the previous row nor the put itself shows up in Lines(). The two step sizes
// differ, so an arrow key that used the page step would give 60 or 40 instead of 55 or 45.
TEST_F(KeyTest, MovesTheValueByTheKeyTableAtFifty) {
  struct Case {
    const char* name;
    int16_t key;
    int16_t shift;
    LONG expected;
  };
  const Case cases[] = {
      {"Right", VK_RIGHT, 0, 55},   {"Left", VK_LEFT, 0, 45},
      {"Up", VK_UP, 0, 45},         {"Down", VK_DOWN, 0, 55},
      {"Page Down", VK_NEXT, 0, 60}, {"Page Up", VK_PRIOR, 0, 40},
      {"Home", VK_HOME, 0, 0},      {"End", VK_END, 0, 100},
      {"shift plays no part", VK_RIGHT, 1, 55},
  };
  t.put_ChangeArrowKey(5);
  t.put_ChangePageKey(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.put_Value(50);
    host.ClearRecords();
    t.KeyDown(c.key, c.shift);
    EXPECT_EQ(t.get_Value(), c.expected);
    EXPECT_EQ(Lines(), kMoved);
  }
}

TEST_F(KeyTest, IgnoresOtherKeysAndKeepsDirectionsWhenVertical) {
  t.put_Orientation(otVertical);
  t.Paint();
  host.ClearRecords();
  // 0x20 and 0x29 sit directly on either side of the handled run of key codes, VK_PRIOR (0x21) to
  // VK_DOWN (0x28), so a range check that is off by one shows here.
  for (int16_t key : {int16_t{0}, int16_t{13}, int16_t{0x20}, int16_t{0x29}, int16_t{-1}})
    t.KeyDown(key, 0);
  EXPECT_EQ(t.get_Value(), 50);
  EXPECT_TRUE(Lines().empty());
  t.KeyDown(VK_UP, 0);
  EXPECT_EQ(t.get_Value(), 45) << "Up lowers the value, moving a vertical pick up";
}

// 98 + 5 is 103, which the put clamps to 100: still a real move with its usual records. The second
// press starts at 100 and must record nothing. There is no ClearRecords between them, so the last
// check relies on Lines() having taken the first press's records.
TEST_F(KeyTest, StopsAtTheEndWithoutAChange) {
  t.put_ChangePageKey(5);
  t.put_Value(98);
  host.ClearRecords();
  t.KeyDown(VK_NEXT, 0);
  EXPECT_EQ(t.get_Value(), 100);
  EXPECT_EQ(Lines(), kMoved);
  t.KeyDown(VK_NEXT, 0);
  EXPECT_EQ(t.get_Value(), 100);
  EXPECT_TRUE(Lines().empty()) << "no Change, no redraw";
}

using WheelTest = PlainSlider;

// The wheel arrives as a window message through the hooked procedure, as it does for real.
TEST_F(WheelTest, StepsOneUnitAgainstTheSignOfTheDelta) {
  struct Case {
    const char* name;
    WPARAM wParam;
    LONG start;
    LONG expected;
    bool changed;
  };
  // The delta is the signed high word of wParam: 0xFF88 is -120, 0x0078 is 120 and 0xFE98 is -360.
  // Only its sign counts, so three notches in one message still move one unit.
  const Case cases[] = {
      {"-120 raises by one", 0xFF880000, 50, 51, true},
      {"120 lowers by one", 0x00780000, 50, 49, true},
      {"-360 raises by one", 0xFE980000, 50, 51, true},
      {"key bits in the low word play no part", 0xFF88000C, 50, 51, true},
      {"zero counts as away from the user", 0x00000000, 50, 49, true},
      {"away from the user at Min", 0x00780000, 0, 0, false},
      {"toward the user at Max", 0xFF880000, 100, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.put_Value(c.start);
    host.ClearRecords();
    SendMessageA(host.Window(), WM_MOUSEWHEEL, c.wParam, static_cast<LPARAM>(0xFFF6FFFB));
    EXPECT_EQ(t.get_Value(), c.expected);
    EXPECT_EQ(Lines(), c.changed ? kMoved : std::vector<std::string>{});
  }
}

TEST_F(WheelTest, MovesOnlyTheControlWhoseWindowReceivedIt) {
  RecordingHost otherHost{200, 40};
  Tintrail other{otherHost};
  testing_input::SetUpPlainSlider(other);
  SendMessageA(host.Window(), WM_MOUSEWHEEL, 0xFF880000, 0);
  EXPECT_EQ(t.get_Value(), 51);
  EXPECT_EQ(other.get_Value(), 50);
  SendMessageA(otherHost.Window(), WM_MOUSEWHEEL, 0x00780000, 0);
  EXPECT_EQ(t.get_Value(), 51);
  EXPECT_EQ(other.get_Value(), 49);
  // A wheel event for a window that belongs to no control moves nothing.
  mduAPI::SharedEvents()->ChangedMouseWheel(reinterpret_cast<HWND>(0x7654320), -120, 0, 0);
  EXPECT_EQ(t.get_Value(), 51);
  // The fixture's TearDown ends only t, so a second control has to be terminated here, while its
  // host still exists.
  other.Terminate();
}

}  // namespace
}  // namespace tintrail
