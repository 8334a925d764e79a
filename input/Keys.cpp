#include "input/Keys.h"

#include "platform/rounding.h"

namespace tintrail::input {

namespace {

constexpr LONG kWheelStep = 1;

}  // namespace

// The setters keep the steps and the value within +-100000, but a property bag can hold any
// Long, so the targets are summed in 64 bits.
std::optional<LONG> KeyTarget(int16_t keyCode, const KeySteps& s) {
  const auto step = [&s](int64_t delta) { return SaturateL(int64_t{s.value} + delta); };
  switch (keyCode) {
    case VK_HOME:
      return s.min;
    case VK_END:
      return s.max;
    case VK_NEXT:
      return step(s.page);
    case VK_PRIOR:
      return step(-int64_t{s.page});
    case VK_UP:
    case VK_LEFT:
      return step(-int64_t{s.arrow});
    case VK_DOWN:
    case VK_RIGHT:
      return step(s.arrow);
    default:
      return std::nullopt;
  }
}

LONG WheelTarget(LONG value, LONG delta) {
  return SaturateL(int64_t{value} + (delta < 0 ? kWheelStep : -kWheelStep));
}

}  // namespace tintrail::input
