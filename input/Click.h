// The mouse buttons as the control's mouse procedures number them, and the press and release
// that make a click. Every host turns its own pointer events into these, so the Qt widget and
// the Windows library raise Click alike.
#pragma once

#include <cstdint>

namespace tintrail::input {

inline constexpr int16_t kLeftButton = 1;  // the primary button
inline constexpr int16_t kRightButton = 2;
inline constexpr int16_t kMiddleButton = 4;

// A click is a press of the primary button on the control and its release over the control; a
// press of any other button forgets a primary press before it, as the window's capture does.
class ClickTracker {
 public:
  void Press(int16_t button) { m_primaryHeld = button == kLeftButton; }
  // Whether this release is a click. A release of the primary button ends its press.
  bool Release(int16_t button, bool overControl) {
    if (button != kLeftButton) return false;
    const bool click = m_primaryHeld && overControl;
    m_primaryHeld = false;
    return click;
  }

 private:
  bool m_primaryHeld = false;
};

}  // namespace tintrail::input
