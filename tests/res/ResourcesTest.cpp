// The built-in images: the compiled-in maps, the BMP files kept beside them for the Windows
// resource script, the pictures the loader makes, and the type-library description.
//
// To renew the BMP files after a change of the maps, run this test with
// TINTRAIL_RENEW_RES=1 in the environment; it then writes them instead of comparing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/raster/gdi_host.h"
#include "platform/host.h"
#include "platform/rounding.h"
#include "res/Resources.h"

namespace tintrail::res {
namespace {

const std::filesystem::path kResDir = std::filesystem::path(TINTRAIL_SOURCE_DIR) / "res";

void PutLE(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A bottom-up 24-bit BMP with rows padded to four bytes and 96 pixels per inch.
std::vector<uint8_t> EncodeBmp24(const Image& image) {
  const uint32_t stride = (static_cast<uint32_t>(image.width) * 3 + 3) / 4 * 4;
  const uint32_t dataSize = stride * static_cast<uint32_t>(image.height);
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  PutLE(out, 14 + 40 + dataSize, 4);
  PutLE(out, 0, 4);
  PutLE(out, 14 + 40, 4);
  PutLE(out, 40, 4);
  PutLE(out, static_cast<uint32_t>(image.width), 4);
  PutLE(out, static_cast<uint32_t>(image.height), 4);
  PutLE(out, 1, 2);
  PutLE(out, 24, 2);
  PutLE(out, 0, 4);
  PutLE(out, dataSize, 4);
  PutLE(out, 3780, 4);  // 96 pixels per inch in pixels per metre
  PutLE(out, 3780, 4);
  PutLE(out, 0, 4);
  PutLE(out, 0, 4);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const COLORREF c = image.pixels[static_cast<size_t>(y * image.width + x)];
      out.push_back(GetBValue(c));
      out.push_back(GetGValue(c));
      out.push_back(GetRValue(c));
    }
    for (uint32_t pad = static_cast<uint32_t>(image.width) * 3; pad < stride; ++pad)
      out.push_back(0);
  }
  return out;
}

std::vector<std::pair<std::string, Image>> AllImages() {
  std::vector<std::pair<std::string, Image>> all;
  for (std::string_view name : BitmapNames()) {
    Image image;
    EXPECT_TRUE(FindBitmap(name, image));
    all.emplace_back(std::string(name) + ".bmp", image);
  }
  all.emplace_back("Toolbox.bmp", ToolboxImage());
  return all;
}

TEST(Resources, TheBmpFilesHoldExactlyTheCompiledInImages) {
  const bool renew = std::getenv("TINTRAIL_RENEW_RES") != nullptr;
  for (const auto& [file, image] : AllImages()) {
    SCOPED_TRACE(file);
    const std::vector<uint8_t> expected = EncodeBmp24(image);
    if (renew) {
      std::ofstream(kResDir / file, std::ios::binary)
          .write(reinterpret_cast<const char*>(expected.data()),
                 static_cast<std::streamsize>(expected.size()));
      continue;
    }
    std::ifstream in(kResDir / file, std::ios::binary);
    ASSERT_TRUE(in) << "missing; renew with TINTRAIL_RENEW_RES=1";
    const std::vector<uint8_t> actual{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(actual, expected);
  }
}

struct SizeCase {
  const char* name;
  int width;
  int height;
  bool transparent;  // has blue pixels
};

TEST(Resources, TheEightPickImagesHaveTheirSizesAndOnlyTheFiveColours) {
  const SizeCase cases[] = {
      {"IDB_TOP", 11, 21, true},    {"IDB_BOTTOM", 11, 21, true},
      {"IDB_VBOTH1", 11, 21, false}, {"IDB_VBOTH2", 11, 21, true},
      {"IDB_LEFT", 21, 11, true},   {"IDB_RIGHT", 21, 11, true},
      {"IDB_HBOTH1", 21, 11, false}, {"IDB_HBOTH2", 21, 11, true},
  };
  const std::set<COLORREF> legend = {RGB(0, 0, 255), RGB(212, 208, 200), RGB(255, 255, 255),
                                     RGB(128, 128, 128), RGB(64, 64, 64)};
  ASSERT_EQ(BitmapNames().size(), std::size(cases));
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    PictureRef picture = LoadBitmapPicture(c.name);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Type(), PICTYPE_BITMAP);
    EXPECT_EQ(RoundL(HimetricToPixels(picture->Width(), 96)), c.width);
    EXPECT_EQ(RoundL(HimetricToPixels(picture->Height(), 96)), c.height);
    gdi::BitmapPixels pixels;
    ASSERT_TRUE(gdi::ReadBitmapPixels(static_cast<HBITMAP>(picture->Handle()), pixels));
    EXPECT_EQ(pixels.width, c.width);
    EXPECT_EQ(pixels.height, c.height);
    const std::set<COLORREF> used(pixels.pixels.begin(), pixels.pixels.end());
    EXPECT_TRUE(std::includes(legend.begin(), legend.end(), used.begin(), used.end()));
    EXPECT_EQ(used.count(RGB(0, 0, 255)) == 1, c.transparent);
    // The bitmap holds the compiled-in image pixel for pixel, red and blue in their places.
    Image image;
    ASSERT_TRUE(FindBitmap(c.name, image));
    EXPECT_EQ(pixels.pixels, image.pixels);
  }
}

TEST(Resources, IdbTopTapersToASingleDarkTipPixel) {
  Image top;
  ASSERT_TRUE(FindBitmap("IDB_TOP", top));
  const auto at = [&](int x, int y) { return top.pixels[static_cast<size_t>(y * 11 + x)]; };
  EXPECT_EQ(at(5, 0), RGB(64, 64, 64));
  EXPECT_EQ(at(4, 0), RGB(0, 0, 255));
  EXPECT_EQ(at(0, 5), RGB(255, 255, 255));
  EXPECT_EQ(at(5, 10), RGB(212, 208, 200));
  EXPECT_EQ(at(10, 20), RGB(64, 64, 64));
}

TEST(Resources, AnUnknownNameGivesNoPicture) {
  Image image;
  EXPECT_FALSE(FindBitmap("", image));
  EXPECT_FALSE(FindBitmap("idb_top", image));
  EXPECT_EQ(LoadBitmapPicture("IDB_NONE"), nullptr);
}

TEST(Resources, TheToolboxImageIsSixteenByFifteen) {
  const Image toolbox = ToolboxImage();
  EXPECT_EQ(toolbox.width, 16);
  EXPECT_EQ(toolbox.height, 15);
  EXPECT_EQ(toolbox.pixels.size(), 16u * 15u);
}

// The type library compiles with widl, Wine's IDL compiler, which the Windows build will use
// when no SDK is at hand.
TEST(TypeLibrary, TheIdlCompilesWithWidl) {
  const std::string out = std::string(TINTRAIL_BINARY_DIR) + "/Orvo_Tintrail.tlb";
  const std::string idl = (kResDir / "Orvo_Tintrail.idl").string();
  // The OLE interfaces that the description imports come with Wine's development files.
  const std::filesystem::path wineIdl = "/usr/include/wine/wine/windows";
  if (!std::filesystem::exists(wineIdl / "oaidl.idl")) GTEST_SKIP() << "no " << wineIdl;
  std::string compiler;
  if (std::system("widl -V >/dev/null 2>&1") == 0) {
    compiler = "widl";
  } else if (std::system("x86_64-w64-mingw32-widl -V >/dev/null 2>&1") == 0) {
    compiler = "x86_64-w64-mingw32-widl -I " + wineIdl.string();
  } else {
    GTEST_SKIP() << "no widl on this machine";
  }
  std::filesystem::remove(out);
  const std::string command = compiler +
                              " -t -L /usr/lib/x86_64-linux-gnu/wine/x86_64-windows -o '" +
                              out + "' '" + idl + "' 2>&1 | grep -v 'duplicate uuid'";
  std::system(command.c_str());
  EXPECT_TRUE(std::filesystem::exists(out)) << command;
  EXPECT_GT(std::filesystem::file_size(out), 1000u);
}

}  // namespace
}  // namespace tintrail::res
