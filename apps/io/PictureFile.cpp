#include "apps/io/PictureFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <memory>

#include "apps/io/Files.h"
#include "apps/io/Limits.h"
#include "platform/host.h"
#include "platform/raster/gdi_host.h"
#include "platform/rounding.h"

namespace tintrail::io {

namespace {

// Pictures made from files measure as the built-in images do.
constexpr double kFilePpi = 96.0;

std::vector<COLORREF> PixelsOf(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  std::vector<COLORREF> pixels;
  pixels.reserve(static_cast<size_t>(rgb.width()) * static_cast<size_t>(rgb.height()));
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x)
      pixels.push_back(RGB(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
  }
  return pixels;
}

PictureRef MakePicture(PictureType type, HGDIOBJ handle, const QImage& image,
                       PictureSource source) {
  return std::make_shared<PictureObject>(type, handle,
                                         RoundL(PixelsToHimetric(image.width(), kFilePpi)),
                                         RoundL(PixelsToHimetric(image.height(), kFilePpi)),
                                         std::move(source));
}

// The AND mask of an icon: 1 (white) where the image is transparent, rows padded to 16 bits
// as CreateBitmap takes them.
std::vector<BYTE> MaskBits(const QImage& argb) {
  const int stride = (argb.width() + 15) / 16 * 2;
  std::vector<BYTE> bits(static_cast<size_t>(stride) * static_cast<size_t>(argb.height()), 0);
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      if (qAlpha(argb.pixel(x, y)) < 128)
        bits[static_cast<size_t>(y * stride + x / 8)] |= static_cast<BYTE>(0x80 >> (x % 8));
    }
  }
  return bits;
}

// An icon keeps its transparency in its mask; its colour image is black there, so the mask
// and the image together leave the background unchanged.
PictureRef MakeIcon(const QImage& image, PictureSource source, std::string& error) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  std::vector<COLORREF> pixels = PixelsOf(argb);
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      if (qAlpha(argb.pixel(x, y)) < 128) pixels[static_cast<size_t>(y * argb.width() + x)] = 0;
    }
  }
  const std::vector<BYTE> mask = MaskBits(argb);
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmMask = CreateBitmap(argb.width(), argb.height(), 1, 1, mask.data());
  info.hbmColor = gdi::CreateBitmapFromPixels(argb.width(), argb.height(), pixels.data());
  HICON icon = info.hbmMask != nullptr && info.hbmColor != nullptr ? CreateIconIndirect(&info)
                                                                   : nullptr;
  // The icon holds copies; the two bitmaps were only its pattern.
  DeleteObject(info.hbmMask);
  DeleteObject(info.hbmColor);
  if (icon == nullptr) {
    error = "the icon cannot be made";
    return nullptr;
  }
  return MakePicture(PICTYPE_ICON, icon, image, std::move(source));
}

PictureRef MakeBitmap(const QImage& image, PictureSource source, std::string& error) {
  const std::vector<COLORREF> pixels = PixelsOf(image);
  HBITMAP bitmap = gdi::CreateBitmapFromPixels(image.width(), image.height(), pixels.data());
  if (bitmap == nullptr) {
    error = "the bitmap cannot be made";
    return nullptr;
  }
  return MakePicture(PICTYPE_BITMAP, bitmap, image, std::move(source));
}

// The image as the bytes of a PNG file, as a picture made in memory is kept.
bool PngSource(const QImage& image, PictureSource& out) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "png")) return false;
  out = PictureSource{"png", std::vector<uint8_t>(png.begin(), png.end())};
  return true;
}

int64_t Pixels(const QSize& size) { return int64_t{size.width()} * int64_t{size.height()}; }

// what is "the png picture", say.
std::string OverPixels(const std::string& what, const QSize& size, const PixelLimit& limit) {
  return what + " is " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
         " pixels, more than " + limit.name;
}

// Qt's own cap on one decode, in MiB: the limit's pixels as 32-bit pixels, so that a picture
// whose header hides its size still cannot decode beyond the limit.
int AllocationLimitMiB(int64_t pixels) {
  return static_cast<int>(std::min<int64_t>((pixels * 4 + (1 << 20) - 1) >> 20, 1 << 20));
}

// PNG data (alone or inside an icon) whose chunks all lie within its bytes. The system's PNG
// library sets aside a chunk's declared length before it reads the chunk, so a few bytes that
// declare a 2 GiB text chunk would cost 2 GiB; the decoder gets only data whose every chunk
// fits. This walks the chunk headers only; the library still does all the decoding.
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

uint32_t LittleEndian(const uint8_t* p, int size) {
  uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

bool IsPng(const uint8_t* data, size_t size) {
  return size >= sizeof kPngSignature && std::equal(kPngSignature, kPngSignature + 8, data);
}

bool PngChunksFit(const uint8_t* data, size_t size) {
  size_t at = sizeof kPngSignature;
  while (at + 8 <= size) {
    const uint64_t length = BigEndian32(data + at);
    if (length + 12 > size - at) return false;  // length, type, data and CRC
    if (std::equal(data + at + 4, data + at + 8, "IEND")) return true;
    at += static_cast<size_t>(length) + 12;
  }
  return true;  // cut short between chunks: the decoder says so
}

// The same for each PNG image of an icon, within the bytes its directory entry gives it.
bool IconPngsFit(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 6) return true;
  const uint32_t count = LittleEndian(bytes.data() + 4, 2);
  for (uint32_t i = 0; i < count && 6 + 16 * (i + 1) <= bytes.size(); ++i) {
    const uint8_t* entry = bytes.data() + 6 + 16 * i;
    const uint64_t size = LittleEndian(entry + 8, 4);
    const uint64_t offset = LittleEndian(entry + 12, 4);
    if (offset >= bytes.size()) continue;
    const size_t available = static_cast<size_t>(std::min<uint64_t>(size, bytes.size() - offset));
    const uint8_t* image = bytes.data() + offset;
    if (IsPng(image, available) && !PngChunksFit(image, available)) return false;
  }
  return true;
}

bool ChunksFit(const std::vector<uint8_t>& bytes, std::string_view format) {
  if (format == "png") return !IsPng(bytes.data(), bytes.size()) ||
                              PngChunksFit(bytes.data(), bytes.size());
  return format != "ico" || IconPngsFit(bytes);
}

}  // namespace

PixelLimit PicturePixelLimit(const ReadLimits& limits) {
  const int64_t pixels = limits.picturePixels;
  return PixelLimit{pixels, "the limit of " + std::to_string(pixels) + " pixels per picture (" +
                                kPicturePixelsVariable + ")"};
}

PictureRef DecodePicture(const std::vector<uint8_t>& bytes, std::string_view format,
                         const PixelLimit& limit, int64_t& pixels, std::string& error) {
  if (format != "bmp" && format != "ico" && format != "png") {
    error = "pictures are BMP, ICO or PNG, not \"" + std::string(format) + "\"";
    return nullptr;
  }
  if (!ChunksFit(bytes, format)) {
    error = "the " + std::string(format) + " picture is cut short: a chunk runs past its end";
    return nullptr;
  }
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  const std::string fmt(format);
  QImageReader reader(&buffer, fmt.c_str());
  reader.setDecideFormatFromContent(false);
  reader.setAllocationLimit(AllocationLimitMiB(limit.pixels));
  // The header's size refuses a picture bomb before a single pixel is decoded.
  const QSize declared = reader.size();
  if (declared.isValid() && Pixels(declared) > limit.pixels) {
    error = OverPixels("the " + fmt + " picture", declared, limit);
    return nullptr;
  }
  const QImage image = reader.read();
  if (image.isNull()) {
    error = "the " + fmt + " picture does not decode: " + reader.errorString().toStdString();
    return nullptr;
  }
  if (Pixels(image.size()) > limit.pixels) {
    error = OverPixels("the " + fmt + " picture", image.size(), limit);
    return nullptr;
  }
  pixels = Pixels(image.size());
  PictureSource source{fmt, bytes};
  return format == "ico" ? MakeIcon(image, std::move(source), error)
                         : MakeBitmap(image, std::move(source), error);
}

bool FitsPictureLimit(int width, int height, std::string& error) {
  const PixelLimit limit = PicturePixelLimit();
  const QSize size(width, height);
  if (Pixels(size) <= limit.pixels) return true;
  error = OverPixels("the image", size, limit);
  return false;
}

PictureRef PictureFromImage(const QImage& image, std::string& error) {
  if (!FitsPictureLimit(image.width(), image.height(), error)) return nullptr;
  PictureSource source;
  if (!PngSource(image, source)) {
    error = "the image cannot be written as PNG";
    return nullptr;
  }
  return MakeBitmap(image, std::move(source), error);
}

PictureRef PictureFromBytes(const std::vector<uint8_t>& bytes, std::string_view format,
                            std::string& error) {
  int64_t pixels = 0;
  return DecodePicture(bytes, format, PicturePixelLimit(), pixels, error);
}

PictureRef LoadPictureFile(const std::string& path, std::string& error) {
  const QString name = QString::fromStdString(path);
  QByteArray data;
  if (!ReadFileBytes(path, Limits().fileBytes, data, error)) return nullptr;
  const std::vector<uint8_t> bytes(data.begin(), data.end());
  const std::string format = QFileInfo(name).suffix().toLower().toStdString();
  PictureRef picture = PictureFromBytes(bytes, format, error);
  if (!picture) error = path + ": " + error;
  return picture;
}

bool PictureBytes(const PictureObject& picture, PictureSource& out, std::string& error) {
  if (!picture.Source().format.empty()) {
    out = picture.Source();
    return true;
  }
  gdi::BitmapPixels pixels;
  if (picture.Type() != PICTYPE_BITMAP ||
      !gdi::ReadBitmapPixels(static_cast<HBITMAP>(picture.Handle()), pixels)) {
    error = "a picture made in memory can be kept only as a bitmap";
    return false;
  }
  QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const COLORREF c = pixels.pixels[static_cast<size_t>(y * pixels.width + x)];
      image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
  }
  if (PngSource(image, out)) return true;
  error = "the picture cannot be written as PNG";
  return false;
}

}  // namespace tintrail::io
