#include "pages/CheckText.h"

#include <string>

#include "platform/variant.h"

namespace tintrail::pages {

std::string LongText(LONG n) { return std::to_string(n); }

// Automation's text of a real is its shortest decimal form, the same the control writes.
std::string RealText(double v) {
  Variant text;
  ChangeType(Variant::R8(v), VarType::Str, text);
  return text.Type() == VarType::Str ? text.AsStr() : std::string();
}

}  // namespace tintrail::pages

namespace tintrail::mduComProperty {

namespace {

constexpr const char* kNotNumeric = "数値を入力して下さい";

std::string RangeMessage(const std::string& lo, const std::string& hi) {
  return lo + " ～ " + hi + " の数値を設定してください";
}

bool Restore(pages::TextBox& txt, const std::string& restore) {
  txt.SetText(restore);
  return false;
}

}  // namespace

bool CheckTextLong(pages::PageSite& site, pages::TextBox& txt, LONG lo, LONG hi, LONG restore) {
  double number = 0.0;
  if (!IsNumericText(txt.Text(), number)) {
    site.ShowMessageBox(kNotNumeric, MB_ICONERROR);
    return Restore(txt, pages::LongText(restore));
  }
  // A number that does not fit in 32 bits (a row of digits, 1e10) fails the conversion and is
  // answered like any other number outside lo..hi.
  Variant n;
  const bool fits = SUCCEEDED(ChangeType(Variant::R8(number), VarType::I4, n));
  if (!fits || n.AsI4() < lo || n.AsI4() > hi) {
    site.ShowMessageBox(RangeMessage(pages::LongText(lo), pages::LongText(hi)), MB_ICONERROR);
    return Restore(txt, pages::LongText(restore));
  }
  return true;
}

bool CheckTextDouble(pages::PageSite& site, pages::TextBox& txt, double lo, double hi,
                     double restore) {
  double n = 0.0;
  if (!IsNumericText(txt.Text(), n)) {
    site.ShowMessageBox(kNotNumeric, MB_ICONERROR);
    return Restore(txt, pages::RealText(restore));
  }
  if (!(n >= lo) || n > hi) {
    site.ShowMessageBox(RangeMessage(pages::RealText(lo), pages::RealText(hi)), MB_ICONERROR);
    return Restore(txt, pages::RealText(restore));
  }
  return true;
}

}  // namespace tintrail::mduComProperty
