#include "control/mduComProperty.h"

#include <string>

#include "platform/variant.h"

namespace tintrail::mduComProperty {

namespace {

constexpr OLE_COLOR kFirstSystemColor = 0x80000000u;
constexpr OLE_COLOR kLastSystemColor = 0x80000018u;

// The one text of every range message: low, a full-width tilde between full-width spaces,
// high, and the request.
std::string RangeMessage(const std::string& low, const std::string& high) {
  return low + "\u3000\uFF5E\u3000" + high + " の数字を設定してください";
}

// Automation's text of a real is its shortest decimal form: 0.1 stays "0.1", 5.0 is "5".
std::string ShortestText(double v) {
  Variant text;
  ChangeType(Variant::R8(v), VarType::Str, text);
  return text.AsStr();
}

}  // namespace

COLORREF TranslateColor(OLE_COLOR color) {
  if (color >= kFirstSystemColor && color <= kLastSystemColor) {
    return GetSysColor(static_cast<int>(color - kFirstSystemColor));
  }
  return color;
}

bool SetLongProperty(ControlHost& host, LONG& target, LONG value, LONG low, LONG high) {
  if (value == target) return false;
  if (value < low || value > high) {
    host.ShowMessageBox(RangeMessage(std::to_string(low), std::to_string(high)), MB_ICONERROR);
    return false;
  }
  target = value;
  return true;
}

bool SetDoubleProperty(ControlHost& host, double& target, double value, double low,
                       double high) {
  // An unordered comparison counts as equal, so a NaN on either side changes nothing.
  if (!(value < target || value > target)) return false;
  if (value < low || value > high) {
    host.ShowMessageBox(RangeMessage(ShortestText(low), ShortestText(high)), MB_ICONERROR);
    return false;
  }
  target = value;
  return true;
}

bool SetBoolProperty(VARIANT_BOOL& target, VARIANT_BOOL value) {
  if (value == target) return false;
  target = value;
  return true;
}

bool SetColorProperty(OLE_COLOR& target, OLE_COLOR value) {
  const COLORREF c = TranslateColor(value);
  if (c == target) return false;
  target = c;
  return true;
}

}  // namespace tintrail::mduComProperty
