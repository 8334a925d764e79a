/*
 * Checks the page fields without any window, by driving them as a user or a page would and
 * recording which handlers run. Text boxes, lists and check boxes share one rule: a handler runs
 * when the state really changes, and setting the same state again is silent. For text boxes the
 * tests also tell apart typing, writing by the page and restoring, which differ in the length
 * limit and in what handlers can ask.
 */
#include "pages/Fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintrail::pages {
namespace {

TEST(TextBoxTest, ChangeRunsOnlyWhenTheTextDiffersAndAfterTheObserver) {
  TextBox txt("txtA");
  std::vector<std::string> seen;
  txt.SetObserver([&] { seen.push_back("shown " + txt.Text()); });
  txt.OnChange([&] { seen.push_back("change " + txt.Text()); });
  txt.SetText("1");
  // Writing the same text again reports nothing, so four entries come from three calls.
  txt.SetText("1");
  txt.Type("");
  EXPECT_EQ(seen, (std::vector<std::string>{"shown 1", "change 1", "shown ", "change "}));
}

TEST(TextBoxTest, ARestoreIsAChangeThatSaysItIsARestore) {
  TextBox txt("txtA");
  std::vector<std::string> seen;
  auto record = [&](const char* what) {
    seen.push_back(std::string(what) + (txt.Restoring() ? " restore " : " edit ") + txt.Text());
  };
  txt.SetObserver([&] { record("shown"); });
  txt.OnChange([&] { record("change"); });
  txt.Type("7");
  // Restoring is true while both handlers run and false once Restore returns. The second Restore
  // finds the text already at 5 and runs neither.
  txt.Restore("5");
  txt.Restore("5");
  txt.SetText("6");
  EXPECT_EQ(seen, (std::vector<std::string>{"shown edit 7", "change edit 7", "shown restore 5",
                                            "change restore 5", "shown edit 6", "change edit 6"}));
  EXPECT_FALSE(txt.Restoring());
}

TEST(TextBoxTest, TypingStopsAtTheLongestTextCountedInCharacters) {
  struct Case {
    const char* name;
    int maxLength;
    const char* typed;
    const char* kept;
  };
  // A full-width digit takes three bytes in UTF-8, so a limit of 3 keeps nine bytes, where a byte
  // count would keep one digit.
  const Case cases[] = {
      {"no limit", 0, "12345678901234567890", "12345678901234567890"},
      {"row of digits", 9, "12345678901234567890", "123456789"},
      {"exactly the limit", 9, "-100000.5", "-100000.5"},
      {"full-width digits are one character each", 3, "１２３４", "１２３"},
      {"nothing at all", 9, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextBox txt("txtA", c.maxLength);
    // Starting from "x" shows that typing replaces the whole text, also when nothing is typed.
    txt.SetText("x");
    txt.Type(c.typed);
    EXPECT_EQ(txt.Text(), c.kept);
  }
}

TEST(TextBoxTest, ThePageMayWriteLongerTextsThanTheUserCanType) {
  TextBox txt("txtA", 9);
  // The text has 11 characters against a limit of 9.
  txt.SetText("-2147483648");
  EXPECT_EQ(txt.Text(), "-2147483648");
}

TEST(TextBoxTest, LeavingWithoutAValidationAlwaysLetsTheFocusGo) {
  TextBox txt("txtA");
  EXPECT_FALSE(txt.Validates());
  EXPECT_TRUE(txt.LeaveFocus());
  txt.OnValidate([] { return false; });
  EXPECT_TRUE(txt.Validates());
  EXPECT_FALSE(txt.LeaveFocus());
}

TEST(DropDownListTest, AnIndexOutsideTheEntriesSelectsNothing) {
  DropDownList cmb("cmbA", {"0 - a", "1 - b"});
  int clicks = 0;
  cmb.OnClick([&] { ++clicks; });
  EXPECT_EQ(cmb.ListIndex(), -1);
  cmb.SetListIndex(1);
  EXPECT_EQ(cmb.ListIndex(), 1);
  cmb.SetListIndex(1);
  // Index 2 is past the last entry, so the selection is cleared, which counts as the second click.
  // The later -7 changes nothing, as nothing is selected by then.
  cmb.SetListIndex(2);
  EXPECT_FALSE(cmb.HasSelection());
  cmb.SetListIndex(-7);
  EXPECT_EQ(clicks, 2);
}

TEST(CheckBoxTest, EveryNewStateRunsTheClick) {
  CheckBox chk("chkA", "caption");
  int clicks = 0;
  chk.OnClick([&] { ++clicks; });
  chk.SetValue(CheckState::Checked);
  chk.SetValue(CheckState::Checked);
  chk.SetValue(CheckState::Grayed);
  EXPECT_EQ(chk.Value(), CheckState::Grayed);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace tintrail::pages
