// What a picture file's headers say before anything is decoded: its format and how many
// pixels a decode of it gives. A loader asks this first, so that a few bytes claiming a huge
// picture are refused before a buffer is sized from them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tintrail {

// The most pixels one decoded picture may have: 4096 x 4096.
inline constexpr int64_t kMaxPicturePixels = int64_t{1} << 24;

struct PictureFileShape {
  std::string_view format;  // "bmp", "ico", "png", or "emf" / "wmf" for a metafile
  int64_t pixels = 0;       // the decode's pixels, every image of an icon summed; 0 for metafiles
  size_t offset = 0;        // where the file starts: past the length header OLE pictures write
  size_t size = 0;          // and its length
};

// The shape of a BMP, ICO (or cursor), PNG, enhanced metafile or placeable metafile, also
// behind the 8-byte header ("lt\0\0" and a length) that an OLE picture writes before its file.
// False for anything else, and for headers whose sizes or images do not lie within bytes.
bool ReadPictureFileShape(std::span<const uint8_t> bytes, PictureFileShape& out);

}  // namespace tintrail
