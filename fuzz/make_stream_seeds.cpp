// Writes the seeds of fuzz_stream with the stream's own writer: the streams the control saves
// when new, with every property away from its default, and with the keys of one kind each.
// Usage: make_stream_seeds FOLDER
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "control/PropertyTable.h"
#include "control/Tintrail.h"
#include "fuzz/FuzzPictures.h"
#include "host/RecordingHost.h"

namespace {

using namespace tintrail;

// A value of the bag's type that differs from def.
Variant Other(const Variant& def) {
  switch (def.Type()) {
    case VarType::I2: return Variant::I2(static_cast<int16_t>(def.AsI2() + 1));
    case VarType::I4: return Variant::I4(def.AsI4() == 0 ? 0x123456 : def.AsI4() + 1);
    case VarType::Bool: return Variant::Bool(def.AsBool() == 0);
    case VarType::R8: return Variant::R8(def.AsR8() + 0.5);
    default: return def;
  }
}

PictureRef Picture(const char* file) {
  std::string error;
  PictureRef picture =
      io::LoadPictureFile(std::string(TINTRAIL_SOURCE_DIR) + "/fuzz/corpus/picture/" + file, error);
  if (!picture) std::cerr << error << "\n";
  return picture;
}

bool Save(const std::string& path, const PropertyBag& bag) {
  std::vector<uint8_t> bytes;
  if (FAILED(WritePropertyStream(bag, fuzz::EncodeStreamPicture, bytes))) return false;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_stream_seeds FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  RecordingHost host(200, 40);
  Tintrail control(host);
  control.Initialize();
  control.InitProperties();
  PropertyBag fresh;
  control.WriteProperties(fresh);

  const std::map<std::string, PictureRef> pictures = {{"BackgroundPicture", Picture("top.bmp")},
                                                      {"CenterLinePicture", Picture("a.png")},
                                                      {"PickPicture", Picture("a.ico")}};
  PropertyBag every;
  std::map<PropertyKind, PropertyBag> kinds;
  for (const PropertyInfo* p : PropertyTable::WriteOrder()) {
    const Variant value = p->kind == PropertyKind::Picture ? Variant::Pic(pictures.at(p->name))
                                                           : Other(p->bagDefault);
    every.Set(p->name, value);
    kinds[p->kind].Set(p->name, value);
  }
  // The format holds strings too, though the control writes none.
  PropertyBag text;
  text.Set("Value", Variant::Str("42"));

  bool ok = Save(folder + "/new.bin", fresh) && Save(folder + "/every.bin", every) &&
            Save(folder + "/text.bin", text);
  for (const auto& [kind, bag] : kinds) {
    ok = ok && Save(folder + "/kind" + std::to_string(static_cast<int>(kind)) + ".bin", bag);
  }
  control.Terminate();
  if (!ok) std::cerr << "make_stream_seeds: a seed could not be written\n";
  return ok ? 0 : 1;
}
