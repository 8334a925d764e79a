// Long random runs of input over random property sets, checking after every step that Value
// stays in range, that Change is raised exactly when the value changes, that redraws come only
// from real changes and that no drawing object leaks.
//
// The seeds are fixed. To see what one seed does, run with TINTRAIL_RANDOM_VERBOSE=<seed>: every
// step of that seed is printed, so a failure can be replayed by hand. The short run takes
// 10^4 steps in all; TINTRAIL_RANDOM_STEPS=N takes N steps spread over the same seeds (the long
// run: TINTRAIL_RANDOM_STEPS=1000000, best in the sanitizer build).
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>

#include "control/Tintrail.h"
#include "host/RecordingHost.h"
#include "platform/raster/gdi_host.h"
#include "platform/window/window_host.h"

namespace tintrail {
namespace {

// Draws biased toward the ends of ranges, from a generator whose sequence is fixed by the
// standard, so a seed replays the same on every platform.
class Dice {
 public:
  explicit Dice(uint32_t seed) : m_gen(seed) {}
  uint32_t Below(uint32_t n) { return n == 0 ? 0 : static_cast<uint32_t>(m_gen() % n); }
  bool Chance(uint32_t percent) { return Below(100) < percent; }
  long long Between(long long low, long long high) {
    switch (Below(8)) {
      case 0: return low;
      case 1: return high;
      case 2: return low + 1 <= high ? low + 1 : low;
      case 3: return high - 1 >= low ? high - 1 : high;
      default: {
        const auto span = static_cast<uint64_t>(high - low) + 1;
        const uint64_t r = (static_cast<uint64_t>(m_gen()) << 32) | m_gen();
        return low + static_cast<long long>(r % span);
      }
    }
  }

 private:
  std::mt19937 m_gen;
};

const int16_t kKeys[] = {VK_PRIOR, VK_NEXT, VK_END, VK_HOME, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN,
                         13, 0, -1};

class RandomRun {
 public:
  RandomRun(uint32_t seed, bool verbose)
      : m_dice(seed), m_verbose(verbose), m_host(Size(), Size()), m_t(m_host) {
    m_t.Initialize();
    m_t.InitProperties();
    RandomProperties();
    m_t.Paint();
    m_baseline = gdi::LiveObjects();
    // Every Change must report a value that differs from the one reported before.
    m_host.SetLineSink([this](const std::string& line) {
      if (line != "Change") return;
      EXPECT_NE(m_t.get_Value(), m_reported) << "Change without a change";
      m_reported = m_t.get_Value();
    });
    m_reported = m_t.get_Value();
  }
  ~RandomRun() { m_t.Terminate(); }

  void Step(long long n) {
    m_host.ClearRecords();
    const LONG before = m_t.get_Value();
    const bool focusBefore = m_t.State().m_bHasFocus;
    const RECT pickBefore = m_t.State().m_rcPick;
    const std::string what = RandomInput();
    if (m_verbose) std::printf("step %lld: %s -> Value %d\n", n, what.c_str(), m_t.get_Value());
    SCOPED_TRACE("step " + std::to_string(n) + ": " + what);
    Check(before, focusBefore, pickBefore);
  }

 private:
  double Size() {
    const double sizes[] = {0, 1, 40, 200, 1000};
    return sizes[m_dice.Below(5)];
  }

  void RandomProperties() {
    m_t.put_Min(-100000);
    m_t.put_Max(100000);
    const long long min = m_dice.Between(-100000, 99999);
    m_t.put_Max(static_cast<LONG>(m_dice.Between(min + 1, 100000)));
    m_t.put_Min(static_cast<LONG>(min));
    m_t.put_Orientation(static_cast<LONG>(m_dice.Below(2)));
    m_t.put_ChangeArrowKey(static_cast<LONG>(m_dice.Between(0, 100000)));
    m_t.put_ChangePageKey(static_cast<LONG>(m_dice.Between(0, 100000)));
    m_t.put_ChangeMouse(static_cast<LONG>(m_dice.Between(0, 100000)));
    m_t.put_ToolHint(m_dice.Chance(70) ? VARIANT_TRUE : VARIANT_FALSE);
    m_t.put_ToolHintMargin(static_cast<LONG>(m_dice.Between(0, 50)));
    m_t.put_LeftMargin(static_cast<LONG>(m_dice.Between(0, 20)));
    m_t.put_TopMargin(static_cast<LONG>(m_dice.Between(0, 20)));
    m_t.put_TickStyle(static_cast<LONG>(m_dice.Below(4)));
    m_t.put_PickZoom(m_dice.Chance(50) ? 1.0 : 0.1 + m_dice.Below(50) / 10.0);
  }

  float Coordinate() {
    return static_cast<float>(m_dice.Chance(90) ? m_dice.Between(-5, 1005)
                                                : m_dice.Between(-40000, 40000));
  }

  std::string RandomInput() {
    std::ostringstream what;
    HWND window = m_host.Window();
    switch (m_dice.Below(13)) {
      case 0: {
        const auto v = static_cast<LONG>(m_dice.Between(-200000, 200000));
        m_t.put_Value(v);
        what << "put Value " << v;
        break;
      }
      case 1:
      case 2: {
        const int16_t key = kKeys[m_dice.Below(std::size(kKeys))];
        m_t.KeyDown(key, static_cast<int16_t>(m_dice.Below(8)));
        what << "key " << key;
        break;
      }
      case 3: {
        const auto delta = static_cast<WORD>(m_dice.Between(0, 0xFFFF));
        SendMessageA(window, WM_MOUSEWHEEL, static_cast<WPARAM>(delta) << 16, m_dice.Below(4));
        what << "wheel " << static_cast<int16_t>(delta);
        break;
      }
      case 4:
      case 5: {
        const float x = Coordinate();
        const float y = Coordinate();
        const auto button = static_cast<int16_t>(1 << m_dice.Below(3));
        win::SetPointerPos(static_cast<LONG>(x), static_cast<LONG>(y));
        m_t.MouseDown(button, 0, x, y);
        what << "mousedown " << button << " " << x << " " << y;
        break;
      }
      case 6: {
        const float x = Coordinate();
        const float y = Coordinate();
        const auto buttons = static_cast<int16_t>(m_dice.Below(8));
        if (m_dice.Chance(50)) win::SetPointerPos(static_cast<LONG>(x), static_cast<LONG>(y));
        m_t.MouseMove(buttons, 0, x, y);
        what << "mousemove " << buttons << " " << x << " " << y;
        break;
      }
      case 7:
      case 8: {
        const auto ms = static_cast<uint32_t>(m_dice.Between(0, 1500));
        win::AdvanceClock(ms);
        what << "wait " << ms;
        break;
      }
      case 9:
        m_t.MouseUp(static_cast<int16_t>(m_dice.Below(8)), 0, Coordinate(), Coordinate());
        what << "mouseup";
        break;
      case 10: {
        const UINT msgs[] = {WM_SETFOCUS, WM_KILLFOCUS};
        const UINT msg = msgs[m_dice.Below(2)];
        if (m_dice.Chance(50))
          SendMessageA(window, msg, 0, 0);
        else
          msg == WM_SETFOCUS ? m_t.GotFocus() : m_t.LostFocus();
        what << (msg == WM_SETFOCUS ? "focus 1" : "focus 0");
        break;
      }
      case 11: {
        const auto msg = static_cast<UINT>(m_dice.Between(0, 0x400));
        const auto w = static_cast<WPARAM>(m_dice.Between(INT32_MIN, UINT32_MAX));
        const auto l = static_cast<LPARAM>(m_dice.Between(INT32_MIN, UINT32_MAX));
        SendMessageA(window, msg, w, l);
        what << "message " << msg << " " << w << " " << l;
        break;
      }
      default:
        m_t.Paint();
        win::Validate(window);
        what << "paint";
        break;
    }
    return what.str();
  }

  void Check(LONG before, bool focusBefore, const RECT& pickBefore) {
    const TintrailState a = m_t.State();
    const LONG value = m_t.get_Value();
    EXPECT_LE(m_t.get_Min(), value);
    EXPECT_LE(value, m_t.get_Max());
    EXPECT_EQ(value, m_reported) << "the value changed without Change";
    EXPECT_GE(static_cast<int>(a.m_nMouseMode), 0);
    EXPECT_LE(static_cast<int>(a.m_nMouseMode), 3);
    const auto& lines = m_host.Lines();
    const bool redrew = std::find(lines.begin(), lines.end(), "redraw") != lines.end();
    const RECT& pick = a.m_rcPick;
    const bool pickMoved = pick.left != pickBefore.left || pick.top != pickBefore.top ||
                           pick.right != pickBefore.right || pick.bottom != pickBefore.bottom;
    if (redrew) {
      EXPECT_TRUE(value != before || a.m_bHasFocus != focusBefore || pickMoved)
          << "a redraw without a change";
    }
    // The tool-hint box is a window with its own surface, made when it is first placed with an
    // area and resized with it; every other object must be gone after the step.
    const gdi::ObjectCounts now = gdi::LiveObjects();
    const bool hintPlaced = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
      return l.rfind("hint show", 0) == 0;
    });
    if (hintPlaced) {
      gdi::ObjectCounts others = now;
      others.bitmaps = m_baseline.bitmaps;
      EXPECT_EQ(others, m_baseline) << "a drawing object leaked";
      m_baseline = now;
    } else {
      EXPECT_EQ(now, m_baseline) << "a drawing object leaked";
    }
  }

  Dice m_dice;
  bool m_verbose;
  RecordingHost m_host;
  Tintrail m_t;
  gdi::ObjectCounts m_baseline;
  LONG m_reported = 0;
};

// Steps per seed: the short run's, or TINTRAIL_RANDOM_STEPS spread over the seeds.
long long StepsPerSeed(uint32_t seeds) {
  constexpr long long kShortSteps = 500;
  const char* steps = std::getenv("TINTRAIL_RANDOM_STEPS");
  const long long total = steps != nullptr ? std::strtoll(steps, nullptr, 10) : 0;
  return total > 0 ? (total + seeds - 1) / seeds : kShortSteps;
}

TEST(RandomInput, KeepsTheValueInRangeAndEveryEventHonest) {
  const char* verbose = std::getenv("TINTRAIL_RANDOM_VERBOSE");
  const long verboseSeed = verbose != nullptr ? std::strtol(verbose, nullptr, 10) : -1;
  constexpr uint32_t kSeeds = 20;
  const long long steps = StepsPerSeed(kSeeds);
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomRun run(seed, static_cast<long>(seed) == verboseSeed);
    for (long long n = 0; n < steps && !HasFailure(); ++n) run.Step(n);
  }
}

}  // namespace
}  // namespace tintrail
