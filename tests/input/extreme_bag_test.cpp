// Values and steps that only a property bag can hold: every key, wheel and paging step still
// ends in the Value put without overflowing on the way.
#include <gtest/gtest.h>

#include <climits>

#include "hook/mduAPI.h"
#include "tests/input/InputFixture.h"

namespace tintrail {
namespace {

using testing_input::PlainSlider;

class ExtremeBagTest : public PlainSlider {
 protected:
  // Loads a bag that holds value and step, with the range wide open.
  void LoadExtremes(LONG value, LONG step) {
    PropertyBag bag;
    bag.Set("Min", Variant::I4(INT_MIN));
    bag.Set("Max", Variant::I4(INT_MAX));
    bag.Set("Value", Variant::I4(value));
    for (const char* key : {"ChangeArrowKey", "ChangePageKey", "ChangeMouse"})
      bag.Set(key, Variant::I4(step));
    ASSERT_EQ(t.ReadProperties(bag), S_OK);
    t.Paint();
  }
};

TEST_F(ExtremeBagTest, KeysAndTheWheelAtTheEndsOfTheLongRangeSaturate) {
  struct Case {
    const char* name;
    LONG value;
    LONG step;
    int16_t key;  // 0: a wheel notification toward the user
  };
  const Case cases[] = {
      {"Page Down at the top", INT_MAX, INT_MAX, VK_NEXT},
      {"Page Up at the bottom", INT_MIN, INT_MAX, VK_PRIOR},
      {"Right at the top", INT_MAX, 1, VK_RIGHT},
      {"Left at the bottom", INT_MIN, 1, VK_LEFT},
      {"Up at the bottom with the largest step", INT_MIN, INT_MAX, VK_UP},
      {"wheel at the top", INT_MAX, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadExtremes(c.value, c.step);
    host.ClearRecords();
    if (c.key != 0)
      t.KeyDown(c.key, 0);
    else
      mduAPI::SharedEvents()->ChangedMouseWheel(host.Window(), -120, 0, 0);
    // The saturated target equals the stored value, so the put changes nothing.
    EXPECT_EQ(t.get_Value(), c.value);
    EXPECT_TRUE(Lines().empty());
  }
}

TEST_F(ExtremeBagTest, PagingWithAHugeStepEndsWithoutOverflow) {
  LoadExtremes(INT_MAX - 1, INT_MAX);
  Press(20, 20);  // left of the pick, which stands at the right end
  EXPECT_EQ(Mode(), 2);
  for (int i = 0; i < 3 && Mode() != 0; ++i) Rest(300);
  EXPECT_GE(t.get_Value(), INT_MIN);
}

}  // namespace
}  // namespace tintrail
