// A set of control styles, each painted once on a recording host: what `tintrail gallery`
// writes as PNG files and what the golden images of the tests hold.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/raster/gdi_host.h"

namespace tintrail {
class Tintrail;
}

namespace tintrail::render {

struct GalleryStyle {
  std::string name;  // made of the style's parameters; the file name without ".png"
  double width = 200;
  double height = 40;
  bool designMode = false;
  bool focus = false;
  std::function<void(Tintrail&)> setup;  // property puts after InitProperties
};

const std::vector<GalleryStyle>& GalleryStyles();

// A new control in that style, painted once; the window's pixels afterwards.
gdi::BitmapPixels RenderStyle(const GalleryStyle& style);

}  // namespace tintrail::render
