// The page 目盛り/移動量 on a real control: the order of ApplyPage decides what a combined edit
// of value and range gives, because each write goes through the control's setters as it comes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/Tintrail.h"
#include "pages/PropertyPage.h"
#include "host/RecordingHost.h"

namespace tintrail::pages {
namespace {

// The control's message boxes and the page's land in one list, in the order they are shown.
class ControlSite final : public PageSite {
 public:
  ControlSite(Tintrail& control, RecordingHost& host) : m_control(control), m_host(host) {}
  std::vector<AutomationObject*> SelectedObjects() override { return {&m_control}; }
  void MarkChanged() override {}
  void ShowMessageBox(std::string_view text, UINT style) override {
    m_host.ShowMessageBox(text, style);
  }

 private:
  Tintrail& m_control;
  RecordingHost& m_host;
};

class TickPageOnControlTest : public ::testing::Test {
 protected:
  TickPageOnControlTest() {
    control.Initialize();
    control.InitProperties();
    control.put_Value(50);
    page->LoadPage();
    host.ClearRecords();
  }
  ~TickPageOnControlTest() override { control.Terminate(); }
  TextBox& Text(const char* name) { return *page->Fields().FindTextBox(name); }
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& box : host.MessageBoxes()) texts.push_back(box.text);
    return texts;
  }

  RecordingHost host{320, 240};
  Tintrail control{host};
  ControlSite site{control, host};
  std::unique_ptr<PropertyPage> page = MakePropertyPage(3, site);
};

TEST_F(TickPageOnControlTest, CombinedEditsOfValueAndRangeFollowTheOrderOfApplyPage) {
  struct Case {
    const char* name;
    const char* value;
    const char* min;
    const char* max;
    LONG wantValue, wantMin, wantMax;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"Min 200 is refused against the old Max, then Max 300 holds", "50", "200", "300", 50, 0,
       300, {"Maxプロパティよりも小さい数値を設定してください"}},
      {"Value 150 is clamped to the old range before Max becomes 200", "150", "0", "200", 100, 0,
       200, {}},
      {"Min -50 alone is accepted and the value stays", "50", "-50", "100", 50, -50, 100, {}},
      {"Max below the value pulls the value down", "50", "0", "20", 20, 0, 20, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    control.put_Min(0);
    control.put_Max(100);
    control.put_Value(50);
    page->LoadPage();
    host.ClearRecords();
    Text("txtValue").Type(c.value);
    Text("txtMin").Type(c.min);
    Text("txtMax").Type(c.max);
    page->ApplyPage();
    EXPECT_EQ(control.get_Value(), c.wantValue);
    EXPECT_EQ(control.get_Min(), c.wantMin);
    EXPECT_EQ(control.get_Max(), c.wantMax);
    EXPECT_EQ(Messages(), c.messages);
    // A refusal by the control leaves the typed text in the box until the next LoadPage.
    EXPECT_EQ(Text("txtMin").Text(), c.min);
  }
}

TEST_F(TickPageOnControlTest, TypedTextIsConvertedByTheControlWithTiesToEven) {
  Text("txtValue").Type("12.5");
  Text("txtTickFrequency").Type("13.5");
  page->ApplyPage();
  EXPECT_EQ(control.get_Value(), 12);
  EXPECT_EQ(control.get_TickFrequency(), 14);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TickPageOnControlTest, ACheckRestoresTheValueTheControlHoldsNow) {
  Text("txtMax").Type("-100000");
  control.put_Max(80);  // the application changes Max meanwhile
  EXPECT_FALSE(Text("txtMax").LeaveFocus());
  EXPECT_EQ(Text("txtMax").Text(), "80");
}

}  // namespace
}  // namespace tintrail::pages
