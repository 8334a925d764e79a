// Writes every style of the gallery as the property bag that WriteProperties gives after the
// style's set-up, for the Windows test container, which loads each bag into the library and
// compares its drawing with the style's golden image.
//
// Format, one record per style:
//   style NAME WIDTH HEIGHT DESIGN FOCUS
//   value KEY i2|i4|bool|r8|str VALUE
//   picture KEY WIDTH HEIGHT PIXEL...   (COLORREF values in hexadecimal, rows from the top)
//   end
#include <cstdio>
#include <fstream>
#include <iostream>

#include "control/Tintrail.h"
#include "host/Gallery.h"
#include "host/RecordingHost.h"
#include "platform/raster/gdi_host.h"

namespace {

using namespace tintrail;

void WriteValue(std::ostream& out, const std::string& key, const Variant& v) {
  switch (v.Type()) {
    case VarType::I2:
      out << "value " << key << " i2 " << v.AsI2() << "\n";
      break;
    case VarType::I4:
      out << "value " << key << " i4 " << v.AsI4() << "\n";
      break;
    case VarType::Bool:
      out << "value " << key << " bool " << (v.AsBool() != VARIANT_FALSE ? 1 : 0) << "\n";
      break;
    case VarType::R8: {
      char text[32];
      std::snprintf(text, sizeof text, "%.17g", v.AsR8());
      out << "value " << key << " r8 " << text << "\n";
      break;
    }
    case VarType::Str:
      out << "value " << key << " str " << v.AsStr() << "\n";
      break;
    case VarType::Picture: {
      gdi::BitmapPixels pixels;
      if (!v.AsPic() || !gdi::ReadBitmapPixels(static_cast<HBITMAP>(v.AsPic()->Handle()), pixels)) {
        break;
      }
      out << "picture " << key << " " << pixels.width << " " << pixels.height << std::hex;
      for (COLORREF p : pixels.pixels) out << " " << p;
      out << std::dec << "\n";
      break;
    }
    case VarType::Empty:
      break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: ocx_export_gallery OUT.txt\n";
    return 2;
  }
  std::ofstream out(argv[1]);
  for (const render::GalleryStyle& style : render::GalleryStyles()) {
    RecordingHost host(style.width, style.height);
    host.SetUserMode(!style.designMode);
    Tintrail control(host);
    control.Initialize();
    control.InitProperties();
    style.setup(control);
    PropertyBag bag;
    control.WriteProperties(bag);
    out << "style " << style.name << " " << style.width << " " << style.height << " "
        << (style.designMode ? 1 : 0) << " " << (style.focus ? 1 : 0) << "\n";
    for (const std::string& key : bag.Keys()) WriteValue(out, key, *bag.Find(key));
    out << "end\n";
    control.Terminate();
  }
  return out ? 0 : 1;
}
