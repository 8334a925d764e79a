// The box beside the pick that shows Value while the pick is held. All its measures are screen
// pixels; the halves are reckoned in double precision and rounded ties to even.
#include <string>

#include "control/Tintrail.h"
#include "geometry/mduComRect.h"
#include "platform/rounding.h"

namespace tintrail {
namespace {

constexpr double kGap = 2.0;  // between the box and the pick's edge

}  // namespace

void Tintrail::ShowToolHint() {
  if (ToolHint == VARIANT_FALSE) return;
  ToolHintWindow& hint = m_host.ToolHint();
  const bool horizontal = Orientation == otHorizontal;

  RECT R{};
  GetWindowRect(m_host.Window(), &R);

  // The reference point on the pick's edge that faces the box. Sums are taken as reals so
  // that a window placed near the ends of the coordinate range cannot overflow them.
  const double pickLeft = static_cast<double>(m_rcPick.left) + R.left;
  const double pickTop = static_cast<double>(m_rcPick.top) + R.top;
  const LONG X = horizontal ? RoundL(mduComRect::RectWidth(m_rcPick) / 2.0 + pickLeft)
                            : RoundL(pickLeft);
  const LONG Y = horizontal ? RoundL(pickTop)
                            : RoundL(mduComRect::RectHeight(m_rcPick) / 2.0 + pickTop);

  hint.SetLabelCaption(std::to_string(Value));
  hint.SetLabelTextColor(ToolHintTextColor);

  const double margin = ToolHintMargin;
  const LONG W = RoundL(hint.LabelWidth() + 2.0 * margin + 4.0);
  const LONG H = RoundL(hint.LabelHeight() + 2.0 * margin + 4.0);
  hint.MoveLabel(margin + 1.0, margin + 1.0);

  const LONG left = horizontal ? RoundL(X - W / 2.0) : RoundL(static_cast<double>(X) - (W + kGap));
  const LONG top = horizontal ? RoundL(static_cast<double>(Y) - (H + kGap)) : RoundL(Y - H / 2.0);

  HWND box = hint.BoxWindow();
  if (!hint.BoxVisible()) {
    hint.SetBoxBackColor(ToolHintBackColor);
    // A window of the desktop is placed in screen coordinates and is not clipped by the
    // control or the form. The pointer-sized form is the one that also holds on 64-bit.
    SetWindowLongPtrA(box, GWLP_HWNDPARENT, 0);
    hint.SetBoxVisible(true);
  }
  SetWindowPos(box, HWND_TOPMOST, left, top, W, H, SWP_SHOWWINDOW);
}

void Tintrail::HideToolHint() { m_host.ToolHint().SetBoxVisible(false); }

}  // namespace tintrail
