// What hostile files and full disks meet in the io layer: reads that stop at a size limit,
// pictures refused over their pixel limits before they are decoded, one decode per distinct
// picture of a form, a form whose bags do not read refused whole, and saves that replace the
// old file only with a complete new one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "apps/io/Files.h"
#include "apps/io/FormFile.h"
#include "apps/io/Limits.h"
#include "apps/io/PictureFile.h"
#include "apps/io/Png.h"
#include "platform/raster/gdi_host.h"

namespace tintrail::io {
namespace {

// QBuffer writes straight into bytes, so the picture never touches the disk. A failed encode is
// recorded as a test failure, and the function still returns what was written.
QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format));
  return bytes;
}

std::vector<uint8_t> Bytes(const QByteArray& b) { return std::vector<uint8_t>(b.begin(), b.end()); }

// Writes the lowest byte first and overwrites in place, so b must already reach at + size.
// PutLe(b, 18, 10000, 4) turns 10000, which is 0x2710, into the bytes 10 27 00 00.
void PutLe(QByteArray& b, int at, uint32_t v, int size) {
  for (int i = 0; i < size; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A 8-bit RLE BMP of the given size whose whole pixel data is one end-of-bitmap mark: 64 bytes
// that a decoder would widen to width * height pixels.
QByteArray RleBomb(uint32_t width, uint32_t height) {
  // File header of 14, info header of 40, two palette entries of 4 bytes and 2 bytes of pixel data
  // make 64. The zero fill supplies the fields that are not set below.
  QByteArray b(14 + 40 + 8 + 2, '\0');
  b[0] = 'B';
  b[1] = 'M';
  PutLe(b, 2, static_cast<uint32_t>(b.size()), 4);
  PutLe(b, 10, 14 + 40 + 8, 4);     // pixel data offset
  PutLe(b, 14, 40, 4);              // header size
  PutLe(b, 18, width, 4);
  PutLe(b, 22, height, 4);
  PutLe(b, 26, 1, 2);               // planes
  PutLe(b, 28, 8, 2);               // bits per pixel
  PutLe(b, 30, 1, 4);               // BI_RLE8
  PutLe(b, 34, 2, 4);               // data size
  PutLe(b, 46, 2, 4);               // colours used
  PutLe(b, 58, 0x00FFFFFF, 4);      // palette: black, white
  // In RLE8 a zero count byte starts an escape and the byte after it says which one, so these two
  // bytes store no pixel run at all.
  b[62] = 0;
  b[63] = 1;                        // end of bitmap
  return b;
}

// A 1-bit PNG of the given size, all white: a few kilobytes for millions of pixels.
QByteArray MonoBomb(int width, int height) {
  // Format_Mono keeps one bit a pixel, so even 5000 x 4000 costs about 2.5 MB here, and the equal
  // rows then deflate to very little.
  QImage image(width, height, QImage::Format_Mono);
  image.fill(1);
  return Encoded(image, "png");
}

// A small PNG with a text chunk after its header that declares 2 GiB and holds 4 bytes.
QByteArray HugeChunk() {
  QByteArray png = Encoded(QImage(4, 4, QImage::Format_RGB32), "png");
  // Four bytes of length, four of type and four more after them. PNG stores the length with its
  // high byte first, so 7F F0 F0 F0 reads as 2146496752. That is still under the format's maximum
  // of 2^31 - 1, so only a comparison with the bytes that remain can tell that it is wrong.
  QByteArray chunk(12, '\0');
  chunk[0] = 0x7F;
  chunk[1] = chunk[2] = chunk[3] = static_cast<char>(0xF0);
  chunk.replace(4, 4, "tEXt");
  // The signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13 and checksum 4.
  // The new chunk therefore starts at byte 33, directly behind the header.
  return png.insert(8 + 25, chunk);
}

// An icon whose one image is that PNG.
QByteArray IconOf(const QByteArray& png) {
  // An icon directory of 6 bytes and one entry of 16. The picture is appended directly behind
  // them, so the entry's offset field receives 22, the size of ico itself.
  QByteArray ico(6 + 16, '\0');
  PutLe(ico, 2, 1, 2);  // an icon
  PutLe(ico, 4, 1, 2);  // one image
  // Width and height in the entry, matching the 4 x 4 picture that HugeChunk makes.
  ico[6] = ico[7] = 4;
  PutLe(ico, 6 + 8, static_cast<uint32_t>(png.size()), 4);
  PutLe(ico, 6 + 12, static_cast<uint32_t>(ico.size()), 4);
  return ico + png;
}

// A form file of one control per entry, each {name, properties JSON}.
QByteArray FormJson(const std::vector<std::pair<std::string, std::string>>& controls) {
  std::string json = R"({"format": "Orvo_Tintrail form", "version": 1, "controls": [)";
  // Names and properties are pasted in unescaped, so callers must pass text that is already valid
  // JSON. An empty properties string gives an empty object, which is a control with no properties
  // of its own.
  for (size_t i = 0; i < controls.size(); ++i) {
    json += (i ? ", " : "") + std::string(R"({"name": ")") + controls[i].first +
            R"(", "left": 0, "top": 0, "width": 100, "height": 30, "properties": {)" +
            controls[i].second + "}}";
  }
  return QByteArray::fromStdString(json + "]}");
}

// Yields one "key": {...} member for the properties text of FormJson, and several are joined with
// a comma by the caller. Base64 contains no quote or backslash, so the data needs no escaping.
std::string Picture(const char* key, const QByteArray& bytes, const char* format) {
  return std::string("\"") + key + R"(": {"type": "Picture", "format": ")" + format +
         R"(", "data": ")" + bytes.toBase64().toStdString() + "\"}";
}

// The dimensions are what the pixel limits count: 10 x 10 costs 100 pixels and 11 x 10 costs 110.
QImage Solid(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// GoogleTest builds a new fixture for every test, so each one starts in an empty folder of its
// own, which QTemporaryDir removes with its contents afterwards.
class Files : public ::testing::Test {
 protected:
  // Only joins the name to the folder and creates nothing, which is why Path("absent") can serve
  // as the missing file.
  std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
  QTemporaryDir dir;
};

TEST_F(Files, AReadStopsAtTheSizeLimitAndRefusesFoldersAndEndlessFiles) {
  {
    // The enclosing block closes the file before the first read. Otherwise the 1000 bytes could
    // still sit in QFile's buffer.
    QFile f(QString::fromStdString(Path("small.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1000, 'x'));
  }
  struct Case {
    const char* name;
    std::string path;
    int64_t limit;
    bool reads;
    const char* said;
  };
  // The limit is inclusive: 1000 bytes pass a limit of 1000 and fail one of 999. /dev/zero never
  // reports an end, so its case finishes only if the reader counts bytes as they arrive and stops
  // at 1 << 20, which is 1048576.
  const Case cases[] = {
      {"a file within the limit", Path("small.txt"), 1000, true, ""},
      {"a file one byte over", Path("small.txt"), 999, false,
       "more than the limit of 999 bytes (TINTRAIL_MAX_FILE_BYTES)"},
      {"a file that never ends", "/dev/zero", 1 << 20, false, "more than the limit of 1048576"},
      {"a folder", dir.path().toStdString(), 1 << 20, false, "is a folder"},
      {"no file", Path("absent"), 1 << 20, false, "cannot be read: No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Filled beforehand to show that a refused read leaves the caller's buffer as it was, with no
    // partial contents in it.
    QByteArray bytes("before");
    std::string error;
    EXPECT_EQ(ReadFileBytes(c.path, c.limit, bytes, error), c.reads);
    if (c.reads) {
      EXPECT_EQ(bytes.size(), 1000);
    } else {
      EXPECT_EQ(bytes, QByteArray("before"));
      // rfind with position 0 can match only at the start, so this asks whether the message begins
      // with the path.
      EXPECT_EQ(error.rfind(c.path + ": ", 0), 0u) << error;
      EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
  }
}

TEST_F(Files, ASaveReplacesTheFileALinkPointsToAndWritesIntoWhatIsNoRegularFile) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("forms"));
  std::string error;
  // The file has to exist first, because three of the four links below end at it.
  ASSERT_TRUE(ReplaceFile(Path("forms/real.json"), "old", error)) << error;
  struct Case {
    const char* name;
    std::string link;    // made as a symbolic link to target
    std::string target;  // as the link holds it
    std::string real;    // the file that then holds the bytes
  };
  // The order matters: the link to a link goes through abs.json, which the first case creates. A
  // relative target counts from the folder that holds the link, not from the working directory.
  const Case cases[] = {
      {"an absolute link", Path("abs.json"), Path("forms/real.json"), Path("forms/real.json")},
      {"a link relative to its folder", Path("forms/rel.json"), "real.json",
       Path("forms/real.json")},
      {"a link to a link", Path("twice.json"), "abs.json", Path("forms/real.json")},
      {"a link to no file yet", Path("dangling.json"), "forms/new.json", Path("forms/new.json")},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(::symlink(c.target.c_str(), c.link.c_str()), 0) << std::strerror(errno);
    // The counter gives every case different contents. Three cases write to the same real.json, so
    // equal bytes would let a save that did nothing pass on the contents of the case before.
    const QByteArray bytes = "saved " + QByteArray::number(++n);
    ASSERT_TRUE(ReplaceFile(c.link, bytes, error)) << error;
    // Renaming a new file over the link's own path would leave a regular file here and the real
    // file unchanged, so both the link and its target are checked.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(c.link)).isSymLink());
    QByteArray read;
    ASSERT_TRUE(ReadFileBytes(c.real, 1000, read, error)) << error;
    EXPECT_EQ(read, bytes);
  }
  // Expected are real.json, new.json and the link rel.json. A temporary file left by a save would
  // make a fourth entry, and QDir::System lets a broken link count as well.
  EXPECT_EQ(QDir(dir.filePath("forms")).entryList(QDir::Files | QDir::System).size(), 3);

  // A pipe gets the bytes in place; its reader, holding both ends, waits for them.
  const std::string fifo = Path("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening both ends returns at once and gives the writer a reader to connect to. O_NONBLOCK
  // makes the read below fail instead of hanging if nothing was written.
  const int reader = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(ReplaceFile(fifo, "through the pipe", error)) << error;
  // Zeroed and longer than the 16 bytes expected, so the text is terminated when it is compared as
  // a C string.
  char got[64] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 16);
  EXPECT_STREQ(got, "through the pipe");
  ::close(reader);
  struct stat info {};
  // lstat does not follow links, so it reports what now stands at the path itself: a regular file
  // or a link put in the pipe's place would show.
  ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  // A device is written as it is, never replaced.
  EXPECT_TRUE(ReplaceFile("/dev/null", "nothing", error)) << error;
  ASSERT_EQ(::lstat("/dev/null", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
  EXPECT_FALSE(ReplaceFile(dir.path().toStdString(), "x", error));
  EXPECT_EQ(error, dir.path().toStdString() + ": is a folder, not a file");
}

TEST(Limits, ComeFromTheEnvironmentAndThePictureLimitNeverPassesTheRasters) {
  struct Case {
    const char* name;
    const char* fileBytes;
    const char* picturePixels;
    ReadLimits expected;
    std::vector<std::string> problems;
  };
  // The messages below spell the defaults out as 67108864 bytes and 16777216 pixels, so a changed
  // default needs new texts here too.
  const ReadLimits defaults = DefaultLimits();
  const std::string kept = "; the limit of 67108864 bytes is used";
  // An unusable value falls back to the default, while a picture limit above the raster's is cut
  // to the raster's. 100000000000 fits in 64 bits, so it parses and becomes 67108864 pixels, not
  // the default 16777216. When both variables are wrong, the file limit's problem is reported
  // first.
  const Case cases[] = {
      {"unset", nullptr, nullptr, defaults, {}},
      {"set", "4096", "100", {4096, 100, defaults.formPixels}, {}},
      {"not a number", "lots", "-5", defaults,
       {"TINTRAIL_MAX_FILE_BYTES=\"lots\" is not a whole number" + kept,
        "TINTRAIL_MAX_PICTURE_PIXELS=\"-5\" is not a positive number; the limit of 16777216 "
        "pixels is used"}},
      {"a unit after the number", "100x", nullptr, defaults,
       {"TINTRAIL_MAX_FILE_BYTES=\"100x\" is not a whole number" + kept}},
      {"an exponent", "1e30", nullptr, defaults,
       {"TINTRAIL_MAX_FILE_BYTES=\"1e30\" is not a whole number" + kept}},
      {"negative", "-1", nullptr, defaults,
       {"TINTRAIL_MAX_FILE_BYTES=\"-1\" is not a positive number" + kept}},
      {"beyond 64 bits", "99999999999999999999", nullptr, defaults,
       {"TINTRAIL_MAX_FILE_BYTES=\"99999999999999999999\" is too large for a limit" + kept}},
      {"empty", "", nullptr, defaults,
       {"TINTRAIL_MAX_FILE_BYTES=\"\" is not a whole number" + kept}},
      {"a picture beyond the raster", nullptr, "100000000000",
       {defaults.fileBytes, gdi::kMaxBitmapPixels, defaults.formPixels},
       {"TINTRAIL_MAX_PICTURE_PIXELS=\"100000000000\" is more than the raster draws; the limit "
        "of 67108864 pixels is used"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both variables are set or unset on every pass, so no case inherits a value from the one
    // before.
    c.fileBytes ? setenv(kFileBytesVariable, c.fileBytes, 1) : unsetenv(kFileBytesVariable);
    c.picturePixels ? setenv(kPicturePixelsVariable, c.picturePixels, 1)
                    : unsetenv(kPicturePixelsVariable);
    std::vector<std::string> problems;
    const ReadLimits limits = LimitsFromEnvironment(&problems);
    EXPECT_EQ(limits.fileBytes, c.expected.fileBytes);
    EXPECT_EQ(limits.picturePixels, c.expected.picturePixels);
    EXPECT_EQ(limits.formPixels, c.expected.formPixels);
    // Comparing the whole list also catches a problem reported for a value that was accepted, and
    // a wrong order.
    EXPECT_EQ(problems, c.problems);
  }
  // The environment belongs to the whole process. A value left here would change the limits that
  // later tests meet, such as the 16777216 pixels expected by the picture tests below.
  unsetenv(kFileBytesVariable);
  unsetenv(kPicturePixelsVariable);
}

TEST(PictureBombs, AreRefusedBeforeTheyAreDecodedWithTheLimitNamed) {
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* format;
    const char* size;
  };
  // 10000 x 7000 is 70000000 pixels and 5000 x 4000 is 20000000, both above the limit of 16777216.
  const Case cases[] = {
      {"a 64-byte RLE8 BMP of 70 million pixels", RleBomb(10000, 7000), "bmp",
       "10000 x 7000 pixels"},
      {"a small 1-bit PNG of 20 million pixels", MonoBomb(5000, 4000), "png",
       "5000 x 4000 pixels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Keeps the input small, so the refusal can come only from the declared dimensions and not
    // from the number of bytes.
    EXPECT_LT(c.bytes.size(), 20000);
    std::string error;
    EXPECT_EQ(PictureFromBytes(Bytes(c.bytes), c.format, error), nullptr);
    EXPECT_NE(error.find(c.size), std::string::npos) << error;
    EXPECT_NE(error.find("more than the limit of 16777216 pixels per picture "
                         "(TINTRAIL_MAX_PICTURE_PIXELS)"),
              std::string::npos)
        << error;
  }
}

TEST(PictureBombs, WithAChunkLongerThanTheirDataAreRefusedBeforeTheDecoderReservesIt) {
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* format;
  };
  // The picture is only 4 x 4, far below the pixel limits, which leaves the chunk's length as the
  // reason to refuse. The icon case needs the same check on the PNG nested inside, yet the message
  // names the outer format, ico.
  const Case cases[] = {
      {"a PNG", HugeChunk(), "png"},
      {"a PNG inside an icon", IconOf(HugeChunk()), "ico"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(PictureFromBytes(Bytes(c.bytes), c.format, error), nullptr);
    EXPECT_EQ(error, std::string("the ") + c.format + " picture is cut short: a chunk runs past "
                                                      "its end");
  }
}

TEST(FormPictures, AreDecodedOncePerDistinctPictureWithinTheFormsPixelBudget) {
  // In order: file bytes, pixels per picture, pixels per form. One 10 x 10 picture meets the
  // picture limit exactly, and two different ones need 200 of the form's 150.
  const ReadLimits limits{1 << 20, 100, 150};
  const QByteArray red = Encoded(Solid(10, 10, qRgb(255, 0, 0)), "png");
  const QByteArray blue = Encoded(Solid(10, 10, qRgb(0, 0, 255)), "png");
  const QByteArray big = Encoded(Solid(11, 10, qRgb(0, 0, 255)), "png");
  const std::string redTwice =
      Picture("PickPicture", red, "png") + ", " + Picture("BackgroundPicture", red, "png");

  Form form;
  std::string error;
  // Red is used three times. Counted per use it would cost 300 pixels and be refused, but counted
  // once it takes 100 of 150.
  ASSERT_TRUE(ParseForm(FormJson({{"A", redTwice}, {"B", Picture("PickPicture", red, "png")}}),
                        "f.json", limits, form, error))
      << error;
  const PictureRef first = form.controls[0].bag.Find("PickPicture")->AsPic();
  EXPECT_EQ(form.controls[0].bag.Find("BackgroundPicture")->AsPic(), first);
  EXPECT_EQ(form.controls[1].bag.Find("PickPicture")->AsPic(), first);

  struct Case {
    const char* name;
    QByteArray json;
    const char* said;
  };
  // Red leaves 150 - 100 = 50 pixels, too few for the 100 of blue. The 110 pixels of the larger
  // picture would fit the form's 150, so that refusal comes from the limit per picture alone.
  // Controls are numbered from 1 in the messages.
  const Case refused[] = {
      {"two distinct pictures over the form's budget",
       FormJson({{"A", Picture("PickPicture", red, "png")},
                 {"B", Picture("CenterLinePicture", blue, "png")}}),
       "f.json: control 2 (B), property CenterLinePicture: the png picture is 10 x 10 pixels, "
       "more than the 50 pixels left of the limit of 150 pixels for all pictures of a form "
       "(TINTRAIL_MAX_FORM_PIXELS)"},
      {"one picture over the picture limit", FormJson({{"A", Picture("PickPicture", big, "png")}}),
       "f.json: control 1 (A), property PickPicture: the png picture is 11 x 10 pixels, more "
       "than the limit of 100 pixels per picture (TINTRAIL_MAX_PICTURE_PIXELS)"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    // A copy of the two-control form goes in as the output. The second case's JSON has a single
    // control, so a result written before the refusal would change the count.
    Form kept = form;
    EXPECT_FALSE(ParseForm(c.json, "f.json", limits, kept, error));
    EXPECT_EQ(error, c.said);
    EXPECT_EQ(kept.controls.size(), 2u);
  }
}

TEST(FormBags, ThatAControlCannotReadAreRefusedWholeNamingTheProperty) {
  struct Case {
    const char* name;
    std::string properties;
    const char* said;
  };
  // NaN is a Double that no Long can hold, 1e400 is beyond the range of a Double, and "a" is no
  // number, so it gets the other wording.
  const Case cases[] = {
      {"a Max of Double NaN", R"("Max": {"type": "Double", "value": "NaN"})",
       "f.json: control 2 (Second), property Max: the Double \"NaN\" does not fit a Long"},
      {"a Min of String 1e400", R"("Min": {"type": "String", "value": "1e400"})",
       "f.json: control 2 (Second), property Min: the String \"1e400\" does not fit a Long"},
      {"a string where a Long belongs", R"("TickStyle": {"type": "String", "value": "a"})",
       "f.json: control 2 (Second), property TickStyle: the String \"a\" cannot be read as a "
       "Long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form form;
    // Three blank controls against two in the JSON: the count stays 3 only if the failed parse
    // leaves the caller's form alone. The first control is valid, so the error has to come from
    // the second.
    form.controls.resize(3);
    std::string error;
    EXPECT_FALSE(ParseForm(FormJson({{"First", ""}, {"Second", c.properties}}), "f.json", form,
                           error));
    EXPECT_EQ(error, c.said);
    EXPECT_EQ(form.controls.size(), 3u);
  }
}

TEST(FormBags, KeysThatNameNoPropertyAreWarnedOfAndTheFormStillLoads) {
  Form form;
  std::string error;
  // TickStyel sits beside the correctly spelt TickStyle, which must draw no warning. The two
  // expected warnings follow the order of the keys in the JSON.
  ASSERT_TRUE(ParseForm(FormJson({{"T", R"("TickStyel": {"type": "Long", "value": 2},
                                         "TickStyle": {"type": "Long", "value": 2},
                                         "hWnd": {"type": "Long", "value": 5})"}}),
                        "f.json", form, error))
      << error;
  EXPECT_EQ(form.warnings,
            (std::vector<std::string>{
                "f.json: control 1 (T), property TickStyel: no such property; kept as it is for the next save",
                "f.json: control 1 (T), property hWnd: no such property; kept as it is for the next save"}));
}

// A small tmpfs that the test fills; it needs the right to mount.
class FullDisk : public ::testing::Test {
 protected:
  // GTEST_SKIP returns from SetUp and the test body is then not run. TearDown still runs, so
  // mounted becomes true only after a mount that succeeded.
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    if (mount("tmpfs", dir.path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
      GTEST_SKIP() << "tmpfs cannot be mounted here: " << std::strerror(errno);
    mounted = true;
  }
  // Runs before the members are destroyed. The unmount must come first, because QTemporaryDir
  // cannot remove a folder that is still a mount point.
  void TearDown() override {
    if (mounted) umount(dir.path().toLocal8Bit().constData());
  }
  std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }

  QTemporaryDir dir;
  bool mounted = false;
};

TEST_F(FullDisk, ASaveThatDoesNotFitFailsWithTheReasonAndKeepsTheOldFile) {
  const QByteArray old("the old contents");
  std::string error;
  // Both old files hold 16 bytes and are written while there is still room on the disk.
  ASSERT_TRUE(ReplaceFile(Path("old.form.json"), old, error)) << error;
  ASSERT_TRUE(ReplaceFile(Path("old.png"), old, error)) << error;

  Form big;
  big.controls.resize(1);
  big.controls[0].name = "T";
  // 100000 characters exceed the 65536 bytes of the whole tmpfs, so the form cannot fit however
  // little else is stored.
  big.controls[0].bag.Set("Padding", Variant::Str(std::string(100000, 'x')));
  // Noise does not compress, so its PNG is larger than the disk.
  gdi::BitmapPixels noise;
  noise.width = 200;
  noise.height = 200;
  // The fixed seed gives the same noise on every run. 200 x 200 pixels of three random bytes are
  // about 120000 bytes, nearly twice the disk.
  std::mt19937 random(7);
  for (int i = 0; i < noise.width * noise.height; ++i)
    noise.pixels.push_back(static_cast<COLORREF>(random() & 0xFFFFFF));

  struct Case {
    const char* name;
    const char* file;
    // A plain function pointer, so the lambdas below may not capture anything. Each is handed both
    // the form and the pixels and uses the one it saves.
    bool (*save)(const std::string&, const Form&, const gdi::BitmapPixels&, std::string&);
  };
  const Case cases[] = {
      {"a form", "old.form.json",
       [](const std::string& p, const Form& f, const gdi::BitmapPixels&, std::string& e) {
         return SaveForm(p, f, e);
       }},
      {"a PNG", "old.png",
       [](const std::string& p, const Form&, const gdi::BitmapPixels& px, std::string& e) {
         return WritePng(px, p, e);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.save(Path(c.file), big, noise, error));
    EXPECT_EQ(error, Path(c.file) + ": cannot be written: No space left on device");
    QByteArray now;
    // The old contents must still be there after the failure, so the target may not be truncated
    // or overwritten before the new file is complete.
    ASSERT_TRUE(ReadFileBytes(Path(c.file), 1 << 20, now, error));
    EXPECT_EQ(now, old);
  }
  // Nothing is left beside the old files.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

}  // namespace
}  // namespace tintrail::io
