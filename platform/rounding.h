// The one rounding rule of the system: to nearest, ties to even (see docs/numerics.md).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace tintrail {

// Rounds to the nearest integer-valued double, ties to even. NaN stays NaN.
inline double RoundHalfEven(double v) { return std::nearbyint(v); }

// Real to 32-bit integer: ties to even, saturating at the ends of the range; NaN gives 0.
// The layout never reaches the ends for controls up to 32767 pixels, but a hostile property
// bag can, and saturation keeps such input from being undefined behaviour.
inline int32_t RoundL(double v) {
  if (std::isnan(v)) return 0;
  const double r = RoundHalfEven(v);
  if (r <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  if (r >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

// Real to 16-bit integer, the same rule, saturating at -32768 and 32767.
inline int16_t Round16(double v) {
  if (std::isnan(v)) return 0;
  const double r = RoundHalfEven(v);
  if (r <= -32768.0) return INT16_MIN;
  if (r >= 32767.0) return INT16_MAX;
  return static_cast<int16_t>(r);
}

// A 32-bit value narrowed to 16 bits, saturating: the stored 16-bit members never wrap.
inline int16_t Narrow16(int32_t v) {
  if (v < INT16_MIN) return INT16_MIN;
  if (v > INT16_MAX) return INT16_MAX;
  return static_cast<int16_t>(v);
}

// A 64-bit sum narrowed to 32 bits, saturating. Steps and values read from a property bag may
// lie anywhere in the Long range, so target values are summed in 64 bits and the Value put,
// which clamps into Min..Max, gets the saturated sum.
inline int32_t SaturateL(int64_t v) {
  if (v < INT32_MIN) return INT32_MIN;
  if (v > INT32_MAX) return INT32_MAX;
  return static_cast<int32_t>(v);
}

}  // namespace tintrail
