/*
 * Checks text box entries against numeric bounds. Each check refuses text that is no number first,
 * then a value outside the bounds. The message comes before the restore, so the refused text still
 * stands in the box while it is read.
 */
#include "pages/CheckText.h"

#include <string>

#include "platform/variant.h"

namespace tintrail::pages {

std::string LongText(LONG n) { return std::to_string(n); }

std::string RangeMessage(const std::string& lo, const std::string& hi) {
  return lo + " ～ " + hi + " の数値を設定してください";
}

namespace {

bool Restore(TextBox& txt, const std::string& restore) {
  txt.Restore(restore);
  return false;
}

}  // namespace

bool CheckTextLong(PageSite& site, TextBox& txt, LONG lo, LONG hi, LONG restore) {
  if (txt.Restoring()) return true;
  double number = 0.0;
  if (!IsNumericText(txt.Text(), number)) {
    site.ShowMessageBox(kNotNumeric, MB_ICONERROR);
    return Restore(txt, LongText(restore));
  }
  // A number that does not fit in 32 bits (a row of digits, 1e10) fails the conversion and is
  // answered like any other number outside lo..hi.
  Variant n;
  const bool fits = SUCCEEDED(ChangeType(Variant::R8(number), VarType::I4, n));
  // The conversion result is tested first, so n is read only after a success. With hi 100, 100.5
  // rounds to 100 and passes, while 100.6 becomes 101 and is refused.
  if (!fits || n.AsI4() < lo || n.AsI4() > hi) {
    site.ShowMessageBox(RangeMessage(LongText(lo), LongText(hi)), MB_ICONERROR);
    return Restore(txt, LongText(restore));
  }
  return true;
}

bool CheckTextDouble(PageSite& site, TextBox& txt, double lo, double hi, double restore) {
  if (txt.Restoring()) return true;
  double n = 0.0;
  if (!IsNumericText(txt.Text(), n)) {
    site.ShowMessageBox(kNotNumeric, MB_ICONERROR);
    return Restore(txt, RealText(restore));
  }
  // The negated comparison refuses a NaN too, since n >= lo is false for it.
  if (!(n >= lo) || n > hi) {
    site.ShowMessageBox(RangeMessage(RealText(lo), RealText(hi)), MB_ICONERROR);
    return Restore(txt, RealText(restore));
  }
  return true;
}

}  // namespace tintrail::pages
