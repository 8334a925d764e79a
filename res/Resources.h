// The library's bitmap resources, compiled in: the eight built-in pick images and the toolbox
// image. The same images are kept as 24-bit BMP files beside this header for the Windows
// resource script; a test holds the two forms equal byte for byte.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/picture.h"
#include "platform/win32api.h"

namespace tintrail::res {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;  // row by row from the top
};

// The four shades of the built-in images besides the blue of their transparent pixels: each is
// the classic value of a system colour (button face, button highlight, button shadow, 3-D dark
// shadow), so a host that draws in other system colours can give the images its own.
struct ImageShade {
  COLORREF classic;
  int systemColor;  // COLOR_BTNFACE, ...
};
const std::array<ImageShade, 4>& ImageShades();

// The names of the bitmap resources: IDB_TOP, IDB_BOTTOM, IDB_VBOTH1, IDB_VBOTH2, IDB_LEFT,
// IDB_RIGHT, IDB_HBOTH1, IDB_HBOTH2.
const std::vector<std::string_view>& BitmapNames();

// The pixels of the bitmap resource of that exact name; false when there is none.
bool FindBitmap(std::string_view name, Image& out);

// A new bitmap picture of the named resource, its size in HIMETRIC at 96 pixels per inch;
// none when there is no such resource or the bitmap cannot be made.
PictureRef LoadBitmapPicture(std::string_view name);

// The 16 x 15 image that a form designer shows for the control in its toolbox.
Image ToolboxImage();

}  // namespace tintrail::res
