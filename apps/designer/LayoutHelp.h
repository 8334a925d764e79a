// The geometry of the layout commands and of a move's snapping: a selection centred in the
// form, controls spaced equally, and the edges of a moved selection drawn to its neighbours'
// edges, with the lines where they meet.
#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tintrail::qt {

// The colour of the lines a move draws where edges meet.
inline constexpr QRgb kSnapLineColor = qRgb(255, 0, 255);
// How near, in pixels, a moved edge must come to a neighbour's edge to be drawn to it (when
// that edge is also nearer than the grid's point).
inline constexpr int kSnapReach = 2;

// The rectangles moved by one step along the axis so that their bounding box is centred in a
// form of that size (its left or top edge not below 0).
std::vector<QRect> CentredInForm(const std::vector<QRect>& rects, const QSize& form,
                                 Qt::Orientation along);

// The rectangles moved along the axis so that, taken by their left (top) edges, the gaps
// between neighbours are equal to within a pixel; the first and the last stay. Fewer than
// three stay as they are.
std::vector<QRect> EquallySpaced(const std::vector<QRect>& rects, Qt::Orientation along);

// A line where an edge of the moved selection meets a neighbour's: vertical at x = at from
// y = from to y = to for a horizontal match, horizontal at y = at otherwise.
struct SnapLine {
  Qt::Orientation orientation;  // Qt::Vertical: a line at an x
  int at;
  int from;
  int to;
  friend bool operator==(const SnapLine&, const SnapLine&) = default;
};

// Along each axis, the step that brings the moved rectangle's nearest left or right (top or
// bottom) edge onto a neighbour's left or right (top or bottom) edge, when one is within
// kSnapReach; none along an axis without one. Edges are the first pixel and one past the
// last, so controls side by side touch.
struct NeighbourSnap {
  std::optional<int> dx;
  std::optional<int> dy;
};
NeighbourSnap SnapToNeighbours(const QRect& moved, const std::vector<QRect>& neighbours);

// The lines along which the rectangle's edges lie on its neighbours' edges, each spanning both.
std::vector<SnapLine> SnapLinesOf(const QRect& moved, const std::vector<QRect>& neighbours);

}  // namespace tintrail::qt
