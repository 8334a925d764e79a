// PNG files of raster pixels through QImage.
#include "apps/io/Png.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QString>

#include "apps/io/Files.h"

namespace tintrail::io {
namespace {

// A COLORREF keeps red in its lowest byte and a QRgb keeps blue there, so pixels must be converted
// one by one, not copied as a block.
QRgb ToQRgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }
COLORREF ToColorRef(QRgb c) { return RGB(qRed(c), qGreen(c), qBlue(c)); }

}  // namespace

bool WritePng(const gdi::BitmapPixels& pixels, const std::string& path, std::string& error) {
  const size_t count = static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height);
  // The sign tests are needed beside the count: two negative sizes can wrap to a plausible
  // product, as -2 x -3 gives 6.
  if (pixels.width <= 0 || pixels.height <= 0 || pixels.pixels.size() != count) {
    error = path + ": no pixels to write";
    return false;
  }
  QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
  // QImage reports a size it cannot allocate by being null; scanLine would then have no memory to
  // give.
  if (image.isNull()) {
    error = path + ": the image is too large";
    return false;
  }
  for (int y = 0; y < pixels.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const COLORREF* row = pixels.pixels.data() + static_cast<size_t>(y) * pixels.width;
    for (int x = 0; x < pixels.width; ++x) line[x] = ToQRgb(row[x]);
  }
  // Encoded in memory first, so a failed write leaves the old file as it was.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "PNG");
  if (!writer.write(image)) {
    error = path + ": the PNG cannot be made: " + writer.errorString().toStdString();
    return false;
  }
  return ReplaceFile(path, png, error);
}

bool WritePng(HBITMAP bitmap, const std::string& path, std::string& error) {
  gdi::BitmapPixels pixels;
  if (!gdi::ReadBitmapPixels(bitmap, pixels)) {
    error = path + ": not a bitmap";
    return false;
  }
  // Both overloads share one path from here, so the size checks and the replacement of the file
  // hold for bitmaps too.
  return WritePng(pixels, path, error);
}

bool ReadPng(const std::string& path, gdi::BitmapPixels& out, std::string& error) {
  QImageReader reader(QString::fromStdString(path), "PNG");
  QImage image = reader.read();
  if (image.isNull()) {
    error = path + ": cannot read the PNG file (" + reader.errorString().toStdString() + ")";
    return false;
  }
  // The file may decode as palette, grey or another depth; only after this conversion is each
  // pixel one 32-bit QRgb, which the cast of the scan line below relies on.
  image = image.convertToFormat(QImage::Format_RGB32);
  gdi::BitmapPixels pixels;
  pixels.width = image.width();
  pixels.height = image.height();
  pixels.pixels.resize(static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height));
  for (int y = 0; y < pixels.height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    COLORREF* row = pixels.pixels.data() + static_cast<size_t>(y) * pixels.width;
    for (int x = 0; x < pixels.width; ++x) row[x] = ToColorRef(line[x]);
  }
  // The pixels are gathered in a local and moved only now, so the failure return above leaves the
  // caller's image alone.
  out = std::move(pixels);
  return true;
}

}  // namespace tintrail::io
