#include "control/mduComProperty.h"

#include <string>

#include "platform/variant.h"

namespace tintrail::mduComProperty {

namespace {

// The one text of every range message: the range, and the request.
std::string RangeMessage(const std::string& low, const std::string& high) {
  return low + kRangeSeparator + high + " の数字を設定してください";
}

}  // namespace

bool SetLongProperty(ControlHost& host, std::string_view name, LONG& target, LONG value,
                     LongRange range) {
  if (value == target) return false;
  if (value < range.low || value > range.high) {
    host.RefusePut(name, RangeMessage(std::to_string(range.low), std::to_string(range.high)));
    return false;
  }
  target = value;
  return true;
}

bool SetDoubleProperty(ControlHost& host, std::string_view name, double& target, double value,
                       RealRange range) {
  // An unordered comparison counts as equal, so a NaN on either side changes nothing.
  if (!(value < target || value > target)) return false;
  if (value < range.low || value > range.high) {
    host.RefusePut(name, RangeMessage(RealText(range.low), RealText(range.high)));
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

bool SetColorProperty(ControlHost& host, std::string_view name, OLE_COLOR& target,
                      OLE_COLOR value) {
  const COLORREF c = host.ResolveColor(name, value);
  if (c == target) return false;
  target = c;
  return true;
}

}  // namespace tintrail::mduComProperty
