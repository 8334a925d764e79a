/*
 * Works out a picture file's format and decode size from its headers alone, without decoding.
 * ReadPictureFileShape clears the result, steps past an OLE length header if there is one, and
 * hands the rest to FileShape, which tries BMP, PNG, icon and metafile in turn. Each format's
 * function checks the length of its bytes before it reads a field, since the integer readers check
 * nothing themselves. The pixel limit is left to the caller, so a shape can come back true with
 * more pixels than kMaxPicturePixels.
 */
#include "platform/picturefile.h"

#include <algorithm>

namespace tintrail {
namespace {

using Bytes = std::span<const uint8_t>;

// Bytes are taken from the last to the first, so the one at the lowest address ends up least
// significant: 6C 74 00 00 gives 0x0000746C. The caller guarantees that at + size lies within b
// and that size is at most 4.
uint32_t Little(Bytes b, size_t at, size_t size) {
  uint32_t v = 0;
  for (size_t i = size; i-- > 0;) v = (v << 8) | b[at + i];
  return v;
}

uint32_t Big32(Bytes b, size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
         b[at + 3];
}

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint32_t kOleHeader = 0x0000746C;  // "lt\0\0"
constexpr uint32_t kPlaceableMetafile = 0x9AC6CDD7;
constexpr uint32_t kEmfSignature = 0x464D4520;  // " EMF"

bool IsPng(Bytes b) {
  return b.size() >= sizeof kPngSignature &&
         std::equal(kPngSignature, kPngSignature + 8, b.begin());
}

// Width and height from a PNG's IHDR chunk, which must come first.
bool PngPixels(Bytes b, int64_t& pixels) {
  // The chunk length (13 for IHDR) is at 8, its type at 12, and width and height at 16 and 20, so
  // 24 bytes cover every read here. The signature itself is the caller's check.
  if (b.size() < 24 || Big32(b, 8) != 13 || !std::equal(b.begin() + 12, b.begin() + 16, "IHDR")) {
    return false;
  }
  const uint32_t width = Big32(b, 16);
  const uint32_t height = Big32(b, 20);
  // With both sides below 2^31 the product stays below 2^62 and cannot overflow.
  if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return false;
  pixels = int64_t{width} * int64_t{height};
  return true;
}

// Width and height from a bitmap information header (40 bytes or more) or a core header (12).
// An icon's bitmap holds its image and its mask, so its height counts twice.
bool DibPixels(Bytes b, bool heightCountsMask, int64_t& pixels) {
  if (b.size() < 4) return false;
  const uint32_t headerSize = Little(b, 0, 4);
  int64_t width = 0;
  int64_t height = 0;
  if (headerSize == 12 && b.size() >= 12) {
    width = Little(b, 4, 2);
    height = Little(b, 6, 2);
  } else if (headerSize >= 40 && b.size() >= 40) {
    width = static_cast<int32_t>(Little(b, 4, 4));
    height = static_cast<int32_t>(Little(b, 8, 4));
    // A negative height marks rows stored top down. It is negated in 64 bits, where even -2^31 has
    // a magnitude.
    height = height < 0 ? -height : height;
  } else {
    return false;
  }
  // An icon of 32 rows states 64 here and counts as 32; an odd 65 rounds up to 33.
  if (heightCountsMask) height = (height + 1) / 2;
  if (width <= 0 || height <= 0) return false;
  pixels = width * height;
  return true;
}

bool BmpShape(Bytes b, PictureFileShape& out) {
  if (b.size() < 14 || b[0] != 'B' || b[1] != 'M') return false;
  out.format = "bmp";
  return DibPixels(b.subspan(14), false, out.pixels);
}

bool PngShape(Bytes b, PictureFileShape& out) {
  out.format = "png";
  return PngPixels(b, out.pixels);
}

// Every image of an icon or a cursor: its directory entry's bytes lie within the file and
// its own header gives its size.
bool IconShape(Bytes b, PictureFileShape& out) {
  if (b.size() < 6 || Little(b, 0, 2) != 0) return false;
  const uint32_t type = Little(b, 2, 2);
  const uint32_t count = Little(b, 4, 2);
  if ((type != 1 && type != 2) || count == 0 || 6 + size_t{16} * count > b.size()) return false;
  out.format = "ico";
  out.pixels = 0;
  for (uint32_t i = 0; i < count; ++i) {
    const size_t entry = 6 + size_t{16} * i;
    const uint64_t size = Little(b, entry + 8, 4);
    const uint64_t offset = Little(b, entry + 12, 4);
    // Comparing size with what remains after offset avoids a sum that could pass the end
    // unnoticed.
    if (offset > b.size() || size > b.size() - offset) return false;
    const Bytes image = b.subspan(static_cast<size_t>(offset), static_cast<size_t>(size));
    int64_t pixels = 0;
    if (!(IsPng(image) ? PngPixels(image, pixels) : DibPixels(image, true, pixels))) return false;
    out.pixels += pixels;
    if (out.pixels > kMaxPicturePixels) return true;  // refused by the caller; no overflow
  }
  return true;
}

bool MetafileShape(Bytes b, PictureFileShape& out) {
  out.pixels = 0;
  if (b.size() >= 22 && Little(b, 0, 4) == kPlaceableMetafile) {
    out.format = "wmf";
    return true;
  }
  if (b.size() >= 88 && Little(b, 0, 4) == 1 && Little(b, 40, 4) == kEmfSignature) {
    out.format = "emf";
    return true;
  }
  return false;
}

bool FileShape(Bytes b, PictureFileShape& out) {
  if (BmpShape(b, out)) return true;
  if (IsPng(b)) return PngShape(b, out);
  return IconShape(b, out) || MetafileShape(b, out);
}

}  // namespace

bool ReadPictureFileShape(std::span<const uint8_t> bytes, PictureFileShape& out) {
  out = PictureFileShape{};
  if (bytes.size() >= 8 && Little(bytes, 0, 4) == kOleHeader) {
    const uint32_t length = Little(bytes, 4, 4);
    // The size is known to be at least 8, so the subtraction cannot wrap. Bytes after the stated
    // length are allowed and ignored.
    if (length > bytes.size() - 8) return false;
    out.offset = 8;
    out.size = length;
    return FileShape(bytes.subspan(8, length), out);
  }
  out.size = bytes.size();
  return FileShape(bytes, out);
}

}  // namespace tintrail
