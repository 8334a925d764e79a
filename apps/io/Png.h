// PNG files of raster pixels, through Qt's image codecs: for snapshots, galleries and golden
// image comparisons.
#pragma once

#include <string>

#include "platform/raster/gdi_host.h"

namespace tintrail::io {

// Writes the pixels as an opaque 24-bit PNG, beside the old file and renamed over it (see
// ReplaceFile). False with a reason (naming the file) for an empty image or a file that cannot
// be written.
bool WritePng(const gdi::BitmapPixels& pixels, const std::string& path, std::string& error);

// The same for a bitmap of the raster, colour or monochrome.
bool WritePng(HBITMAP bitmap, const std::string& path, std::string& error);

// Reads a PNG into colour pixels (an alpha channel is dropped). False with a reason naming the
// file when it cannot be read or is not a PNG; out is then unchanged.
bool ReadPng(const std::string& path, gdi::BitmapPixels& out, std::string& error);

}  // namespace tintrail::io
