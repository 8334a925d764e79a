/*
 * Turns a form into a JSON document and back, for files on disk and for bytes in memory. On the
 * way in, LoadForm reads the bytes and ParseForm has a Reader check them into a fresh Form, then
 * CheckFormReads tries the stored values against the property table before the caller's form is
 * replaced. On the way out, SaveForm builds the whole document with FormToJson and hands it to
 * ReplaceFile, so a form that cannot be written as JSON leaves the file alone. Members this
 * version does not know are kept beside the known ones when reading and merged back when saving.
 */
#include "apps/io/FormFile.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "apps/io/Files.h"
#include "apps/io/Limits.h"
#include "apps/io/PictureFile.h"
#include "control/PropertyTable.h"
#include "platform/host.h"

namespace tintrail::io {

namespace {

constexpr const char* kFormat = "Orvo_Tintrail form";
constexpr int kVersion = 2;  // version 1 has no form object, tab indices or locks
// The top of the range for control sizes, frame sizes and tab indices. It is a double because
// Integer compares JSON numbers as doubles.
constexpr double kLargestSide = 32767;

// Reals that JSON has no number for are written as these words.
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kMinusInfinity = "-Infinity";

// Searches the same list that CheckFormReads walks, so a key refused here is one that check will
// not look at either.
bool IsPersisted(std::string_view key) {
  const auto& order = PropertyTable::ReadOrder();
  return std::any_of(order.begin(), order.end(),
                     [key](const PropertyInfo* p) { return key == p->name; });
}

// The type names of the form file.
const char* TypeName(VarType type) {
  switch (type) {
    case VarType::I2: return "Integer";
    case VarType::I4: return "Long";
    case VarType::Bool: return "Boolean";
    case VarType::R8: return "Double";
    case VarType::Str: return "String";
    case VarType::Picture: return "Picture";
    case VarType::Empty: break;
  }
  // Reached by Empty, which breaks out of the switch, so the function returns text for it too.
  return "empty value";
}

// Why a stored value does not read as its property: "the Double NaN does not fit a Long".
std::string ConversionFault(const Variant& stored, VarType wanted, HRESULT hr) {
  std::string what = std::string("the ") + TypeName(stored.Type());
  Variant text;
  // Infinities and NaN are spelled here by hand, so the message shows the word the user finds in
  // the file and not whatever text ChangeType would give.
  if (stored.Type() == VarType::R8 && !std::isfinite(stored.AsR8())) {
    // As the form file spells them.
    const double d = stored.AsR8();
    what += std::string(" \"") + (std::isnan(d) ? kNaN : d > 0 ? kInfinity : kMinusInfinity) + "\"";
  } else if (stored.Type() != VarType::Picture &&
             SUCCEEDED(ChangeType(stored, VarType::Str, text))) {
    // When the value has no text form, or is a picture, the message names just the type.
    what += " \"" + text.AsStr() + "\"";
  }
  // An overflow means the value was understood but is out of range; any other failure means it
  // could not be converted at all.
  const char* verb = hr == DISP_E_OVERFLOW ? " does not fit a " : " cannot be read as a ";
  return what + verb + TypeName(wanted);
}

// "line L, column C" of a byte offset, both from 1, the column in characters as an editor
// counts them (UTF-8 continuation bytes are not characters of their own).
std::string Place(const QByteArray& bytes, qsizetype offset) {
  // Document passes the parser's offset less one, which can be -1; the clamp turns that into the
  // start of the text and keeps the loop inside the bytes.
  offset = std::clamp<qsizetype>(offset, 0, bytes.size());
  long long line = 1;
  long long column = 1;
  for (qsizetype i = 0; i < offset; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == '\n') {
      ++line;
      column = 1;
    } else if ((c & 0xC0) != 0x80) {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The keys of the document this version reads and writes.
const std::initializer_list<const char*> kFormKeys = {"format", "version", "form", "controls"};
const std::initializer_list<const char*> kFrameKeys = {"caption", "width", "height", "backColor"};
const std::initializer_list<const char*> kControlFields = {
    "name", "left", "top", "width", "height", "tabIndex", "locked", "properties"};
// A system colour lies above the int32_t range, but a double holds every 32-bit whole number
// exactly, so the comparisons in Integer lose nothing.
constexpr double kLastSystemColor = kFirstSystemColor + kSystemColorCount - 1;
constexpr double kLastRgb = 0xFFFFFF;

// The members of o other than those known.
QJsonObject Unknown(QJsonObject o, std::initializer_list<const char*> known) {
  // Works on its own copy of the object, so the caller's stays whole; removing a key that is not
  // there does nothing.
  for (const char* key : known) o.remove(QLatin1String(key));
  return o;
}

// o with the members of extra it does not hold itself: what was kept goes back as it was.
QJsonObject With(QJsonObject o, const QJsonObject& extra) {
  // On a clash the member already in o wins, so a kept value cannot overwrite one that this
  // version has written itself.
  for (auto it = extra.begin(); it != extra.end(); ++it)
    if (!o.contains(it.key())) o.insert(it.key(), it.value());
  return o;
}

// Whether a property's value is of a type this version reads.
bool KnownType(const QJsonValue& value) {
  const QString type = value.toObject().value("type").toString();
  for (const char* known : {"Long", "Integer", "Boolean", "Double", "String", "Picture"})
    if (type == QLatin1String(known)) return true;
  // A bare number or string answers true here so that Control passes it on to Value, which refuses
  // it. An object with a missing or strange type answers false and is kept unread.
  return !value.isObject();  // not a property at all: refused as one
}

// The faults of one document, each said once with the place it was found.
struct Reader {
  // Holds the limits by reference, so they must outlive the reader. One Reader serves one
  // document, because the pixel budget and the picture cache run across all its controls.
  explicit Reader(const ReadLimits& given) : limits(given), pixelsLeft(given.formPixels) {}

  const ReadLimits& limits;
  std::string fault;
  std::vector<std::string> warnings;
  // Each distinct picture (format and data) is decoded once; all that hold it share it.
  QHash<QString, PictureRef> pictures;
  // The pixels that newly decoded pictures may still use; it starts at the limit for the whole
  // form and PictureValue lowers it.
  int64_t pixelsLeft;

  // Returns false so that a check can record its fault and leave in one statement. Callers stop at
  // the first false, so the fault describes the first problem met.
  bool Fail(const std::string& where, const std::string& what) {
    fault = where + ": " + what;
    return false;
  }

  // Accepts 5 and 5.0, which are the same JSON number, but not 5.5, the string "5" or a number
  // outside low to high, both ends included. On failure out keeps its old value.
  bool Integer(const QJsonValue& v, double low, double high, double& out) {
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    if (d != std::floor(d) || d < low || d > high) return false;
    out = d;
    return true;
  }

  bool Real(const QJsonValue& v, double& out) {
    if (v.isDouble()) {
      out = v.toDouble();
      return true;
    }
    // Anything that is not a string gives an empty word here, which matches none of the three and
    // is refused.
    const QString word = v.toString();
    if (word == kNaN) out = std::numeric_limits<double>::quiet_NaN();
    else if (word == kInfinity) out = std::numeric_limits<double>::infinity();
    else if (word == kMinusInfinity) out = -std::numeric_limits<double>::infinity();
    else return false;
    return true;
  }

  // The smaller of the per-picture limit and what is left for the form's pictures.
  PixelLimit LimitNow() const {
    // With 100 pixels allowed per picture and 250 per form, the first two pictures of 100 get the
    // per-picture limit; then 50 are left, so the third is held to 50 and the message names the
    // form's limit instead.
    PixelLimit each = PicturePixelLimit(limits);
    if (each.pixels <= pixelsLeft) return each;
    return PixelLimit{pixelsLeft, "the " + std::to_string(pixelsLeft) +
                                      " pixels left of the limit of " +
                                      std::to_string(limits.formPixels) +
                                      " pixels for all pictures of a form (" +
                                      kFormPixelsVariable + ")"};
  }

  bool PictureValue(const QJsonObject& o, const std::string& where, Variant& out) {
    const QString format = o.value("format").toString();
    const QString data = o.value("data").toString();
    const QString key = format + ':' + data;
    // A repeated picture is found by its text before any decoding, so it costs no pixels from the
    // budget a second time.
    if (const auto known = pictures.constFind(key); known != pictures.constEnd()) {
      out = Variant::Pic(*known);
      return true;
    }
    // Without the abort option Qt skips characters that are not base64 and decodes the rest, so
    // damaged data would pass this step unnoticed.
    const auto decoded = QByteArray::fromBase64Encoding(data.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!o.value("data").isString() || !decoded)
      return Fail(where, "the picture's data is not base64");
    std::string error;
    int64_t pixels = 0;
    PictureRef picture =
        DecodePicture(std::vector<uint8_t>(decoded.decoded.begin(), decoded.decoded.end()),
                      format.toStdString(), LimitNow(), pixels, error);
    if (!picture) return Fail(where, error);
    // Charged and cached after a successful decode; a picture that fails leaves both the budget
    // and the cache as they were.
    pixelsLeft -= pixels;
    pictures.insert(key, picture);
    out = Variant::Pic(std::move(picture));
    return true;
  }

  bool Value(const QJsonValue& json, const std::string& where, Variant& out) {
    if (!json.isObject()) return Fail(where, "a property must be an object with a type");
    const QJsonObject o = json.toObject();
    const QString type = o.value("type").toString();
    const QJsonValue v = o.value("value");
    double d = 0.0;
    // Each branch tests the type name and the value together, so a mismatch falls through to the
    // last one. An "Integer" of 40000 is above 32767, matches no branch and is reported as not
    // fitting its type; an unknown type name on a property of the table ends there too.
    if (type == "Long" && Integer(v, INT32_MIN, INT32_MAX, d)) {
      out = Variant::I4(static_cast<int32_t>(d));
    } else if (type == "Integer" && Integer(v, INT16_MIN, INT16_MAX, d)) {
      out = Variant::I2(static_cast<int16_t>(d));
    } else if (type == "Boolean" && v.isBool()) {
      out = Variant::Bool(v.toBool());
    } else if (type == "Double" && Real(v, d)) {
      out = Variant::R8(d);
    } else if (type == "String" && v.isString()) {
      out = Variant::Str(v.toString().toStdString());
    } else if (type == "Picture") {
      return PictureValue(o, where, out);
    } else {
      return Fail(where, "the value does not fit its type \"" + type.toStdString() + "\"");
    }
    return true;
  }

  // An optional whole number; absent gives the fallback.
  bool Optional(const QJsonObject& o, const char* key, double low, double high, double fallback,
                double& out) {
    // The fallback stands in for an absent key alone. A key that is present with null, a string or
    // a number out of range makes the read fail.
    if (!o.contains(QLatin1String(key))) {
      out = fallback;
      return true;
    }
    return Integer(o.value(QLatin1String(key)), low, high, out);
  }

  // Fills out step by step and may leave it half filled on failure, which does no harm because
  // Document then drops the control.
  bool Control(const QJsonValue& json, size_t index, FormControl& out) {
    const std::string where = "control " + std::to_string(index + 1);
    if (!json.isObject()) return Fail(where, "not an object");
    const QJsonObject o = json.toObject();
    if (!o.value("name").isString() || o.value("name").toString().isEmpty())
      return Fail(where, "no name");
    out.name = o.value("name").toString().toStdString();
    const std::string named = where + " (" + out.name + ")";
    double left = 0, top = 0, width = 0, height = 0;
    if (!Integer(o.value("left"), INT32_MIN, INT32_MAX, left) ||
        !Integer(o.value("top"), INT32_MIN, INT32_MAX, top) ||
        !Integer(o.value("width"), 0, kLargestSide, width) ||
        !Integer(o.value("height"), 0, kLargestSide, height))
      return Fail(named, "left, top, width and height must be whole numbers, the size 0 to 32767");
    out.left = static_cast<int>(left);
    out.top = static_cast<int>(top);
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    double tabIndex = 0;
    // Without a tab index, as in version 1, the control's position in the list is used, so the tab
    // order follows the order of the file.
    if (!Optional(o, "tabIndex", 0, kLargestSide, static_cast<double>(index), tabIndex))
      return Fail(named, "tabIndex must be a whole number from 0 to 32767");
    out.tabIndex = static_cast<int>(tabIndex);
    const QJsonValue locked = o.value("locked");
    if (!locked.isUndefined() && !locked.isBool()) return Fail(named, "locked must be true or false");
    // The check above leaves either a boolean or an absent member, and an absent one counts as
    // unlocked.
    out.locked = locked.toBool(false);
    if (!o.value("properties").isObject()) return Fail(named, "no properties object");
    const QJsonObject properties = o.value("properties").toObject();
    for (auto it = properties.begin(); it != properties.end(); ++it) {
      const std::string key = it.key().toStdString();
      const bool persisted = IsPersisted(key);
      if (!persisted) {
        warnings.push_back(named + ", property " + key +
                           ": no such property; kept as it is for the next save");
        // An unknown property of a known type is stored twice, here and in the bag below. When
        // saving, the bag's value is written and this copy fills in just the keys the bag does not
        // have.
        out.unknownProperties.insert(it.key(), it.value());
        // A type this version does not know is a later version's: kept, not read.
        if (!KnownType(it.value())) continue;
      }
      // A value of a known type must be sound, named or not; it goes in the bag, which
      // ReadProperties reads by the names it knows.
      Variant value;
      if (!Value(it.value(), named + ", property " + key, value)) return false;
      out.bag.Set(key, std::move(value));
    }
    out.unknownFields = Unknown(o, kControlFields);
    return true;
  }

  // The form object; a size it does not give is fitted to the controls.
  bool Frame(const QJsonValue& json, Form& out) {
    if (json.isUndefined()) {
      FitFrame(out);
      return true;
    }
    if (!json.isObject()) return Fail("the form", "not an object");
    const QJsonObject o = json.toObject();
    FormFrame& frame = out.frame;
    const QJsonValue caption = o.value("caption");
    if (!caption.isUndefined() && !caption.isString())
      return Fail("the form", "the caption must be a string");
    frame.caption = caption.toString(QString::fromStdString(frame.caption)).toStdString();
    // FitFrame sets both sides, and the reads below then replace the one the file gives. With a
    // width of 400 and no height, the width ends as 400 and the height as the fitted one. The
    // controls must already be in out by now.
    if (!o.contains("width") || !o.contains("height")) FitFrame(out);
    double width = 0, height = 0, color = 0;
    if (!Optional(o, "width", 1, kLargestSide, frame.width, width) ||
        !Optional(o, "height", 1, kLargestSide, frame.height, height))
      return Fail("the form", "width and height must be whole numbers from 1 to 32767");
    // The first test allows the whole span from 0 to the last system colour; the second cuts out
    // the gap between. 0x01000000 passes the first but is neither RGB nor a system colour, so it
    // is refused.
    if (!Optional(o, "backColor", 0, kLastSystemColor, frame.backColor, color) ||
        (color > kLastRgb && !IsSystemColor(static_cast<OLE_COLOR>(color))))
      return Fail("the form", "backColor must be an RGB value (0 to 0xFFFFFF) or a system colour "
                              "(0x80000000 to 0x80000018)");
    frame.width = static_cast<int>(width);
    frame.height = static_cast<int>(height);
    frame.backColor = static_cast<uint32_t>(color);
    frame.unknownKeys = Unknown(o, kFrameKeys);
    return true;
  }

  bool Document(const QByteArray& bytes, Form& out) {
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError)
      // The parser's offset is past the character it stopped at.
      return Fail("not JSON, or cut short",
                  parse.errorString().toStdString() + " at " + Place(bytes, parse.offset - 1));
    const QJsonObject root = doc.object();
    // For a document whose top level is an array, root is an empty object, and the file is refused
    // here with the same message as a wrong format.
    if (!doc.isObject() || root.value("format").toString() != kFormat)
      return Fail("not a form file", std::string("no \"format\": \"") + kFormat + "\"");
    // A missing version, a string or a fraction such as 1.5 becomes -1 and is refused. Versions 1
    // and 2 then share one path, where what version 1 lacks takes its fallback.
    const int version = root.value("version").toInt(-1);
    if (version != 1 && version != kVersion)
      return Fail("form version", "only versions 1 and 2 are known");
    if (!root.value("controls").isArray()) return Fail("not a form file", "no controls list");
    const QJsonArray controls = root.value("controls").toArray();
    for (qsizetype i = 0; i < controls.size(); ++i) {
      FormControl control;
      if (!Control(controls.at(i), static_cast<size_t>(i), control)) return false;
      out.controls.push_back(std::move(control));
    }
    // Must follow the loop over the controls, since a frame without a full size is measured from
    // them.
    if (!Frame(root.value("form"), out)) return false;
    out.unknownKeys = Unknown(root, kFormKeys);
    return true;
  }
};

// Text for the document; false for bytes that are not UTF-8, which JSON cannot keep as they are.
bool Utf8(const std::string& text, QString& out) {
  // Decoding puts a replacement character where bytes are not valid UTF-8, so converting back
  // gives different bytes and the comparison fails. The text in out is usable only when this
  // returns true.
  out = QString::fromStdString(text);
  return out.toStdString() == text;
}

// The counterpart of Real: what is written here as a word is read back there as the same kind of
// value.
QJsonValue RealToJson(double d) {
  if (std::isnan(d)) return kNaN;
  if (std::isinf(d)) return d > 0 ? kInfinity : kMinusInfinity;
  return d;
}

// Writes the type names and value shapes that Value reads. The error says what is wrong without
// naming the property, which FormToJson puts in front.
bool ValueToJson(const Variant& v, QJsonObject& out, std::string& error) {
  switch (v.Type()) {
    case VarType::I2: out = {{"type", "Integer"}, {"value", v.AsI2()}}; return true;
    case VarType::I4: out = {{"type", "Long"}, {"value", v.AsI4()}}; return true;
    case VarType::Bool:
      out = {{"type", "Boolean"}, {"value", v.AsBool() != VARIANT_FALSE}};
      return true;
    case VarType::R8: out = {{"type", "Double"}, {"value", RealToJson(v.AsR8())}}; return true;
    case VarType::Str: {
      QString text;
      // Leaves the switch for the message at the end of the function, which is why that message
      // speaks of strings.
      if (!Utf8(v.AsStr(), text)) break;
      out = {{"type", "String"}, {"value", text}};
      return true;
    }
    case VarType::Picture: {
      PictureSource source;
      // Must come before PictureBytes, which is given the picture by dereferencing it.
      if (!v.AsPic()) {
        error = "a picture of none cannot be kept; leave the key out";
        return false;
      }
      if (!PictureBytes(*v.AsPic(), source, error)) return false;
      const QByteArray bytes(reinterpret_cast<const char*>(source.bytes.data()),
                             static_cast<qsizetype>(source.bytes.size()));
      out = {{"type", "Picture"},
             {"format", QString::fromStdString(source.format)},
             {"data", QString::fromLatin1(bytes.toBase64())}};
      return true;
    }
    case VarType::Empty:
      error = "an empty value cannot be kept";
      return false;
  }
  error = "a string that is not UTF-8 cannot be kept";
  return false;
}

}  // namespace

bool ParseForm(const QByteArray& bytes, const std::string& fileName, Form& form,
               std::string& error) {
  return ParseForm(bytes, fileName, Limits(), form, error);
}

bool ParseForm(const QByteArray& bytes, const std::string& fileName, const ReadLimits& limits,
               Form& form, std::string& error) {
  Reader reader(limits);
  // Everything is read into a local form and moved out at the end, so on failure the caller's form
  // keeps its contents.
  Form read;
  if (!reader.Document(bytes, read)) {
    error = fileName + ": " + reader.fault;
    return false;
  }
  // Value has checked each value against the type the file states; this checks it against the type
  // the property wants. A Double of NaN passes the first and fails here if the property is a Long.
  if (!CheckFormReads(read, fileName, error)) return false;
  for (const std::string& warning : reader.warnings)
    read.warnings.push_back(fileName + ": " + warning);
  form = std::move(read);
  return true;
}

void FitFrame(Form& form) {
  if (form.controls.empty()) {
    // With no controls there is nothing to measure, so the frame gets the default size of a new
    // FormFrame.
    form.frame.width = FormFrame{}.width;
    form.frame.height = FormFrame{}.height;
    return;
  }
  // Starting at 1 keeps the result within the 1 to 32767 that Frame accepts, even when every
  // control lies left of or above the origin.
  int64_t right = 1;
  int64_t bottom = 1;
  for (const FormControl& c : form.controls) {
    // Added in 64 bits because left may be as large as INT32_MAX, and adding a width to that would
    // overflow an int. A control at left 100 with width 200 gives 300; a sum above 32767 is cut to
    // 32767 below.
    right = std::max(right, int64_t{c.left} + c.width);
    bottom = std::max(bottom, int64_t{c.top} + c.height);
  }
  form.frame.width = static_cast<int>(std::min<int64_t>(right, static_cast<int64_t>(kLargestSide)));
  form.frame.height = static_cast<int>(std::min<int64_t>(bottom, static_cast<int64_t>(kLargestSide)));
}

bool LoadForm(const std::string& path, Form& form, std::string& error) {
  QByteArray bytes;
  // The size limit is applied while reading, so an oversized file is refused before any JSON is
  // parsed. The message already names the path.
  if (!ReadFileBytes(path, Limits().fileBytes, bytes, error)) return false;
  return ParseForm(bytes, path, form, error);
}

bool CheckFormReads(const Form& form, const std::string& fileName, std::string& error) {
  for (size_t i = 0; i < form.controls.size(); ++i) {
    const FormControl& c = form.controls[i];
    for (const PropertyInfo* p : PropertyTable::ReadOrder()) {
      Variant value;
      // The default passed in also carries the wanted type, which the message below takes from it.
      const HRESULT hr = c.bag.Read(p->name, p->bagDefault, value);
      if (SUCCEEDED(hr)) continue;
      error = fileName + ": control " + std::to_string(i + 1) + " (" + c.name + "), property " +
              p->name + ": " + ConversionFault(*c.bag.Find(p->name), p->bagDefault.Type(), hr);
      return false;
    }
  }
  return true;
}

// Assigns out as the last step, so a failure leaves it untouched and sets error instead.
bool FormToJson(const Form& form, QByteArray& out, std::string& error) {
  QJsonArray controls;
  for (const FormControl& c : form.controls) {
    QString name;
    if (!Utf8(c.name, name)) {
      error = "the control name \"" + c.name + "\" is not UTF-8";
      return false;
    }
    QJsonObject properties;
    for (const std::string& key : c.bag.Keys()) {
      QJsonObject value;
      QString keyText;
      if (!Utf8(key, keyText)) {
        error = c.name + ": the property name \"" + key + "\" is not UTF-8";
        return false;
      }
      if (!ValueToJson(*c.bag.Find(key), value, error)) {
        // The right side is put together in full before the assignment, so the reason from
        // ValueToJson survives behind the control and property names.
        error = c.name + ", property " + key + ": " + error;
        return false;
      }
      properties.insert(keyText, value);
    }
    // Unknown members are merged at two levels here, the control's own and those inside its
    // properties; the frame and the root get theirs further down.
    controls.append(With(QJsonObject{{"name", name},
                                     {"left", c.left},
                                     {"top", c.top},
                                     {"width", c.width},
                                     {"height", c.height},
                                     {"tabIndex", c.tabIndex},
                                     {"locked", c.locked},
                                     {"properties", With(properties, c.unknownProperties)}},
                         c.unknownFields));
  }
  QString caption;
  if (!Utf8(form.frame.caption, caption)) {
    error = "the form's caption is not UTF-8";
    return false;
  }
  // The colour is cast because QJsonValue has no constructor for an unsigned 32-bit number and the
  // choice would be ambiguous. As a double, 0x80000005 is written as the positive 2147483653,
  // which Frame accepts again.
  const QJsonObject frame = With(QJsonObject{{"caption", caption},
                                             {"width", form.frame.width},
                                             {"height", form.frame.height},
                                             {"backColor", static_cast<double>(form.frame.backColor)}},
                                 form.frame.unknownKeys);
  // The version written is the current one whatever the form was read from, so saving a version 1
  // form turns it into version 2.
  const QJsonObject root = With(QJsonObject{{"format", kFormat},
                                            {"version", kVersion},
                                            {"form", frame},
                                            {"controls", controls}},
                                form.unknownKeys);
  out = QJsonDocument(root).toJson(QJsonDocument::Indented);
  return true;
}

bool SaveForm(const std::string& path, const Form& form, std::string& error) {
  QByteArray written;
  return SaveForm(path, form, written, error);
}

// Gives the caller the exact bytes meant for the file. They are filled in before the write, so
// written holds the document even when ReplaceFile fails; the return value tells whether it was
// saved.
bool SaveForm(const std::string& path, const Form& form, QByteArray& written, std::string& error) {
  if (!FormToJson(form, written, error)) {
    // The path is added just for this failure, as ReplaceFile names it in its own messages.
    error = path + ": not saved: " + error;
    return false;
  }
  return ReplaceFile(path, written, error);
}

}  // namespace tintrail::io
