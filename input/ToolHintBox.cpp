#include "input/ToolHintBox.h"

#include "geometry/mduComRect.h"
#include "platform/rounding.h"

namespace tintrail::input {

namespace {

constexpr double kGap = 2.0;  // between the box and the pick's edge

}  // namespace

ToolHintPlacement ToolHintBox(const ToolHintInput& in) {
  const bool horizontal = in.axis == geometry::Axis::X;
  // The reference point on the pick's edge that faces the box. Sums are taken as reals so that
  // a window placed near the ends of the coordinate range cannot overflow them.
  const double pickLeft = static_cast<double>(in.pick.left) + in.window.left;
  const double pickTop = static_cast<double>(in.pick.top) + in.window.top;
  const LONG X = horizontal ? RoundL(mduComRect::RectWidth(in.pick) / 2.0 + pickLeft)
                            : RoundL(pickLeft);
  const LONG Y = horizontal ? RoundL(pickTop)
                            : RoundL(mduComRect::RectHeight(in.pick) / 2.0 + pickTop);

  const double margin = in.margin;
  ToolHintPlacement out;
  out.width = RoundL(in.labelWidth + 2.0 * margin + 4.0);
  out.height = RoundL(in.labelHeight + 2.0 * margin + 4.0);
  out.labelLeft = margin + 1.0;
  out.labelTop = margin + 1.0;
  const LONG W = out.width;
  const LONG H = out.height;
  out.left = horizontal ? RoundL(X - W / 2.0) : RoundL(static_cast<double>(X) - (W + kGap));
  out.top = horizontal ? RoundL(static_cast<double>(Y) - (H + kGap)) : RoundL(Y - H / 2.0);
  return out;
}

}  // namespace tintrail::input
