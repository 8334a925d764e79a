// Values that hostile input holds, for the fuzz targets: the ends of the integer ranges, the
// reals JSON and the bag cannot express plainly, and arbitrary patterns besides.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

namespace tintrail::fuzz {

inline double EdgeReal(FuzzedDataProvider& in) {
  static constexpr double kEdges[] = {0.0, -0.0, 0.1, 0.5, 1.5, 2.5, -0.5, 5.0, 1e308, -1e308,
                                      2147483647.5, -2147483648.5, 32767.5, 1e-320};
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return std::numeric_limits<double>::quiet_NaN();
    case 1: return in.ConsumeBool() ? HUGE_VAL : -HUGE_VAL;
    case 2: return kEdges[in.ConsumeIntegralInRange<size_t>(0, std::size(kEdges) - 1)];
    default: return in.ConsumeFloatingPoint<double>();
  }
}

inline int64_t EdgeInteger(FuzzedDataProvider& in) {
  static constexpr int64_t kEdges[] = {0,          1,          -1,         5,
                                       100,        32767,      -32768,     65535,
                                       INT32_MAX,  INT32_MIN,  UINT32_MAX, 100000,
                                       -100000,    0x8000000F, 0x80000018, 0xFFFFFF};
  if (in.ConsumeBool()) return kEdges[in.ConsumeIntegralInRange<size_t>(0, std::size(kEdges) - 1)];
  return in.ConsumeIntegral<int64_t>();
}

// A number as a script or a page's text box would hold it: decimal, hexadecimal, real or junk.
inline std::string EdgeNumberText(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0: return std::to_string(EdgeInteger(in));
    case 1: {
      char hex[24];
      std::snprintf(hex, sizeof hex, "0x%llX",
                    static_cast<unsigned long long>(in.ConsumeIntegral<uint64_t>() >>
                                                    in.ConsumeIntegralInRange(0, 63)));
      return hex;
    }
    case 2: {
      char real[40];
      std::snprintf(real, sizeof real, "%.17g", EdgeReal(in));
      return real;
    }
    case 3: return std::to_string(in.ConsumeIntegralInRange(-3, 300));
    default: return in.ConsumeRandomLengthString(12);
  }
}

}  // namespace tintrail::fuzz
