// The form zoomed: the menu, Ctrl and the wheel, the picture scaled, and the mouse and the
// keys editing the form at its own coordinates, with nothing of the zoom in the form.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QTest>
#include <QWheelEvent>

#include "QtHostTesting.h"
#include "apps/designer/DesignerWindow.h"
#include "apps/designer/PropertyGrid.h"
#include "apps/designer/SampleForm.h"
#include "apps/designer/ZoomView.h"

namespace tintrail::qt {
namespace {

// Counts the key presses that reach the object it watches.
class CountingFilter final : public QObject {
 public:
  explicit CountingFilter(int& count) : m_count(count) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) ++m_count;
    return false;
  }

 private:
  int& m_count;
};

class ZoomTest : public ::testing::Test {
 public:
  ZoomTest() {
    window.ShowForm(MakeSampleForm(), QString());
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    testing::TakeMessages();
  }
  FormCanvas& Canvas() { return window.Canvas(); }
  ZoomView& Zoom() { return window.Zoom(); }
  TintrailSlider& Control(size_t i) { return *Canvas().Controls().at(i); }
  void Wheel(int delta, Qt::KeyboardModifiers mods) {
    QWidget* target = window.Scroll().widget();
    const QPointF at(20, 20);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      mods, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
  }
  QPoint Zoomed(const QPoint& p) { return p * Zoom().Percent() / 100; }

  DesignerWindow window;
};

TEST_F(ZoomTest, TheMenuAndCtrlWithTheWheelStepThroughTheZooms) {
  struct Case {
    const char* name;
    std::function<void(ZoomTest&)> act;
    int percent;
  };
  const Case cases[] = {
      {"Ctrl and the wheel up", [](ZoomTest& t) { t.Wheel(120, Qt::ControlModifier); }, 150},
      {"again", [](ZoomTest& t) { t.Wheel(120, Qt::ControlModifier); }, 200},
      {"the wheel alone scrolls", [](ZoomTest& t) { t.Wheel(120, Qt::NoModifier); }, 200},
      {"zoom in", [](ZoomTest& t) { t.window.Action("zoomIn")->trigger(); }, 300},
      {"to the top", [](ZoomTest& t) { t.window.Action("zoomIn")->trigger(); }, 400},
      {"not past it", [](ZoomTest& t) { t.window.Action("zoomIn")->trigger(); }, 400},
      {"a step from the menu", [](ZoomTest& t) { t.window.Action("zoom50")->trigger(); }, 50},
      {"not below it", [](ZoomTest& t) { t.Wheel(-120, Qt::ControlModifier); }, 50},
      {"zoom out from between steps",
       [](ZoomTest& t) {
         t.Zoom().SetPercent(120);
         t.window.Action("zoomOut")->trigger();
       },
       100},
      {"Ctrl+0 after a zoom", [](ZoomTest& t) {
         t.Zoom().SetPercent(300);
         t.window.Action("zoom100")->trigger();
       },
       100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act(*this);
    EXPECT_EQ(Zoom().Percent(), c.percent);
    // At 100 percent the form itself is in the scroll area; else the view of it, to scale.
    if (c.percent == 100) {
      EXPECT_EQ(window.Scroll().widget(), &Canvas());
      EXPECT_TRUE(Canvas().isVisible());
    } else {
      EXPECT_EQ(window.Scroll().widget(), &Zoom());
      EXPECT_EQ(Zoom().width(), (Canvas().width() * c.percent + 99) / 100);
    }
  }
  EXPECT_EQ(window.Action("zoom100")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
  EXPECT_FALSE(window.Modified());  // a zoom is no edit
}

TEST_F(ZoomTest, TheViewPaintsTheFormScaled) {
  const QImage actual = Canvas().grab().toImage();
  for (const int percent : {50, 200, 300}) {
    SCOPED_TRACE(percent);
    Zoom().SetPercent(percent);
    const QImage zoomed = Zoom().grab().toImage();
    // A pick's face, a frame, the form's dots: each pixel of the form at its place scaled.
    int same = 0, tried = 0;
    for (int y = 4; y < 300; y += 7)
      for (int x = 4; x < 600; x += 7) {
        const QPoint at = Zoomed(QPoint(x, y)) + QPoint(percent / 200, percent / 200);
        if (!zoomed.rect().contains(at)) continue;
        ++tried;
        same += zoomed.pixel(at) == actual.pixel(x, y) ? 1 : 0;
      }
    ASSERT_GT(tried, 1000);
    EXPECT_GT(same * 100 / tried, 90) << same << " of " << tried;
  }
}

TEST_F(ZoomTest, TheMouseAndTheKeysEditTheFormAtItsOwnCoordinates) {
  Zoom().SetPercent(200);
  // A press on the control as the view shows it selects it; a drag moves it by the distance
  // on the form, on the grid.
  const QPoint centre = Control(2).geometry().center();
  QTest::mouseClick(&Zoom(), Qt::LeftButton, {}, Zoomed(centre));
  ASSERT_EQ(Canvas().Selected(), &Control(2));
  const QPoint was = Control(2).pos();
  QTest::mousePress(&Zoom(), Qt::LeftButton, {}, Zoomed(centre));
  QTest::mouseMove(&Zoom(), Zoomed(centre) + QPoint(40, 20));
  QTest::mouseMove(&Zoom(), Zoomed(centre) + QPoint(80, 34));
  QTest::mouseRelease(&Zoom(), Qt::LeftButton, {}, Zoomed(centre) + QPoint(80, 34));
  EXPECT_EQ(Control(2).pos(), QPoint(56, 192));  // from (16, 178), by (40, 17), on the grid
  // The arrows move it a grid step on the form; what gives the form the keyboard gives it to
  // the view.
  window.Grid().setFocus();
  Canvas().setFocus();
  EXPECT_TRUE(Zoom().hasFocus());
  EXPECT_TRUE(Canvas().hasFocus());
  QTest::keyClick(&Zoom(), Qt::Key_Right);
  EXPECT_EQ(Control(2).pos(), QPoint(64, 192));
  // The view shows the control where it is now.
  const QImage zoomed = Zoom().grab().toImage();
  const QImage actual = Canvas().grab().toImage();
  const QPoint inside = Control(2).geometry().topLeft() + QPoint(3, 3);
  EXPECT_EQ(zoomed.pixel(Zoomed(inside) + QPoint(1, 1)), actual.pixel(inside));
  // Two steps of the undo history, and the form file holds no zoom.
  window.Action("undo")->trigger();
  window.Action("undo")->trigger();
  EXPECT_EQ(Control(2).pos(), was);
  EXPECT_FALSE(window.Modified());
}

// A key the form does not take, handed to it by the view, comes back to the form's parent, the
// view: it goes on from there to the scroll area once, and does not go round again.
TEST_F(ZoomTest, AKeyTheFormDoesNotTakeGoesOnOnceToTheScrollArea) {
  Zoom().SetPercent(200);
  int reached = 0;
  CountingFilter filter(reached);
  window.Scroll().installEventFilter(&filter);
  for (const Qt::Key key : {Qt::Key_A, Qt::Key_Escape, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    reached = 0;
    QTest::keyClick(&Zoom(), key);
    EXPECT_EQ(reached, 1);
  }
  window.Scroll().removeEventFilter(&filter);
}

TEST_F(ZoomTest, TheViewTakesTheToolboxsCursorAndPlacesAtTheFormsCoordinates) {
  Zoom().SetPercent(200);
  Canvas().SetTool(CanvasTool::Tintrail);
  Zoom().Refresh();
  EXPECT_EQ(Zoom().cursor().shape(), Qt::CrossCursor);
  const size_t before = Canvas().Controls().size();
  QTest::mouseClick(&Zoom(), Qt::LeftButton, {}, QPoint(40, 1000));  // the form's (20, 500)
  ASSERT_EQ(Canvas().Controls().size(), before + 1);
  EXPECT_EQ(Canvas().Controls().back()->geometry(), QRect(24, 504, 320, 240));
  EXPECT_EQ(Zoom().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ZoomTest, RunModeShowsTheFormAtItsOwnSize) {
  Zoom().SetPercent(200);
  window.SetRunMode(true);
  EXPECT_EQ(Zoom().Percent(), 100);
  EXPECT_EQ(window.Scroll().widget(), &Canvas());
  EXPECT_FALSE(window.Action("zoomIn")->isEnabled());
  window.SetRunMode(false);
  EXPECT_TRUE(window.Action("zoomIn")->isEnabled());
}

}  // namespace
}  // namespace tintrail::qt
