/*
 * Builds a fixed list of named control setups and paints any one of them into a pixel buffer. The
 * Add functions append entries in a set order, and an entry's setup is only a stored callback
 * until RenderStyle runs it. Rendering gives every entry its own host and control, so no property
 * carries over from one style to the next. The test pictures are computed pixel by pixel inside
 * the callbacks, so they need no image files.
 */
#include "host/Gallery.h"

#include <cmath>
#include <memory>

#include "model/Enums.h"
#include "control/Tintrail.h"
#include "host/RecordingHost.h"
#include "platform/host.h"

namespace tintrail::render {

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kNavy = RGB(10, 36, 106);
constexpr COLORREF kGold = RGB(240, 200, 40);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Calls pixel row by row from the top, so the buffer is in the order the bitmap is created from.
PictureRef BitmapPicture(int width, int height, const std::function<COLORREF(int, int)>& pixel) {
  std::vector<COLORREF> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(pixel(x, y));
  }
  // Rounded to whole units at 96 pixels per inch: 13 pixels become 344, which measures as 13 again
  // at that density.
  const auto himetric = [](int pixelCount) {
    return static_cast<LONG>(std::lround(PixelsToHimetric(pixelCount, 96)));
  };
  return std::make_shared<PictureObject>(
      PICTYPE_BITMAP, gdi::CreateBitmapFromPixels(width, height, pixels.data()),
      himetric(width), himetric(height));
}

// A 4 x 3 checker that the background stretches.
PictureRef Checker() {
  return BitmapPicture(4, 3, [](int x, int y) { return (x + y) % 2 ? kNavy : kGold; });
}

// A 60 x 8 band of stripes for the center line.
PictureRef Stripes() {
  // The pattern repeats every 6 columns, three red and then three gold, so 60 columns hold ten
  // full repeats.
  return BitmapPicture(60, 8, [](int x, int) { return x % 6 < 3 ? kRed : kGold; });
}

// A 13 x 13 diamond on white, the default mask colour of a picture pick.
PictureRef Diamond() {
  return BitmapPicture(13, 13, [](int x, int y) {
    // A pixel belongs to the diamond when its horizontal and vertical distances from (6, 6) add up
    // to at most 6; row 0 therefore has only x = 6, which is navy.
    return std::abs(x - 6) + std::abs(y - 6) <= 6 ? (x < 6 ? kRed : kNavy) : kWhite;
  });
}

using Setup = std::function<void(Tintrail&)>;

GalleryStyle Style(std::string name, Setup setup, double width = 200, double height = 40) {
  GalleryStyle s;
  s.name = std::move(name);
  s.width = width;
  s.height = height;
  s.setup = std::move(setup);
  return s;
}

void AddOrientationsAndTicks(std::vector<GalleryStyle>& out) {
  const char* const ticks[] = {"none", "leto", "ribo", "both"};
  // The enum values also index the name tables here and in the functions below, so they must start
  // at zero and run without gaps in the tables' order.
  for (LONG o = otHorizontal; o <= otVertical; ++o) {
    for (LONG t = tsNone; t <= tsBoth; ++t) {
      for (LONG p = pdLeftTop; p <= pdRightBottom; ++p) {
        const std::string name = std::string(o ? "vert" : "horz") + "_ticks-" + ticks[t] +
                                 (p ? "_pick-ribo" : "_pick-leto");
        // Captured by value, because the callback runs long after the loop variables are gone.
        const Setup setup = [o, t, p](Tintrail& c) {
          c.put_Orientation(o);
          c.put_TickStyle(t);
          c.put_PickDefaultStyle(p);
        };
        // A vertical control gets the same two lengths swapped, so its axis still runs along the
        // long side.
        out.push_back(o ? Style(name, setup, 48, 200) : Style(name, setup, 200, 48));
      }
    }
  }
}

void AddFrames(std::vector<GalleryStyle>& out) {
  const char* const frames[] = {"none", "bump", "etched", "raised", "sunken", "border"};
  for (LONG f = esNone; f <= esBorder; ++f) {
    out.push_back(Style(std::string("frame-") + frames[f], [f](Tintrail& c) {
      c.put_FrameStyle(f);
      c.put_FrameColor(kRed);
    }));
    // The same frame kinds again, now around the center line, widened to 12 with its own white
    // fill.
    out.push_back(Style(std::string("line-frame-") + frames[f], [f](Tintrail& c) {
      c.put_CenterLineWidth(12);
      c.put_CenterLineFrameStyle(f);
      c.put_CenterLineFrameColor(kBlue);
      c.put_CenterLineBackColor(kWhite);
    }));
  }
}

void AddHatches(std::vector<GalleryStyle>& out) {
  const char* const hatches[] = {"horizontal", "vertical", "fdiagonal", "bdiagonal", "cross",
                                 "diagcross"};
  for (LONG h = hmHORIZONTAL; h <= hmDIAGCROSS; ++h) {
    out.push_back(Style(std::string("hatch-") + hatches[h], [h](Tintrail& c) {
      c.put_BackgroundHatchMode(h);
      c.put_BackgroundHatchColor(kNavy);
      c.put_BackgroundColor(kWhite);
    }));
  }
}

void AddPicturesAndPicks(std::vector<GalleryStyle>& out) {
  out.push_back(Style("background-picture", [](Tintrail& c) {
    c.putref_BackgroundPicture(Checker());
  }));
  out.push_back(Style("line-picture-stretch", [](Tintrail& c) {
    c.putref_CenterLinePicture(Stripes());
    c.put_CenterLinePictureStyle(cpStretch);
  }));
  out.push_back(Style("line-picture-real", [](Tintrail& c) {
    c.putref_CenterLinePicture(Stripes());
    c.put_CenterLinePictureStyle(cpReal);
    c.put_CenterLineFrameStyle(esBorder);
  }));
  out.push_back(Style("pick-picture", [](Tintrail& c) {
    c.putref_PickPicture(Diamond());
    c.put_PickMode(pmPicture);
    c.put_Value(30);
  }));
  out.push_back(Style("pick-face-blue", [](Tintrail& c) { c.put_PickDefaultColor(kBlue); }));
  out.push_back(Style("pick-face-red", [](Tintrail& c) { c.put_PickDefaultColor(kRed); }));
  for (const double zoom : {0.5, 1.5, 2.0}) {
    // Exact comparison works because zoom is copied from these same literals; a zoom added to the
    // list needs its own name here, or it would be called zoom-2.
    const std::string name = zoom == 0.5 ? "zoom-0.5" : zoom == 1.5 ? "zoom-1.5" : "zoom-2";
    out.push_back(Style(name, [zoom](Tintrail& c) {
      c.put_PickZoom(zoom);
      c.put_Value(60);
    }, 200, 64));
  }
}

void AddFocus(std::vector<GalleryStyle>& out) {
  for (const LONG frame : {esNone, esBorder, esSunken}) {
    GalleryStyle s = Style(frame == esNone     ? "focus_frame-none"
                           : frame == esBorder ? "focus_frame-border"
                                               : "focus_frame-sunken",
                           [frame](Tintrail& c) { c.put_FrameStyle(frame); });
    s.focus = true;
    out.push_back(std::move(s));
  }
  // The empty setup leaves the properties as InitProperties set them, so only the mode and the
  // focus differ.
  GalleryStyle design = Style("design-mode_focus", [](Tintrail&) {});
  design.designMode = true;
  design.focus = true;
  out.push_back(std::move(design));
}

std::vector<GalleryStyle> MakeStyles() {
  std::vector<GalleryStyle> styles;
  AddOrientationsAndTicks(styles);
  AddFrames(styles);
  AddHatches(styles);
  AddPicturesAndPicks(styles);
  AddFocus(styles);
  return styles;
}

}  // namespace

const std::vector<GalleryStyle>& GalleryStyles() {
  // Built on the first call and kept, so later calls return the same list and references into it
  // stay valid.
  static const std::vector<GalleryStyle> styles = MakeStyles();
  return styles;
}

gdi::BitmapPixels RenderStyle(const GalleryStyle& style) {
  // Declared before the control that refers to it, so it is destroyed after the control.
  RecordingHost host(style.width, style.height);
  // Set before the control exists, so its start-up already runs in the requested mode.
  host.SetUserMode(!style.designMode);
  Tintrail control(host);
  control.Initialize();
  control.InitProperties();
  // Runs after InitProperties so that the style's values replace the initial ones rather than
  // being overwritten by them.
  style.setup(control);
  // Focus comes before Paint, so the single painting already shows the focused state.
  if (style.focus) control.GotFocus();
  control.Paint();
  gdi::BitmapPixels pixels;
  // The pixels are copied out while the control and the host's window still exist; the returned
  // buffer outlives both.
  gdi::ReadBitmapPixels(gdi::CurrentBitmap(host.WindowDC()), pixels);
  control.Terminate();
  return pixels;
}

}  // namespace tintrail::render
