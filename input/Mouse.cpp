// The press, the drag and the release. A press in the active area either takes hold of the
// pick or starts paging toward the press point; the repeat of paging is in Paging.cpp.
#include "control/Tintrail.h"
#include "geometry/mduComRect.h"
#include "platform/rounding.h"

namespace tintrail {
namespace {

constexpr int16_t kLeftButton = 1;

}  // namespace

void Tintrail::MouseDown(int16_t /*button*/, int16_t /*shift*/, float x, float y) {
  StartMouseAction(RoundL(x), RoundL(y));
}

void Tintrail::StartMouseAction(LONG x, LONG y) {
  if (!mduComRect::RectContains(m_rcActive, x, y)) return;
  const bool horizontal = Orientation == otHorizontal;
  m_nPressPos = Narrow16(horizontal ? x : y);
  if (mduComRect::RectContains(m_rcPick, x, y)) {
    m_nMouseMode = 1;
    ShowToolHint();
  } else {
    // The side comes from the pick's left or top edge; the first step's direction comes from
    // the pick's middle, inside MovePick.
    const bool beyond = horizontal ? m_rcPick.left < x : m_rcPick.top < y;
    m_nMouseMode = beyond ? 3 : 2;
    MovePick(POINT{x, y}, false);
  }
  TrackHover();
}

void Tintrail::MouseMove(int16_t button, int16_t /*shift*/, float x, float y) {
  const LONG px = RoundL(x);
  const LONG py = RoundL(y);
  if (m_nMouseMode == 1 && (button & kLeftButton) != 0) {
    MovePick(POINT{px, py}, true);
    ShowToolHint();
  }
}

void Tintrail::MouseUp(int16_t /*button*/, int16_t /*shift*/, float /*x*/, float /*y*/) {
  m_nMouseMode = 0;
  m_nPressPos = 0;
  HideToolHint();
}

}  // namespace tintrail
