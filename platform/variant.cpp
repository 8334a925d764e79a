/*
 * Builds tagged values, reads them back and converts them from one type to another. ChangeType
 * copies a value that already has the wanted type and otherwise goes by the target. Numeric
 * targets pass through a double: ToReal gets it from the source, then ToNumber rounds and
 * range-checks it for the integer types. Text becomes a number through IsNumericText, which checks
 * the shape of the text before std::from_chars converts it. A failed conversion returns an HRESULT
 * and leaves the output variant untouched.
 */
#include "platform/variant.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/rounding.h"

namespace tintrail {

Variant Variant::I2(int16_t v) {
  Variant r;
  r.m_v = v;
  return r;
}

Variant Variant::I4(int32_t v) {
  Variant r;
  r.m_v = v;
  return r;
}

Variant Variant::Bool(bool v) {
  Variant r;
  // VARIANT_BOOL is itself a 16-bit integer, so the BoolValue wrapper is what keeps a Boolean
  // distinct from an I2 in m_v.
  r.m_v = BoolValue{v ? VARIANT_TRUE : VARIANT_FALSE};
  return r;
}

Variant Variant::R8(double v) {
  Variant r;
  r.m_v = v;
  return r;
}

Variant Variant::Str(std::string utf8) {
  Variant r;
  r.m_v = std::move(utf8);
  return r;
}

Variant Variant::Pic(PictureRef p) {
  Variant r;
  r.m_v = std::move(p);
  return r;
}

VarType Variant::Type() const {
  // The alternatives of m_v are declared in the order of VarType.
  return static_cast<VarType>(m_v.index());
}

// The As readers do not convert: std::get throws std::bad_variant_access if another type is held,
// so check Type() first or go through ChangeType.
int16_t Variant::AsI2() const { return std::get<int16_t>(m_v); }
int32_t Variant::AsI4() const { return std::get<int32_t>(m_v); }
VARIANT_BOOL Variant::AsBool() const { return std::get<BoolValue>(m_v).v; }
double Variant::AsR8() const { return std::get<double>(m_v); }
// The reference points into this variant and lasts only until its value is replaced or it is
// destroyed.
const std::string& Variant::AsStr() const { return std::get<std::string>(m_v); }
const PictureRef& Variant::AsPic() const { return std::get<PictureRef>(m_v); }

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of a numeric text once its shape has been checked: where the number itself lies
// and where its exponent's digits are.
struct NumberShape {
  std::string_view number;    // sign excluded, exponent included
  bool negative = false;
  size_t leadingDigits = 0;   // digits before the decimal point, leading zeros left out
  bool nonZero = false;       // some digit of the mantissa is not 0
  long long exponent = 0;     // saturated, enough to tell overflow from underflow
};

// Accepts blanks around an optional sign, digits with an optional point, and an optional exponent.
// Digits may be missing on one side of the point, so "5." and ".5" pass while "." does not; "1e"
// fails for want of exponent digits.
bool ReadShape(std::string_view text, NumberShape& shape) {
  size_t b = 0;
  size_t e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  if (b < e && (text[b] == '+' || text[b] == '-')) {
    shape.negative = text[b] == '-';
    ++b;
  }
  const size_t start = b;
  size_t digits = 0;
  for (; b < e && IsDigit(text[b]); ++b, ++digits) {
    if (text[b] != '0') shape.nonZero = true;
    // Counting starts at the first nonzero digit, so "007.5" gives 1 and "0100" gives 3.
    if (shape.nonZero) ++shape.leadingDigits;
  }
  if (b < e && text[b] == '.') {
    for (++b; b < e && IsDigit(text[b]); ++b, ++digits) {
      if (text[b] != '0') shape.nonZero = true;
    }
  }
  if (digits == 0) return false;
  if (b < e && (text[b] == 'e' || text[b] == 'E')) {
    ++b;
    bool negExp = false;
    if (b < e && (text[b] == '+' || text[b] == '-')) {
      negExp = text[b] == '-';
      ++b;
    }
    if (b == e || !IsDigit(text[b])) return false;
    for (; b < e && IsDigit(text[b]); ++b) {
      // Further digits are still consumed but no longer added, so the exponent stays below 1000000
      // however long the text is and cannot overflow.
      if (shape.exponent < 100000) shape.exponent = shape.exponent * 10 + (text[b] - '0');
    }
    if (negExp) shape.exponent = -shape.exponent;
  }
  // Anything left over, as in "12abc" or "1 2", makes the whole text non-numeric.
  if (b != e) return false;
  shape.number = text.substr(start, e - start);
  return true;
}

}  // namespace

// Writes value only on success. The shape check also keeps out words such as "inf" and "nan",
// which from_chars would accept, and removes a leading plus, which it would not.
bool IsNumericText(std::string_view text, double& value) {
  NumberShape shape;
  if (!ReadShape(text, shape)) return false;
  double v = 0.0;
  const char* first = shape.number.data();
  const char* last = first + shape.number.size();
  const auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // from_chars leaves v alone here; the magnitude tells an overflow from an underflow.
    const long long magnitude = static_cast<long long>(shape.leadingDigits) + shape.exponent;
    // "1e400" has one leading digit and exponent 400, so its magnitude is 401 and it becomes
    // infinity; "1e-400" gives -399 and becomes 0. Callers must therefore be ready for an infinite
    // result.
    v = shape.nonZero && magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc() || ptr != last) {
    return false;
  }
  value = shape.negative ? -v : v;
  return true;
}

namespace {

// A source value as a real, for the numeric targets.
HRESULT ToReal(const Variant& in, double& out) {
  switch (in.Type()) {
    case VarType::Empty: out = 0.0; return S_OK;
    case VarType::I2: out = in.AsI2(); return S_OK;
    case VarType::I4: out = in.AsI4(); return S_OK;
    // True is stored as -1, so it becomes -1.0 and not 1.0.
    case VarType::Bool: out = in.AsBool(); return S_OK;
    case VarType::R8: out = in.AsR8(); return S_OK;
    case VarType::Str: return IsNumericText(in.AsStr(), out) ? S_OK : DISP_E_TYPEMISMATCH;
    case VarType::Picture: return DISP_E_TYPEMISMATCH;
  }
  return DISP_E_TYPEMISMATCH;
}

// A real rounded to an integer in low..high, ties to even; NaN and infinities overflow.
HRESULT ToInteger(double v, double low, double high, double& out) {
  if (!std::isfinite(v)) return DISP_E_OVERFLOW;
  // Rounding comes before the range check. For an I2, 32767.4 becomes 32767 and fits, while
  // 32767.5 goes to the even 32768 and overflows; -32768.5 goes to -32768 and fits.
  const double r = RoundHalfEven(v);
  if (r < low || r > high) return DISP_E_OVERFLOW;
  out = r;
  return S_OK;
}

// Only text is folded to lower case, so word must already be given in lower case. Blanks around
// text are ignored.
bool IsNoCase(std::string_view text, std::string_view word) {
  size_t b = 0;
  size_t e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  if (e - b != word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    const char c = text[b + i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != word[i]) return false;
  }
  return true;
}

HRESULT ToBool(const Variant& in, Variant& out) {
  if (in.Type() == VarType::Str) {
    // The two words are tried first; other text must be numeric, so "0" gives False, "2.5" gives
    // True and "yes" is a type mismatch.
    const bool isTrue = IsNoCase(in.AsStr(), "true");
    if (isTrue || IsNoCase(in.AsStr(), "false")) {
      out = Variant::Bool(isTrue);
      return S_OK;
    }
  }
  double v = 0.0;
  const HRESULT hr = ToReal(in, v);
  if (FAILED(hr)) return hr;
  // No range applies here: even "1e400", read as infinity, is True.
  out = Variant::Bool(v != 0.0 || std::isnan(v));
  return S_OK;
}

HRESULT ToStr(const Variant& in, Variant& out) {
  switch (in.Type()) {
    case VarType::Empty: out = Variant::Str(""); return S_OK;
    case VarType::I2: out = Variant::Str(std::to_string(in.AsI2())); return S_OK;
    case VarType::I4: out = Variant::Str(std::to_string(in.AsI4())); return S_OK;
    // Automation writes a Boolean as its number unless asked for words.
    case VarType::Bool: out = Variant::Str(std::to_string(in.AsBool())); return S_OK;
    case VarType::R8: out = Variant::Str(RealText(in.AsR8())); return S_OK;
    case VarType::Str: out = in; return S_OK;
    case VarType::Picture: return DISP_E_TYPEMISMATCH;
  }
  return DISP_E_TYPEMISMATCH;
}

HRESULT ToNumber(const Variant& in, VarType to, Variant& out) {
  double v = 0.0;
  HRESULT hr = ToReal(in, v);
  if (FAILED(hr)) return hr;
  double r = 0.0;
  switch (to) {
    case VarType::I2:
      hr = ToInteger(v, INT16_MIN, INT16_MAX, r);
      if (SUCCEEDED(hr)) out = Variant::I2(static_cast<int16_t>(r));
      return hr;
    case VarType::I4:
      hr = ToInteger(v, INT32_MIN, INT32_MAX, r);
      if (SUCCEEDED(hr)) out = Variant::I4(static_cast<int32_t>(r));
      return hr;
    default:
      // Text too large for a double, such as "1e400", arrives here as infinity and is refused.
      if (std::isinf(v) && in.Type() == VarType::Str) return DISP_E_OVERFLOW;
      out = Variant::R8(v);
      return S_OK;
  }
}

}  // namespace

HRESULT ChangeType(const Variant& in, VarType to, Variant& out) {
  // Taking equal types first means an R8 that holds infinity or NaN is copied as it is, without
  // any range check.
  if (in.Type() == to) {
    out = in;
    return S_OK;
  }
  switch (to) {
    // Any value can be turned into Empty; its content is simply dropped.
    case VarType::Empty: out = Variant(); return S_OK;
    case VarType::I2:
    case VarType::I4:
    case VarType::R8: return ToNumber(in, to, out);
    case VarType::Bool: return ToBool(in, out);
    case VarType::Str: return ToStr(in, out);
    case VarType::Picture:
      // Only nothing converts to a picture: it gives none.
      if (in.Type() != VarType::Empty) return DISP_E_TYPEMISMATCH;
      out = Variant::Pic(nullptr);
      return S_OK;
  }
  return DISP_E_TYPEMISMATCH;
}

std::string RealText(double v) {
  char buf[64];
  // Without a precision, to_chars writes the shortest text that reads back as the same double, so
  // 0.1 gives "0.1" whatever the locale. Even "-1.7976931348623157e+308" takes just 24 characters,
  // well within the buffer.
  const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, ptr) : std::string();
}

}  // namespace tintrail
