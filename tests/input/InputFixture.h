// The plain slider: a horizontal control of 200 x 40 pixels without frame or
// margins, a center line 4 pixels wide, no ticks, Min 0, Max 100. Its layout gives the axis
// positions 6 to 194, an 11 x 21 pick and the active area (0, 9, 200, 32); at Value 50 the pick
// is (95, 10, 106, 31) with its middle at x = 100.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/Tintrail.h"
#include "host/RecordingHost.h"
#include "platform/window/window_host.h"

namespace tintrail::testing_input {

inline void SetUpPlainSlider(Tintrail& t) {
  t.Initialize();
  t.InitProperties();
  t.put_FrameStyle(esNone);
  t.put_LeftMargin(0);
  t.put_RightMargin(0);
  t.put_TopMargin(0);
  t.put_BottomMargin(0);
  t.put_CenterLineWidth(4);
  t.put_TickStyle(tsNone);
  t.put_Alignment(amCenter);
  t.put_Min(0);
  t.put_Max(100);
  t.put_Value(50);
  t.Paint();
}

class PlainSlider : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpPlainSlider(t);
    win::SetPointerPos(1, 1);
    host.ClearRecords();
  }
  void TearDown() override { t.Terminate(); }

  // The pointer goes where the press is, as a user's does; the window is at screen (0, 0).
  void Press(float x, float y, int16_t button = 1) {
    win::SetPointerPos(static_cast<LONG>(x), static_cast<LONG>(y));
    t.MouseDown(button, 0, x, y);
  }
  void Drag(float x, float y, int16_t button = 1) {
    win::SetPointerPos(static_cast<LONG>(x), static_cast<LONG>(y));
    t.MouseMove(button, 0, x, y);
  }
  void Rest(uint32_t ms) { win::AdvanceClock(ms); }
  // The value after a press, then after each 300 ms of rest, until the mode returns to 0.
  std::vector<LONG> RunPaging(float x, float y) {
    std::vector<LONG> values;
    Press(x, y);
    values.push_back(t.get_Value());
    for (int step = 0; step < 100 && Mode() != 0; ++step) {
      Rest(300);
      values.push_back(t.get_Value());
    }
    return values;
  }
  std::vector<std::string> Lines() { return host.TakeLines(); }
  int16_t Mode() { return static_cast<int16_t>(t.State().m_nMouseMode); }
  int16_t PressPos() { return t.State().m_nPressPos; }

  RecordingHost host{200, 40};
  Tintrail t{host};
};

// What a put that moves the pick writes.
inline const std::vector<std::string> kMoved = {"redraw", "Change", "notify Value"};

}  // namespace tintrail::testing_input
