// The targets the input layer computes from plain values: keys, wheel, the press, the pick's
// move and each step of paging, at the ends of the 32-bit range too.
#include <gtest/gtest.h>

#include <climits>

#include "input/Keys.h"
#include "input/Pointer.h"

namespace tintrail::input {
namespace {

// The steps are given as value, Min, Max, arrow step and page step. The target is kept within 32
// bits but not within Min and Max: INT_MAX stays INT_MAX although Max is 100. Clamping to the
// range is left to the Value put that receives the target.
TEST(KeyTarget, EachKeyAsksForItsValueSaturatedAt32Bits) {
  struct Case {
    const char* name;
    int16_t key;
    KeySteps steps;
    std::optional<LONG> target;
  };
  const Case cases[] = {
      {"Home goes to Min", VK_HOME, {50, -7, 90, 5, 20}, -7},
      {"End goes to Max", VK_END, {50, -7, 90, 5, 20}, 90},
      {"Page Down adds the page step", VK_NEXT, {50, 0, 100, 5, 20}, 70},
      {"Page Up takes it away", VK_PRIOR, {50, 0, 100, 5, 20}, 30},
      {"Up and Left go toward Min", VK_UP, {50, 0, 100, 5, 20}, 45},
      {"Right goes toward Max", VK_RIGHT, {50, 0, 100, 5, 20}, 55},
      {"a sum past the top saturates", VK_DOWN, {INT_MAX, 0, 100, INT_MAX, 0}, INT_MAX},
      {"a difference past the bottom saturates", VK_PRIOR, {INT_MIN, 0, 100, 0, INT_MAX},
       INT_MIN},
      {"other keys ask for nothing", int16_t{0x20}, {50, 0, 100, 5, 20}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KeyTarget(c.key, c.steps), c.target);
  }
  // Only the sign of the delta matters, so -1 moves as far as -120 does. At INT_MAX the added unit
  // must saturate, as overflowing a signed integer is undefined.
  EXPECT_EQ(WheelTarget(50, 120), 49);
  EXPECT_EQ(WheelTarget(50, -1), 51);
  EXPECT_EQ(WheelTarget(INT_MAX, -120), INT_MAX);
}

TEST(PressAt, HoldsThePickOrPagesTowardThePressInsideTheActiveAreaOnly) {
  constexpr RECT kActive{0, 9, 200, 32};
  constexpr RECT kPick{95, 10, 106, 31};
  struct Case {
    const char* name;
    geometry::Axis axis;
    LONG x, y;
    std::optional<MouseMode> mode;
  };
  // The edges of both rectangles count as inside, so 106 still holds the pick. In the vertical row
  // x is 150, off the pick, while y is 20, below its top of 10; that makes it PagingUp, and the
  // recorded press position is 20, not 150.
  const Case cases[] = {
      {"on the pick's edge", geometry::Axis::X, 106, 20, MouseMode::Dragging},
      {"left of the pick", geometry::Axis::X, 20, 20, MouseMode::PagingDown},
      {"right of the pick", geometry::Axis::X, 150, 20, MouseMode::PagingUp},
      {"above the active area", geometry::Axis::X, 100, 8, std::nullopt},
      {"vertical: the side comes from the pick's top", geometry::Axis::Y, 150, 20,
       MouseMode::PagingUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Press> press = PressAt(kActive, kPick, c.axis, c.x, c.y);
    // This has to be an ASSERT: with a press but no expected mode, going on would dereference the
    // empty optional below.
    ASSERT_EQ(press.has_value(), c.mode.has_value());
    if (!press) continue;
    EXPECT_EQ(press->mode, *c.mode);
    EXPECT_EQ(press->pressPos, c.axis == geometry::Axis::X ? c.x : c.y);
  }
}

// A Step takes its direction from comparing the point with the pick's current middle and ignores
// valueAtPoint; Absolute takes valueAtPoint and ignores the step. Both end within Min and Max: 90
// + 30 gives 100, and -269 gives 0. The last row would overflow if the sum were formed in 32 bits
// before clamping.
TEST(PickMoveTarget, StepsTowardThePointOrTakesItsValueWithinTheRange) {
  struct Case {
    const char* name;
    PickMove kind;
    PickMoveInput in;  // value, min, max, changeMouse, current, point, valueAtPoint
    LONG target;
  };
  const Case cases[] = {
      {"a step toward a higher point", PickMove::Step, {50, 0, 100, 5, 100, 150, 0}, 55},
      {"a step toward a lower point", PickMove::Step, {50, 0, 100, 5, 100, 20, 0}, 45},
      {"no step at the pick's middle", PickMove::Step, {50, 0, 100, 5, 100, 100, 0}, 50},
      {"a step clamped at Max", PickMove::Step, {90, 0, 100, 30, 175, 190, 0}, 100},
      {"the value at the point", PickMove::Absolute, {50, 0, 100, 5, 100, 20, 7}, 7},
      {"the point's value clamped at Min", PickMove::Absolute, {50, 0, 100, 5, 100, -500, -269},
       0},
      {"a 32-bit step stays in range", PickMove::Step, {INT_MAX, 0, INT_MAX, INT_MAX, 0, 5, 0},
       INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PickMoveTarget(c.kind, c.in), c.target);
  }
}

// A step may overshoot the press by up to its own size. Paging down by 5 toward 20, the value 20
// still goes to 15, but 14 is already past it and stops. Paging up mirrors this, with 86 past 80.
TEST(NextPagingStep, StepsUntilAStepWouldPassThePressPointByMoreThanAStep) {
  struct Case {
    const char* name;
    MouseMode mode;
    LONG value, changeMouse, pressValue;
    PagingStep step;
  };
  const Case cases[] = {
      {"down, far from the press", MouseMode::PagingDown, 50, 5, 20, {false, 45}},
      {"down, one step past it still goes", MouseMode::PagingDown, 20, 5, 20, {false, 15}},
      {"down, beyond that it stops", MouseMode::PagingDown, 14, 5, 20, {true, 14}},
      {"up, far from the press", MouseMode::PagingUp, 50, 5, 80, {false, 55}},
      {"up, beyond it stops", MouseMode::PagingUp, 86, 5, 80, {true, 86}},
      {"up at the 32-bit top saturates", MouseMode::PagingUp, INT_MAX - 1, INT_MAX, INT_MAX,
       {false, INT_MAX}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PagingStep step = NextPagingStep(c.mode, c.value, c.changeMouse, c.pressValue);
    EXPECT_EQ(step.stop, c.step.stop);
    // A stopping step moves nothing, so its value is not compared; the 14 and 86 in the table
    // merely repeat the starting value.
    if (!step.stop) {
      EXPECT_EQ(step.value, c.step.value);
    }
  }
}

}  // namespace
}  // namespace tintrail::input
