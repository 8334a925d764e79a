// The keys only pick a target value; the Value put clamps it, stores it and raises Change.
#include "control/Tintrail.h"

namespace tintrail {

// The steps and the value stay within +-100000, so the sums below fit a Long.
void Tintrail::KeyDown(int16_t keyCode, int16_t /*shift*/) {
  switch (keyCode) {
    case VK_HOME:
      put_Value(Min);
      break;
    case VK_END:
      put_Value(Max);
      break;
    case VK_NEXT:
      put_Value(Value + ChangePageKey);
      break;
    case VK_PRIOR:
      put_Value(Value - ChangePageKey);
      break;
    case VK_UP:
    case VK_LEFT:
      put_Value(Value - ChangeArrowKey);
      break;
    case VK_DOWN:
    case VK_RIGHT:
      put_Value(Value + ChangeArrowKey);
      break;
    default:
      break;
  }
}

}  // namespace tintrail
