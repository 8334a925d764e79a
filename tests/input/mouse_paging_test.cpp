// Presses, drags and the paging repeat paced by hover notifications on the virtual clock.
#include <gtest/gtest.h>

#include "hook/mduAPI.h"
#include "tests/input/InputFixture.h"

namespace tintrail {
namespace {

using testing_input::kMoved;
using testing_input::PlainSlider;

using PagingTest = PlainSlider;

// The press makes the first step itself and each rest makes another. A step is still taken from a
// value that has not yet passed the press, so from 0 by 30 toward 40 the values are 30, then 60.
// The last value appears twice because the final repeat only finds that paging is over. In the
// third row the press lies level with the pick's middle, so it makes no step and the first repeat
// does.
TEST_F(PagingTest, StepsTowardThePressAndStopsOneStepBeyondIt) {
  struct Case {
    const char* name;
    LONG changeMouse;
    LONG value;
    float x, y;
    int16_t mode;  // after the press
    std::vector<LONG> values;
  };
  const Case cases[] = {
      {"from 80 toward 30, stopping at 25", 5, 80, 62, 20, 2,
       {75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 25}},
      {"from 0 toward 40 by 30, stopping at 60", 30, 0, 81, 20, 3, {30, 60, 60}},
      {"one pixel above the pick's middle, stopping at 55", 5, 50, 100, 9, 3, {50, 55, 55}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.put_ChangeMouse(c.changeMouse);
    t.put_Value(c.value);
    host.ClearRecords();
    // This first press checks only the mode. It is released and its pending request left to run
    // out, so that the full run below starts from the same value with no older chain alive.
    Press(c.x, c.y);
    EXPECT_EQ(Mode(), c.mode);
    t.MouseUp(1, 0, c.x, c.y);
    Rest(300);  // the pending request finds mode 0 and ends the chain
    t.put_Value(c.value);
    EXPECT_EQ(RunPaging(c.x, c.y), c.values);
    EXPECT_EQ(Mode(), 0);
    host.ClearRecords();
    Rest(3000);
    EXPECT_EQ(t.get_Value(), c.values.back()) << "the chain has ended";
    EXPECT_TRUE(Lines().empty());
  }
}

// The press at 62 stands for about 30, so paging ends one step beyond it, at 25, as it does with a
// still pointer. The pointer meanwhile wanders on the far side, from 190 downward. The limit of
// 100 turns a chain that never ends into a failed check instead of a hang.
TEST_F(PagingTest, StopsWhereThePressWasWhereverThePointerGoes) {
  t.put_ChangeMouse(5);
  t.put_Value(80);
  Press(62, 20);
  for (int step = 0; step < 100 && Mode() != 0; ++step) {
    Drag(static_cast<float>(190 - step), 20);  // moving the pointer restarts the rest time
    Rest(300);
  }
  EXPECT_EQ(t.get_Value(), 25);
}

// At 50 the pick spans 95 to 106 and its right edge is part of it, so 106 holds the pick where a
// press further right would page.
TEST_F(PagingTest, StartsADragOnThePicksEdge) {
  Press(106, 20);
  EXPECT_EQ(Mode(), 1);
  EXPECT_EQ(PressPos(), 106);
  EXPECT_EQ(t.get_Value(), 50);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"hint show 92 -8 16 16 50"}));
  Rest(900);
  EXPECT_EQ(Mode(), 1) << "rest while the pick is held changes nothing";
  EXPECT_TRUE(Lines().empty());
}

// A step of zero never brings the value past the press, so the stop condition is never met: the
// mode stays 3 with the value at 50 until the button is released.
TEST_F(PagingTest, WithChangeMouseZeroRepeatsWithoutAnEventUntilTheRelease) {
  t.put_ChangeMouse(0);
  host.ClearRecords();
  Press(150, 20);
  Rest(3000);
  EXPECT_EQ(Mode(), 3);
  EXPECT_EQ(t.get_Value(), 50);
  EXPECT_TRUE(Lines().empty());
  t.MouseUp(1, 0, 150, 20);
  EXPECT_EQ(Mode(), 0);
  EXPECT_EQ(PressPos(), 0);
}

TEST_F(PagingTest, IgnoresAPressOutsideTheActiveArea) {
  Press(77, 20);  // paging toward Min
  ASSERT_EQ(Mode(), 2);
  ASSERT_EQ(t.get_Value(), 45);
  host.ClearRecords();
  // The first four points lie one pixel outside the active area, which runs from 0 to 200 across
  // and 9 to 32 down. A rejected press must also leave the paging already under way as it was,
  // with its mode and its press position of 77.
  for (auto [x, y] : {std::pair{100.f, 8.f}, std::pair{100.f, 33.f}, std::pair{-1.f, 20.f},
                      std::pair{201.f, 20.f}, std::pair{-1e9f, 1e9f}}) {
    t.MouseDown(1, 0, x, y);
    EXPECT_EQ(Mode(), 2);
    EXPECT_EQ(PressPos(), 77);
  }
  t.MouseUp(1, 0, 77, 20);
  Rest(3000);
  EXPECT_EQ(t.get_Value(), 45);
  EXPECT_TRUE(Lines().empty()) << "no hover was requested";
}

TEST_F(PagingTest, IgnoresAPressBeforeTheFirstLayout) {
  RecordingHost freshHost{200, 40};
  Tintrail fresh{freshHost};
  fresh.Initialize();
  fresh.InitProperties();
  freshHost.ClearRecords();
  // Without a Paint there is no layout yet. The corner is tried as well because a rectangle of
  // zeros whose edges count as inside would still contain (0, 0).
  fresh.MouseDown(1, 0, 0, 0);
  fresh.MouseDown(1, 0, 100, 20);
  EXPECT_EQ(fresh.State().m_nMouseMode, input::MouseMode::Idle);
  EXPECT_TRUE(freshHost.Lines().empty());
  fresh.Terminate();
}

// Both controls are paging at once, so a hover passed to every control instead of the one owning
// the window would move other from 55 to 60.
TEST_F(PagingTest, StepsOnlyTheControlWhoseWindowGotTheHover) {
  RecordingHost otherHost{200, 40};
  Tintrail other{otherHost};
  testing_input::SetUpPlainSlider(other);
  // The other control pages toward Max, its window away from the pointer.
  otherHost.SetWindowScreenPos(500, 500);
  other.MouseDown(1, 0, 194, 20);
  ASSERT_EQ(other.State().m_nMouseMode, input::MouseMode::PagingUp);
  ASSERT_EQ(other.get_Value(), 55);
  t.put_ChangeMouse(5);
  Press(150, 20);
  EXPECT_EQ(t.get_Value(), 55);
  Rest(300);
  EXPECT_EQ(t.get_Value(), 60);
  EXPECT_EQ(other.get_Value(), 55);
  // A hover for a window that belongs to no control steps nothing.
  SendMessageA(reinterpret_cast<HWND>(0x7654320), WM_MOUSEHOVER, 0, 0);
  mduAPI::SharedEvents()->ChangedMouseHover(reinterpret_cast<HWND>(0x7654320));
  EXPECT_EQ(t.get_Value(), 60);
  EXPECT_EQ(other.get_Value(), 55);
  other.Terminate();
}

using DragTest = PlainSlider;

TEST_F(DragTest, FollowsThePointerWithTheLeftButtonAndShowsTheValue) {
  Press(100, 20);
  Drag(156, 25);
  EXPECT_EQ(t.get_Value(), 80);
  Drag(500, 25);
  EXPECT_EQ(t.get_Value(), 100) << "beyond the end clamps";
  Drag(-30000, 25);
  EXPECT_EQ(t.get_Value(), 0);
  t.MouseUp(1, 0, 0, 25);
  // Each move redraws, raises Change and notifies before the hint is placed again, so the hint
  // already shows the new value. The hint is centred on the pick: 92 + 16/2 is 100 at value 50,
  // 183 + 22/2 is 194 at 100 and 1 + 10/2 is 6 at 0. Its width grows with the number of digits.
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "hint show 92 -8 16 16 50", "redraw", "Change", "notify Value",
                         "hint show 148 -8 16 16 80", "redraw", "Change", "notify Value",
                         "hint show 183 -8 22 16 100", "redraw", "Change", "notify Value",
                         "hint show 1 -8 10 16 0", "hint hide"}));
  Drag(150, 25);
  EXPECT_EQ(t.get_Value(), 0) << "after the release the pointer moves nothing";
}

// Any button may take hold of the pick and bring up the hint, but a move with button 2 leaves the
// value alone, so only the hint is recorded.
TEST_F(DragTest, DoesNotFollowAPickPressedWithTheRightButton) {
  Press(100, 20, 2);
  EXPECT_EQ(Mode(), 1);
  Drag(150, 20, 2);
  EXPECT_EQ(t.get_Value(), 50);
  t.MouseUp(2, 0, 150, 20);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"hint show 92 -8 16 16 50", "hint hide"}));
}

TEST_F(DragTest, DoesNotMoveWhilePaging) {
  t.put_ChangeMouse(5);
  Press(150, 20);
  // Read after the press, which has already made one step; the move to the other side must not add
  // to it.
  const LONG after = t.get_Value();
  Drag(20, 20);
  EXPECT_EQ(t.get_Value(), after);
}

TEST_F(DragTest, SurvivesTerminateWhileThePickIsHeld) {
  Press(100, 20);
  t.Terminate();
  Rest(1000);
  SendMessageA(host.Window(), WM_MOUSEWHEEL, 0xFF880000, 0);
  EXPECT_EQ(t.get_Value(), 50) << "a terminated control hears nothing from its window";
  t.Initialize();  // for TearDown's Terminate
}

}  // namespace
}  // namespace tintrail
