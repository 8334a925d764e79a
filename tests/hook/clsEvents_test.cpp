// The relay object: every method raises its own event, with its arguments unchanged, to every
// connected receiver, also while receivers come and go during a delivery.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hook/clsEvents.h"
#include "tests/hook/LoggingSink.h"

namespace tintrail {
namespace {

using testing_hook::LoggingSink;

HWND W(uintptr_t v) { return reinterpret_cast<HWND>(v); }

TEST(RelayObject, RaisesEachMethodsOwnEventWithItsArgumentsUnchanged) {
  std::vector<std::string> log;
  LoggingSink sink("a", log);
  clsEvents events;
  events.Connect(&sink);
  HWND w = W(100);
  HWND other = W(200);
  events.ChangedMap(-3);
  events.ChangedVScroll(w, -1);
  events.ChangedMouseLeave(w);
  events.ChangedMouseWheel(w, -120, -5, 7);
  events.ChangedMouseHover(w);
  events.ChangedHScroll(w, 2147483647);
  events.Inactive(w);
  events.LButtonDown(w, 9, -32768, 32767);
  events.KillFocus(w, other);
  events.SetFocus(w, other);
  EXPECT_EQ(log, (std::vector<std::string>{
                     "a: OnChangeMap -3", "a: OnVScroll 100 -1", "a: OnMouseLeave 100",
                     "a: OnMouseWheel 100 -120 -5 7", "a: OnMouseHover 100",
                     "a: OnHScroll 100 2147483647", "a: OnInactive 100",
                     "a: OnLButtonDown 100 9 -32768 32767", "a: OnKillFocus 100 200",
                     "a: OnSetFocus 100 200"}));
}

TEST(RelayObject, KeepsTheOrderOfConnectingWhenManyReceiversComeAndGo) {
  std::vector<std::string> log;
  std::vector<std::unique_ptr<LoggingSink>> sinks;
  for (int i = 0; i < 100; ++i)
    sinks.push_back(std::make_unique<LoggingSink>(std::to_string(i), log));
  clsEvents events;
  for (auto& sink : sinks) events.Connect(sink.get());
  // Far more than a few go, so the receivers are compacted, and some come back last.
  for (int i = 0; i < 100; ++i)
    if (i % 3 != 0) events.Disconnect(sinks[static_cast<size_t>(i)].get());
  events.Connect(sinks[1].get());
  events.Connect(sinks[0].get());  // already connected: keeps its place
  events.ChangedMouseHover(W(7));
  std::vector<std::string> expected;
  for (int i = 0; i < 100; i += 3) expected.push_back(std::to_string(i) + ": OnMouseHover 7");
  expected.push_back("1: OnMouseHover 7");
  EXPECT_EQ(log, expected);
  log.clear();
  for (int i = 0; i < 100; i += 3) events.Disconnect(sinks[static_cast<size_t>(i)].get());
  events.ChangedMouseHover(W(8));
  EXPECT_EQ(log, (std::vector<std::string>{"1: OnMouseHover 8"}));
}

TEST(RelayObject, ReachesEveryReceiverOnceAndNoneAfterItDisconnects) {
  std::vector<std::string> log;
  LoggingSink a("a", log);
  LoggingSink b("b", log);
  clsEvents events;
  events.Connect(&a);
  events.Connect(&b);
  events.Connect(&a);
  events.Connect(nullptr);
  events.ChangedMouseHover(W(1));
  events.Disconnect(&a);
  events.Disconnect(&a);
  events.ChangedMouseHover(W(2));
  EXPECT_EQ(log, (std::vector<std::string>{"a: OnMouseHover 1", "b: OnMouseHover 1",
                                           "b: OnMouseHover 2"}));
}

TEST(RelayObject, StaysSoundWhenReceiversComeAndGoDuringADelivery) {
  std::vector<std::string> log;
  auto a = std::make_unique<LoggingSink>("a", log);
  auto b = std::make_unique<LoggingSink>("b", log);
  LoggingSink c("c", log);
  clsEvents events;
  events.Connect(a.get());
  events.Connect(b.get());
  // a, on hearing the event, ends b (which disconnects first, as a control does) and brings c.
  a->onEvent = [&] {
    if (b) {
      events.Disconnect(b.get());
      b.reset();
    }
    events.Connect(&c);
  };
  events.ChangedMouseHover(W(1));
  EXPECT_EQ(log, (std::vector<std::string>{"a: OnMouseHover 1"}))
      << "b is gone before its turn; c hears from the next event on";
  events.ChangedMouseHover(W(2));
  EXPECT_EQ(log.back(), "c: OnMouseHover 2");
  // A receiver may disconnect itself while it is being told.
  c.onEvent = [&] { events.Disconnect(&c); };
  events.Disconnect(a.get());
  events.ChangedMouseHover(W(3));
  events.ChangedMouseHover(W(4));
  EXPECT_EQ(log.back(), "c: OnMouseHover 3");
}

}  // namespace
}  // namespace tintrail
