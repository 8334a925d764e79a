// The axis range, the value <-> pixel mapping, the tick positions and the pick rectangle.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <random>
#include <vector>

#include "geometry/AxisMap.h"
#include "tests/geometry/RectPrinting.h"

namespace tintrail::geometry {
namespace {

// The layout of the plain 200 x 40 slider: line (1, 18, 199, 22), pick 11 pixels long, Min 0, Max 100.
constexpr AxisRange kAxis{6, 194};
// Over the 188 pixels of the axis above, 100 values make 1.88 pixels per value, so most whole
// values fall between pixels and the expected numbers show the rounding.
constexpr ValueRange kRange{0, 100};

// The pick's middle stays half a pick away from both line ends, rounded half to even: 1 + 5.5 =
// 6.5 gives 6, and 199 - 5.5 = 193.5 gives 194. On a line shorter than the pick the ends would
// cross (15.5 to 16, 14.5 to 14), so the range becomes the single pixel 16 instead of running
// backward.
TEST(AxisRange, KeepsThePickInsideTheLineAndCollapsesWhenTheLineIsShorter) {
  struct Case {
    const char* name;
    RECT line;
    LONG pick;
    Axis axis;
    AxisRange expected;
  };
  const Case cases[] = {
      {"the plain slider: 6.5 goes to 6, 193.5 to 194", {1, 18, 199, 22}, 11, Axis::X, {6, 194}},
      {"vertical reads top and bottom", {18, 1, 22, 199}, 11, Axis::Y, {6, 194}},
      {"even pick", {0, 0, 100, 4}, 10, Axis::X, {5, 95}},
      {"line as long as the pick", {10, 0, 21, 4}, 11, Axis::X, {16, 16}},
      {"line shorter than the pick: one pixel", {10, 0, 20, 4}, 11, Axis::X, {16, 16}},
      {"empty line and no pick", {0, 0, 0, 0}, 0, Axis::X, {0, 0}},
      {"ends beyond 16 bits saturate", {-40000, 0, 40000, 4}, 0, Axis::X, {-32768, 32767}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AxisRange r = CalcAxisRange(c.line, c.pick, c.axis);
    EXPECT_EQ(r.posMin, c.expected.posMin);
    EXPECT_EQ(r.posMax, c.expected.posMax);
  }
}

// A position is posMin + (value - min) * 188 / 100, rounded: value 1 gives 7.88 and so 8. The way
// back is min + (pos - posMin) * 100 / 188: pixel 7 gives 0.53 and so 1.
TEST(ValueMapping, MapsThePlainSliderBothWaysWithTiesToEven) {
  EXPECT_EQ(ValueToPos(kAxis, kRange, 0), 6);
  EXPECT_EQ(ValueToPos(kAxis, kRange, 1), 8);
  EXPECT_EQ(ValueToPos(kAxis, kRange, 50), 100);
  EXPECT_EQ(ValueToPos(kAxis, kRange, 100), 194);
  EXPECT_EQ(PosToValue(kAxis, kRange, 7), 1);
  EXPECT_EQ(PosToValue(kAxis, kRange, 100), 50);
  // Neither mapping clamps.
  EXPECT_EQ(ValueToPos(kAxis, kRange, 150), 288);
  // (0 - 6) * 100 / 188 is -3.19. A caller that needs a value between Min and Max has to clamp the
  // result itself.
  EXPECT_EQ(PosToValue(kAxis, kRange, 0), -3);
}

// Both directions divide by a span, so a span of zero needs its own answer: the low end of the
// target, whatever the input. That is posMin 6 for the values {5, 5} and Min 0 for the axis {16,
// 16}.
TEST(ValueMapping, GuardsEachZeroRange) {
  EXPECT_EQ(ValueToPos(kAxis, {5, 5}, 1000), 6);
  EXPECT_EQ(PosToValue({16, 16}, kRange, 500), 0);
  EXPECT_EQ(ValueToPos({}, kRange, 70), 0);  // before the first CalcTicks
}

// INT_MIN to INT_MAX spans 4294967295, more than a 32-bit LONG holds, so the differences and
// products have to be formed in a wider type.
TEST(ValueMapping, PinsThe32BitEndsWithoutOverflow) {
  constexpr ValueRange all{INT_MIN, INT_MAX};
  EXPECT_EQ(ValueToPos({0, 100}, all, INT_MIN), 0);
  EXPECT_EQ(ValueToPos({0, 100}, all, INT_MAX), 100);
  EXPECT_EQ(PosToValue({0, 100}, all, 0), INT_MIN);
  EXPECT_EQ(PosToValue({0, 100}, all, 100), INT_MAX);
  // Far outside the range the results saturate instead of wrapping.
  EXPECT_EQ(ValueToPos({0, 32767}, {0, 1}, INT_MAX), INT_MAX);
  EXPECT_EQ(ValueToPos({0, 32767}, {0, 1}, INT_MIN), INT_MIN);
  EXPECT_EQ(PosToValue({0, 1}, {0, 100000}, INT_MAX), INT_MAX);
  // Both ends fit int16_t but their distance, 65535, does not; a 16-bit subtraction would lose it.
  EXPECT_EQ(PosToValue({-32768, 32767}, {-100000, 100000}, -32768), -100000);
  EXPECT_EQ(PosToValue({-32768, 32767}, {-100000, 100000}, 32767), 100000);
}

// The tick loop exactly as written: every step, duplicates dropped against the last entry.
// The value is kept in 64 bits and the frequency at least 1, as the real code does.
std::vector<LONG> LiteralTicks(AxisRange axis, ValueRange range, LONG frequency) {
  // With a step of 0 or less, v would never climb to Max and the loop would not finish.
  const int64_t f = frequency < 1 ? 1 : frequency;
  std::vector<LONG> ticks;
  int64_t v = range.min;
  for (;;) {
    // The cast keeps the value: v starts at range.min and is held at range.max after each step.
    const LONG t = ValueToPos(axis, range, static_cast<LONG>(v));
    // Positions follow the value in one direction, so equal pixels are neighbours and a comparison
    // with the last entry is enough. The empty() test comes first because back() on an empty
    // vector is undefined.
    if (ticks.empty() || t != ticks.back()) ticks.push_back(t);
    // Tested after the tick is stored, so Min gets its tick even when it equals Max or lies above
    // it.
    if (v >= range.max) break;
    v += f;
    // Shortens the last step to end on Max: 0..100 by 30 visits 0, 30, 60, 90 and then 100 instead
    // of 120.
    if (v > range.max) v = range.max;
  }
  return ticks;
}

TEST(TickPositions, StandAtEachStepAndAtMaxWithEqualPixelsDropped) {
  struct Case {
    const char* name;
    AxisRange axis;
    ValueRange range;
    LONG frequency;
    std::vector<LONG> expected;
  };
  std::vector<LONG> everyPixel;
  for (LONG p = 6; p <= 194; ++p) everyPixel.push_back(p);
  // In the last row the loop visits INT_MIN, -1, 2147483646 and INT_MAX. They map to 0, 2, 4 and
  // 4, and the second 4 is dropped. One more full step from 2147483646 would not fit in 32 bits.
  const Case cases[] = {
      {"frequency 10: 11 ticks", kAxis, kRange, 10,
       {6, 25, 44, 62, 81, 100, 119, 138, 156, 175, 194}},
      {"frequency 30: the last step is 10", kAxis, kRange, 30, {6, 62, 119, 175, 194}},
      {"Max 1000, frequency 1: one tick per pixel", kAxis, {0, 1000}, 1, everyPixel},
      {"-100000..100000, frequency 1: one tick per pixel", kAxis, {-100000, 100000}, 1,
       everyPixel},
      {"frequency beyond the range: Min and Max", kAxis, kRange, 100000, {6, 194}},
      {"collapsed axis: one tick", {16, 16}, kRange, 10, {16}},
      {"Min equal to Max: one tick", kAxis, {5, 5}, 10, {6}},
      {"Min above Max (from a bag): one tick at Min", kAxis, {10, 5}, 1, {6}},
      {"frequency 0 (from a bag) counts as 1", kAxis, {0, 3}, 0, {6, 69, 131, 194}},
      {"negative frequency (from a bag) counts as 1", kAxis, {0, 3}, -7, {6, 69, 131, 194}},
      {"the whole 32-bit range", {0, 4}, {INT_MIN, INT_MAX}, INT_MAX, {0, 2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CalcTickPositions(c.axis, c.range, c.frequency), c.expected);
  }
}

// Inputs biased to the edges: short and long axes (either direction), ranges of one value up to
// the full setter range, frequencies of 1, of the whole range and beyond. A failure prints its
// seed; TINTRAIL_SEED=n replays that one case alone.
struct TickInput {
  AxisRange axis;
  ValueRange range;
  LONG frequency;
};

// The seed fixes the whole case through the order of the draws, so adding or moving a draw changes
// what the later fields get. The results of uniform_int_distribution are left to the library, so a
// seed means the same case only with the same standard library.
TickInput RandomTickInput(uint32_t seed) {
  std::mt19937 rng(seed);
  auto pick = [&rng](std::initializer_list<LONG> edges, LONG lo, LONG hi) {
    if (rng() % 2) return *(edges.begin() + rng() % edges.size());
    return std::uniform_int_distribution<LONG>(lo, hi)(rng);
  };
  TickInput in;
  in.axis.posMin = static_cast<int16_t>(pick({0, 1, 6, -5}, -50, 400));
  const LONG length = pick({0, 1, 2, 188, 1000}, 0, 2000);
  // About one axis in eight runs backward. Starts lie in -50..400 and lengths in 0..2000, so
  // posMax stays within -2050..2400 and the cast keeps its value.
  in.axis.posMax = static_cast<int16_t>(rng() % 8 == 0 ? in.axis.posMin - length
                                                       : in.axis.posMin + length);
  in.range.min = pick({-100000, 0, 1, -1}, -100000, 100000);
  const LONG span = pick({0, 1, 2, 3, 99, 100, 1000}, 0, 200000);
  in.range.max = static_cast<LONG>(std::min<int64_t>(int64_t{in.range.min} + span, 100000));
  // Keep the literal loop below 20000 steps so the suite stays fast under the sanitizers.
  const LONG minFrequency = std::max<LONG>(1, span / 20000);
  // A span of 0 can be drawn as the frequency; the outer max lifts it to at least 1, so zero and
  // negative frequencies are left to the table above.
  in.frequency = std::max(minFrequency, pick({1, 2, 3, 7, 10, span, span + 1}, 1, 5000));
  return in;
}

TEST(TickPositions, MatchTheLiteralStepLoopOnSeededRandomInputs) {
  uint32_t first = 1;
  uint32_t count = 2000;
  if (const char* one = std::getenv("TINTRAIL_SEED")) {
    first = static_cast<uint32_t>(std::strtoul(one, nullptr, 10));
    count = 1;
  }
  for (uint32_t seed = first; seed < first + count; ++seed) {
    const TickInput in = RandomTickInput(seed);
    SCOPED_TRACE(testing::Message() << "seed " << seed << ": axis " << in.axis.posMin << ".."
                                    << in.axis.posMax << ", range " << in.range.min << ".."
                                    << in.range.max << ", frequency " << in.frequency);
    const std::vector<LONG> fast = CalcTickPositions(in.axis, in.range, in.frequency);
    ASSERT_EQ(fast, LiteralTicks(in.axis, in.range, in.frequency));
    // abs serves the axes that run backward. Ticks that move in one direction without repeats
    // can't outnumber the pixels: 6..194 allows 189.
    const LONG span = std::abs(LONG{in.axis.posMax} - in.axis.posMin);
    ASSERT_LE(fast.size(), static_cast<size_t>(span) + 1);
  }
}

// The pick is centered on the middle of the pixel: left is middle + 0.5 - w / 2, rounded half to
// even, and right is left + w. Width 11 at 100 gives exactly 95; width 10 gives 95.5 at 100 and
// 96.5 at 101, and both go to 96.
TEST(PickRect, CentersOddSizesOnThePixelAndSendsEvenTiesToEven) {
  struct Case {
    const char* name;
    POINT middle;
    LONG w, h;
    RECT expected;
  };
  const Case cases[] = {
      {"the plain slider: PlacePick(50)", {100, 20}, 11, 21, {95, 10, 106, 31}},
      {"w 10 at 100", {100, 20}, 10, 21, {96, 10, 106, 31}},
      {"w 10 at 101", {101, 20}, 10, 21, {96, 10, 106, 31}},
      {"w 10 at 102", {102, 20}, 10, 21, {98, 10, 108, 31}},
      {"zero size keeps its place", {50, 20}, 0, 0, {50, 20, 50, 20}},
      {"16-bit ends with the largest pick", {32767, -32768}, 32767, 32767,
       {16384, -49151, 49151, -16384}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PickRectAt(c.middle, c.w, c.h), c.expected);
  }
}

// A center of -1 marks a layout that has not run yet; pos is then ignored and just the zoomed size
// counts. The huge zoom has to be limited while it is still a double, since 11 * 1e300 fits no
// integer type.
TEST(CalcPickRect, ZoomsTheImageAndSitsAtTheOriginBeforeTheFirstLayout) {
  struct Case {
    const char* name;
    SIZE image;
    double zoom;
    Axis axis;
    int16_t center;
    LONG pos;
    RECT expected;
  };
  const Case cases[] = {
      {"before the first layout: the origin", {11, 21}, 1, Axis::X, -1, 100, {0, 0, 11, 21}},
      {"zoom 1.5: 16.5 to 16, 31.5 to 32", {11, 21}, 1.5, Axis::X, -1, 0, {0, 0, 16, 32}},
      {"zoom 0.5: 5.5 to 6, 10.5 to 10", {11, 21}, 0.5, Axis::X, -1, 0, {0, 0, 6, 10}},
      {"around the position", {11, 21}, 1, Axis::X, 20, 100, {95, 10, 106, 31}},
      {"vertical: the position runs down", {21, 11}, 1, Axis::Y, 20, 100, {10, 95, 31, 106}},
      {"a huge zoom stops at the largest client", {11, 21}, 1e300, Axis::X, -1, 0,
       {0, 0, 32767, 32767}},
      {"a negative zoom leaves nothing", {11, 21}, -3, Axis::X, -1, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CalcPickRect({c.image, c.zoom, c.axis, c.center, c.pos}), c.expected);
  }
}

}  // namespace
}  // namespace tintrail::geometry
