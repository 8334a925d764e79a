// The three pages against a control seen through automation only: what LoadPage fills, what
// ApplyPage writes and in which order, and how each field's edit handling answers an entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "PageFakes.h"
#include "pages/CheckText.h"
#include "pages/PropertyPage.h"

namespace tintrail::pages {
namespace {

using testing::FakeControl;
using testing::FakeSite;
using testing::Log;

// Fixture that plays one property page against two fake controls and a fake site, all writing to
// one shared log. Member order matters: log comes first because the site and the controls take it
// when they are built, and page comes last so that it is destroyed before them.
class PagesTest : public ::testing::Test {
 protected:
  // The body runs after the members are built, so the address of first is valid although it is
  // declared below. A test that needs another selection must replace it before loading a page.
  PagesTest() { site.selected = {&first}; }

  // Replaces the page from an earlier call, fills the new one from the selection and then empties
  // the log, so expectations see only what the test does next. Values stored in a control must be
  // set before this call. The number must be one for which a page exists, since the result is used
  // unchecked.
  PropertyPage& Open(int number) {
    page = MakePropertyPage(number, site);
    page->LoadPage();
    log.clear();
    return *page;
  }
  // These three lookups dereference the result at once, so they need an open page and the name of
  // a field of the matching kind on it.
  TextBox& Text(const char* name) { return *page->Fields().FindTextBox(name); }
  DropDownList& List(const char* name) { return *page->Fields().FindList(name); }
  CheckBox& Check(const char* name) { return *page->Fields().FindCheckBox(name); }

  Log log;
  FakeSite site{log};
  FakeControl first{"first", log};
  FakeControl second{"second", log};
  std::unique_ptr<PropertyPage> page;
};

// Walks the layout rather than a fixed list, so a field added to a layout but not made on its page
// under the same name and kind fails here.
TEST_F(PagesTest, EachPageIsMadeFromItsLayoutAndOnlyTheThreeExist) {
  for (int number = 1; number <= kOwnPageCount; ++number) {
    SCOPED_TRACE(number);
    page = MakePropertyPage(number, site);
    ASSERT_NE(page, nullptr);
    PageFields& fields = page->Fields();
    for (const FieldLayout& field : page->Layout().fields) {
      switch (field.kind) {
        case FieldKind::TextBox:
          EXPECT_TRUE(fields.FindTextBox(field.name)) << field.name;
          break;
        case FieldKind::DropDownList:
          EXPECT_TRUE(fields.FindList(field.name)) << field.name;
          break;
        case FieldKind::CheckBox:
          EXPECT_TRUE(fields.FindCheckBox(field.name)) << field.name;
          break;
      }
    }
  }
  // One number below and one above the valid range of 1 to 3: an unknown page gives null, not a
  // default page.
  EXPECT_EQ(MakePropertyPage(0, site), nullptr);
  EXPECT_EQ(MakePropertyPage(4, site), nullptr);
}

// Puts an observer on the fields before LoadPage runs, so the fill order is recorded from the
// fields themselves and does not depend on the layout's order.
TEST_F(PagesTest, LoadPageFillsTheFieldsInTheGivenOrderAndEachFillIsAnEdit) {
  struct Case {
    int number;
    Log fills;
  };
  const Case cases[] = {
      {1,
       {"chkFocusRect", "chkEnabled", "chkToolHint", "txtTopMargin", "txtRightMargin",
        "txtLeftMargin", "txtBottomMargin", "txtToolHintMargin", "cmbAlignment", "cmbOrientation",
        "cmbFrameStyle", "cmbBackgroundHatchMode"}},
      {2,
       {"txtPickZoom", "txtCenterLineWidth", "cmbCenterLineFrameStyle",
        "cmbCenterLinePictureStyle", "cmbPickMode", "cmbPickDefaultStyle"}},
      {3,
       {"txtValue", "txtMin", "txtMax", "txtTickFrequency", "txtChangeMouse",
        "txtChangeArrowKey", "txtChangePageKey", "cmbTickStyle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    page = MakePropertyPage(c.number, site);
    Log fills;
    PageFields& fields = page->Fields();
    for (const FieldLayout& field : page->Layout().fields) {
      const std::string name(field.name);
      // The name is captured by copy because it goes out of scope at the end of this loop pass,
      // before LoadPage triggers the callback. The list is captured by reference so that the
      // fields append to the same one.
      auto record = [&fills, name] { fills.push_back(name); };
      if (TextBox* t = fields.FindTextBox(name)) t->SetObserver(record);
      if (DropDownList* l = fields.FindList(name)) l->SetObserver(record);
      if (CheckBox* k = fields.FindCheckBox(name)) k->SetObserver(record);
    }
    // The log still holds the marks of the previous case. Without this, page 2 would show the 12
    // marks of page 1 on top of its own 6.
    log.clear();
    page->LoadPage();
    EXPECT_EQ(fills, c.fills);
    // Every fill runs its field's edit handling, and each passes and marks the page.
    EXPECT_EQ(log, Log(c.fills.size(), "changed"));
  }
}

TEST_F(PagesTest, LoadPageShowsTextsListIndexesAndCheckStates) {
  // The property names in the control lack the txt, chk or cmb prefix of the field names.
  // Properties not stored here, such as CenterLineWidth, show what the fake control starts with.
  first.Store("PickZoom", Variant::R8(0.1));
  first.Store("FocusRect", Variant::Bool(false));
  first.Store("Orientation", Variant::I4(1));
  Open(2);
  EXPECT_EQ(Text("txtPickZoom").Text(), "0.1");
  EXPECT_EQ(Text("txtCenterLineWidth").Text(), "5");
  EXPECT_EQ(List("cmbCenterLineFrameStyle").ListIndex(), 4);
  Open(1);
  EXPECT_EQ(Check("chkFocusRect").Value(), CheckState::Unchecked);
  EXPECT_EQ(Check("chkEnabled").Value(), CheckState::Checked);
  EXPECT_EQ(List("cmbOrientation").ListIndex(), 1);
}

// Fields nobody edited are written too. Texts go out as strings, shown in quotes, list indexes as
// I2 and check boxes as True or False, so turning "10" into a number is left to the control.
TEST_F(PagesTest, ApplyPageWritesEveryFieldInTheGivenOrderTextsAsTyped) {
  struct Case {
    int number;
    Log writes;
  };
  const Case cases[] = {
      {1,
       {"first put FocusRect True", "first put Enabled True", "first put ToolHint True",
        "first put TopMargin \"10\"", "first put RightMargin \"10\"",
        "first put LeftMargin \"10\"", "first put BottomMargin \"10\"",
        "first put ToolHintMargin \"0\"", "first put Alignment I2 1",
        "first put Orientation I2 0", "first put FrameStyle I2 0",
        "first put BackgroundHatchMode I2 6"}},
      {2,
       {"first put PickZoom \"1\"", "first put CenterLineWidth \"5\"",
        "first put CenterLineFrameStyle I2 4", "first put CenterLinePictureStyle I2 0",
        "first put PickMode I2 0", "first put PickDefaultStyle I2 0"}},
      {3,
       {"first put Value \"50\"", "first put Min \"0\"", "first put Max \"100\"",
        "first put TickFrequency \"10\"", "first put ChangeMouse \"5\"",
        "first put ChangeArrowKey \"5\"", "first put ChangePageKey \"5\"",
        "first put TickStyle I2 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    // Nothing was typed, so the checks made while applying pass without a message or a restore,
    // and the log holds nothing but writes.
    Open(c.number).ApplyPage();
    EXPECT_EQ(log, c.writes);
  }
}

TEST_F(PagesTest, WithTwoControlsSelectedOnlyTheFirstIsReadAndWritten) {
  site.selected = {&first, &second};
  first.Store("TopMargin", Variant::I4(20));
  second.Store("TopMargin", Variant::I4(77));
  Open(1);
  // Reading is proved by the text: 20 belongs to the first control, 77 to the second.
  EXPECT_EQ(Text("txtTopMargin").Text(), "20");
  Text("txtTopMargin").Type("30");
  page->ApplyPage();
  // A search backwards from position 0 can match only at the start of the line, where a control
  // puts its name. npos therefore means that the second control was not written.
  for (const std::string& line : log) EXPECT_EQ(line.rfind("second", 0), std::string::npos);
  // The page wrote the text "30", and the stored value compares equal to a Long of 30, so the
  // conversion happened in the control.
  EXPECT_EQ(first.Stored("TopMargin"), Variant::I4(30));
  EXPECT_EQ(second.Stored("TopMargin"), Variant::I4(77));
}

TEST_F(PagesTest, ACheckBoxWritesTrueOnlyWhenChecked) {
  struct Case {
    const char* name;
    CheckState state;
    const char* written;
  };
  const Case cases[] = {
      {"checked", CheckState::Checked, "first put ToolHint True"},
      {"unchecked", CheckState::Unchecked, "first put ToolHint False"},
      {"grayed", CheckState::Grayed, "first put ToolHint False"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(1);
    Check("chkToolHint").SetValue(c.state);
    log.clear();
    page->ApplyPage();
    // Index 2 is ToolHint, because page 1 writes FocusRect and Enabled before it. The log was
    // emptied after SetValue, so the count starts at the first write.
    EXPECT_EQ(log.at(2), c.written);
  }
}

// A refused entry logs its message first and then one mark, which comes from putting the old value
// back. An accepted entry logs the mark alone. Whole-number fields are checked after rounding,
// with ties to even, but the box keeps the text as typed.
TEST_F(PagesTest, AnEditAnsweredAtOnceShowsOneMessageRestoresAndTheRestoreMarksThePage) {
  struct Case {
    const char* name;
    int number;
    const char* field;
    const char* typed;
    Log after;
    const char* text;
  };
  const char* notNumeric = "msgbox 数値を入力して下さい";
  const Case cases[] = {
      {"margin above its range", 1, "txtTopMargin", "150",
       {"msgbox 0 ～ 100 の数値を設定してください", "changed"}, "10"},
      {"margin emptied", 1, "txtLeftMargin", "", {notNumeric, "changed"}, "10"},
      {"12.5 passes as 12", 1, "txtRightMargin", "12.5", {"changed"}, "12.5"},
      {"13.5 passes as 14", 1, "txtBottomMargin", "13.5", {"changed"}, "13.5"},
      {"tool hint margin", 1, "txtToolHintMargin", "51",
       {"msgbox 0 ～ 50 の数値を設定してください", "changed"}, "0"},
      {"center line width emptied", 2, "txtCenterLineWidth", "", {notNumeric, "changed"}, "5"},
      {"zoom is not checked on change", 2, "txtPickZoom", "7", {"changed"}, "7"},
      {"tick interval 0", 3, "txtTickFrequency", "0",
       {"msgbox 1 ～ 100000 の数値を設定してください", "changed"}, "10"},
      {"mouse step above its range", 3, "txtChangeMouse", "100001",
       {"msgbox 0 ～ 100000 の数値を設定してください", "changed"}, "5"},
      {"page step in full-width digits", 3, "txtChangePageKey", "１０", {notNumeric, "changed"},
       "5"},
      {"min is not checked on change", 3, "txtMin", "100000", {"changed"}, "100000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opening the page again gives each case a box filled from the control. Nothing is applied in
    // this test, so the control keeps its starting values throughout.
    Open(c.number);
    Text(c.field).Type(c.typed);
    EXPECT_EQ(log, c.after);
    EXPECT_EQ(Text(c.field).Text(), c.text);
  }
}

// Covers boxes whose check waits until the focus leaves. Text such as 1e10 or a long row of digits
// counts as a number and gets the range message, while full-width digits get the message for text
// that is not numeric.
TEST_F(PagesTest, AFailedCheckAsTheFocusLeavesKeepsTheFocusInTheBox) {
  struct Case {
    const char* name;
    int number;
    const char* field;
    const char* typed;
    bool focusMayGo;
    const char* message;  // null: none
    const char* text;
  };
  const Case cases[] = {
      {"min at the top of the value range", 3, "txtMin", "100000", false,
       "msgbox -100000 ～ 99999 の数値を設定してください", "0"},
      {"max at the bottom of the value range", 3, "txtMax", "-100000", false,
       "msgbox -99999 ～ 100000 の数値を設定してください", "100"},
      {"value with an exponent", 3, "txtValue", "1e10", false,
       "msgbox -100000 ～ 100000 の数値を設定してください", "50"},
      {"value as a row of digits", 3, "txtValue", "98765432109876", false,
       "msgbox -100000 ～ 100000 の数値を設定してください", "50"},
      {"value not a number", 3, "txtValue", "１２", false, "msgbox 数値を入力して下さい", "50"},
      {"value inside", 3, "txtValue", "-5", true, nullptr, "-5"},
      {"zoom 7", 2, "txtPickZoom", "7", false, "msgbox 0.1 ～ 5 の数値を設定してください", "1"},
      {"zoom 0.05", 2, "txtPickZoom", "0.05", false, "msgbox 0.1 ～ 5 の数値を設定してください",
       "1"},
      {"zoom 2.5", 2, "txtPickZoom", "2.5", true, nullptr, "2.5"},
      {"a box without a leave check", 3, "txtTickFrequency", "20", true, nullptr, "20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.number);
    Text(c.field).Type(c.typed);
    // Drops the mark made by typing, so that a check that passes must leave the log empty.
    log.clear();
    EXPECT_EQ(Text(c.field).LeaveFocus(), c.focusMayGo);
    // The null test comes first because a std::string must not be built from a null pointer.
    EXPECT_EQ(log, (c.message ? Log{c.message, "changed"} : Log{}));
    EXPECT_EQ(Text(c.field).Text(), c.text);
  }
}

// Applying checks the zoom again, since the focus may still be in the box. A failure skips that
// one write and lets the other five go ahead.
TEST_F(PagesTest, AZoomTypedAndAppliedWithoutLeavingIsSkippedAndTheRestAreWritten) {
  Open(2);
  Text("txtPickZoom").Type("0.05");
  log.clear();
  page->ApplyPage();
  EXPECT_EQ(log, (Log{"msgbox 0.1 ～ 5 の数値を設定してください", "changed",
                      "first put CenterLineWidth \"5\"", "first put CenterLineFrameStyle I2 4",
                      "first put CenterLinePictureStyle I2 0", "first put PickMode I2 0",
                      "first put PickDefaultStyle I2 0"}));
  EXPECT_EQ(Text("txtPickZoom").Text(), "1");
  EXPECT_EQ(first.Stored("PickZoom"), Variant::R8(1.0));
}

// Rounding with ties to even, as the margins are checked, would turn 2.5 into 2. The zoom must
// reach the control with its fraction.
TEST_F(PagesTest, AZoomOf2Point5IsAppliedUnrounded) {
  Open(2);
  Text("txtPickZoom").Type("2.5");
  page->ApplyPage();
  EXPECT_EQ(first.Stored("PickZoom"), Variant::R8(2.5));
}

TEST_F(PagesTest, ABadValueAtApplyIsRestoredAndSkippedWhileTheRangeIsStillWritten) {
  Open(3);
  Text("txtValue").Type("abc");
  Text("txtMax").Type("200");
  log.clear();
  page->ApplyPage();
  // Must stop the test when the log is too short, because the next statement builds a range up to
  // the fourth entry.
  ASSERT_GE(log.size(), 4u);
  // Min follows directly after the restore, with no write of Value between them, which shows that
  // the bad value was skipped. The later writes are not compared here.
  EXPECT_EQ((Log{log.begin(), log.begin() + 4}),
            (Log{"msgbox 数値を入力して下さい", "changed", "first put Min \"0\"",
                 "first put Max \"200\""}));
  EXPECT_EQ(Text("txtValue").Text(), "50");
}

TEST_F(PagesTest, AListValueOutsideItsEntriesSelectsNothingAndIsNotWritten) {
  first.Store("Alignment", Variant::I4(7));
  first.Store("FrameStyle", Variant::I4(70000));  // beyond 16 bits
  Open(1);
  EXPECT_FALSE(List("cmbAlignment").HasSelection());
  EXPECT_FALSE(List("cmbFrameStyle").HasSelection());
  // Without a selection there is no index to write, so the control keeps its 7 and 70000 instead
  // of having them replaced by a valid entry.
  page->ApplyPage();
  for (const std::string& line : log) {
    EXPECT_EQ(line.find("Alignment"), std::string::npos);
    // The leading space ties the match to the start of a property name, as in "first put
    // FrameStyle".
    EXPECT_EQ(line.find(" FrameStyle"), std::string::npos);
  }
}

TEST_F(PagesTest, ALoadedValueOutsideTheCheckedRangeIsAnsweredOnce) {
  first.Store("TopMargin", Variant::I4(150));
  // Open is not used here because it would empty the log and lose the message that LoadPage itself
  // causes.
  page = MakePropertyPage(1, site);
  page->LoadPage();
  // The fill of 150 fails the check and the restore puts 150 back. A count of one shows that the
  // restored value is not checked as a new entry.
  EXPECT_EQ(std::count(log.begin(), log.end(), "msgbox 0 ～ 100 の数値を設定してください"), 1);
  EXPECT_EQ(Text("txtTopMargin").Text(), "150");
}

// A failed check puts back the control's value even when it lies outside the field's range (a
// property bag stores it unchecked). That restore is no new entry: each bad entry typed over it
// gets one message, and the restore marks the page changed.
TEST_F(PagesTest, ABadEntryOverALoadedValueOutOfRangeIsAnsweredOnce) {
  struct Case {
    int number;
    const char* field;
    const char* property;
    LONG stored;
    const char* typed;
    const char* message;
  };
  const char* notNumeric = "msgbox 数値を入力して下さい";
  const char* range0To100 = "msgbox 0 ～ 100 の数値を設定してください";
  const char* stepRange = "msgbox 0 ～ 100000 の数値を設定してください";
  // The stored values lie on both sides of the ranges. The expected message follows from the typed
  // text alone: "abc" over -1 is answered as not numeric, whatever the stored value is.
  const Case cases[] = {
      {1, "txtTopMargin", "TopMargin", 150, "200", range0To100},
      {1, "txtRightMargin", "RightMargin", -1, "abc", notNumeric},
      {1, "txtLeftMargin", "LeftMargin", 101, "", notNumeric},
      {1, "txtBottomMargin", "BottomMargin", -20, "-5", range0To100},
      {1, "txtToolHintMargin", "ToolHintMargin", 1234567890, "51",
       "msgbox 0 ～ 50 の数値を設定してください"},
      {2, "txtCenterLineWidth", "CenterLineWidth", -7, "101", range0To100},
      {3, "txtTickFrequency", "TickFrequency", 0, "-3",
       "msgbox 1 ～ 100000 の数値を設定してください"},
      {3, "txtChangeMouse", "ChangeMouse", 100001, "200000", stepRange},
      {3, "txtChangeArrowKey", "ChangeArrowKey", -1, "x", notNumeric},
      {3, "txtChangePageKey", "ChangePageKey", 123456, "1e10", stepRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // All cases share one control, so the old value is put back at the end. Otherwise the next
    // case on the same page would load with a second field out of range.
    const Variant original = first.Stored(c.property);
    first.Store(c.property, Variant::I4(c.stored));
    Open(c.number);
    // The second round types the same text again. The restore has changed the box back in between,
    // so it counts as a new entry and must get its own message.
    for (int entry = 0; entry < 2; ++entry) {
      SCOPED_TRACE(entry);
      Text(c.field).Type(c.typed);
      EXPECT_EQ(log, (Log{c.message, "changed"}));
      EXPECT_EQ(Text(c.field).Text(), LongText(c.stored));
      log.clear();
    }
    first.Store(c.property, original);
  }
}

TEST_F(PagesTest, WithNothingSelectedThePagesReadAndWriteNothing) {
  site.selected.clear();
  for (int number = 1; number <= kOwnPageCount; ++number) {
    SCOPED_TRACE(number);
    page = MakePropertyPage(number, site);
    page->LoadPage();
    page->ApplyPage();
    // The log is not emptied between pages, so anything an earlier page logged would still show.
    // Even the marks that fills cause are absent, as no field is filled.
    EXPECT_EQ(log, Log{});
  }
}

}  // namespace
}  // namespace tintrail::pages
