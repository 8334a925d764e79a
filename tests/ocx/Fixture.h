// A new control, initialised as a new one on a form, with its events and property
// notifications recorded and its message boxes answered.
#pragma once

#include <gtest/gtest.h>

#include "tests/ocx/Container.h"

namespace tintrail::ocxtest {

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    control = CreateControl();
    ASSERT_TRUE(control) << "the class is not registered";
    sink = ComPtr<EventSink>::Adopt(new EventSink(journal));
    ComPtr<IConnectionPointContainer> points = control.As<IConnectionPointContainer>();
    ASSERT_TRUE(points);
    for (const IID* iid : {&DIID___Tintrail, &IID_IPropertyNotifySink}) {
      ComPtr<IConnectionPoint> point;
      ASSERT_EQ(points->FindConnectionPoint(*iid, point.Receive()), S_OK);
      DWORD cookie = 0;
      ASSERT_EQ(point->Advise(static_cast<IDispatch*>(sink.Get()), &cookie), S_OK);
    }
    ComPtr<IPersistPropertyBag> persist = control.As<IPersistPropertyBag>();
    ASSERT_EQ(persist->InitNew(), S_OK);
  }

  void TearDown() override {
    if (ComPtr<IOleObject> ole = control.As<IOleObject>()) {
      ole->Close(OLECLOSE_NOSAVE);
      ole->SetClientSite(nullptr);
    }
    control.Reset();
  }

  // Puts through IDispatch and returns the HRESULT.
  HRESULT Put(const wchar_t* name, VARIANT value) { return PutProperty(control.Get(), name, value); }
  std::string Get(const wchar_t* name) {
    VARIANT v;
    const HRESULT hr = GetProperty(control.Get(), name, v);
    std::string text = FAILED(hr) ? "error" : VariantText(v);
    VariantClear(&v);
    return text;
  }

  static VARIANT Long(LONG v) {
    VARIANT x;
    VariantInit(&x);
    x.vt = VT_I4;
    x.lVal = v;
    return x;
  }
  static VARIANT Real(double v) {
    VARIANT x;
    VariantInit(&x);
    x.vt = VT_R8;
    x.dblVal = v;
    return x;
  }
  // The caller's BSTR lives in the test's strings pool until the test ends.
  VARIANT Text(const wchar_t* v) {
    VARIANT x;
    VariantInit(&x);
    x.vt = VT_BSTR;
    x.bstrVal = SysAllocString(v);
    m_strings.push_back(x.bstrVal);
    return x;
  }

  // Puts the control into the site's window, in-place and UI-active.
  void Activate() {
    site = ComPtr<Site>::Adopt(new Site(journal));
    ComPtr<IOleObject> ole = control.As<IOleObject>();
    ASSERT_EQ(ole->SetClientSite(static_cast<IOleClientSite*>(site.Get())), S_OK);
    RECT pos{10, 20, 210, 60};
    ASSERT_EQ(ole->DoVerb(OLEIVERB_UIACTIVATE, nullptr, static_cast<IOleClientSite*>(site.Get()),
                          0, site->Window(), &pos),
              S_OK);
    ComPtr<IOleWindow> window = control.As<IOleWindow>();
    ASSERT_EQ(window->GetWindow(&hwnd), S_OK);
    PumpMessages();
  }

  ~ControlTest() override {
    for (BSTR s : m_strings) SysFreeString(s);
  }

  Journal journal;
  MessageBoxWatchdog watchdog{journal};
  ComPtr<IDispatch> control;
  ComPtr<EventSink> sink;
  ComPtr<Site> site;
  HWND hwnd = nullptr;

 private:
  std::vector<BSTR> m_strings;
};

}  // namespace tintrail::ocxtest
