// The control sizes the paint benchmarks measure: the default, a common slider, a wide one, and
// the largest, widest and tallest a window may be.
#pragma once

namespace tintrail::bench {

struct Size {
  int width;
  int height;
};
inline constexpr Size kSizes[] = {{320, 240}, {200, 40},    {1000, 60},
                                  {4000, 100}, {32767, 40}, {40, 32767}};

}  // namespace tintrail::bench
