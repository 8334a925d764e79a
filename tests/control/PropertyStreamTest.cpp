// The saved stream's format: what the writer writes reads back the same, and a stream that is
// cut short, corrupt or hostile is refused with an error, gives nothing, and costs no more
// than the bytes it holds whatever its lengths claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/picturefile.h"
#include "platform/propertystream.h"

namespace tintrail {
namespace {

using Bytes = std::vector<uint8_t>;

// Writes the low byte first, the order that the BMP and icon fields and the stream's own counts
// and lengths use: 0x01020304 becomes 04 03 02 01.
void Put32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Keeps the low two bytes of v, low byte first; higher bits are dropped by the casts.
void Put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
// PNG stores its chunk lengths and sizes high byte first, so a length of 13 becomes 00 00 00 0D.
void PutBig32(Bytes& b, uint32_t v) {
  for (int i = 3; i >= 0; --i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The headers of a BMP file with a 40-byte information header, and as many bytes after as
// given.
Bytes Bmp(int32_t width, int32_t height, size_t pixelBytes = 0) {
  Bytes b = {'B', 'M'};
  Put32(b, 0);
  Put32(b, 0);
  // The pixels start right after both headers: 14 + 40 = 54.
  Put32(b, 54);
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(width));
  // The cast keeps the sign bits, so a height of -4 is stored as 0xFFFFFFFC, which is how a
  // top-down bitmap is marked.
  Put32(b, static_cast<uint32_t>(height));
  Put16(b, 1);
  Put16(b, 24);
  // Thirty bytes are written by now; the resize fills the rest of the information header and the
  // pixels with zeros.
  b.resize(54 + pixelBytes);
  return b;
}

// count bytes of b from at.
Bytes Part(const Bytes& b, size_t at, size_t count) {
  // The range is not checked: at + count must not exceed b.size().
  return Bytes(b.begin() + static_cast<std::ptrdiff_t>(at),
               b.begin() + static_cast<std::ptrdiff_t>(at + count));
}

Bytes Png(uint32_t width, uint32_t height) {
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutBig32(b, 13);
  b.insert(b.end(), {'I', 'H', 'D', 'R'});
  PutBig32(b, width);
  PutBig32(b, height);
  // Nine zero bytes stand for the last five bytes of IHDR and its four-byte checksum. The checksum
  // is not computed, so the file has a readable shape but is no valid image. Its size is 8 + 4 + 4
  // + 8 + 9 = 33 bytes.
  b.resize(b.size() + 9);
  return b;
}

// An icon of one image, which is the given bytes (a PNG, or a bitmap without its file header).
Bytes Icon(const Bytes& image, uint32_t claimedSize = 0) {
  Bytes b;
  Put16(b, 0);
  Put16(b, 1);
  Put16(b, 1);
  // The entry's own width, height and colour fields stay zero, so the pixel count expected of an
  // icon can come only from the image inside it.
  b.resize(b.size() + 8);
  // A claimedSize of 0 means the true size; another value lets the entry lie about its image.
  Put32(b, claimedSize ? claimedSize : static_cast<uint32_t>(image.size()));
  // The image follows the 6-byte directory header and its one 16-byte entry: 6 + 16 = 22.
  Put32(b, 22);
  b.insert(b.end(), image.begin(), image.end());
  return b;
}

// Puts eight bytes before the file, a four-byte mark and the claimed length, which need not match
// file.size().
Bytes WithOleHeader(const Bytes& file, uint32_t claimed) {
  Bytes b = {'l', 't', 0, 0};
  Put32(b, claimed);
  b.insert(b.end(), file.begin(), file.end());
  return b;
}

// Runs each file through ReadPictureFileShape and compares format and pixel count. Metafiles are
// known formats but report 0 pixels. A refused file is checked for the refusal alone.
TEST(PictureFileShape, TheHeadersGiveTheFormatAndThePixelsOrRefuse) {
  Bytes emf(88);
  emf[0] = 1;
  std::memcpy(emf.data() + 40, " EMF", 4);
  const Bytes wmf = [] {
    Bytes b;
    Put32(b, 0x9AC6CDD7);
    b.resize(22);
    return b;
  }();
  // Leaving out the 14-byte file header gives the form a bitmap has inside an icon. The stored
  // height of 32 counts image and mask, so the expected pixels are 16 x 32 / 2 = 256.
  const Bytes iconBitmap = Part(Bmp(16, 32), 14, 40);  // an image and its mask, 16 x 16
  struct Case {
    const char* name;
    Bytes file;
    bool known;
    const char* format;
    int64_t pixels;
  };
  // The height's sign must not reach the count: 5 x -4 gives 20. The product needs 64 bits, as
  // 100000 x 100000 is 10000000000. The PNG cut to 12 bytes ends just before the name IHDR.
  const Case cases[] = {
      {"a bitmap", Bmp(5, 4), true, "bmp", 20},
      {"a bitmap stored top down", Bmp(5, -4), true, "bmp", 20},
      {"a bitmap behind OLE's header", WithOleHeader(Bmp(3, 3), 54), true, "bmp", 9},
      {"a bitmap of 100000 x 100000", Bmp(100000, 100000), true, "bmp", int64_t{10000000000}},
      {"a PNG", Png(7, 3), true, "png", 21},
      {"an icon of a bitmap", Icon(iconBitmap), true, "ico", 256},
      {"an icon of a PNG", Icon(Png(300, 200)), true, "ico", 60000},
      {"an enhanced metafile", emf, true, "emf", 0},
      {"a placeable metafile", wmf, true, "wmf", 0},
      {"a bitmap of no width", Bmp(0, 4), false, "", 0},
      {"a bitmap without its information header", Part(Bmp(5, 4), 0, 20), false, "", 0},
      {"a PNG without IHDR", Part(Png(7, 3), 0, 12), false, "", 0},
      {"an icon whose image runs past its end", Icon(Png(1, 1), 0x7FFFFFFF), false, "", 0},
      {"OLE's header claiming more than follows", WithOleHeader(Bmp(3, 3), 0x80000000u), false, "",
       0},
      {"a GIF", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, false, "", 0},
      {"nothing", Bytes{}, false, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureFileShape shape;
    ASSERT_EQ(ReadPictureFileShape(c.file, shape), c.known);
    if (!c.known) continue;
    EXPECT_EQ(shape.format, c.format);
    EXPECT_EQ(shape.pixels, c.pixels);
    // The picture's bytes must lie inside the file, including behind OLE's header and inside an
    // icon.
    EXPECT_LE(shape.offset + shape.size, c.file.size());
  }
}

// A source that records the largest read asked of it.
class WatchedSource final : public ByteSource {
 public:
  explicit WatchedSource(const Bytes& bytes) : m_inner(bytes) {}
  HRESULT Read(void* data, size_t size, size_t& got) override {
    // Records the size asked for, not the size delivered, so a huge request counts even when few
    // bytes are left.
    largest = std::max(largest, size);
    return m_inner.Read(data, size, got);
  }
  size_t largest = 0;

 private:
  MemorySource m_inner;
};

// The test's pictures: a bitmap's file is a BMP of its size, and decodes to a picture of it.
HRESULT EncodeTestPicture(const PictureRef& picture, Bytes& file) {
  // Three bytes a pixel without row padding: a 4 x 3 picture gives 54 + 36 = 90 bytes.
  file = Bmp(picture->Width(), picture->Height(),
             3 * static_cast<size_t>(picture->Width() * picture->Height()));
  return S_OK;
}

HRESULT DecodeTestPicture(std::span<const uint8_t>, const PictureFileShape& shape,
                          PictureRef& out) {
  // E_FAIL differs from the reader's own STG_E_READFAULT, so a test can tell that the decoder was
  // reached and that its error was passed on.
  if (shape.format != "bmp") return E_FAIL;
  // The result is one row as wide as the pixel count: a 4 x 3 file comes back as 12 x 1.
  out =
      std::make_shared<PictureObject>(PICTYPE_BITMAP, nullptr, static_cast<LONG>(shape.pixels), 1);
  return S_OK;
}

// One raw entry. The type is a plain byte and the value is already encoded, so a test can write
// combinations the writer would not.
struct Entry {
  std::string key;
  uint8_t type;
  Bytes value;
};

// Lays out the magic, the count, then for each entry the key's length, the key, the type and the
// value. The count is taken as given and may differ from the number of entries.
Bytes Stream(uint32_t count, const std::vector<Entry>& entries, const char* magic = "OTS1") {
  Bytes b(magic, magic + 4);
  Put32(b, count);
  for (const Entry& e : entries) {
    Put32(b, static_cast<uint32_t>(e.key.size()));
    b.insert(b.end(), e.key.begin(), e.key.end());
    b.push_back(e.type);
    b.insert(b.end(), e.value.begin(), e.value.end());
  }
  return b;
}

Bytes Long(uint32_t v) {
  Bytes b;
  Put32(b, v);
  return b;
}

// A length and the bytes that follow it.
Bytes Block(uint32_t claimed, const Bytes& bytes) {
  Bytes b = Long(claimed);
  b.insert(b.end(), bytes.begin(), bytes.end());
  return b;
}

TEST(PropertyStream, WhatIsWrittenReadsBackTheSame) {
  PropertyBag bag;
  bag.Set("Short", Variant::I2(-2));
  bag.Set("Long", Variant::I4(-70000));
  bag.Set("Yes", Variant::Bool(true));
  bag.Set("Real", Variant::R8(1.5));
  bag.Set("Text", Variant::Str("\u4e2d\u5fc3"));
  bag.Set("Picture", Variant::Pic(std::make_shared<PictureObject>(PICTYPE_BITMAP, nullptr, 4, 3)));
  bag.Set("None", Variant::Pic(nullptr));
  Bytes bytes;
  ASSERT_EQ(WritePropertyStream(bag, EncodeTestPicture, bytes), S_OK);
  // With no entries, Stream gives just the magic and the count, which are the first eight bytes.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), Stream(7, {}));

  MemorySource source(bytes);
  PropertyBag read;
  // The limit equals the number of entries, so a count at the limit is accepted.
  ASSERT_EQ(ReadPropertyStream(source, 7, DecodeTestPicture, read), S_OK);
  EXPECT_EQ(read.Keys(), bag.Keys());
  // Picture is missing here because the decoder makes a new object; its 4 x 3 = 12 pixels are
  // checked below.
  for (const char* key : {"Short", "Long", "Yes", "Real", "Text", "None"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(*read.Find(key), *bag.Find(key));
  }
  EXPECT_EQ(read.Find("Picture")->AsPic()->Width(), 12) << "the decoded picture's pixels";
}

TEST(PropertyStream, APictureTheReaderWouldRefuseIsNotWritten) {
  PropertyBag bag;
  bag.Set("Picture",
          Variant::Pic(std::make_shared<PictureObject>(PICTYPE_BITMAP, nullptr, 5000, 4000)));
  // The encoder returns only the 54 header bytes. The refusal of 20000000 pixels therefore rests
  // on the size the headers state, not on the bytes present.
  const auto header = [](const PictureRef&, Bytes& file) {
    file = Bmp(5000, 4000);
    return S_OK;
  };
  // The writer appends to what the caller holds, so the vector starts with bytes that must survive
  // a refusal.
  Bytes bytes = {1, 2};
  EXPECT_EQ(WritePropertyStream(bag, header, bytes), E_INVALIDARG);
  EXPECT_EQ(bytes, (Bytes{1, 2})) << "nothing appended";
}

TEST(PropertyStream, AStreamThatIsNotWholeAndSoundIsRefusedAndGivesNothing) {
  const Bytes tiny = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const Bytes huge = Bmp(5000, 4000);
  struct Case {
    const char* name;
    Bytes bytes;
    HRESULT expected;
  };
  // The limit passed below is 3, so a count of 4 is too many. The 33 bytes of Png(1, 1) match
  // their claimed length and have a known shape, so that case gets as far as the decoder and
  // returns its E_FAIL.
  const Case cases[] = {
      {"a picture claiming 2 GiB", Stream(1, {{"Pick", 6, Block(0x80000000u, tiny)}}),
       STG_E_READFAULT},
      {"a picture claiming 2 GiB less one", Stream(1, {{"Pick", 6, Block(0x7FFFFFFFu, tiny)}}),
       STG_E_READFAULT},
      {"a picture claiming 64 MiB", Stream(1, {{"Pick", 6, Block(1u << 26, tiny)}}),
       STG_E_READFAULT},
      {"a key claiming 4 GiB", Block(0xFFFFFFFFu, tiny), STG_E_READFAULT},
      {"a text claiming 1 MiB and a byte", Stream(1, {{"T", 5, Block((1u << 20) + 1, tiny)}}),
       STG_E_READFAULT},
      {"a picture over the pixel limit",
       Stream(1, {{"Pick", 6, Block(static_cast<uint32_t>(huge.size()), huge)}}), STG_E_READFAULT},
      {"a picture of no known format", Stream(1, {{"Pick", 6, Block(10, tiny)}}), STG_E_READFAULT},
      {"a picture the decoder refuses", Stream(1, {{"Pick", 6, Block(33, Png(1, 1))}}), E_FAIL},
      {"a key twice", Stream(2, {{"A", 2, Long(1)}, {"A", 2, Long(2)}}), STG_E_READFAULT},
      {"more entries than allowed", Stream(4, {{"A", 2, Long(1)}}), STG_E_READFAULT},
      {"an unknown type", Stream(1, {{"A", 7, Long(1)}}), STG_E_READFAULT},
      {"a wrong magic", Stream(1, {{"A", 2, Long(1)}}, "OTS0"), STG_E_READFAULT},
      {"an end inside a value", Stream(1, {{"A", 4, Long(1)}}), STG_E_READFAULT},
      {"an end before the count", Bytes{'O', 'T', 'S', '1', 0}, STG_E_READFAULT},
      {"no bytes", Bytes{}, STG_E_READFAULT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first key is absent from every case; a refusal must not leave it or any other.
    Bytes bytes = c.bytes;
    WatchedSource source(bytes);
    PropertyBag out;
    out.Set("Kept", Variant::I4(1));
    EXPECT_EQ(ReadPropertyStream(source, 3, DecodeTestPicture, out), c.expected);
    EXPECT_EQ(out.Keys(), std::vector<std::string>{"Kept"});
    // No single request may exceed 65536 bytes, so a long value has to be fetched in pieces and a
    // false length fails at the end of the data.
    EXPECT_LE(source.largest, size_t{1} << 16) << "a read sized from a claimed length";
  }
}

// A container keeps its own data after ours in the same stream.
TEST(PropertyStream, TheSourceIsReadNoFurtherThanTheLastEntry) {
  Bytes bytes = Stream(1, {{"A", 2, Long(5)}});
  const size_t ours = bytes.size();
  bytes.insert(bytes.end(), {'n', 'e', 'x', 't'});
  MemorySource source(bytes);
  PropertyBag out;
  ASSERT_EQ(ReadPropertyStream(source, 1, DecodeTestPicture, out), S_OK);
  EXPECT_EQ(*out.Find("A"), Variant::I4(5));
  // The buffer is larger than the four bytes left, so the count read shows exactly where the
  // reader stopped.
  char rest[8] = {};
  size_t got = 0;
  source.Read(rest, sizeof rest, got);
  EXPECT_EQ(got, bytes.size() - ours);
}

}  // namespace
}  // namespace tintrail
