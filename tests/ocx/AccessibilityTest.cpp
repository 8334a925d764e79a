// The control window as assistive technology reads it: the accessible object of its client
// area through WM_GETOBJECT, and the events of a value change and of the focus.
#include <oleacc.h>

#include "platform/com/Text.h"
#include "tests/ocx/Fixture.h"

namespace tintrail::ocxtest {
namespace {

// Reads the control window from outside, through the IAccessible that oleacc obtains from it and
// through the WinEvents it raises in this process. The helpers ask about the object itself
// (CHILDID_SELF) and turn a missing answer into a value that a failed comparison can show, such as
// "(failed)", "(none)" or -1. Both tests call Activate() before they use hwnd. The event test
// passes its results through two globals that the hook callback reads.
class AccessibilityTest : public ControlTest {
 protected:
  // The HRESULT is dropped; a failure shows as an empty pointer, so a caller has to test the
  // result before using it.
  ComPtr<IAccessible> Accessible() {
    ComPtr<IAccessible> accessible;
    AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                               accessible.ReceiveVoid());
    return accessible;
  }
  static VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
  }
  // The name, value and description getters share one signature, so a member pointer lets one
  // helper serve them all. The BSTR belongs to the caller and is freed once its text is copied; a
  // success with a null string gives "(none)".
  static std::string Text(IAccessible* a,
                          HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
    BSTR text = nullptr;
    if (FAILED((a->*get)(Self(), &text))) return "(failed)";
    std::string result = text ? com::Narrow({text, SysStringLen(text)}) : "(none)";
    SysFreeString(text);
    return result;
  }
  // The variant starts as VT_EMPTY, so a getter that writes nothing yields -1 rather than a random
  // set of flags.
  static LONG State(IAccessible* a) {
    VARIANT state;
    VariantInit(&state);
    a->get_accState(Self(), &state);
    return state.vt == VT_I4 ? state.lVal : -1;
  }
};

TEST_F(AccessibilityTest, TheWindowIsASliderWithItsNameValueRangeStateAndPlace) {
  Activate();
  // Min and Value are set first because the description below is built from the range: -20 from
  // this put and 100 from the Max left as it was.
  ASSERT_EQ(Put(L"Min", Long(-20)), S_OK);
  ASSERT_EQ(Put(L"Value", Long(42)), S_OK);
  ComPtr<IAccessible> a = Accessible();
  ASSERT_TRUE(a);
  VARIANT role;
  ASSERT_EQ(a->get_accRole(Self(), &role), S_OK);
  EXPECT_EQ(role.vt, VT_I4);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_SLIDER) << "not the system's default client object";
  EXPECT_EQ(Text(a.Get(), &IAccessible::get_accName), "Tintrail") << "no ambient DisplayName";
  // The same accessible object must give the new name, so the name is read at each call and not
  // kept from its creation.
  site->SetDisplayName(L"Tintrail1");
  EXPECT_EQ(Text(a.Get(), &IAccessible::get_accName), "Tintrail1");
  EXPECT_EQ(Text(a.Get(), &IAccessible::get_accValue), "42");
  EXPECT_EQ(Text(a.Get(), &IAccessible::get_accDescription), "-20\u3000～\u3000100");

  // The focus is first put on the site's window so that the plain FOCUSABLE state is seen before
  // FOCUSED joins it.
  SetFocus(site->Window());
  EXPECT_EQ(State(a.Get()), STATE_SYSTEM_FOCUSABLE);
  SetFocus(hwnd);
  EXPECT_EQ(State(a.Get()), STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
  ASSERT_EQ(Put(L"Enabled", Long(0)), S_OK);
  EXPECT_NE(State(a.Get()) & STATE_SYSTEM_UNAVAILABLE, 0);

  LONG left = 0, top = 0, width = 0, height = 0;
  ASSERT_EQ(a->accLocation(&left, &top, &width, &height, Self()), S_OK);
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  EXPECT_EQ(left, rc.left);
  EXPECT_EQ(top, rc.top);
  EXPECT_EQ(width, 200);
  EXPECT_EQ(height, 40);
  ComPtr<IDispatch> parent;
  EXPECT_EQ(a->get_accParent(parent.Receive()), S_OK) << "the rest is the standard object's";
  EXPECT_TRUE(parent);
}

// A WinEvent callback has no parameter for user data, so the running test leaves its list and its
// window here.
std::vector<std::string>* g_events = nullptr;
HWND g_window = nullptr;

void CALLBACK RecordEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                          DWORD) {
  // The hook covers the whole process, so events of other windows, of other objects and of child
  // elements are dropped.
  if (window != g_window || object != OBJID_CLIENT || child != CHILDID_SELF) return;
  g_events->push_back(event == EVENT_OBJECT_VALUECHANGE ? "value"
                      : event == EVENT_OBJECT_FOCUS     ? "focus"
                                                        : "other");
}

// A value change that changes the value is announced once; one that does not, not at all.
TEST_F(AccessibilityTest, ValueChangesAndTheFocusAreAnnounced) {
  Activate();
  std::vector<std::string> events;
  g_events = &events;
  g_window = hwnd;
  // The hook takes every event id from FOCUS to VALUECHANGE, and those in between would be
  // recorded as "other". Out-of-context events arrive through this thread's message queue, which
  // is why each step pumps messages before it looks at the list.
  HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, &RecordEvent,
                      GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  // Moving the focus away makes the later SetFocus(hwnd) a real change; what this move itself
  // records is pumped out and cleared.
  SetFocus(site->Window());
  PumpMessages();
  events.clear();
  ASSERT_EQ(Put(L"Value", Long(30)), S_OK);
  // The value is already 30, so this put must add no second "value" to the list.
  ASSERT_EQ(Put(L"Value", Long(30)), S_OK);
  PumpMessages();
  EXPECT_EQ(events, std::vector<std::string>{"value"});
  events.clear();
  SetFocus(hwnd);
  PumpMessages();
  SendMessageW(hwnd, WM_KEYDOWN, VK_RIGHT, 0);
  PumpMessages();
  EXPECT_EQ(events, (std::vector<std::string>{"focus", "value"}));
  // The hook goes before the pointer is cleared, because the callback uses g_events without
  // testing it.
  UnhookWinEvent(hook);
  g_events = nullptr;
}

}  // namespace
}  // namespace tintrail::ocxtest
