// Typed values as OLE Automation passes them, with its conversions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/picture.h"
#include "platform/win32api.h"

namespace tintrail {

enum class VarType { Empty, I2, I4, Bool, R8, Str, Picture };

class Variant {
 public:
  Variant() = default;
  static Variant I2(int16_t v);
  static Variant I4(int32_t v);
  static Variant Bool(bool v);  // stored as VARIANT_TRUE or VARIANT_FALSE
  static Variant R8(double v);
  static Variant Str(std::string utf8);
  static Variant Pic(PictureRef p);  // none is a picture variant holding nullptr

  VarType Type() const;
  // Each accessor requires the matching Type(); use ChangeType to convert.
  int16_t AsI2() const;
  int32_t AsI4() const;
  VARIANT_BOOL AsBool() const;
  double AsR8() const;
  const std::string& AsStr() const;
  const PictureRef& AsPic() const;

  bool operator==(const Variant& other) const = default;

 private:
  struct BoolValue {
    VARIANT_BOOL v;
    bool operator==(const BoolValue&) const = default;
  };
  std::variant<std::monostate, int16_t, int32_t, BoolValue, double, std::string, PictureRef> m_v;
};

// Converts as OLE Automation does: a real to an integer rounds to nearest with ties to even; a
// numeric string converts; an overflow gives DISP_E_OVERFLOW and a non-numeric string or an
// impossible conversion DISP_E_TYPEMISMATCH. On failure out is left unchanged.
HRESULT ChangeType(const Variant& in, VarType to, Variant& out);

// The platform's numeric test, the one that string conversions use: optional spaces or tabs,
// an optional sign, decimal digits with an optional decimal point (at least one digit), an
// optional exponent (e or E, optional sign, digits), optional spaces or tabs. Nothing else:
// no digit grouping, no hexadecimal, no currency. The decimal point is always '.', whatever
// the locale. A number beyond the range of a double is still numeric and gives an infinity.
bool IsNumericText(std::string_view text, double& value);

// Automation's text of a real: its shortest decimal form, so 0.1 stays "0.1" and 5.0 is "5".
std::string RealText(double v);

}  // namespace tintrail
