#include "apps/io/FormFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cmath>
#include <limits>

#include "apps/io/PictureFile.h"

namespace tintrail::io {

namespace {

constexpr const char* kFormat = "Orvo_Tintrail form";
constexpr int kVersion = 1;
constexpr double kLargestSide = 32767;

// Reals that JSON has no number for are written as these words.
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kMinusInfinity = "-Infinity";

// The faults of one document, each said once with the place it was found.
struct Reader {
  std::string fault;

  bool Fail(const std::string& where, const std::string& what) {
    fault = where + ": " + what;
    return false;
  }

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
    const QString word = v.toString();
    if (word == kNaN) out = std::numeric_limits<double>::quiet_NaN();
    else if (word == kInfinity) out = std::numeric_limits<double>::infinity();
    else if (word == kMinusInfinity) out = -std::numeric_limits<double>::infinity();
    else return false;
    return true;
  }

  bool PictureValue(const QJsonObject& o, const std::string& where, Variant& out) {
    const std::string format = o.value("format").toString().toStdString();
    const auto decoded = QByteArray::fromBase64Encoding(o.value("data").toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!o.value("data").isString() || !decoded)
      return Fail(where, "the picture's data is not base64");
    std::string error;
    PictureRef picture = PictureFromBytes(
        std::vector<uint8_t>(decoded.decoded.begin(), decoded.decoded.end()), format, error);
    if (!picture) return Fail(where, error);
    out = Variant::Pic(std::move(picture));
    return true;
  }

  bool Value(const QJsonValue& json, const std::string& where, Variant& out) {
    if (!json.isObject()) return Fail(where, "a property must be an object with a type");
    const QJsonObject o = json.toObject();
    const QString type = o.value("type").toString();
    const QJsonValue v = o.value("value");
    double d = 0.0;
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
    if (!o.value("properties").isObject()) return Fail(named, "no properties object");
    const QJsonObject properties = o.value("properties").toObject();
    for (auto it = properties.begin(); it != properties.end(); ++it) {
      Variant value;
      const std::string key = it.key().toStdString();
      if (!Value(it.value(), named + ", property " + key, value)) return false;
      out.bag.Set(key, std::move(value));
    }
    return true;
  }

  bool Document(const QByteArray& bytes, Form& out) {
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError)
      return Fail("not JSON, or cut short", parse.errorString().toStdString() + " at byte " +
                                                std::to_string(parse.offset));
    const QJsonObject root = doc.object();
    if (!doc.isObject() || root.value("format").toString() != kFormat)
      return Fail("not a form file", std::string("no \"format\": \"") + kFormat + "\"");
    if (root.value("version").toInt(-1) != kVersion)
      return Fail("form version", "only version 1 is known");
    if (!root.value("controls").isArray()) return Fail("not a form file", "no controls list");
    const QJsonArray controls = root.value("controls").toArray();
    for (qsizetype i = 0; i < controls.size(); ++i) {
      FormControl control;
      if (!Control(controls.at(i), static_cast<size_t>(i), control)) return false;
      out.controls.push_back(std::move(control));
    }
    return true;
  }
};

QJsonValue RealToJson(double d) {
  if (std::isnan(d)) return kNaN;
  if (std::isinf(d)) return d > 0 ? kInfinity : kMinusInfinity;
  return d;
}

bool ValueToJson(const Variant& v, QJsonObject& out, std::string& error) {
  switch (v.Type()) {
    case VarType::I2: out = {{"type", "Integer"}, {"value", v.AsI2()}}; return true;
    case VarType::I4: out = {{"type", "Long"}, {"value", v.AsI4()}}; return true;
    case VarType::Bool:
      out = {{"type", "Boolean"}, {"value", v.AsBool() != VARIANT_FALSE}};
      return true;
    case VarType::R8: out = {{"type", "Double"}, {"value", RealToJson(v.AsR8())}}; return true;
    case VarType::Str:
      out = {{"type", "String"}, {"value", QString::fromStdString(v.AsStr())}};
      return true;
    case VarType::Picture: {
      PictureSource source;
      if (!v.AsPic() || !PictureBytes(*v.AsPic(), source, error)) return false;
      const QByteArray bytes(reinterpret_cast<const char*>(source.bytes.data()),
                             static_cast<qsizetype>(source.bytes.size()));
      out = {{"type", "Picture"},
             {"format", QString::fromStdString(source.format)},
             {"data", QString::fromLatin1(bytes.toBase64())}};
      return true;
    }
    case VarType::Empty: break;
  }
  error = "an empty value cannot be kept";
  return false;
}

}  // namespace

bool ParseForm(const QByteArray& bytes, const std::string& fileName, Form& form,
               std::string& error) {
  Reader reader;
  Form read;
  if (!reader.Document(bytes, read)) {
    error = fileName + ": " + reader.fault;
    return false;
  }
  form = std::move(read);
  return true;
}

bool LoadForm(const std::string& path, Form& form, std::string& error) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    error = path + ": cannot be read: " + file.errorString().toStdString();
    return false;
  }
  return ParseForm(file.readAll(), path, form, error);
}

bool FormToJson(const Form& form, QByteArray& out, std::string& error) {
  QJsonArray controls;
  for (const FormControl& c : form.controls) {
    QJsonObject properties;
    for (const std::string& key : c.bag.Keys()) {
      QJsonObject value;
      if (!ValueToJson(*c.bag.Find(key), value, error)) {
        error = c.name + ", property " + key + ": " + error;
        return false;
      }
      properties.insert(QString::fromStdString(key), value);
    }
    controls.append(QJsonObject{{"name", QString::fromStdString(c.name)},
                                {"left", c.left},
                                {"top", c.top},
                                {"width", c.width},
                                {"height", c.height},
                                {"properties", properties}});
  }
  const QJsonObject root{{"format", kFormat}, {"version", kVersion}, {"controls", controls}};
  out = QJsonDocument(root).toJson(QJsonDocument::Indented);
  return true;
}

bool SaveForm(const std::string& path, const Form& form, std::string& error) {
  QByteArray bytes;
  if (!FormToJson(form, bytes, error)) {
    error = path + ": not saved: " + error;
    return false;
  }
  // QSaveFile writes a new file beside the old one and renames it over on commit.
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    error = path + ": cannot be written: " + file.errorString().toStdString();
    return false;
  }
  return true;
}

}  // namespace tintrail::io
