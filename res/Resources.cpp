/*
 * Holds the built-in pick images and the toolbox image as rows of characters and turns them into
 * pixels or bitmap pictures on request. A lookup by name finds a character map, each character
 * becomes a colour through the shade table, and the resulting pixel list can be packed into a
 * 32-bit bitmap wrapped in a picture. The tables are constant after they are built, while each
 * image or picture handed out is a new object. The names must stay in step with those that
 * DefaultPickResourceName in render/PickDrawing.cpp returns.
 */
#include "res/Resources.h"

#include <algorithm>
#include <memory>

#include "platform/host.h"
#include "platform/rounding.h"

namespace tintrail::res {

namespace {

// An image as rows of legend characters, top row first.
struct PixelMap {
  std::string_view name;
  // Each row must be as long as the first, because ToImage takes the width from that one alone.
  std::vector<std::string_view> rows;
};

// The five colours of the built-in images: blue marks the transparent pixels, the rest are the
// shades of ImageShades() in its order.
COLORREF LegendColor(char c) {
  switch (c) {
    // MaskedTransfer leaves out only pixels that equal its key exactly, so this blue must differ
    // from the four shades; otherwise opaque parts of a pick would vanish with the corners.
    case '-': return RGB(0, 0, 255);
    case '.': return ImageShades()[0].classic;
    case 'H': return ImageShades()[1].classic;
    case 's': return ImageShades()[2].classic;
    // Any character outside the legend also ends up here, so a typing error in a map shows as a
    // dark pixel and raises no error.
    default: return ImageShades()[3].classic;  // 'D'
  }
}

// Built on the first call and kept until the program ends, so references to it and views of its
// strings stay valid.
const std::vector<PixelMap>& PickMaps() {
  static const std::vector<PixelMap> maps = {
    {"IDB_TOP",
     {
         "-----D-----",
         "----HsD----",
         "---H..sD---",
         "--H....sD--",
         "-H......sD-",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "HsssssssssD",
         "DDDDDDDDDDD",
     }},
    {"IDB_BOTTOM",
     {
         "HHHHHHHHHHD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "-H......sD-",
         "--H....sD--",
         "---H..sD---",
         "----HsD----",
         "-----D-----",
     }},
    {"IDB_VBOTH1",
     {
         "HHHHHHHHHHD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "HsssssssssD",
         "DDDDDDDDDDD",
     }},
    {"IDB_VBOTH2",
     {
         "-----D-----",
         "----HsD----",
         "---H..sD---",
         "--H....sD--",
         "-H......sD-",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "H........sD",
         "-H......sD-",
         "--H....sD--",
         "---H..sD---",
         "----HsD----",
         "-----D-----",
     }},
    {"IDB_LEFT",
     {
         "-----HHHHHHHHHHHHHHHD",
         "----H..............sD",
         "---H...............sD",
         "--H................sD",
         "-H.................sD",
         "Ds.................sD",
         "-Ds................sD",
         "--Ds...............sD",
         "---Ds..............sD",
         "----DsssssssssssssssD",
         "-----DDDDDDDDDDDDDDDD",
     }},
    {"IDB_RIGHT",
     {
         "DHHHHHHHHHHHHHHH-----",
         "Ds..............H----",
         "Ds...............H---",
         "Ds................H--",
         "Ds.................H-",
         "Ds.................sD",
         "Ds................sD-",
         "Ds...............sD--",
         "Ds..............sD---",
         "DsssssssssssssssD----",
         "DDDDDDDDDDDDDDDD-----",
     }},
    {"IDB_HBOTH1",
     {
         "HHHHHHHHHHHHHHHHHHHHD",
         "H..................sD",
         "H..................sD",
         "H..................sD",
         "H..................sD",
         "H..................sD",
         "H..................sD",
         "H..................sD",
         "H..................sD",
         "HsssssssssssssssssssD",
         "DDDDDDDDDDDDDDDDDDDDD",
     }},
    {"IDB_HBOTH2",
     {
         "-----HHHHHHHHHHH-----",
         "----H...........H----",
         "---H.............H---",
         "--H...............H--",
         "-H.................H-",
         "Ds.................sD",
         "-Ds...............sD-",
         "--Ds.............sD--",
         "---Ds...........sD---",
         "----DsssssssssssD----",
         "-----DDDDDDDDDDD-----",
     }},
  };
  return maps;
}

// A slider seen from above: a sunken track, a pick pointing down, ticks below.
const PixelMap kToolbox = {"TOOLBOX",
                           {
                               "................",
                               "......HHHHD.....",
                               "......H..sD.....",
                               "......H..sD.....",
                               "......H..sD.....",
                               ".sssssH..sDssss.",
                               ".sDDDDH..sDDDDH.",
                               ".HHHHHH..sDHHHH.",
                               "......H..sD.....",
                               ".......HsD......",
                               "........D.......",
                               "................",
                               ".D..D...D..D..D.",
                               ".D..D...D..D..D.",
                               "................",
                           }};

// Pixels are stored row by row from the top, so the one at (x, y) has index y * width + x. The map
// needs at least one row, since front() is read without a check. IDB_LEFT, with 11 rows of 21
// characters, gives 231 pixels.
Image ToImage(const PixelMap& map) {
  Image image;
  image.height = static_cast<int>(map.rows.size());
  image.width = static_cast<int>(map.rows.front().size());
  for (std::string_view row : map.rows) {
    for (char c : row) image.pixels.push_back(LegendColor(c));
  }
  return image;
}

// The image as a 32-bit bitmap of the drawing layer: each pixel blue, green, red and an unused
// byte, rows from the top, as CreateBitmap takes them on every platform.
HBITMAP MakeBitmap(const Image& image) {
  // A COLORREF keeps red in its lowest byte, so its bytes cannot be copied as they are; the key
  // colour RGB(0, 0, 255) becomes 255, 0, 0, 0. With four bytes per pixel each row already meets
  // the alignment CreateBitmap expects, so no padding is added. CreateBitmap copies the bits,
  // which lets the vector go at return; the caller receives the handle, or null on failure.
  std::vector<BYTE> bits;
  bits.reserve(image.pixels.size() * 4);
  for (const COLORREF c : image.pixels) {
    bits.insert(bits.end(), {GetBValue(c), GetGValue(c), GetRValue(c), 0});
  }
  return CreateBitmap(image.width, image.height, 1, 32, bits.data());
}

}  // namespace

// LegendColor picks entries by index, so reordering them would recolour all the images. Each entry
// pairs the fixed colour used in the maps with the index of a system colour.
const std::array<ImageShade, 4>& ImageShades() {
  static constexpr std::array<ImageShade, 4> shades = {{
      {RGB(212, 208, 200), COLOR_BTNFACE},
      {RGB(255, 255, 255), COLOR_BTNHIGHLIGHT},
      {RGB(128, 128, 128), COLOR_BTNSHADOW},
      {RGB(64, 64, 64), COLOR_3DDKSHADOW},
  }};
  return shades;
}

const std::vector<std::string_view>& BitmapNames() {
  static const std::vector<std::string_view> names = [] {
    // Collected once, in table order. The toolbox image is kept outside that table, so its name is
    // not listed here and FindBitmap does not find it.
    std::vector<std::string_view> all;
    for (const PixelMap& m : PickMaps()) all.push_back(m.name);
    return all;
  }();
  return names;
}

// The name must match exactly, including case. When it is not found, out keeps its former content.
bool FindBitmap(std::string_view name, Image& out) {
  const auto& maps = PickMaps();
  const auto it = std::find_if(maps.begin(), maps.end(),
                               [name](const PixelMap& m) { return m.name == name; });
  if (it == maps.end()) return false;
  out = ToImage(*it);
  return true;
}

// Returns null for an unknown name or when the bitmap cannot be made. Each call makes a new
// bitmap, so a picture recoloured in place by ReplacePickColor does not affect later loads, which
// start again from the classic shades.
PictureRef LoadBitmapPicture(std::string_view name) {
  Image image;
  if (!FindBitmap(name, image)) return nullptr;
  HBITMAP bitmap = MakeBitmap(image);
  if (bitmap == nullptr) return nullptr;
  // The picture's size is given in hundredths of a millimetre, 2540 to the inch, so the pixels
  // need a fixed density: at 96 per inch, 11 pixels come to about 291 units.
  constexpr double kResourcePpi = 96.0;
  return std::make_shared<PictureObject>(PICTYPE_BITMAP, bitmap,
                                         RoundL(PixelsToHimetric(image.width, kResourcePpi)),
                                         RoundL(PixelsToHimetric(image.height, kResourcePpi)));
}

Image ToolboxImage() { return ToImage(kToolbox); }

}  // namespace tintrail::res
