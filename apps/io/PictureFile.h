// Pictures from the files a user hands in (BMP, ICO, PNG), decoded by Qt's image readers,
// and the bytes that keep them in a form file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "apps/io/Limits.h"
#include "platform/picture.h"

class QImage;

namespace tintrail::io {

// A picture from a file: a bitmap picture for BMP and PNG, an icon picture for ICO. The
// file's bytes stay with the picture for its persistence. Its HIMETRIC size is taken at 96
// pixels per inch, as the built-in images are. On failure: none, and error says why.
PictureRef LoadPictureFile(const std::string& path, std::string& error);

// The same from bytes already read; format is "bmp", "ico" or "png". A picture of more pixels
// than the per-picture limit (Limits()) is refused before it is decoded.
PictureRef PictureFromBytes(const std::vector<uint8_t>& bytes, std::string_view format,
                            std::string& error);

// The most pixels a decode may give, and how a refusal names that limit.
struct PixelLimit {
  int64_t pixels;
  std::string name;  // "the limit of N pixels per picture (VARIABLE)", say
};
// The per-picture limit of the given limits (by default those in force).
PixelLimit PicturePixelLimit(const ReadLimits& limits = Limits());

// PictureFromBytes under the given limit; pixels is set to the decoded picture's pixels.
PictureRef DecodePicture(const std::vector<uint8_t>& bytes, std::string_view format,
                         const PixelLimit& limit, int64_t& pixels, std::string& error);

// Whether a picture of width x height pixels lies within the per-picture limit; false with the
// reason in error.
bool FitsPictureLimit(int width, int height, std::string& error);

// A bitmap picture of an image's pixels, kept as PNG bytes for its persistence. An image over
// the per-picture limit is refused before it is encoded. On failure: none, and error says why.
PictureRef PictureFromImage(const QImage& image, std::string& error);

// What a form file keeps of a picture: the bytes it was made from, or, for a bitmap made in
// memory, a PNG of its pixels. False with a reason for a picture that cannot be kept.
bool PictureBytes(const PictureObject& picture, PictureSource& out, std::string& error);

}  // namespace tintrail::io
