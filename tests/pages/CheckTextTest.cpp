#include "pages/CheckText.h"

#include <gtest/gtest.h>

#include "PageFakes.h"

namespace tintrail::pages {
namespace {

using testing::FakeSite;
using testing::Log;

// The message for text that is no number; it names no bounds. The "msgbox " part is what FakeSite
// writes for the error icon, so comparing the log checks the icon too.
constexpr const char* kNotNumeric = "msgbox 数値を入力して下さい";

// A box under check whose change handling counts how often it ran, as a page's would.
class CheckTextTest : public ::testing::Test {
 protected:
  CheckTextTest() {
    txt.OnChange([this] { log.push_back("change " + txt.Text()); });
  }
  // Types the text (one change), then checks it; the log shows what followed.
  bool TypeAndCheckLong(const std::string& text, LONG lo, LONG hi, LONG restore) {
    txt.Type(text);
    // Typing has logged its own change by now; clearing here leaves only what the check causes.
    log.clear();
    return pages::CheckTextLong(site, txt, lo, hi, restore);
  }
  bool TypeAndCheckDouble(const std::string& text, double lo, double hi, double restore) {
    txt.Type(text);
    log.clear();
    return pages::CheckTextDouble(site, txt, lo, hi, restore);
  }

  // Declared before site, which keeps a reference to it, so the log is built first and destroyed
  // last.
  Log log;
  FakeSite site{log};
  TextBox txt{"txtA"};
};

TEST_F(CheckTextTest, LongChecksRoundTiesToEvenAndAnswerBadTextWithOneMessageAndTheRestore) {
  struct Case {
    const char* name;
    const char* text;
    LONG lo, hi;
    bool passes;
    Log after;  // what the check shows and what the restore's change handling sees
  };
  const std::string range0to100 = "msgbox 0 ～ 100 の数値を設定してください";
  // Rounding comes before the comparison: 12.5 becomes 12 and fits an upper bound of 12, where
  // rounding half up would give 13 and fail, while 13.5 becomes 14 and exceeds 13. Numbers too
  // large for a LONG or even a double count as out of range, not as text that is no number.
  const Case cases[] = {
      {"inside", "50", 0, 100, true, {}},
      {"lower bound", "0", 0, 100, true, {}},
      {"upper bound", "100", 0, 100, true, {}},
      {"above", "150", 0, 100, false, {range0to100, "change 10"}},
      {"below", "-1", 0, 100, false, {range0to100, "change 10"}},
      {"12.5 rounds down to even", "12.5", 0, 12, true, {}},
      {"13.5 rounds up to even", "13.5", 0, 13, false,
       {"msgbox 0 ～ 13 の数値を設定してください", "change 10"}},
      {"negative bound has its sign", "100000", -100000, 99999, false,
       {"msgbox -100000 ～ 99999 の数値を設定してください", "change 10"}},
      {"nothing at all", "", 0, 100, false, {kNotNumeric, "change 10"}},
      {"letters", "abc", 0, 100, false, {kNotNumeric, "change 10"}},
      {"full-width digits", "１２", 0, 100, false, {kNotNumeric, "change 10"}},
      {"a row of digits beyond 32 bits", "123456789012345678901234567890", 0, 100, false,
       {range0to100, "change 10"}},
      {"an exponent beyond 32 bits", "1e10", 0, 100, false, {range0to100, "change 10"}},
      {"an exponent beyond doubles", "-1e400", 0, 100, false, {range0to100, "change 10"}},
      {"an exponent inside", "5e1", 0, 100, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TypeAndCheckLong(c.text, c.lo, c.hi, 10), c.passes);
    EXPECT_EQ(log, c.after);
    EXPECT_EQ(txt.Text(), c.passes ? c.text : "10");
  }
}

TEST_F(CheckTextTest, DoubleChecksWriteTheBoundsAndTheRestoreInShortestForm) {
  struct Case {
    const char* name;
    const char* text;
    bool passes;
    const char* message;
  };
  // The bounds 0.1 and 5.0 are passed as doubles and must appear as "0.1" and "5".
  const char* zoomRange = "msgbox 0.1 ～ 5 の数値を設定してください";
  const Case cases[] = {
      {"lower bound", "0.1", true, nullptr},
      {"upper bound", "5", true, nullptr},
      {"reals are not rounded", "2.5", true, nullptr},
      {"too small", "0.05", false, zoomRange},
      {"too large", "7", false, zoomRange},
      {"just above", "5.01", false, zoomRange},
      {"beyond doubles", "1e400", false, zoomRange},
      {"nothing at all", "", false, kNotNumeric},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TypeAndCheckDouble(c.text, 0.1, 5.0, 1.5), c.passes);
    // Only the chosen branch is evaluated, so the null message of a passing row never becomes a
    // std::string, which would be undefined.
    EXPECT_EQ(log, (c.passes ? Log{} : Log{c.message, "change 1.5"}));
  }
}

TEST_F(CheckTextTest, ARestoreEqualToTheBadTextIsNoFurtherChange) {
  // A control loaded with an out-of-range value gets that value back: the text does not
  // change again, so its change handling cannot run in circles.
  EXPECT_FALSE(TypeAndCheckLong("150", 0, 100, 150));
  EXPECT_EQ(log, (Log{"msgbox 0 ～ 100 の数値を設定してください"}));
}

TEST_F(CheckTextTest, ARestoreIsNoNewEntryEvenWhenTheRestoredValueIsOutOfRange) {
  // The box's change handling checks again, as a page's does for a box checked on every
  // change. The restored value lies outside lo..hi, as a property bag may leave it: the
  // restore's own change passes, so one bad entry gets one message.
  struct Case {
    const char* name;
    bool isLong;
    const char* typed;
    const char* message;
    const char* restored;
  };
  const Case cases[] = {
      {"long out of range", true, "200", "msgbox 0 ～ 100 の数値を設定してください", "150"},
      {"long not a number", true, "abc", kNotNumeric, "150"},
      {"double out of range", false, "9", "msgbox 0.1 ～ 5 の数値を設定してください", "7"},
      {"double not a number", false, "x", kNotNumeric, "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextBox box{"txtB"};
    Log seen;
    FakeSite checks{seen};
    auto check = [&] {
      return c.isLong ? pages::CheckTextLong(checks, box, 0, 100, 150)
                      : pages::CheckTextDouble(checks, box, 0.1, 5.0, 7.0);
    };
    box.OnChange([&] {
      if (check()) seen.push_back("passed " + box.Text());
    });
    box.Type(c.typed);
    EXPECT_EQ(seen, (Log{c.message, std::string("passed ") + c.restored}));
    EXPECT_EQ(box.Text(), c.restored);
  }
}

// Shortest means the fewest digits that read back as the same double: 0.1 and not
// 0.10000000000000001, and a whole number has no decimal point.
TEST(NumberTextTest, RealsAreWrittenInTheirShortestDecimalForm) {
  EXPECT_EQ(RealText(0.1), "0.1");
  EXPECT_EQ(RealText(5.0), "5");
  EXPECT_EQ(RealText(2.5), "2.5");
  EXPECT_EQ(LongText(-100000), "-100000");
}

}  // namespace
}  // namespace tintrail::pages
