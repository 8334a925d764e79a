// The widget at the screen's device pixel ratio: every 1-pixel line the control draws covers the
// same whole number of device pixels, and the mouse meets the control where its pixels are
// shown. CTest runs this also at the ratios 1.25, 1.5 and 2 (QT_SCALE_FACTOR); each run writes
// its screenshot to device-pixel-ratio-RATIO.png in the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QPixmap>
#include <QTest>

#include "OrvoTintrail/TintrailSlider.h"
#include "QtHostTesting.h"
#include "apps/qt/SliderAccess.h"
#include "control/Tintrail.h"

namespace tintrail {
namespace {

const QRgb kTick = qRgb(255, 0, 0);
const QRgb kFrame = qRgb(0, 0, 255);

// The lengths of the runs of one colour along a row or a column of the image.
std::vector<int> Runs(const QImage& image, QRgb colour, int index, Qt::Orientation along) {
  const int length = along == Qt::Horizontal ? image.width() : image.height();
  std::vector<int> runs;
  int run = 0;
  for (int i = 0; i <= length; ++i) {
    const bool hit = i < length && (along == Qt::Horizontal ? image.pixel(i, index)
                                                            : image.pixel(index, i)) == colour;
    if (hit) {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  return runs;
}

class DevicePixelRatioTest : public ::testing::Test {
 protected:
  DevicePixelRatioTest() {
    slider.setTickStyle(TintrailSlider::tsBoth);
    slider.setTickColor(QColor(kTick));
    slider.setFrameStyle(TintrailSlider::esBorder);
    slider.setFrameColor(QColor(kFrame));
    slider.setFocusRect(false);
    slider.setGeometry(40, 40, 200, 60);  // whole device pixels at every ratio tested
    slider.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&slider));
    ratio = slider.devicePixelRatioF();
    factor = std::max(1, static_cast<int>(std::floor(ratio)));
    if (const QByteArray expected = qgetenv("TINTRAIL_EXPECTED_RATIO"); !expected.isEmpty()) {
      EXPECT_DOUBLE_EQ(ratio, expected.toDouble());
    }
  }

  TintrailSlider slider;
  double ratio = 1;
  int factor = 1;
};

TEST_F(DevicePixelRatioTest, EveryOnePixelLineCoversTheSameWholeNumberOfDevicePixels) {
  const QImage shot = slider.grab().toImage().convertToFormat(QImage::Format_RGB32);
  shot.save(QStringLiteral(TINTRAIL_BINARY_DIR "/device-pixel-ratio-%1.png").arg(ratio));
  ASSERT_EQ(shot.size(), QSize(static_cast<int>(std::lround(200 * ratio)),
                               static_cast<int>(std::lround(60 * ratio))));

  const size_t ticks = qt::ControlOf(slider).State().m_aTicks.size();
  ASSERT_GT(ticks, 2u);
  size_t mostTicksInARow = 0;  // the end ticks are longer than the others
  for (int y = 0; y < shot.height(); ++y) {
    SCOPED_TRACE(y);
    const std::vector<int> runs = Runs(shot, kTick, y, Qt::Horizontal);
    mostTicksInARow = std::max(mostTicksInARow, runs.size());
    EXPECT_TRUE(std::all_of(runs.begin(), runs.end(), [this](int r) { return r == factor; }));
  }
  EXPECT_EQ(mostTicksInARow, ticks);

  const std::vector<int> across = Runs(shot, kFrame, shot.height() / 2, Qt::Horizontal);
  const std::vector<int> down = Runs(shot, kFrame, shot.width() / 2, Qt::Vertical);
  EXPECT_EQ(across, (std::vector<int>{factor, factor}));
  EXPECT_EQ(down, (std::vector<int>{factor, factor}));
}

TEST_F(DevicePixelRatioTest, APressOnThePickWhereItIsShownDragsIt) {
  slider.repaint();  // the layout is made at the first paint
  const RECT pick = qt::ControlOf(slider).State().m_rcPick;
  const double scale = ratio / factor;  // control pixels per logical pixel
  const QPoint centre(static_cast<int>((pick.left + pick.right) / 2.0 / scale),
                      static_cast<int>((pick.top + pick.bottom) / 2.0 / scale));
  QTest::mousePress(&slider, Qt::LeftButton, {}, centre);
  QTest::mouseMove(&slider, QPoint(199, centre.y()));
  QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(199, centre.y()));
  EXPECT_EQ(slider.value(), 100);
}

}  // namespace
}  // namespace tintrail
