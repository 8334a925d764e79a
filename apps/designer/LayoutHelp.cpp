/*
 * Computes positions for the layout commands and for snapping, from rectangles alone: it holds no
 * state and returns new values without touching a control. The helpers take the axis as a
 * parameter, so one body of code serves both directions. Results keep the order of the input
 * rectangles, which lets a caller match them by position. SnapToNeighbours proposes a step, and
 * SnapLinesOf reports where edges coincide.
 */
#include "apps/designer/LayoutHelp.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

namespace tintrail::qt {

namespace {

// The rectangle's first pixel and one past its last along the axis (x for Horizontal).
std::array<int, 2> Edges(const QRect& r, Qt::Orientation along) {
  // Adds the width instead of using QRect::right(), which is the last pixel itself and would make
  // touching controls miss each other by one.
  return along == Qt::Horizontal ? std::array{r.x(), r.x() + r.width()}
                                 : std::array{r.y(), r.y() + r.height()};
}

int Start(const QRect& r, Qt::Orientation along) { return Edges(r, along)[0]; }
int Length(const QRect& r, Qt::Orientation along) {
  return along == Qt::Horizontal ? r.width() : r.height();
}

QRect MovedTo(QRect r, Qt::Orientation along, int start) {
  if (along == Qt::Horizontal)
    r.moveLeft(start);
  else
    r.moveTop(start);
  return r;
}

// Tries both edges of the moved rectangle against both of each neighbour. With edges 99 and 149
// and a neighbour starting at 150, the step is 1. A result of 0 means already aligned, unlike no
// result.
std::optional<int> NearestStep(const QRect& moved, const std::vector<QRect>& neighbours,
                               Qt::Orientation along) {
  std::optional<int> best;
  for (const QRect& n : neighbours)
    for (const int edge : Edges(n, along))
      for (const int own : Edges(moved, along)) {
        const int step = edge - own;
        // The strict comparison lets the earlier neighbour win a tie.
        if (std::abs(step) <= kSnapReach && (!best || std::abs(step) < std::abs(*best)))
          best = step;
      }
  return best;
}

}  // namespace

std::vector<QRect> CentredInForm(const std::vector<QRect>& rects, const QSize& form,
                                 Qt::Orientation along) {
  if (rects.empty()) return rects;
  const QRect box = std::accumulate(rects.begin(), rects.end(), rects.front(),
                                    [](const QRect& a, const QRect& b) { return a | b; });
  const int extent = along == Qt::Horizontal ? form.width() : form.height();
  // With a form 400 wide and a box from 10 to 160, the start is (400 - 150) / 2 = 125 and
  // everything moves by 115. A box larger than the form starts at 0.
  const int start = std::max(0, (extent - Length(box, along)) / 2);
  const int step = start - Start(box, along);
  std::vector<QRect> centred;
  for (const QRect& r : rects) centred.push_back(MovedTo(r, along, Start(r, along) + step));
  return centred;
}

std::vector<QRect> EquallySpaced(const std::vector<QRect>& rects, Qt::Orientation along) {
  if (rects.size() < 3) return rects;
  std::vector<size_t> order(rects.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return Start(rects[a], along) < Start(rects[b], along);
  });
  const QRect& first = rects[order.front()];
  const QRect& last = rects[order.back()];
  // The room between the first's start and the last's end, less every length, shared out;
  // each gap is the running share rounded down, so the gaps differ by at most a pixel.
  long long lengths = 0;
  for (const QRect& r : rects) lengths += Length(r, along);
  const long long room =
      static_cast<long long>(Edges(last, along)[1]) - Start(first, along) - lengths;
  // At least 2 after the early return, so the division below is sound.
  const long long gaps = static_cast<long long>(rects.size()) - 1;
  std::vector<QRect> spaced = rects;
  long long at = Start(first, along);
  // The first pass only advances past the first control, and the last control is never visited:
  // the shares add up to the room, so it already stands where it belongs.
  for (size_t k = 0; k + 1 < order.size(); ++k) {
    const QRect& r = rects[order[k]];
    if (k > 0) spaced[order[k]] = MovedTo(r, along, static_cast<int>(at));
    // A room of 10 over 3 gaps gives 3, 3 and 4, with no pixel lost. Overlapping controls can make
    // the room negative, and they then overlap evenly.
    const long long share = room * static_cast<long long>(k + 1) / gaps -
                            room * static_cast<long long>(k) / gaps;
    at += Length(r, along) + share;
  }
  return spaced;
}

NeighbourSnap SnapToNeighbours(const QRect& moved, const std::vector<QRect>& neighbours) {
  return {NearestStep(moved, neighbours, Qt::Horizontal),
          NearestStep(moved, neighbours, Qt::Vertical)};
}

// Only exact matches count, so the rectangle must already have been moved by the snap step. One
// spanning x 100 to 150 and y 10 to 30, beside a neighbour at x 150 and y 60 to 90, gives a
// vertical line at 150 from 10 to 90.
std::vector<SnapLine> SnapLinesOf(const QRect& moved, const std::vector<QRect>& neighbours) {
  std::vector<SnapLine> lines;
  for (const Qt::Orientation along : {Qt::Horizontal, Qt::Vertical}) {
    // A match of x edges is a vertical line, placed along y.
    const Qt::Orientation across = along == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
    for (const QRect& n : neighbours)
      for (const int edge : Edges(n, along))
        for (const int own : Edges(moved, along))
          if (edge == own) {
            // One line at each place, reaching over every neighbour met there.
            const int from = std::min(Start(moved, across), Start(n, across));
            const int to = std::max(Edges(moved, across)[1], Edges(n, across)[1]);
            const auto same = std::find_if(lines.begin(), lines.end(), [&](const SnapLine& l) {
              return l.orientation == across && l.at == edge;
            });
            if (same == lines.end()) {
              lines.push_back({across, edge, from, to});
            } else {
              same->from = std::min(same->from, from);
              same->to = std::max(same->to, to);
            }
          }
  }
  return lines;
}

}  // namespace tintrail::qt
