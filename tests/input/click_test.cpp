// Which press and release make a click, as both hosts ask the one tracker: the primary button
// only, pressed on the control and released over it.
#include "input/Click.h"

#include <gtest/gtest.h>

#include <vector>

namespace tintrail::input {
namespace {

TEST(ClickTracker, OnlyThePrimaryButtonPressedAndReleasedOverTheControlClicks) {
  struct Event {
    bool press;
    int16_t button;
    bool over;  // a release over the control
  };
  struct Case {
    const char* name;
    std::vector<Event> events;
    std::vector<bool> clicks;  // per release, in order
  };
  const Case cases[] = {
      {"primary press and release over the control",
       {{true, kLeftButton, true}, {false, kLeftButton, true}},
       {true}},
      {"primary release outside",
       {{true, kLeftButton, true}, {false, kLeftButton, false}},
       {false}},
      {"right button", {{true, kRightButton, true}, {false, kRightButton, true}}, {false}},
      {"middle button", {{true, kMiddleButton, true}, {false, kMiddleButton, true}}, {false}},
      {"a release without a press", {{false, kLeftButton, true}}, {false}},
      {"a right press forgets the primary press before it",
       {{true, kLeftButton, true},
        {true, kRightButton, true},
        {false, kRightButton, true},
        {false, kLeftButton, true}},
       {false, false}},
      {"a right release leaves the primary press held",
       {{true, kRightButton, true},
        {true, kLeftButton, true},
        {false, kRightButton, true},
        {false, kLeftButton, true}},
       {false, true}},
      {"one press clicks once",
       {{true, kLeftButton, true}, {false, kLeftButton, true}, {false, kLeftButton, true}},
       {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClickTracker tracker;
    std::vector<bool> clicks;
    for (const Event& e : c.events) {
      if (e.press) {
        tracker.Press(e.button);
      } else {
        clicks.push_back(tracker.Release(e.button, e.over));
      }
    }
    EXPECT_EQ(clicks, c.clicks);
  }
}

}  // namespace
}  // namespace tintrail::input
