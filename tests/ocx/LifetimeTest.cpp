// A container or a sink that drops its last reference to the control while the control is
// calling it: the control lives on until the call that reached it returns.
#include <gtest/gtest.h>

#include <functional>

#include "tests/ocx/Container.h"

namespace tintrail::ocxtest {
namespace {

// Holds the container's only reference to the control and drops it in the first Change, as a
// form closed from its own event handler does; notes whether the control's window was still
// there right after.
class DroppingSink final : public TestObject<IDispatch> {
 public:
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
    *n = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*,
                                   EXCEPINFO*, UINT*) override {
    // Only the first event with identifier 1 acts. After Reset held is empty, so a later one
    // passes through without touching the flags.
    if (id == 1 && held) {
      held.Reset();
      dropped = true;
      // Asked at once, while the control's call to the sink is still on the stack. A window that
      // is gone here means the control was destroyed under its own event.
      windowAfterDrop = IsWindow(window) != FALSE;
    }
    return S_OK;
  }

  ComPtr<IDispatch> held;
  HWND window = nullptr;
  bool dropped = false;
  bool windowAfterDrop = false;

 private:
  void* Find(REFIID iid) override {
    // The connection point may ask for the events' own interface or for plain IDispatch. Both are
    // served by the same pointer.
    return IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, DIID___Tintrail)
               ? static_cast<IDispatch*>(this)
               : nullptr;
  }
};

VARIANT Long(LONG value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}

TEST(Lifetime, ASinkMayDropTheLastReferenceInChange) {
  // act gets a bare pointer without a reference, because the sink must hold the only one.
  struct Case {
    const char* name;
    std::function<HRESULT(_Tintrail* control, HWND window)> act;
  };
  const Case cases[] = {
      {"Value put through the interface", [](_Tintrail* c, HWND) { return c->put_Value(50); }},
      {"Value put through IDispatch",
       [](_Tintrail* c, HWND) { return PutProperty(c, L"Value", Long(50)); }},
      {"a key in the window",
       [](_Tintrail*, HWND w) {
         SendMessageW(w, WM_KEYDOWN, VK_END, 0);
         return S_OK;
       }},
      {"a wheel notch in the window",
       [](_Tintrail*, HWND w) {
         // The high word carries the turn of the wheel, 120 for one notch, and the minus sign
         // turns it towards the user.
         SendMessageW(w, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
         return S_OK;
       }},
      {"a press beside the pick",
       [](_Tintrail* c, HWND w) {
         const HRESULT hr = PutProperty(c, L"ChangeMouse", Long(10));
         // The point (150, 20) lies inside the window, which is 200 wide and 40 high (210 - 10 and
         // 60 - 20).
         SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 20));
         return hr;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal journal;
    ComPtr<Site> site = ComPtr<Site>::Adopt(new Site(journal));
    // The test keeps its own reference to the sink, so its flags can still be read after the
    // control has let go of it.
    ComPtr<DroppingSink> sink = ComPtr<DroppingSink>::Adopt(new DroppingSink);
    _Tintrail* control = nullptr;
    HWND window = nullptr;
    {
      // The local pointers to the control are released at the end of this block, which leaves
      // sink->held as the last reference.
      ComPtr<IDispatch> made = CreateControl();
      ASSERT_TRUE(made);
      ASSERT_EQ(made.As<IPersistStreamInit>()->InitNew(), S_OK);
      ComPtr<IOleObject> ole = made.As<IOleObject>();
      ASSERT_EQ(ole->SetClientSite(site.Get()), S_OK);
      RECT pos{10, 20, 210, 60};
      // Activation creates the window that GetWindow asks for next.
      ASSERT_EQ(ole->DoVerb(OLEIVERB_UIACTIVATE, nullptr, site.Get(), 0, site->Window(), &pos),
                S_OK);
      ASSERT_EQ(made.As<IOleWindow>()->GetWindow(&window), S_OK);
      ComPtr<IConnectionPoint> point;
      ASSERT_EQ(made.As<IConnectionPointContainer>()->FindConnectionPoint(DIID___Tintrail,
                                                                          point.Receive()),
                S_OK);
      DWORD cookie = 0;
      ASSERT_EQ(point->Advise(sink.Get(), &cookie), S_OK);
      control = made.As<_Tintrail>().Get();  // the sink's reference keeps it
      // The control now refers to the sink and the sink to the control. The Reset in Invoke breaks
      // this cycle.
      sink->held = made;
      sink->window = window;
    }
    // Clears out messages left from the activation, so that the action under test meets a quiet
    // window.
    PumpMessages();
    EXPECT_EQ(c.act(control, window), S_OK);
    EXPECT_TRUE(sink->dropped) << "no Change";
    EXPECT_TRUE(sink->windowAfterDrop) << "the control ended inside its own Change";
    // Together with the flag above this brackets the end of the control: still there inside the
    // event, gone once the call that raised it has returned.
    EXPECT_FALSE(IsWindow(window)) << "the control outlived the call";
    PumpMessages();
  }
  // Also fails if any of the five rounds left an object behind.
  EXPECT_EQ(Library().CanUnloadNow(), S_OK);
}

}  // namespace
}  // namespace tintrail::ocxtest
