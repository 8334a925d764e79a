// Every gallery style painted and compared with its golden PNG in tests/render/golden, pixel
// for pixel. A failure names the first differing pixel with both colours and writes
// NAME_err.png beside the golden. TINTRAIL_RENEW_GOLDENS=1 writes the goldens afresh (see
// tests/render/golden/README.md).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <string>

#include "apps/io/Png.h"
#include "host/Gallery.h"

namespace tintrail {
namespace {

// Builds the paths of the golden and of the failed paint, which differ only in the suffix. The
// test paints the style its parameter points to, then either writes the golden and ends, or reads
// it and compares sizes before pixels.
std::string GoldenPath(const std::string& name, const char* suffix) {
  return std::string(TINTRAIL_SOURCE_DIR) + "/tests/render/golden/" + name + suffix;
}

// A COLORREF as #RRGGBB.
std::string Hex(COLORREF c) {
  std::ostringstream out;
  // The int conversion makes a byte print as a number and not as a character. The width holds for
  // one output only and is set again for each channel, while the fill stays. 0x00E6AA78 gives
  // #78aae6.
  out << "#" << std::hex << std::setfill('0') << std::setw(2) << int{GetRValue(c)}
      << std::setw(2) << int{GetGValue(c)} << std::setw(2) << int{GetBValue(c)};
  return out.str();
}

class RenderGolden : public ::testing::TestWithParam<size_t> {};

TEST_P(RenderGolden, PaintMatchesItsGoldenPixelForPixel) {
  const render::GalleryStyle& style = render::GalleryStyles()[GetParam()];
  const gdi::BitmapPixels actual = render::RenderStyle(style);
  const std::string golden = GoldenPath(style.name, ".png");
  const std::string failed = GoldenPath(style.name, "_err.png");
  std::string error;
  // Only the variable's presence counts, so setting it to 0 also renews. Such a run compares
  // nothing.
  if (std::getenv("TINTRAIL_RENEW_GOLDENS") != nullptr) {
    ASSERT_TRUE(io::WritePng(actual, golden, error)) << error;
    return;
  }
  gdi::BitmapPixels expected;
  ASSERT_TRUE(io::ReadPng(golden, expected, error)) << error;
  // Both sizes must match first, as the loop indexes the golden's pixels by the paint's count.
  ASSERT_EQ(actual.width, expected.width);
  ASSERT_EQ(actual.height, expected.height);
  for (size_t i = 0; i < actual.pixels.size(); ++i) {
    if (actual.pixels[i] == expected.pixels[i]) continue;
    // Written before FAIL, which leaves the test at the first difference.
    io::WritePng(actual, failed, error);
    // Turns the index back into a point: at a width of 200, index 405 is (5, 2).
    const int x = static_cast<int>(i % static_cast<size_t>(actual.width));
    const int y = static_cast<int>(i / static_cast<size_t>(actual.width));
    FAIL() << style.name << ": first difference at (" << x << ", " << y << "): painted "
           << Hex(actual.pixels[i]) << ", golden " << Hex(expected.pixels[i])
           << "; the paint is in " << failed;
  }
}

// Test names may hold only letters, digits and underscores, so other characters become
// underscores. Two styles must not end up with the same name, since gtest requires unique ones.
std::string StyleName(const ::testing::TestParamInfo<size_t>& info) {
  std::string name = render::GalleryStyles()[info.param].name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// The range leaves out its end, so the indexes stop at the last style, and a style added to the
// gallery gets its test without a change here.
INSTANTIATE_TEST_SUITE_P(Styles, RenderGolden,
                         ::testing::Range<size_t>(0, render::GalleryStyles().size()), StyleName);

}  // namespace
}  // namespace tintrail
