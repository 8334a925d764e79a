// The keys only pick a target value; the Value put clamps it, stores it and raises Change.
#include "control/Tintrail.h"
#include "platform/rounding.h"

namespace tintrail {

// The setters keep the steps and the value within +-100000, but a property bag can hold any
// Long, so the targets are summed in 64 bits.
void Tintrail::KeyDown(int16_t keyCode, int16_t /*shift*/) {
  const auto step = [this](int64_t delta) { put_Value(SaturateL(int64_t{Value} + delta)); };
  switch (keyCode) {
    case VK_HOME:
      put_Value(Min);
      break;
    case VK_END:
      put_Value(Max);
      break;
    case VK_NEXT:
      step(ChangePageKey);
      break;
    case VK_PRIOR:
      step(-int64_t{ChangePageKey});
      break;
    case VK_UP:
    case VK_LEFT:
      step(-int64_t{ChangeArrowKey});
      break;
    case VK_DOWN:
    case VK_RIGHT:
      step(ChangeArrowKey);
      break;
    default:
      break;
  }
}

}  // namespace tintrail
