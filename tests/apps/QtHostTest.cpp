// The Qt host with a real widget on the offscreen platform: paints, input, focus and the tool
// hint reach the control as the notifications and window messages it expects.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QWheelEvent>

#include "OrvoTintrail/TintrailSlider.h"
#include "QtHostTesting.h"
#include "apps/qt/QtToolHint.h"
#include "apps/qt/SliderAccess.h"
#include "control/Tintrail.h"
#include "platform/raster/gdi_host.h"

namespace tintrail::qt {
namespace {

// Gives each test a shown, focused widget at value 50, with empty lists of events and messages.
// Change and Click go into one list, so tests can check their order and that nothing else was
// raised.
class QtHostTest : public ::testing::Test {
 protected:
  QtHostTest() {
    ControlOf(widget).InitProperties();
    ControlOf(widget).put_Value(50);
    QObject::connect(&widget, &TintrailSlider::changed, [this] { events.push_back("Change"); });
    QObject::connect(&widget, &TintrailSlider::clicked, [this] { events.push_back("Click"); });
    widget.setGeometry(120, 80, 320, 60);
    widget.show();
    // The focus is asked for once the window is exposed, and processEvents delivers what is still
    // queued. The lists are emptied last, so nothing from this setup counts in a test.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    widget.activateWindow();
    widget.setFocus();
    QApplication::processEvents();
    events.clear();
    testing::TakeMessages();
  }
  RECT Pick() { return ControlOf(widget).State().m_rcPick; }
  // Reads the rectangle afresh on each call, so after a drag it gives the place the pick has moved
  // to. Halves are cut: edges 95 and 106 give 100.
  QPoint PickCenter() {
    const RECT pick = Pick();
    return QPoint((pick.left + pick.right) / 2, (pick.top + pick.bottom) / 2);
  }

  TintrailSlider widget;
  std::vector<std::string> events;
};

// The widget shows the window's own memory, whose fourth byte is 0, as opaque colours, on an
// image with alpha too, and touches nothing outside the region it paints: straight into an
// image, and through its opaque copy where the painter scales.
TEST_F(QtHostTest, TheWidgetShowsTheWindowsOwnPixelsAsOpaqueColoursInTheRegionPainted) {
  widget.repaint();
  const HBITMAP window = gdi::CurrentBitmap(HostOf(widget).WindowDC());
  gdi::BitmapPixels bits;
  ASSERT_TRUE(gdi::ReadBitmapPixels(window, bits));
  // Equal addresses show that the surface is a view of the window bitmap and not a copy. constBits
  // matters here, as bits could detach the image and return other memory.
  EXPECT_EQ(HostOf(widget).Surface().constBits(),
            reinterpret_cast<const uchar*>(gdi::ViewBitmapPixels(window).pixels));
  struct Case {
    const char* name;
    QImage::Format format;  // Format_Invalid: a pixmap
    int scale;              // of the painter the widget renders through
  };
  const Case cases[] = {{"opaque image", QImage::Format_RGB32, 1},
                        {"image with alpha", QImage::Format_ARGB32, 1},
                        {"premultiplied image", QImage::Format_ARGB32_Premultiplied, 1},
                        {"pixmap", QImage::Format_Invalid, 1},
                        {"scaled painter", QImage::Format_ARGB32_Premultiplied, 2}};
  // An opaque colour that marks untouched pixels; being opaque, it reads back unchanged from the
  // premultiplied formats too.
  const QRgb sentinel = qRgb(1, 2, 3);
  // Two rectangles make the region: columns 0 to 99 at full height, and a strip five wide over
  // rows 0 to 29. Of the points sampled below, (99, 59) is the last pixel of the first, while
  // (160, 30) and (319, 59) lie outside both.
  const QRegion painted = QRegion(0, 0, 100, 60) + QRegion(PickCenter().x() - 2, 0, 5, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QImage shown;
    if (c.format == QImage::Format_Invalid) {
      QPixmap pixmap(widget.size());
      pixmap.fill(QColor(sentinel));
      widget.render(&pixmap, QPoint(), painted);
      shown = pixmap.toImage();
    } else {
      // With scale 2 the 320 by 60 widget fills an image of 640 by 120, and the check reads p * 2,
      // the top left pixel of the block that p becomes.
      shown = QImage(widget.size() * c.scale, c.format);
      shown.fill(sentinel);
      QPainter painter(&shown);
      painter.scale(c.scale, c.scale);
      widget.render(&painter, QPoint(), painted);
    }
    for (const QPoint p : {QPoint(0, 0), QPoint(99, 59), PickCenter(), QPoint(160, 30),
                           QPoint(319, 59)}) {
      SCOPED_TRACE(QStringLiteral("%1, %2").arg(p.x()).arg(p.y()).toStdString());
      // The pixels lie row by row from the top: at width 320, (99, 59) is entry 59 * 320 + 99 =
      // 18979. COLORREF and QRgb order their channels differently, hence the rebuilding through
      // qRgb, which also sets alpha to 255 and so demands an opaque result.
      const COLORREF px = bits.pixels[static_cast<size_t>(p.y() * bits.width + p.x())];
      EXPECT_EQ(shown.pixel(p * c.scale), painted.contains(p)
                                              ? qRgb(GetRValue(px), GetGValue(px), GetBValue(px))
                                              : sentinel);
    }
  }
}

// The window keeps its pixels: an expose shows them again, and only an invalidation makes the
// control paint.
TEST_F(QtHostTest, AnExposeShowsTheKeptPixelsAndOnlyAnInvalidationPaintsAgain) {
  widget.repaint();
  // The count already includes the paints made so far, so the tests compare differences and not
  // totals.
  const uint64_t before = gdi::TransfersInto(HostOf(widget).WindowDC());
  widget.repaint();
  QImage shown(widget.size(), QImage::Format_RGB32);
  widget.render(&shown);
  EXPECT_EQ(gdi::TransfersInto(HostOf(widget).WindowDC()), before);
  ControlOf(widget).put_Value(10);
  widget.repaint();
  EXPECT_EQ(gdi::TransfersInto(HostOf(widget).WindowDC()) - before, 1u);
}

TEST_F(QtHostTest, ManyRedrawRequestsArePaintedOnce) {
  widget.repaint();
  const uint64_t before = gdi::TransfersInto(HostOf(widget).WindowDC());
  // No events are processed between the three puts, so their requests are still waiting together
  // when processEvents runs.
  ControlOf(widget).put_Value(10);
  ControlOf(widget).put_Value(20);
  ControlOf(widget).put_Value(30);
  QApplication::processEvents();
  EXPECT_EQ(gdi::TransfersInto(HostOf(widget).WindowDC()) - before, 1u);
}

TEST_F(QtHostTest, TheArrowPageHomeAndEndKeysReachTheControl) {
  struct Case {
    const char* name;
    Qt::Key key;
    LONG value;
  };
  const Case cases[] = {
      {"right", Qt::Key_Right, 55}, {"down", Qt::Key_Down, 55}, {"left", Qt::Key_Left, 45},
      {"up", Qt::Key_Up, 45},       {"page down", Qt::Key_PageDown, 55},
      {"page up", Qt::Key_PageUp, 45}, {"home", Qt::Key_Home, 0}, {"end", Qt::Key_End, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Back to 50 before each key, so that no case builds on the one before: right gives 55 and
    // left 45, not 55 and then 50.
    ControlOf(widget).put_Value(50);
    QTest::keyClick(&widget, c.key);
    EXPECT_EQ(ControlOf(widget).get_Value(), c.value);
  }
}

TEST_F(QtHostTest, TheWheelPassesTheWindowHookAsAMessage) {
  const QPointF at(100, 30);
  // An angle of 120 is one notch of a usual wheel. Turning away takes 50 to 49, and the turn
  // toward the user brings it back to 50, so the second check depends on the first turn.
  QWheelEvent away(at, widget.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &away);
  EXPECT_EQ(ControlOf(widget).get_Value(), 49);
  QWheelEvent toward(at, widget.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &toward);
  EXPECT_EQ(ControlOf(widget).get_Value(), 50);
  EXPECT_EQ(events, (std::vector<std::string>{"Change", "Change"}));
}

// A Windows host sends a sideways turn as another message, which the hook does not relay; a
// delta of 0 would read as a turn toward Min.
TEST_F(QtHostTest, ASidewaysWheelTurnIsLeftToTheParent) {
  const QPointF at(100, 30);
  for (const int dx : {120, -120}) {
    SCOPED_TRACE(dx);
    QWheelEvent sideways(at, widget.mapToGlobal(at), QPoint(), QPoint(dx, 0), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &sideways);
    // Leaving the event unaccepted is what lets Qt offer it to the parent widget.
    EXPECT_FALSE(sideways.isAccepted());
    EXPECT_EQ(ControlOf(widget).get_Value(), 50);
  }
  EXPECT_TRUE(events.empty());
}

TEST_F(QtHostTest, ADisabledControlTakesNeitherTheFocusNorAnyInput) {
  // Disabled through the control and not through the widget, so the lost focus shows that the
  // change reaches Qt. The focus is checked on both sides, as the widget and the control's state
  // each keep their own.
  ControlOf(widget).put_Enabled(VARIANT_FALSE);
  EXPECT_FALSE(widget.hasFocus());
  EXPECT_FALSE(ControlOf(widget).State().m_bHasFocus);
  widget.setFocus();
  EXPECT_FALSE(widget.hasFocus());

  QTest::keyClick(&widget, Qt::Key_End);
  QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(5, 30));
  const QPointF at(100, 30);
  QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &wheel);
  // Had any input got through, the value would show it: End leads to 100, and this wheel turn adds
  // 1.
  EXPECT_EQ(ControlOf(widget).get_Value(), 50);
  EXPECT_TRUE(events.empty());
}

TEST_F(QtHostTest, TabPassesOverADisabledControl) {
  QWidget window;
  // Qt's tab order follows the order of creation, so the slider has to be made between the two
  // edits. The window owns all three and deletes them.
  auto* before = new QLineEdit(&window);
  auto* slider = new TintrailSlider(&window);
  auto* after = new QLineEdit(&window);
  slider->setGeometry(0, 30, 200, 40);
  after->move(0, 80);
  slider->setEnabled(false);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  before->setFocus();
  QTest::keyClick(before, Qt::Key_Tab);
  EXPECT_TRUE(after->hasFocus());
  EXPECT_FALSE(ControlOf(*slider).State().m_bHasFocus);
}

TEST_F(QtHostTest, APressAndReleaseIsAClickAndTheFocusStateFollowsQt) {
  QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(events, std::vector<std::string>{"Click"});
  EXPECT_TRUE(ControlOf(widget).State().m_bHasFocus);
  widget.clearFocus();
  EXPECT_FALSE(ControlOf(widget).State().m_bHasFocus);
}

// The Windows library raises Click for the primary button only; the widget asks the same
// tracker, so a right or middle click is no Click here either.
TEST_F(QtHostTest, OnlyThePrimaryButtonClicks) {
  struct Case {
    const char* name;
    Qt::MouseButton button;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"left", Qt::LeftButton, {"Click"}},
      {"right", Qt::RightButton, {}},
      {"middle", Qt::MiddleButton, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTest::mouseClick(&widget, c.button, {}, QPoint(5, 5));
    // Takes the list and empties it in one step, so each case sees only its own events.
    EXPECT_EQ(std::exchange(events, {}), c.events);
  }
}

TEST_F(QtHostTest, ADragShowsTheToolHintWhereTheControlPlacesItAndTheReleaseHidesIt) {
  widget.repaint();  // the layout is made at the first paint
  QTest::mousePress(&widget, Qt::LeftButton, {}, PickCenter());
  QTest::mouseMove(&widget, PickCenter() + QPoint(60, 0));
  // Without a moved value the place of the hint would prove nothing, so the test stops here. The
  // pick is read again below, after the move.
  ASSERT_NE(ControlOf(widget).get_Value(), 50);

  QWidget& popup = HintOf(widget).Popup();
  ASSERT_TRUE(popup.isVisible());
  // Above the pick, centred on it, 2 pixels clear, in global coordinates.
  const RECT pick = Pick();
  const QPoint origin = widget.mapToGlobal(QPoint(0, 0));
  const int w = popup.width();
  const int h = popup.height();
  const int centre = origin.x() + (pick.left + pick.right) / 2;
  // The tolerance covers odd sizes: a popup 31 wide around 100 can start at 84 or 85, with its
  // centre at 99.5 or 100.5.
  EXPECT_NEAR(popup.x() + w / 2.0, centre, 1.0);
  // With the widget at y 80, a pick top of 10 and a popup 20 high, y is 68: the popup ends at row
  // 87 and the pick starts at row 90.
  EXPECT_EQ(popup.y(), origin.y() + pick.top - h - 2);
  RECT box{};
  GetWindowRect(HintOf(widget).BoxWindow(), &box);
  // A RECT's right and bottom lie one past the last pixel, so their differences are the width and
  // height that QRect takes.
  EXPECT_EQ(popup.geometry(), QRect(box.left, box.top, box.right - box.left, box.bottom - box.top));

  QTest::mouseRelease(&widget, Qt::LeftButton, {}, PickCenter() + QPoint(60, 0));
  EXPECT_FALSE(popup.isVisible());
}

TEST_F(QtHostTest, InDesignModeTheControlTakesNoInput) {
  widget.SetUserMode(false);
  QTest::keyClick(&widget, Qt::Key_End);
  QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(ControlOf(widget).get_Value(), 50);
  EXPECT_TRUE(events.empty());
}

TEST_F(QtHostTest, TheControlsMessageBoxGoesThroughTheService) {
  // 101 is one past the upper bound. The fixture emptied the list, so the comparison also shows
  // that exactly one message came.
  ControlOf(widget).put_BottomMargin(101);
  EXPECT_EQ(testing::TakeMessages(), QStringList{"0　～　100 の数字を設定してください"});
}

}  // namespace
}  // namespace tintrail::qt
