// Pictures for the fuzz targets: the small pixel limit they decode under, and the files of a
// saved stream's pictures, made and decoded by the Linux hosts' own picture code (the file a
// picture was made from; the BMP, ICO and PNG decoders).
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "apps/io/PictureFile.h"
#include "platform/propertystream.h"

namespace tintrail::fuzz {

// Pixels a fuzzed picture may have: enough for every path of the decoders, small enough to
// keep each run short. Set before the first picture is decoded, with Qt's offscreen platform.
inline void LowerPictureLimit() {
  setenv("TINTRAIL_MAX_PICTURE_PIXELS", std::to_string(1 << 16).c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

inline HRESULT EncodeStreamPicture(const PictureRef& picture, std::vector<uint8_t>& file) {
  PictureSource source;
  std::string error;
  if (!io::PictureBytes(*picture, source, error)) return E_FAIL;
  file = std::move(source.bytes);
  return S_OK;
}

inline HRESULT DecodeStreamPicture(std::span<const uint8_t> file, const PictureFileShape& shape,
                                   PictureRef& picture) {
  const auto begin = file.begin() + static_cast<std::ptrdiff_t>(shape.offset);
  const std::vector<uint8_t> bytes(begin, begin + static_cast<std::ptrdiff_t>(shape.size));
  std::string error;
  picture = io::PictureFromBytes(bytes, shape.format, error);
  if (!picture && error.empty()) __builtin_trap();  // a refusal always says why
  return picture ? S_OK : E_FAIL;
}

}  // namespace tintrail::fuzz
