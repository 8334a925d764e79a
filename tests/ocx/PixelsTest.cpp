// Every style of the gallery, loaded from the bag the Linux build writes for it, drawn through
// IViewObject::Draw and through WM_PAINT of the in-place window, compared pixel for pixel with
// the style's golden image.
#include <windows.h>
#include <wincodec.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/com/Text.h"
#include "platform/host.h"
#include "platform/rounding.h"
#include "tests/ocx/Canvas.h"
#include "tests/ocx/Container.h"
#include <gtest/gtest.h>

namespace tintrail::ocxtest {
namespace {

// Draws each gallery style with a live control and compares the result with a golden PNG, pixel by
// pixel as 0xRRGGBB. ReadStyles parses the text file of styles once per test; Make turns one style
// into a sited, sized and loaded control, with a window where needed, and Close takes it down
// again. DecodePng supplies the expected image and a Canvas the drawn one, and Difference reduces
// the two to a text that is empty when they agree. The variants read from the file belong to the
// fixture, which frees them in TearDown.
struct Style {
  std::string name;
  int width = 0;
  int height = 0;
  bool design = false;
  bool focus = false;
  std::vector<std::pair<std::wstring, VARIANT>> values;  // owned; cleared by the test
};

// Expects width times height colours, row by row from the top, since CreateBitmap reads that many
// from the array.
ComPtr<IPictureDisp> PictureOf(int width, int height, const std::vector<uint32_t>& colorrefs) {
  std::vector<uint32_t> bgra;
  // A COLORREF has red in the low byte, a 32-bit bitmap pixel has blue there, so the two are
  // swapped: 0x000000FF, red, becomes 0x00FF0000.
  for (uint32_t c : colorrefs) bgra.push_back(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
  PICTDESC desc{};
  desc.cbSizeofstruct = sizeof desc;
  desc.picType = PICTYPE_BITMAP;
  desc.bmp.hbitmap = CreateBitmap(width, height, 1, 32, bgra.data());
  ComPtr<IPictureDisp> picture;
  // TRUE makes the picture the owner of the bitmap, so the handle is not deleted here.
  OleCreatePictureIndirect(&desc, IID_IPictureDisp, TRUE, picture.ReceiveVoid());
  return picture;
}

// Reads one record per line. A "style" line opens a style, and the "value" and "picture" lines
// after it belong to that style, so a style line must come before the first of them. Lines that
// begin with another word are skipped. A file that cannot be opened gives an empty list, which
// SetUp reports as a failure.
std::vector<Style> ReadStyles(const std::string& path) {
  std::vector<Style> styles;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string what;
    words >> what;
    if (what == "style") {
      Style s;
      // The two flags are read as 0 or 1; the words true and false would not parse.
      words >> s.name >> s.width >> s.height >> s.design >> s.focus;
      styles.push_back(std::move(s));
    } else if (what == "value" || what == "picture") {
      std::string key;
      words >> key;
      VARIANT v;
      VariantInit(&v);
      if (what == "picture") {
        int w = 0;
        int h = 0;
        // The sizes are decimal and the pixels after them hexadecimal. The switch lasts only for
        // this line, because each line gets a stream of its own.
        words >> w >> h >> std::hex;
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (uint32_t& p : pixels) words >> p;
        v.vt = VT_DISPATCH;
        // IPictureDisp derives from IDispatch, so its pointer can be kept in pdispVal.
        PictureOf(w, h, pixels).CopyTo(reinterpret_cast<IPictureDisp**>(&v.pdispVal));
      } else {
        std::string type;
        std::string text;
        words >> type;
        // Takes the rest of the line after the blanks, so a string may contain spaces. With
        // nothing left the text stays empty, and a "str" becomes an empty BSTR.
        std::getline(words >> std::ws, text);
        if (type == "i2") {
          v.vt = VT_I2;
          v.iVal = static_cast<SHORT>(std::stoi(text));
        } else if (type == "i4") {
          v.vt = VT_I4;
          // Parsed in 64 bits and then narrowed, so that both signed and unsigned notations work:
          // 2147483653 becomes the LONG with the bits 0x80000005, where a 32-bit parse would
          // throw.
          v.lVal = static_cast<LONG>(std::stoll(text));
        } else if (type == "bool") {
          v.vt = VT_BOOL;
          // VARIANT_TRUE is -1, so the parsed digit cannot be stored directly. A text other than
          // "1" counts as false.
          v.boolVal = text == "1" ? VARIANT_TRUE : VARIANT_FALSE;
        } else if (type == "r8") {
          v.vt = VT_R8;
          v.dblVal = std::stod(text);
        } else if (type == "str") {
          v.vt = VT_BSTR;
          v.bstrVal = SysAllocString(com::Widen(text).c_str());
        }
      }
      // A type that matches no branch is still added, as VT_EMPTY.
      styles.back().values.emplace_back(com::Widen(key), v);
    }
  }
  return styles;
}

// The golden PNG, decoded by the system's imaging codecs.
bool DecodePng(const std::wstring& path, Image& out) {
  ComPtr<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IWICImagingFactory, factory.ReceiveVoid()))) {
    return false;
  }
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  ComPtr<IWICBitmapSource> converted;
  // Each step needs the pointer from the one before it, and || stops at the first failure.
  if (FAILED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                WICDecodeMetadataCacheOnDemand,
                                                decoder.Receive())) ||
      FAILED(decoder->GetFrame(0, frame.Receive())) ||
      FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.Get(),
                                    converted.Receive()))) {
    return false;
  }
  UINT w = 0;
  UINT h = 0;
  converted->GetSize(&w, &h);
  out.width = static_cast<int>(w);
  out.height = static_cast<int>(h);
  out.pixels.resize(static_cast<size_t>(w) * h);
  // The stride is four bytes a pixel without padding, which matches the vector's layout. If the
  // copy fails, out already has its size but no usable pixels, so a caller may use it only after
  // true.
  if (FAILED(converted->CopyPixels(nullptr, w * 4, w * h * 4,
                                   reinterpret_cast<BYTE*>(out.pixels.data())))) {
    return false;
  }
  // BGRA bytes read as a little-endian number are 0xAARRGGBB; clearing the top byte drops alpha
  // and leaves 0xRRGGBB.
  for (uint32_t& p : out.pixels) p &= 0xFFFFFF;
  return true;
}

// Empty when the two agree; otherwise the first differing pixel and both colours.
std::string Difference(const Image& got, const Image& expected) {
  // Sizes come first because the loop below uses one index for both pixel arrays.
  if (got.width != expected.width || got.height != expected.height) {
    return "size " + std::to_string(got.width) + "x" + std::to_string(got.height) + " instead of " +
           std::to_string(expected.width) + "x" + std::to_string(expected.height);
  }
  for (size_t i = 0; i < got.pixels.size(); ++i) {
    if (got.pixels[i] == expected.pixels[i]) continue;
    char text[96];
    // The index runs row by row: in an image 100 wide, index 250 is the pixel (50, 2).
    std::snprintf(text, sizeof text, "first difference at (%d, %d): %06x instead of %06x",
                  static_cast<int>(i % static_cast<size_t>(got.width)),
                  static_cast<int>(i / static_cast<size_t>(got.width)), got.pixels[i],
                  expected.pixels[i]);
    return text;
  }
  return {};
}

class PixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string bags = TINTRAIL_GALLERY_BAGS;
    // TearDown still runs after a skip and then finds no styles to clear.
    if (bags.empty()) GTEST_SKIP() << "no gallery bags given (TINTRAIL_GALLERY_BAGS)";
    styles = ReadStyles(bags);
    // Without this, the tests that loop over the styles would pass without comparing anything.
    ASSERT_FALSE(styles.empty()) << bags;
  }
  void TearDown() override {
    for (Style& s : styles) {
      // Frees the strings and releases the pictures that ReadStyles put into the variants.
      for (auto& [key, v] : s.values) VariantClear(&v);
    }
  }

  // A control in the style: its site, its extent, its bag loaded; in place and focused where
  // the style asks for the focus or for a window.
  struct Placed {
    ComPtr<IDispatch> control;
    ComPtr<Site> site;
    HWND window = nullptr;
  };
  // Builds the control in the order a container would: site, extent, properties, then activation.
  // A style with the focus gets its window even when inPlace is false, as only a window can have
  // the focus.
  Placed Make(const Style& s, bool inPlace) {
    Placed p;
    p.control = CreateControl();
    p.site = ComPtr<Site>::Adopt(new Site(journal));
    // Mode and place are set before the control receives the site, so they hold from the first
    // time it asks.
    p.site->SetUserMode(!s.design);
    p.site->SetPlace(RECT{0, 0, s.width, s.height});
    ComPtr<IOleObject> ole = p.control.As<IOleObject>();
    ole->SetClientSite(static_cast<IOleClientSite*>(p.site.Get()));
    // Extents are in HIMETRIC, 2540 units to the inch, so 96 pixels at 96 dpi are 2540 units.
    SIZEL extent{RoundL(PixelsToHimetric(s.width, 96.0)), RoundL(PixelsToHimetric(s.height, 96.0))};
    ole->SetExtent(DVASPECT_CONTENT, &extent);
    ComPtr<MemoryBag> bag = ComPtr<MemoryBag>::Adopt(new MemoryBag);
    for (const auto& [key, v] : s.values) bag->Put(key, v);
    p.control.As<IPersistPropertyBag>()->Load(bag.Get(), nullptr);
    if (inPlace || s.focus) {
      // Activation comes after the load, so the window is created for a control that already has
      // its properties.
      ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, static_cast<IOleClientSite*>(p.site.Get()),
                  0, p.site->Window(), nullptr);
      p.control.As<IOleWindow>()->GetWindow(&p.window);
      if (s.focus) SetFocus(p.window);
      // Handles the messages that activation and focus have queued, so they do not arrive in the
      // middle of the caller's drawing.
      PumpMessages();
    }
    return p;
  }
  // Closes while the control still has its site and only then takes the site away, so the control
  // does not keep it after the test lets go.
  static void Close(Placed& p) {
    ComPtr<IOleObject> ole = p.control.As<IOleObject>();
    ole->Close(OLECLOSE_NOSAVE);
    ole->SetClientSite(nullptr);
  }

  // A member, so that it outlives the sites made in a test's body, each of which is handed it.
  Journal journal;
  std::vector<Style> styles;
};

// The style's name is the file's name, so each style in the list needs a PNG of the same name.
std::wstring GoldenPath(const std::string& name) {
  return WindowsPath(std::string(TINTRAIL_SOURCE_DIR) + "/tests/render/golden/" + name + ".png");
}

TEST_F(PixelsTest, DrawThroughTheViewObjectGivesTheGoldenImages) {
  for (const Style& s : styles) {
    SCOPED_TRACE(s.name);
    Image golden;
    ASSERT_TRUE(DecodePng(GoldenPath(s.name), golden));
    Placed p = Make(s, false);
    Canvas canvas(s.width, s.height);
    RECTL bounds{0, 0, s.width, s.height};
    ComPtr<IViewObject> view = p.control.As<IViewObject>();
    ASSERT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, canvas.dc(), &bounds,
                         nullptr, nullptr, 0),
              S_OK);
    EXPECT_EQ(Difference(canvas.Pixels(), golden), "");
    Close(p);
  }
}

// Into part of a larger surface whose origin the caller has moved, the view draws the golden
// image into its rectangle only, and gives the surface its origin back.
TEST_F(PixelsTest, DrawIntoARectangleOfALargerSurfaceTouchesOnlyThatRectangle) {
  // SetUp has made sure that there is a first style.
  const Style& s = styles.front();
  Image golden;
  ASSERT_TRUE(DecodePng(GoldenPath(s.name), golden));
  Placed p = Make(s, false);
  const int margin = 9;
  // The moved origin and the rectangle's own offset add up: the drawing starts at device pixel 9 +
  // 9 = 18. Three margins therefore leave 18 pixels free at the left and top and 9 at the right
  // and bottom.
  Canvas canvas(s.width + 3 * margin, s.height + 3 * margin);
  SetViewportOrgEx(canvas.dc(), margin, margin, nullptr);
  RECTL bounds{margin, margin, margin + s.width, margin + s.height};
  ASSERT_EQ(p.control.As<IViewObject>()->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr,
                                               canvas.dc(), &bounds, nullptr, nullptr, 0),
            S_OK);
  POINT origin{};
  GetViewportOrgEx(canvas.dc(), &origin);
  EXPECT_EQ(origin.x, margin);
  EXPECT_EQ(origin.y, margin);
  const Image all = canvas.Pixels();
  Image inside{s.width, s.height, {}};
  size_t outsideLit = 0;
  for (int y = 0; y < all.height; ++y) {
    for (int x = 0; x < all.width; ++x) {
      const uint32_t c = all.pixels[static_cast<size_t>(y) * all.width + x];
      // The canvas is read back in device pixels, hence twice the margin.
      const bool in = x >= 2 * margin && x < 2 * margin + s.width && y >= 2 * margin &&
                      y < 2 * margin + s.height;
      // The loops go row by row, so the pixels are appended in the order that Difference expects.
      if (in) inside.pixels.push_back(c);
      // Counts pixels that are not black, and so relies on the canvas starting out black.
      if (!in && c != 0) ++outsideLit;
    }
  }
  EXPECT_EQ(Difference(inside, golden), "");
  EXPECT_EQ(outsideLit, 0u) << "pixels drawn outside the rectangle";
  Close(p);
}

TEST_F(PixelsTest, PaintOfTheInPlaceWindowGivesTheGoldenImages) {
  for (const Style& s : styles) {
    SCOPED_TRACE(s.name);
    Image golden;
    ASSERT_TRUE(DecodePng(GoldenPath(s.name), golden));
    Placed p = Make(s, true);
    ASSERT_NE(p.window, nullptr);
    // RDW_UPDATENOW has WM_PAINT handled before the call returns, so the pixels are there for the
    // BitBlt below.
    RedrawWindow(p.window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Canvas canvas(s.width, s.height);
    HDC window = GetDC(p.window);
    BitBlt(canvas.dc(), 0, 0, s.width, s.height, window, 0, 0, SRCCOPY);
    ReleaseDC(p.window, window);
    EXPECT_EQ(Difference(canvas.Pixels(), golden), "");
    Close(p);
  }
}

// A metafile recorded and played back: wine's playback of a recorded blit is not exact, so the
// control's metafile is held against a metafile of one blit of the golden image itself.
Image ThroughMetafile(const std::function<void(HDC)>& record, int width, int height) {
  // Without a file name the metafile is kept in memory.
  HDC recorder = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
  record(recorder);
  // Ends the recording and makes the recorder's DC invalid, so record must not keep it for later
  // use.
  HENHMETAFILE metafile = CloseEnhMetaFile(recorder);
  const RECT frame{0, 0, width, height};
  Canvas played(width, height);
  // Scales the recorded picture to the frame, here the size of the whole canvas.
  PlayEnhMetaFile(played.dc(), metafile, &frame);
  DeleteEnhMetaFile(metafile);
  return played.Pixels();
}

// Into a metafile and into a rectangle of twice the size, the view goes through the off-screen
// bitmap: the metafile holds the golden image, and the doubled drawing repeats each pixel of it
// twice in each direction.
TEST_F(PixelsTest, AMetafileAndAStretchedRectangleGetTheSamePicture) {
  const auto found = std::find_if(styles.begin(), styles.end(),
                                  [](const Style& s) { return s.name == "hatch-diagcross"; });
  // The test needs this style by name and fails when the list does not have it.
  ASSERT_NE(found, styles.end());
  const Style& s = *found;
  Image golden;
  ASSERT_TRUE(DecodePng(GoldenPath(s.name), golden));
  Placed p = Make(s, false);
  ComPtr<IViewObject> view = p.control.As<IViewObject>();

  RECTL bounds{0, 0, s.width, s.height};
  const Image drawn = ThroughMetafile(
      [&](HDC dc) {
        view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr,
                   nullptr, 0);
      },
      s.width, s.height);
  Canvas source(s.width, s.height);
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      const uint32_t c = golden.pixels[static_cast<size_t>(y) * s.width + x];
      // Golden pixels are 0xRRGGBB, while SetPixel takes a COLORREF with red in the low byte; RGB
      // puts the parts in that order.
      SetPixel(source.dc(), x, y, RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
    }
  }
  const Image reference = ThroughMetafile(
      [&](HDC dc) { BitBlt(dc, 0, 0, s.width, s.height, source.dc(), 0, 0, SRCCOPY); }, s.width,
      s.height);
  EXPECT_EQ(Difference(drawn, reference), "") << "metafile";

  Canvas doubled(2 * s.width, 2 * s.height);
  RECTL twice{0, 0, 2 * s.width, 2 * s.height};
  ASSERT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, doubled.dc(), &twice,
                       nullptr, nullptr, 0),
            S_OK);
  const Image big = doubled.Pixels();
  Image halved{s.width, s.height, {}};
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      // Samples the lower right pixel of each block of two by two: the golden pixel (3, 1) is
      // compared with (7, 3) of the doubled drawing.
      halved.pixels.push_back(big.pixels[static_cast<size_t>(2 * y + 1) * big.width + 2 * x + 1]);
    }
  }
  EXPECT_EQ(Difference(halved, golden), "") << "stretched";
  Close(p);
}

}  // namespace
}  // namespace tintrail::ocxtest
