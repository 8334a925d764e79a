// docs/properties.md against the property table and the widget: every property in interface
// order with its type, Qt type, range, default, description and enumeration values.
#include <gtest/gtest.h>

#include <map>

#include <QFile>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QStringList>

#include "OrvoTintrail/TintrailSlider.h"
#include "QtHostTesting.h"
#include "apps/qt/SliderAccess.h"
#include "control/PropertyTable.h"
#include "control/Tintrail.h"

namespace tintrail {
namespace {

// Strings as gtest prints them readably.
std::string S(const QString& text) { return text.toStdString(); }
// Joining with newlines lets a whole list be compared with one text: a list holding just that text
// compares equal, while a second message adds a line and fails.
std::string S(const QStringList& texts) { return texts.join('\n').toStdString(); }

struct Row {
  QString name;
  QString type;
  QString qtType;
  QString range;
  QString defaultValue;
  QString meaning;
  QString enumeration;
};

// EXPECT is used because ASSERT cannot stand in a function that returns a value. If the file
// doesn't open, the result is empty and the callers' ASSERT on the row count stops the test.
std::vector<Row> ReferenceRows() {
  QFile file(TINTRAIL_SOURCE_DIR "/docs/properties.md");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  std::vector<Row> rows;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    if (!line.startsWith("| `")) continue;
    // Drops the outer bars and cuts at " | ", so "| `A` | Long |" gives "`A`" and "Long" once
    // trimmed. An empty cell in the middle needs two spaces between its bars; with one, the
    // separators would overlap and the count of 7 fail.
    QStringList cells = line.mid(1, line.size() - 2).split(" | ");
    for (QString& cell : cells) cell = cell.trimmed();
    EXPECT_EQ(cells.size(), 7) << line.toStdString();
    if (cells.size() != 7) continue;
    cells[0].remove('`');
    rows.push_back({cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6]});
  }
  return rows;
}

QString TypeOf(const PropertyInfo& info) {
  switch (info.kind) {
    case PropertyKind::Long: return "Long";
    case PropertyKind::Color: return "color";
    case PropertyKind::Boolean: return "Boolean";
    case PropertyKind::Double: return "Double";
    case PropertyKind::Picture: return "picture";
    case PropertyKind::Handle: return "Long, read only";
    case PropertyKind::MousePointer: return "enmMousePointer";
  }
  return {};
}

QString DefaultOf(const PropertyInfo& info) {
  const Variant& v = info.bagDefault;
  switch (info.kind) {
    case PropertyKind::Color:
      // The cast to unsigned keeps a negative colour at eight digits: -2147483633 becomes
      // 0x8000000F. toUpper binds to the digits alone, so the prefix stays a small "0x".
      return "0x" + QStringLiteral("%1").arg(static_cast<uint32_t>(v.AsI4()), 8, 16, QChar('0'))
                        .toUpper();
    case PropertyKind::Boolean: return v.AsBool() != VARIANT_FALSE ? "True" : "False";
    // The default format keeps six significant digits and no trailing zeros, so the page has to
    // write 0.5, not 0.50.
    case PropertyKind::Double: return QString::number(v.AsR8());
    case PropertyKind::Picture: return "none";
    case PropertyKind::Handle: return "—";
    case PropertyKind::MousePointer: return QString::number(v.AsI2());
    case PropertyKind::Long: return QString::number(v.AsI4());
  }
  return {};
}

QString EnumerationOf(const QMetaEnum& e) {
  QStringList members;
  for (int i = 0; i < e.keyCount(); ++i)
    members.push_back(QStringLiteral("%1 %2").arg(e.key(i)).arg(e.value(i)));
  return members.join(", ");
}

QString RangeMessage(const QString& low, const QString& high) {
  return low + "　～　" + high + " の数字を設定してください";
}

// The variant's type matters as well as its number, because CheckNumericRange compares the value
// read back with one made here. The cast cuts any fraction, so bounds of other kinds must be
// whole.
Variant Number(const PropertyInfo& info, double v) {
  return info.kind == PropertyKind::Double ? Variant::R8(v)
                                           : Variant::I4(static_cast<int32_t>(v));
}

// A range "LOW to HIGH": both bounds are taken, one step beyond either is refused with the
// message naming them.
void CheckNumericRange(const PropertyInfo& info, const QString& low, const QString& high) {
  const double lo = low.toDouble();
  const double hi = high.toDouble();
  // For a whole-number range of 0 to 100, the refused values are 101 and -1; for a Double they lie
  // 0.01 outside.
  const double step = info.kind == PropertyKind::Double ? 0.01 : 1;
  TintrailSlider slider;
  qt::testing::TakeMessages();
  for (const double accepted : {hi, lo}) {
    info.put(qt::ControlOf(slider), Number(info, accepted));
    EXPECT_TRUE(qt::testing::TakeMessages().isEmpty()) << accepted;
    Variant back;
    // Reading back shows that the bound was stored and not just taken without a message. A failing
    // ASSERT leaves this helper only, and the caller goes on with the next row.
    ASSERT_EQ(qt::ControlOf(slider).GetProperty(info.name, back), S_OK);
    EXPECT_EQ(back, Number(info, accepted));
  }
  for (const double refused : {hi + step, lo - step}) {
    info.put(qt::ControlOf(slider), Number(info, refused));
    // The message is built from the bounds as the page spells them, so a different spelling of the
    // same number fails here too.
    EXPECT_EQ(S(qt::testing::TakeMessages()), S(RangeMessage(low, high))) << refused;
  }
}

TEST(PropertyReferenceTest, ThePageListsEveryPropertyAsTheTableAndTheWidgetHaveIt) {
  const std::vector<Row> rows = ReferenceRows();
  const std::vector<PropertyInfo>& table = PropertyTable::All();
  // Has to stop the test on a mismatch, since the loop uses one index for both lists.
  ASSERT_EQ(rows.size(), table.size());
  TintrailSlider slider;
  const QMetaObject* meta = slider.metaObject();
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const PropertyInfo& info = table[i];
    SCOPED_TRACE(info.name);
    ASSERT_EQ(S(row.name), info.name);
    // A name the widget lacks gives index -1 and then an invalid property, which the next line
    // catches.
    const QMetaProperty p = meta->property(meta->indexOfProperty(info.name));
    ASSERT_TRUE(p.isValid());
    // Qt may give an enum type with its scope; only the part after the last "::" is compared, and
    // a name without one stays whole.
    EXPECT_EQ(S(QString(p.typeName()).split("::").last()), S(row.qtType));
    EXPECT_EQ(S(row.defaultValue), S(DefaultOf(info)));
    EXPECT_EQ(S(row.meaning), info.description);
    if (p.isEnumType()) {
      EXPECT_EQ(S(row.type), p.enumerator().name());
      EXPECT_EQ(S(row.enumeration), S(EnumerationOf(p.enumerator())));
      EXPECT_TRUE(info.kind == PropertyKind::Long || info.kind == PropertyKind::MousePointer);
    } else {
      EXPECT_EQ(S(row.type), S(TypeOf(info)));
      EXPECT_TRUE(row.enumeration.isEmpty());
    }
  }
}

TEST(PropertyReferenceTest, EachRangeIsWhatThePutAccepts) {
  const std::vector<Row> rows = ReferenceRows();
  ASSERT_EQ(rows.size(), PropertyTable::All().size());
  for (const Row& row : rows) {
    const PropertyInfo& info = *PropertyTable::Find(row.name.toStdString());
    SCOPED_TRACE(info.name);
    const QStringList bounds = row.range.split(" to ");
    // A range is numeric only with exactly two parts that both parse: "0 to 100" is, "`Min` to
    // `Max`" splits in two but doesn't parse, and "True or False" stays one part.
    bool numeric = bounds.size() == 2;
    for (const QString& bound : bounds) {
      bool ok = false;
      bound.toDouble(&ok);
      numeric = numeric && ok;
    }
    if (numeric) {
      CheckNumericRange(info, bounds[0], bounds[1]);
      continue;
    }
    // The range of the value and the two ends that bound it, and the types without bounds.
    const std::map<QString, QString> special = {
        {"Value", "`Min` to `Max`"}, {"Min", "−100000 to `Max` − 1"},
        {"Max", "`Min` + 1 to 100000"}, {"hWnd", "—"}};
    const auto named = special.find(row.name);
    if (named != special.end()) {
      EXPECT_EQ(S(row.range), S(named->second));
    } else if (info.kind == PropertyKind::Boolean) {
      EXPECT_EQ(S(row.range), "True or False");
    } else {
      // Whatever gets this far has no bounds, so a Long or Double whose range is neither numeric
      // nor listed above fails here.
      EXPECT_TRUE(info.kind == PropertyKind::Color || info.kind == PropertyKind::Picture);
      EXPECT_EQ(S(row.range), "any");
    }
  }
}

}  // namespace
}  // namespace tintrail
