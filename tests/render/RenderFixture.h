// A control on a recording host, painted into its window, with the window's pixels read back;
// and pictures made from pixel strings for the tests of the drawing.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "control/Tintrail.h"
#include "host/RecordingHost.h"
#include "platform/raster/gdi_host.h"
#include "platform/host.h"
#include "platform/picture.h"

namespace tintrail::testing_render {

// A bitmap picture of the given pixels, its size given in HIMETRIC at 96 pixels per inch.
inline PictureRef MakeBitmapPicture(int width, int height, const std::vector<COLORREF>& pixels) {
  HBITMAP bitmap = gdi::CreateBitmapFromPixels(width, height, pixels.data());
  return std::make_shared<PictureObject>(
      PICTYPE_BITMAP, bitmap, static_cast<LONG>(std::lround(PixelsToHimetric(width, 96))),
      static_cast<LONG>(std::lround(PixelsToHimetric(height, 96))));
}

inline PictureRef MakeSolidPicture(int width, int height, COLORREF color) {
  return MakeBitmapPicture(width, height,
                           std::vector<COLORREF>(static_cast<size_t>(width * height), color));
}

class PaintedControl {
 public:
  PaintedControl(double width, double height) : host(width, height) {
    control.Initialize();
    control.InitProperties();
  }
  ~PaintedControl() { control.Terminate(); }

  // One paint; the window's pixels afterwards.
  const gdi::BitmapPixels& Paint() {
    control.Paint();
    pixels = {};
    gdi::ReadBitmapPixels(gdi::CurrentBitmap(host.WindowDC()), pixels);
    return pixels;
  }
  COLORREF At(int x, int y) const {
    return pixels.pixels[static_cast<size_t>(y * pixels.width + x)];
  }
  void Resize(double width, double height) {
    host.SetClientSize(width, height);
    control.Resize();
  }

  RecordingHost host;
  Tintrail control{host};
  gdi::BitmapPixels pixels;
};

}  // namespace tintrail::testing_render
