// The form file and the picture files: what a user hands in is read with Qt's decoders, and
// every fault is one message that names the file, with nothing already loaded changed.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "apps/io/FormFile.h"
#include "apps/io/PictureFile.h"
#include "platform/raster/gdi_host.h"
#include "platform/host.h"
#include "platform/rounding.h"
#include "res/Resources.h"

namespace tintrail::io {
namespace {

// Checks that a form and its pictures come back from the file format unchanged, and that bad input
// is refused with a message that points at the fault. The disk tests go through SaveForm and
// LoadForm inside a temporary folder, while the later ones hand JSON text straight to ParseForm
// and FormToJson, where the file name serves the message alone. Round trips compare the parsed
// result or the JSON objects; the fault tests run a table of contents and look for a piece of text
// in the error. The picture tests encode small images with Qt, decode them through the code under
// test and compare type, size, source bytes or pixels.
std::vector<uint8_t> Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format));
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Cells whose x + y is odd are opaque red and the others, starting with (0, 0), fully transparent,
// so an encoded copy carries both colour and alpha.
QImage Checker(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.setPixel(x, y, (x + y) % 2 ? qRgba(255, 0, 0, 255) : qRgba(0, 0, 0, 0));
  return image;
}

// ASSERT_TRUE returns from the enclosing function, which must therefore return void. It leaves
// this helper alone; the calling test runs on. The QFile closes as it goes out of scope, so the
// bytes are on disk before the caller loads them.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A function that returns a value cannot use ASSERT_TRUE, so a failed open is recorded by
// EXPECT_TRUE and an empty array comes back.
QByteArray ReadFile(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return f.readAll();
}

// GoogleTest builds a new fixture for each test, so each gets its own folder, which QTemporaryDir
// removes again at the end.
class FormFiles : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

TEST_F(FormFiles, EveryValueTypeSurvivesASaveAndALoad) {
  std::string error;
  PictureRef png = PictureFromBytes(Encoded(Checker(4, 3), "png"), "png", error);
  ASSERT_NE(png, nullptr) << error;
  Form form;
  FormControl a;
  a.name = "Slider1";
  a.left = -5;
  a.top = 7;
  a.width = 200;
  a.height = 40;
  // -100000 does not fit in 16 bits: cut to a short it would come back as 31072, so this value
  // tells a Long from an Integer.
  a.bag.Set("Value", Variant::I4(-100000));
  a.bag.Set("MousePointer", Variant::I2(11));
  a.bag.Set("Enabled", Variant::Bool(false));
  a.bag.Set("PickZoom", Variant::R8(1.5));
  // JSON has no number for NaN or infinity, so this value and the next can survive only if the
  // file writes them in some other form.
  a.bag.Set("Odd", Variant::R8(std::numeric_limits<double>::quiet_NaN()));
  a.bag.Set("Far", Variant::R8(-HUGE_VAL));
  a.bag.Set("Name", Variant::Str("目盛り"));
  a.bag.Set("PickPicture", Variant::Pic(png));
  FormControl b;
  b.name = "Slider2";
  // The list takes copies, so a and b must be complete by now. b keeps an empty bag to cover a
  // control without properties.
  form.controls = {a, b};

  const std::string path = Path("one.form.json").toStdString();
  ASSERT_TRUE(SaveForm(path, form, error)) << error;
  Form loaded;
  ASSERT_TRUE(LoadForm(path, loaded, error)) << error;
  ASSERT_EQ(loaded.controls.size(), 2u);
  const FormControl& c = loaded.controls[0];
  EXPECT_EQ(c.name, "Slider1");
  EXPECT_EQ(c.left, -5);
  EXPECT_EQ(c.top, 7);
  EXPECT_EQ(c.width, 200);
  EXPECT_EQ(c.height, 40);
  EXPECT_EQ(*c.bag.Find("Value"), Variant::I4(-100000));
  EXPECT_EQ(*c.bag.Find("MousePointer"), Variant::I2(11));
  EXPECT_EQ(*c.bag.Find("Enabled"), Variant::Bool(false));
  EXPECT_EQ(*c.bag.Find("PickZoom"), Variant::R8(1.5));
  // NaN is unequal to itself, so an equality check would fail even after a correct load.
  EXPECT_TRUE(std::isnan(c.bag.Find("Odd")->AsR8()));
  EXPECT_EQ(*c.bag.Find("Far"), Variant::R8(-HUGE_VAL));
  EXPECT_EQ(*c.bag.Find("Name"), Variant::Str("目盛り"));
  const PictureRef& picture = c.bag.Find("PickPicture")->AsPic();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Type(), PICTYPE_BITMAP);
  // Equal bytes, not merely equal pixels, show that the picture is stored as the file it came from
  // and not encoded again.
  EXPECT_EQ(picture->Source().bytes, png->Source().bytes);
  EXPECT_EQ(loaded.controls[1].bag.Keys().size(), 0u);
}

// One row of a fault table, shared by the file test and the later test of form objects and fields.
// The content is a whole form file, not a fragment.
struct FaultCase {
  const char* name;
  QByteArray content;
  const char* says;  // a piece of the message
};

TEST_F(FormFiles, AFaultyFileGivesOneMessageNamingItAndChangesNothing) {
  // A valid version 1 form. Some cases below damage it, by cutting it in half or replacing its
  // empty properties, so that the damage is the one fault in them.
  const QByteArray good =
      R"({"format": "Orvo_Tintrail form", "version": 1, "controls": [{"name": "T",
        "left": 0, "top": 0, "width": 10, "height": 10, "properties": {}}]})";
  // Puts the given JSON in as the value of property P. The text must be one complete value, since
  // the tail closes just the properties, the control, the list and the root.
  const auto withProperty = [](const char* json) {
    return QByteArray(R"({"format": "Orvo_Tintrail form", "version": 1, "controls": [{"name":
      "T", "left": 0, "top": 0, "width": 10, "height": 10, "properties": {"P": )") +
           json + "}}]}";
  };
  // Each case breaks one rule. 3000000000 is a whole number but lies above 2147483647, the largest
  // Long. The last two cases carry the same data, so the differing messages show that the format's
  // name is judged apart from whether the data decodes. An unreadable type is a fault here because
  // Value is a property the control knows; a later test keeps such an entry under an unknown name.
  const FaultCase cases[] = {
      {"not JSON", "hello", "not JSON"},
      {"cut short", good.left(good.size() / 2), "cut short"},
      {"JSON but no form", R"({"controls": []})", "not a form file"},
      {"a list at the top", "[1, 2]", "not a form file"},
      {"an unknown version", R"({"format": "Orvo_Tintrail form", "version": 3})", "version"},
      {"no controls list", R"({"format": "Orvo_Tintrail form", "version": 1})", "controls"},
      {"a control without a name", R"({"format": "Orvo_Tintrail form", "version": 1,
         "controls": [{"left": 0}]})", "no name"},
      {"a size beyond 32767", R"({"format": "Orvo_Tintrail form", "version": 1, "controls":
         [{"name": "T", "left": 0, "top": 0, "width": 40000, "height": 10,
         "properties": {}}]})", "32767"},
      {"a Long that is a fraction", withProperty(R"({"type": "Long", "value": 1.5})"),
       "property P"},
      {"a Long beyond 32 bits", withProperty(R"({"type": "Long", "value": 3000000000})"),
       "Long"},
      {"an unknown type for a property of the control",
       QByteArray(good).replace(R"("properties": {})",
                                R"("properties": {"Value": {"type": "Currency", "value": 1}})"),
       "Currency"},
      {"a picture that is not base64", withProperty(R"({"type": "Picture", "format": "png",
         "data": "***"})"), "base64"},
      {"a picture that does not decode", withProperty(R"({"type": "Picture", "format": "png",
         "data": "aGVsbG8="})"), "does not decode"},
      {"a picture of another format", withProperty(R"({"type": "Picture", "format": "gif",
         "data": "aGVsbG8="})"), "BMP, ICO or PNG"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Path("bad.form.json");
    WriteFile(path, c.content);
    Form form;
    // The form holds a control before the load, so a loader that cleared or filled it before
    // finding the fault would be caught below.
    form.controls.emplace_back().name = "Kept";
    std::string error;
    EXPECT_FALSE(LoadForm(path.toStdString(), form, error));
    // rfind with position 0 can match at the start alone, so this asks that the message begin with
    // the path.
    EXPECT_EQ(error.rfind(path.toStdString() + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    ASSERT_EQ(form.controls.size(), 1u);
    EXPECT_EQ(form.controls[0].name, "Kept");
  }
  // A file that does not exist fails at reading, before there is any JSON to judge, and has a
  // message of its own.
  Form form;
  std::string error;
  EXPECT_FALSE(LoadForm(Path("absent.json").toStdString(), form, error));
  EXPECT_NE(error.find("absent.json: cannot be read"), std::string::npos) << error;
}

// Covers two ways for a save to fail: a value that cannot be stored, and a path that cannot be
// written. In the first, the existing file must not be truncated before the whole form is known to
// be storable.
TEST_F(FormFiles, AFailedSaveLeavesTheOldFileAsItWas) {
  const QString path = Path("kept.form.json");
  WriteFile(path, "old contents");
  HBITMAP mask = CreateBitmap(2, 2, 1, 1, nullptr);
  ICONINFO info{TRUE, 0, 0, mask, nullptr};
  HICON icon = CreateIconIndirect(&info);
  // CreateIconIndirect copies the bitmaps it is given, so the mask still belongs to the caller and
  // is deleted here.
  DeleteObject(mask);
  Form form;
  FormControl c;
  c.name = "T";
  // The icon is built from a handle, with no file bytes passed along, and the save must fail on
  // it. The size is in himetric units: 2 pixels at 96 dpi are 2 * 2540 / 96 = 52.9, rounded to 53.
  c.bag.Set("PickPicture", Variant::Pic(std::make_shared<PictureObject>(PICTYPE_ICON, icon,
                                                                        53, 53)));
  form.controls.push_back(c);
  std::string error;
  EXPECT_FALSE(SaveForm(path.toStdString(), form, error));
  EXPECT_NE(error.find("PickPicture"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(path), QByteArray("old contents"));
  // An empty form has nothing in it that could be refused, so this failure can come from the
  // missing directory alone.
  EXPECT_FALSE(SaveForm(Path("no/such/dir/x.json").toStdString(), Form{}, error));
  EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
}

// Goes by the list of built-in names, so a new bitmap there needs a .bmp of the same name and the
// same pixels under res.
TEST(PictureFiles, TheBmpFilesInResDecodeToTheBuiltInImages) {
  for (std::string_view name : res::BitmapNames()) {
    SCOPED_TRACE(std::string(name));
    std::string error;
    const std::string path = std::string(TINTRAIL_SOURCE_DIR) + "/res/" + std::string(name) +
                             ".bmp";
    PictureRef picture = LoadPictureFile(path, error);
    ASSERT_NE(picture, nullptr) << error;
    EXPECT_EQ(picture->Source().format, "bmp");
    gdi::BitmapPixels pixels;
    ASSERT_TRUE(gdi::ReadBitmapPixels(static_cast<HBITMAP>(picture->Handle()), pixels));
    res::Image image;
    ASSERT_TRUE(res::FindBitmap(name, image));
    EXPECT_EQ(pixels.pixels, image.pixels);
  }
}

TEST(PictureFiles, AnIconBecomesAnIconPictureWithItsSize) {
  std::string error;
  PictureRef icon = PictureFromBytes(Encoded(Checker(16, 16), "ico"), "ico", error);
  ASSERT_NE(icon, nullptr) << error;
  EXPECT_EQ(icon->Type(), PICTYPE_ICON);
  // 16 pixels at 96 dpi are 423.33 himetric units. A width held as 423 converts back to 15.99,
  // hence the rounding before the comparison.
  EXPECT_EQ(RoundL(HimetricToPixels(icon->Width(), 96)), 16);
  EXPECT_EQ(icon->Source().format, "ico");
}

// A refusal is a null picture plus a reason, both for bytes that do not decode and for a path that
// cannot be read, where the reason names the path.
TEST(PictureFiles, BytesThatDoNotDecodeAreRefusedWithAReason) {
  std::string error;
  EXPECT_EQ(PictureFromBytes({1, 2, 3}, "bmp", error), nullptr);
  EXPECT_NE(error.find("does not decode"), std::string::npos) << error;
  EXPECT_EQ(LoadPictureFile("/no/such/file.png", error), nullptr);
  EXPECT_NE(error.find("/no/such/file.png"), std::string::npos) << error;
}

// A bitmap from the resources is written as PNG, which loses nothing, so decoding those bytes
// again must give the same pixels.
TEST(PictureFiles, ABitmapMadeInMemoryIsKeptAsPng) {
  PictureRef picture = res::LoadBitmapPicture("IDB_LEFT");
  PictureSource source;
  std::string error;
  ASSERT_TRUE(PictureBytes(*picture, source, error)) << error;
  EXPECT_EQ(source.format, "png");
  PictureRef back = PictureFromBytes(source.bytes, "png", error);
  ASSERT_NE(back, nullptr) << error;
  gdi::BitmapPixels a, b;
  ASSERT_TRUE(gdi::ReadBitmapPixels(static_cast<HBITMAP>(picture->Handle()), a));
  ASSERT_TRUE(gdi::ReadBitmapPixels(static_cast<HBITMAP>(back->Handle()), b));
  EXPECT_EQ(a.pixels, b.pixels);
}

TEST(FormFile, WhatThisVersionDoesNotKnowIsWrittenBackAsItWas) {
  // Unknown entries stand at each level: author in the root, font in the form, anchor in the
  // control, and Glow and Shade among the properties.
  const QByteArray later = R"({"format": "Orvo_Tintrail form", "version": 2,
    "author": {"tool": "later", "build": 7},
    "form": {"caption": "Later", "width": 200, "height": 100, "backColor": 255,
             "font": "Sans"},
    "controls": [{"name": "T", "left": 1, "top": 2, "width": 30, "height": 40, "tabIndex": 3,
                  "locked": true, "anchor": "left",
                  "properties": {"TickStyle": {"type": "Long", "value": 2},
                                 "Glow": {"type": "Currency", "value": "1.5"},
                                 "Shade": {"type": "Long", "value": 9}}}]})";
  Form form;
  std::string error;
  ASSERT_TRUE(ParseForm(later, "f.json", form, error)) << error;
  ASSERT_EQ(form.controls.size(), 1u);
  EXPECT_EQ(form.warnings.size(), 2u);
  // Shade has a readable type and enters the bag although its name is unknown; Glow does not, yet
  // the comparison at the end still demands it in the output. The keys are expected in name order,
  // not file order.
  EXPECT_EQ(form.controls[0].bag.Keys(), (std::vector<std::string>{"Shade", "TickStyle"}));
  QByteArray json;
  ASSERT_TRUE(FormToJson(form, json, error)) << error;
  const QJsonObject root = QJsonDocument::fromJson(json).object();
  const QJsonObject original = QJsonDocument::fromJson(later).object();
  // QJsonObject compares by keys and values, so spacing and the order of keys in the text do not
  // matter, but a lost or added field does.
  EXPECT_EQ(root, original);
}

TEST(FormFile, VersionTwoHoldsTheFormTabIndicesAndLocks) {
  // The tab indices run against the order of the list, so a loader that numbered controls by
  // position would give A 0 instead of 1.
  const QByteArray two = R"({"format": "Orvo_Tintrail form", "version": 2,
    "form": {"caption": "設定", "width": 400, "height": 300, "backColor": 2147483653},
    "controls": [
      {"name": "A", "left": 0, "top": 0, "width": 10, "height": 10, "tabIndex": 1,
       "locked": true, "properties": {}},
      {"name": "B", "left": 0, "top": 0, "width": 10, "height": 10, "tabIndex": 0,
       "locked": false, "properties": {}}]})";
  Form form;
  std::string error;
  ASSERT_TRUE(ParseForm(two, "f.json", form, error)) << error;
  EXPECT_EQ(form.frame.caption, "設定");
  EXPECT_EQ(form.frame.width, 400);
  EXPECT_EQ(form.frame.height, 300);
  // 2147483653 is 0x80000000 + 5, beyond a signed 32-bit number, so the colour has to be read as
  // unsigned.
  EXPECT_EQ(form.frame.backColor, 0x80000005u);
  ASSERT_EQ(form.controls.size(), 2u);
  EXPECT_EQ(form.controls[0].tabIndex, 1);
  EXPECT_TRUE(form.controls[0].locked);
  EXPECT_EQ(form.controls[1].tabIndex, 0);
  EXPECT_FALSE(form.controls[1].locked);
  QByteArray json;
  ASSERT_TRUE(FormToJson(form, json, error)) << error;
  EXPECT_EQ(QJsonDocument::fromJson(json).object(), QJsonDocument::fromJson(two).object());
}

TEST(FormFile, AVersionOneFileLoadsWithTheFormFittedToItsControls) {
  const QByteArray one = R"({"format": "Orvo_Tintrail form", "version": 1, "controls": [
      {"name": "A", "left": 5, "top": 6, "width": 100, "height": 20, "properties": {}},
      {"name": "B", "left": 50, "top": 40, "width": 30, "height": 30, "properties": {}}]})";
  Form form;
  std::string error;
  ASSERT_TRUE(ParseForm(one, "f.json", form, error)) << error;
  EXPECT_EQ(form.frame.caption, "Form1");
  // The frame reaches the farthest right and bottom edges, which may belong to different controls:
  // max(5 + 100, 50 + 30) = 105 from A, and max(6 + 20, 40 + 30) = 70 from B.
  EXPECT_EQ(form.frame.width, 105);
  EXPECT_EQ(form.frame.height, 70);
  EXPECT_EQ(form.frame.backColor, 0x8000000Fu);
  ASSERT_EQ(form.controls.size(), 2u);
  EXPECT_EQ(form.controls[0].tabIndex, 0);  // file order
  EXPECT_EQ(form.controls[1].tabIndex, 1);
  EXPECT_FALSE(form.controls[0].locked);
  // Parses into the form already filled above. Without controls there is nothing to fit, so the
  // default size must replace the 105 by 70 left from the first parse.
  ASSERT_TRUE(ParseForm(R"({"format": "Orvo_Tintrail form", "version": 1, "controls": []})",
                        "f.json", form, error));
  EXPECT_EQ(form.frame.width, 640);
  EXPECT_EQ(form.frame.height, 480);
}

TEST(FormFile, AFaultyFormObjectOrFieldIsRefusedByName) {
  // Both pieces go in ahead of another key, so each must bring its own trailing comma; an empty
  // string leaves that part out.
  const auto with = [](const char* frame, const char* fields) {
    return QByteArray(R"({"format": "Orvo_Tintrail form", "version": 2, )") + frame +
           R"("controls": [{"name": "T", "left": 0, "top": 0, "width": 10, "height": 10, )" +
           fields + R"("properties": {}}]})";
  };
  // 16777216 is 0x1000000, one past the largest RGB value 0xFFFFFF, and 2147483673 is 0x80000000 +
  // 25, an index past the last system colour. In the messages controls are counted from 1, so the
  // first one is "control 1 (T)".
  const FaultCase cases[] = {
      {"a form that is no object", with(R"("form": 5,)", ""), "the form: not an object"},
      {"a caption that is no string", with(R"("form": {"caption": 5},)", ""), "caption"},
      {"a width of 0", with(R"("form": {"width": 0, "height": 10},)", ""), "1 to 32767"},
      {"a height beyond 32767", with(R"("form": {"width": 10, "height": 40000},)", ""),
       "1 to 32767"},
      {"a colour between RGB and the system colours",
       with(R"("form": {"backColor": 16777216},)", ""), "backColor"},
      {"a colour past the system colours", with(R"("form": {"backColor": 2147483673},)", ""),
       "backColor"},
      {"a negative tab index", with("", R"("tabIndex": -1,)"), "control 1 (T): tabIndex"},
      {"a fractional tab index", with("", R"("tabIndex": 1.5,)"), "tabIndex"},
      {"a lock that is no Boolean", with("", R"("locked": 1,)"), "control 1 (T): locked"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    Form form;
    std::string error;
    EXPECT_FALSE(ParseForm(c.content, "f.json", form, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(FormFile, AJsonFaultIsPlacedByLineAndColumn) {
  struct Case {
    const char* name;
    QByteArray json;
    const char* place;
  };
  // In the first text the stray 1 is the eleventh character. In the second the columns start again
  // after the line break, which puts the bracket at 8. The Japanese characters take several bytes
  // each in UTF-8, so a place reckoned wrongly from a byte offset would show.
  const Case cases[] = {
      {"on the first line", "{\"format\" 1}", "at line 1, column 11"},
      {"after a line of Japanese", "{\"名前\": \"目盛り\",\n  \"x\": ]}", "at line 2, column 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form form;
    std::string error;
    EXPECT_FALSE(ParseForm(c.json, "f.json", form, error));
    EXPECT_EQ(error.rfind("f.json: not JSON, or cut short: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.place), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace tintrail::io
