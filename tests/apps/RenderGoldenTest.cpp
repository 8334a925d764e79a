// Every gallery style painted and compared with its golden PNG in tests/render/golden, pixel
// for pixel. A failure names the first differing pixel with both colours and writes
// NAME_err.png beside the golden. TINTRAIL_RENEW_GOLDENS=1 writes the goldens afresh (see
// tests/render/golden/README.md).
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <string>

#include "render/Gallery.h"

namespace tintrail {
namespace {

std::string GoldenPath(const std::string& name, const char* suffix) {
  return std::string(TINTRAIL_SOURCE_DIR) + "/tests/render/golden/" + name + suffix;
}

QImage ToImage(const gdi::BitmapPixels& pixels) {
  QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const COLORREF c = pixels.pixels[static_cast<size_t>(y * pixels.width + x)];
      image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
  }
  return image;
}

std::string Hex(QRgb c) {
  std::ostringstream out;
  out << "#" << std::hex << std::setfill('0') << std::setw(6) << (c & 0xFFFFFFu);
  return out.str();
}

class RenderGolden : public ::testing::TestWithParam<size_t> {};

TEST_P(RenderGolden, PaintMatchesItsGoldenPixelForPixel) {
  const render::GalleryStyle& style = render::GalleryStyles()[GetParam()];
  const QImage actual = ToImage(render::RenderStyle(style));
  const QString golden = QString::fromStdString(GoldenPath(style.name, ".png"));
  if (std::getenv("TINTRAIL_RENEW_GOLDENS") != nullptr) {
    ASSERT_TRUE(actual.save(golden, "PNG"));
    return;
  }
  const QImage expected = QImage(golden).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(expected.isNull()) << "no golden " << golden.toStdString();
  ASSERT_EQ(actual.size(), expected.size());
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      if (actual.pixel(x, y) == expected.pixel(x, y)) continue;
      actual.save(QString::fromStdString(GoldenPath(style.name, "_err.png")), "PNG");
      FAIL() << style.name << ": first difference at (" << x << ", " << y << "): painted "
             << Hex(actual.pixel(x, y)) << ", golden " << Hex(expected.pixel(x, y))
             << "; the paint is in " << GoldenPath(style.name, "_err.png");
    }
  }
}

std::string StyleName(const ::testing::TestParamInfo<size_t>& info) {
  std::string name = render::GalleryStyles()[info.param].name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Styles, RenderGolden,
                         ::testing::Range<size_t>(0, render::GalleryStyles().size()), StyleName);

}  // namespace
}  // namespace tintrail
