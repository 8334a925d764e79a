#include "geometry/AxisMap.h"

#include <algorithm>
#include <cmath>

#include "geometry/LineLayout.h"
#include "geometry/mduComRect.h"
#include "platform/rounding.h"

namespace tintrail::geometry {

namespace {

// The differences are taken in 64 bits: a range read from a property bag may span more than
// 32 bits can hold, and the mappings then stay linear instead of wrapping.
int64_t ValueSpan(ValueRange r) { return int64_t{r.max} - r.min; }
LONG PosSpan(AxisRange a) { return LONG{a.posMax} - a.posMin; }

// A picture length times the zoom. Only a property bag can hold a zoom outside 0.1..5; the
// result is kept within the sizes the 16-bit layout can place.
LONG ZoomedLength(LONG length, double zoom) {
  return std::clamp<LONG>(RoundL(length * zoom), 0, kMaxClientPixels);
}

// The values of the tick loop, indexed by step: Min + j * f below Max, then Max itself at the
// last index. With Min >= Max the loop stops after Min, so there is one index only.
class TickSteps {
 public:
  TickSteps(AxisRange axis, ValueRange range, LONG frequency)
      : m_axis(axis), m_range(range), m_step(std::max<LONG>(frequency, 1)) {
    const int64_t span = ValueSpan(range);
    m_last = span <= 0 ? 0 : (span + m_step - 1) / m_step;
  }

  int64_t Last() const { return m_last; }

  LONG PosAt(int64_t j) const {
    const bool atMax = j == m_last && ValueSpan(m_range) > 0;
    const LONG v = atMax ? m_range.max : static_cast<LONG>(m_range.min + j * m_step);
    return ValueToPos(m_axis, m_range, v);
  }

  // The first index after j whose position differs from PosAt(j), or Last() + 1. The positions
  // are monotonic in j (one factor times an increasing integer, then a monotonic rounding), so
  // equal positions are contiguous: a guess from the inverse mapping, widened by doubling
  // until it brackets the change, then halved down to it.
  int64_t NextChange(int64_t j) const {
    const LONG t = PosAt(j);
    const int64_t end = m_last + 1;  // stands for a differing position
    int64_t lo = j;                  // PosAt(lo) == t
    int64_t hi = std::clamp(Guess(t), j + 1, end);
    if (hi < end && PosAt(hi) == t) {
      int64_t step = 1;
      lo = hi;
      while (lo + step < end && PosAt(lo + step) == t) {
        lo += step;
        step *= 2;
      }
      hi = std::min(lo + step, end);
    } else {
      int64_t step = 1;
      while (hi - step > lo && PosAt(hi - step) != t) {
        hi -= step;
        step *= 2;
      }
      lo = std::max(hi - step, lo);
    }
    while (hi - lo > 1) {
      const int64_t mid = lo + (hi - lo) / 2;
      if (PosAt(mid) == t) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
    return hi;
  }

 private:
  // The step at which the mapping crosses the next half pixel beyond t.
  int64_t Guess(LONG t) const {
    const int64_t span = ValueSpan(m_range);
    const double perStep = static_cast<double>(PosSpan(m_axis)) / static_cast<double>(span) *
                           static_cast<double>(m_step);
    const double boundary = t + (perStep < 0 ? -0.5 : 0.5) - m_axis.posMin;
    const double steps = std::ceil(boundary / perStep);
    if (!(steps < static_cast<double>(m_last + 1))) return m_last + 1;  // also inf and NaN
    return steps < 0 ? 0 : static_cast<int64_t>(steps);
  }

  AxisRange m_axis;
  ValueRange m_range;
  int64_t m_step;
  int64_t m_last = 0;
};

}  // namespace

AxisRange CalcAxisRange(const RECT& centerLine, LONG pickLength, Axis a) {
  const double p = pickLength;
  AxisRange r;
  r.posMin = Round16(p / 2 + Lo(centerLine, a));
  r.posMax = Extent(centerLine, a) < pickLength ? r.posMin : Round16(Hi(centerLine, a) - p / 2);
  return r;
}

LONG ValueToPos(AxisRange axis, ValueRange range, LONG value) {
  const int64_t dv = ValueSpan(range);
  double offset = 0;
  if (dv != 0) {
    offset = static_cast<double>(PosSpan(axis)) / static_cast<double>(dv) *
             static_cast<double>(int64_t{value} - range.min);
  }
  return RoundL(axis.posMin + offset);
}

LONG PosToValue(AxisRange axis, ValueRange range, LONG pos) {
  const LONG dp = PosSpan(axis);
  double offset = 0;
  if (dp != 0) {
    offset = static_cast<double>(ValueSpan(range)) / dp *
             static_cast<double>(int64_t{pos} - axis.posMin);
  }
  return RoundL(range.min + offset);
}

std::vector<LONG> CalcTickPositions(AxisRange axis, ValueRange range, LONG frequency) {
  const TickSteps steps(axis, range, frequency);
  std::vector<LONG> ticks{steps.PosAt(0)};
  for (int64_t j = steps.NextChange(0); j <= steps.Last(); j = steps.NextChange(j)) {
    ticks.push_back(steps.PosAt(j));
  }
  return ticks;
}

RECT PickRectAt(POINT middle, LONG w, LONG h) {
  RECT rc;
  rc.left = RoundL(middle.x - w / 2.0 + 0.5);
  rc.top = RoundL(middle.y - h / 2.0 + 0.5);
  rc.right = rc.left + w;
  rc.bottom = rc.top + h;
  return rc;
}

RECT CalcPickRect(const PickInput& in) {
  const LONG w = ZoomedLength(in.imageSize.cx, in.zoom);
  const LONG h = ZoomedLength(in.imageSize.cy, in.zoom);
  if (in.center == -1) return mduComRect::RectMake(0, 0, w, h);
  return PickRectAt(MakePoint(in.axis, in.pos, in.center), w, h);
}

}  // namespace tintrail::geometry
