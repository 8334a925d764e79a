// The layout help of the designer as a user meets it: centre in the form, equal spacing, the
// snap lines a move draws to its neighbours' edges, and the place and size in the status bar
// while the mouse moves or resizes.
#include <gtest/gtest.h>

#include <QAction>
#include <QStatusBar>
#include <QTest>

#include "QtHostTesting.h"
#include "apps/designer/DesignerWindow.h"
#include "apps/designer/LayoutHelp.h"

namespace tintrail::qt {
namespace {

// Drives a real designer window through its menu actions and through mouse events sent to the
// canvas, then compares geometry, undo steps, snap lines, painted pixels and status bar text with
// fixed numbers. Make() rebuilds the form and its selection, so the cases do not build on one
// another. Controls keep the order of the rectangles given, which is why the tests can reach them
// by index.
class LayoutHelpTest : public ::testing::Test {
 protected:
  LayoutHelpTest() {
    window.ShowForm(io::Form{}, QString());  // 640 × 480
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    testing::TakeMessages();
  }
  FormCanvas& Canvas() { return window.Canvas(); }
  // A form of these controls, selected in the order given by `selected` (indices).
  void Make(const std::vector<QRect>& rects, const std::vector<size_t>& selected) {
    // Starting from a new empty form drops the last case's controls, so index i below is again
    // rects[i].
    window.ShowForm(io::Form{}, QString());
    for (const QRect& r : rects) window.Editor().AddControl(r);
    std::vector<TintrailSlider*> selection;
    for (size_t i : selected) selection.push_back(Canvas().Controls().at(i));
    Canvas().SetSelection(selection);
  }
  std::vector<QRect> Rects() {
    std::vector<QRect> rects;
    for (TintrailSlider* c : Canvas().Controls()) rects.push_back(c->geometry());
    return rects;
  }
  // Renders just this one pixel of the canvas, children and overlay included, so pixel (0, 0) of
  // the image is `at` on the form.
  QColor OverlayPixel(const QPoint& at) {
    return QColor(Canvas().grab(QRect(at, QSize(1, 1))).toImage().pixel(0, 0));
  }

  DesignerWindow window;
};

TEST_F(LayoutHelpTest, TheLayoutCommandsPlaceTheSelectionAndUndoInOneStep) {
  struct Case {
    const char* name;
    std::vector<QRect> rects;
    std::vector<size_t> selected;
    const char* action;
    std::vector<QRect> placed;  // every control afterwards
  };
  // Centring moves the selection's bounding box: two controls spanning 0 to 300 shift by (640 -
  // 300) / 2 = 170, and the unselected third stays. An 800 wide control would start at -80 and is
  // held at 0. Spacing keeps the outer two: four 10 high controls over 110 leave 70 for three
  // gaps, so the inner tops are 33 and 66 and the gaps 23, 23 and 24.
  const Case cases[] = {
      {"one control, across", {{16, 16, 320, 60}}, {0}, "centreHorizontally",
       {{160, 16, 320, 60}}},
      {"one control, down", {{16, 16, 320, 60}}, {0}, "centreVertically", {{16, 210, 320, 60}}},
      {"two as one group", {{0, 0, 100, 50}, {200, 100, 100, 50}, {0, 300, 40, 40}}, {0, 1},
       "centreHorizontally", {{170, 0, 100, 50}, {370, 100, 100, 50}, {0, 300, 40, 40}}},
      {"wider than the form stays at its edge", {{40, 0, 800, 50}}, {0}, "centreHorizontally",
       {{0, 0, 800, 50}}},
      {"three across, chosen in any order",
       {{0, 0, 50, 20}, {60, 5, 50, 20}, {300, 0, 50, 20}}, {2, 1, 0}, "spaceHorizontally",
       {{0, 0, 50, 20}, {150, 5, 50, 20}, {300, 0, 50, 20}}},
      {"four down, the gaps within a pixel",
       {{0, 0, 10, 10}, {0, 11, 10, 10}, {0, 12, 10, 10}, {0, 100, 10, 10}}, {0, 1, 2, 3},
       "spaceVertically", {{0, 0, 10, 10}, {0, 33, 10, 10}, {0, 66, 10, 10}, {0, 100, 10, 10}}},
      {"different widths", {{0, 0, 100, 20}, {110, 0, 20, 20}, {200, 0, 60, 20}}, {0, 1, 2},
       "spaceHorizontally", {{0, 0, 100, 20}, {140, 0, 20, 20}, {200, 0, 60, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make(c.rects, c.selected);
    const std::vector<QRect> before = Rects();
    QAction* action = window.Action(c.action);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    const int steps = window.Editor().Stack().index();
    action->trigger();
    EXPECT_EQ(Rects(), c.placed);
    // With nothing moved, undo would take back some earlier step. One undo must restore the whole
    // selection, so a group's move has to be a single entry on the stack.
    if (c.placed != before) {
      EXPECT_EQ(window.Editor().Stack().index(), steps + 1);
      window.Action("undo")->trigger();
    }
    EXPECT_EQ(Rects(), before);
  }
}

TEST_F(LayoutHelpTest, TheCommandsAskForEnoughControls) {
  struct Case {
    size_t selected;
    bool centre;
    bool space;
  };
  // Spacing needs three controls, since the outer two stay put and only those between them can
  // move.
  const Case cases[] = {{0, false, false}, {1, true, false}, {2, true, false}, {3, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    std::vector<size_t> selected;
    for (size_t i = 0; i < c.selected; ++i) selected.push_back(i);
    Make({{0, 0, 40, 40}, {100, 0, 40, 40}, {200, 0, 40, 40}}, selected);
    EXPECT_EQ(window.Action("centreHorizontally")->isEnabled(), c.centre);
    EXPECT_EQ(window.Action("centreVertically")->isEnabled(), c.centre);
    EXPECT_EQ(window.Action("spaceHorizontally")->isEnabled(), c.space);
    EXPECT_EQ(window.Action("spaceVertically")->isEnabled(), c.space);
  }
}

TEST_F(LayoutHelpTest, AMoveSnapsToANeighboursEdgeWithinReachAndDrawsTheLineWhileItLasts) {
  // A stands off the grid (8 pixels), so only its edges can explain where B lands; an edge
  // nearer than the grid's point wins.
  const QRect a(21, 19, 160, 40);
  const QRect b(300, 200, 160, 40);
  struct Case {
    const char* name;
    QPoint by;         // the mouse's move
    QPoint landsAt;    // B's place afterwards
    std::vector<SnapLine> lines;
  };
  // Each axis snaps by itself to the nearer of a grid point and an edge of A. In the first case x
  // is 300 - 278 = 22: A's left at 21 is 1 away and the grid's 24 is 2 away, so 21 wins. With -277
  // x is 23 and the grid wins. A line spans both controls, here from A's top 19 to B's bottom 104
  // + 40 = 144.
  const Case cases[] = {
      {"left onto left, and so right onto right", {-278, -96}, {21, 104},
       {{Qt::Vertical, 21, 19, 144}, {Qt::Vertical, 181, 19, 144}}},
      {"top onto bottom, touching", {160, -141}, {464, 59}, {{Qt::Horizontal, 59, 21, 624}}},
      {"left onto right", {-118, 0}, {181, 200}, {{Qt::Vertical, 181, 19, 240}}},
      {"the grid's point nearer", {-277, -96}, {24, 104}, {}},
      {"out of reach: the grid", {-260, -96}, {40, 104}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make({a, b}, {1});
    const QPoint from = b.center();
    QTest::mousePress(&Canvas(), Qt::LeftButton, {}, from);
    QTest::mouseMove(&Canvas(), from + c.by / 2);
    QTest::mouseMove(&Canvas(), from + c.by);
    EXPECT_EQ(Canvas().Controls().at(1)->pos(), c.landsAt);
    EXPECT_EQ(Canvas().SnapLines(), c.lines);
    for (const SnapLine& line : c.lines) {
      // Drawn over the form, halfway along.
      const int mid = (line.from + line.to) / 2;
      const QPoint on = line.orientation == Qt::Vertical ? QPoint(line.at, mid)
                                                         : QPoint(mid, line.at);
      EXPECT_EQ(OverlayPixel(on), QColor(kSnapLineColor));
    }
    // The live readout: the control pressed, where the drag has it.
    EXPECT_EQ(window.statusBar()->currentMessage(),
              QString("位置 %1, %2   サイズ 160 × 40").arg(c.landsAt.x()).arg(c.landsAt.y()));
    QTest::mouseRelease(&Canvas(), Qt::LeftButton, {}, from + c.by);
    EXPECT_EQ(Canvas().Controls().at(1)->pos(), c.landsAt);
    EXPECT_TRUE(Canvas().SnapLines().empty());
    for (const SnapLine& line : c.lines) {
      // The `to` end lies one past the last pixel, as 144 does for rows 104 to 143, hence the - 1.
      const QPoint on = line.orientation == Qt::Vertical ? QPoint(line.at, line.to - 1)
                                                         : QPoint(line.to - 1, line.at);
      EXPECT_NE(OverlayPixel(on), QColor(kSnapLineColor));
    }
  }
}

TEST_F(LayoutHelpTest, AResizeShowsThePlaceAndSizeAtEachStep) {
  Make({{40, 40, 160, 40}}, {0});
  TintrailSlider& control = *Canvas().Controls().at(0);
  // bottomRight() is the last pixel inside, (199, 79), so the press lands at (202, 82), just
  // outside the control, where its handle is.
  const QPoint handle = control.geometry().bottomRight() + QPoint(3, 3);
  QTest::mousePress(&Canvas(), Qt::LeftButton, {}, handle);
  for (const QPoint by : {QPoint(20, 9), QPoint(61, 30)}) {
    SCOPED_TRACE(by.x());
    QTest::mouseMove(&Canvas(), handle + by);
    // The size is read back from the control and not worked out from the mouse, because only the
    // readout's agreement with it is asked; the top left has to stay at 40, 40.
    const QRect r = control.geometry();
    EXPECT_GT(r.width(), 160);
    EXPECT_EQ(window.statusBar()->currentMessage(),
              QString("位置 40, 40   サイズ %1 × %2").arg(r.width()).arg(r.height()));
  }
  QTest::mouseRelease(&Canvas(), Qt::LeftButton, {}, handle + QPoint(61, 30));
}

}  // namespace
}  // namespace tintrail::qt
