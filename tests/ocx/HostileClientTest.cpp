// A careless or hostile client of the library's newer surfaces: the property pages, the
// property browsing, the safety options, quick activation, the verbs and the class factories,
// called out of order, with null and bogus arguments and with selected objects that answer
// wrongly. Every call is answered with an HRESULT, nothing ends the process, the client's
// objects are let go, and the library can be unloaded at the end.
#include <objsafe.h>

#include <functional>
#include <utility>

#include "platform/com/RectSize.h"
#include "tests/ocx/PageFixture.h"

namespace tintrail::ocxtest {
namespace {

// The references held on object beside the caller's own.
ULONG OtherReferences(IUnknown* object) {
  // Release answers the count that remains, and one of those is the caller's own. With the caller
  // as sole holder, AddRef goes from 1 to 2, Release answers 1, and the result is 0. The caller
  // must hold a reference, since otherwise this Release could be the last one.
  object->AddRef();
  return object->Release() - 1;
}

// A selected object that knows every name (as dispatch identifier 1) and answers every read
// with a copy of the value it was made with, or fails the way it is told to.
class HostileObject final : public TestObject<IDispatch> {
 public:
  HostileObject(HRESULT namesResult, HRESULT invokeResult, const VARIANT& value)
      : m_namesResult(namesResult), m_invokeResult(invokeResult) {
    VariantInit(&m_value);
    // The copy is the object's own: a string or an array is duplicated and an interface pointer
    // gains a reference. The destructor's VariantClear gives that up again, so the value passed in
    // needs to live only until the constructor returns.
    VariantCopy(&m_value, const_cast<VARIANT*>(&value));
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
    *n = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID,
                                          DISPID* ids) override {
    // Each identifier is filled in on failure too, so a caller that ignores the result finds
    // DISPID_UNKNOWN and no stale number.
    for (UINT i = 0; i < count; ++i) ids[i] = SUCCEEDED(m_namesResult) ? 1 : DISPID_UNKNOWN;
    return m_namesResult;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD flags, DISPPARAMS*,
                                   VARIANT* result, EXCEPINFO*, UINT*) override {
    // The callback is moved out before it runs. When it makes the page call Invoke again, as Apply
    // inside Apply does, the nested call finds onInvoke empty and answers at once instead of
    // recursing. The local copy keeps the closure alive while it runs.
    if (std::function<void()> once = std::exchange(onInvoke, nullptr)) once();
    if (FAILED(m_invokeResult)) return m_invokeResult;
    // A property put takes this path without the DISPATCH_PROPERTYGET flag, so the written value
    // is dropped and only the result set for the case is answered. A caller may also pass no place
    // for a result.
    if ((flags & DISPATCH_PROPERTYGET) && result) VariantCopy(result, &m_value);
    return m_invokeResult;
  }
  // Runs in the next Invoke, before it answers.
  std::function<void()> onInvoke;

 private:
  ~HostileObject() override { VariantClear(&m_value); }
  void* Find(REFIID iid) override {
    return IsEqualIID(iid, IID_IDispatch) ? static_cast<IDispatch*>(this) : nullptr;
  }
  HRESULT m_namesResult;
  HRESULT m_invokeResult;
  VARIANT m_value;
};

// An object that answers only IUnknown.
class PlainObject final : public TestObject<IUnknown> {
 private:
  void* Find(REFIID) override { return nullptr; }
};

// Sets the tag only. A caller that wants a payload writes the member that goes with it, as parray
// goes with VT_ARRAY | VT_I4 below.
VARIANT Of(VARTYPE type) {
  VARIANT v;
  VariantInit(&v);
  v.vt = type;
  return v;
}

class HostileClientTest : public PageTest {
 protected:
  // Opens page number (1..3) with the site, without objects.
  void OpenEmpty(int number) { Open(number, {}); }
  // Makes a top-level window of the system's STATIC class, so no class has to be registered. It
  // lacks WS_VISIBLE and stays hidden. The caller owns the handle and either stores it in parent
  // or destroys it.
  HWND NewParent() {
    HWND window = CreateWindowExW(0, L"STATIC", L"frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0,
                                  0, 640, 400, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    return window;
  }
  // The result of GetIDsOfNames is not looked at. A name the control lacks shows as
  // DISPID_UNKNOWN, so a test that depends on a real property has to check for that first.
  DISPID Dispid(const wchar_t* name) {
    DISPID id = DISPID_UNKNOWN;
    auto* text = const_cast<LPOLESTR>(name);
    control->GetIDsOfNames(IID_NULL, &text, 1, LOCALE_USER_DEFAULT, &id);
    return id;
  }
  // The page's place in its parent, 600 wide and 360 high (608 - 8 and 368 - 8).
  RECT place{8, 8, 608, 368};
};

// Selected objects of every wrong kind: the page answers SetObjects, shows, applies and ends
// with each, and lets each go.
TEST_F(HostileClientTest, ThePagesTakeAnySelection) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_I4, 0, 3);
  VARIANT list = Of(VT_ARRAY | VT_I4);
  // From here list owns the array, and the VariantClear at the end of the test destroys it. Each
  // HostileObject works on a duplicate.
  list.parray = array;
  VARIANT error = Of(VT_ERROR);
  // Automation passes an omitted optional argument in this form, so it is an error value a page
  // can meet without any call having failed.
  error.scode = DISP_E_PARAMNOTFOUND;
  VARIANT huge = Of(VT_R8);
  // A valid double, but far beyond what a LONG or a float (about 3.4e38) can hold, so a conversion
  // to either has to cope with overflow.
  huge.dblVal = 1e300;
  VARIANT notANumber = Text(L"abc");
  VARIANT nullObject = Of(VT_DISPATCH);
  ComPtr<PlainObject> plainValue = ComPtr<PlainObject>::Adopt(new PlainObject);
  VARIANT plainUnknown = Of(VT_UNKNOWN);
  // The pointer is borrowed without AddRef. plainUnknown must therefore not be cleared, or
  // plainValue would lose a reference it still counts on.
  plainUnknown.punkVal = plainValue.Get();
  VARIANT empty = Of(VT_EMPTY);
  // names and invoke are the two results the HostileObject answers with. value points at one of
  // the locals above, which outlive the loops.
  struct Case {
    const char* name;
    HRESULT names;
    HRESULT invoke;
    const VARIANT* value;
  };
  const Case cases[] = {
      {"names unknown", DISP_E_UNKNOWNNAME, S_OK, &empty},
      {"every Invoke fails", S_OK, E_FAIL, &empty},
      {"every Invoke raises an exception", S_OK, DISP_E_EXCEPTION, &empty},
      {"reads answer nothing", S_OK, S_OK, &empty},
      {"reads answer text that is no number", S_OK, S_OK, &notANumber},
      {"reads answer 1e300", S_OK, S_OK, &huge},
      {"reads answer an error", S_OK, S_OK, &error},
      {"reads answer an array", S_OK, S_OK, &list},
      {"reads answer a null object", S_OK, S_OK, &nullObject},
      {"reads answer an object that is no picture", S_OK, S_OK, &plainUnknown},
  };
  // Ten cases on three pages make thirty rounds, each with an object of its own so that a
  // reference left over is charged to the right case.
  for (int number = 1; number <= 3; ++number) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", page " + std::to_string(number));
      ComPtr<HostileObject> object =
          ComPtr<HostileObject>::Adopt(new HostileObject(c.names, c.invoke, *c.value));
      Open(number, {object.Get()});
      parent = NewParent();
      // ASSERT rather than EXPECT, because the calls that follow need the page's window.
      ASSERT_EQ(page->Activate(parent, &place, TRUE), S_OK);
      EXPECT_EQ(page->Show(SW_SHOW), S_OK);
      // Lets paint and other queued messages run while the odd object is still selected.
      PumpMessages();
      // Nothing was typed, so Apply has to succeed even with an object whose every Invoke fails.
      EXPECT_EQ(page->Apply(), S_OK);
      EXPECT_EQ(page->Deactivate(), S_OK);
      // With a count of 0 the null array is allowed. It empties the selection, which is what makes
      // the page give up its reference before the check below.
      EXPECT_EQ(page->SetObjects(0, nullptr), S_OK);
      EXPECT_EQ(OtherReferences(object.Get()), 0u) << "the page let the object go";
      StartAgain();
    }
  }
  // By now the HostileObjects that held a copy of plainUnknown are gone, and each gave its
  // reference back in its destructor. A count above 0 means a page kept a value it had read.
  EXPECT_EQ(OtherReferences(plainValue.Get()), 0u);
  VariantClear(&list);
}

TEST_F(HostileClientTest, SetObjectsRefusesANullArrayAndSkipsWhatIsNoControl) {
  ComPtr<PlainObject> plain = ComPtr<PlainObject>::Adopt(new PlainObject);
  for (int number = 1; number <= 3; ++number) {
    SCOPED_TRACE(number);
    OpenEmpty(number);
    // A null array is refused only when the count says there is something in it. The same pointer
    // with a count of 0 is accepted in the test above.
    EXPECT_EQ(page->SetObjects(1, nullptr), E_POINTER);
    // The control stands last, so the page has to get past a null entry and an object without
    // IDispatch before it reaches the one it can use.
    IUnknown* objects[] = {nullptr, plain.Get(), control.Get()};
    EXPECT_EQ(page->SetObjects(3, objects), S_OK);
    EXPECT_EQ(OtherReferences(plain.Get()), 0u) << "no reference kept to what is no control";
    // A count of 2 cuts the control off and leaves only the null entry and the plain object. The
    // page must take this like an empty selection, and Apply then has nothing to write to.
    EXPECT_EQ(page->SetObjects(2, objects), S_OK) << "a selection without a control";
    EXPECT_EQ(page->Apply(), S_OK);
    EXPECT_EQ(page->EditProperty(Dispid(L"Value")), E_INVALIDARG);
    StartAgain();
  }
}

// Each call out of its order: before Activate, twice, after Deactivate, with null arguments.
TEST_F(HostileClientTest, APageAnswersEveryCallOutOfOrder) {
  // The message names no window, so it is not meant for a field of the page. S_FALSE below tells
  // the frame to handle the key itself.
  MSG tab{nullptr, WM_KEYDOWN, VK_TAB, 1, 0, {}};
  for (int number = 1; number <= 3; ++number) {
    SCOPED_TRACE(number);
    Open(number, {control.Get()});
    // The page is not active yet, still Move(nullptr) answers E_POINTER and not E_UNEXPECTED: the
    // argument is checked before the state.
    EXPECT_EQ(page->GetPageInfo(nullptr), E_POINTER);
    EXPECT_EQ(page->TranslateAccelerator(nullptr), E_POINTER);
    EXPECT_EQ(page->Move(nullptr), E_POINTER);
    // Both rounds run the same checks; the text is only a label. The first meets a page that was
    // not activated before, the second the page that the first round's Deactivate left behind. A
    // page must therefore return to its starting state and be able to be activated again.
    for (const char* when : {"before Activate", "after Deactivate"}) {
      SCOPED_TRACE(when);
      EXPECT_EQ(page->Show(SW_SHOW), E_UNEXPECTED);
      EXPECT_EQ(page->Move(&place), E_UNEXPECTED);
      EXPECT_EQ(page->TranslateAccelerator(&tab), S_FALSE);
      // Unlike Show and Move, Apply needs no window, and with nothing changed it succeeds.
      EXPECT_EQ(page->Apply(), S_OK);
      EXPECT_EQ(page->Deactivate(), E_UNEXPECTED);
      EXPECT_EQ(page->IsPageDirty(), S_FALSE);
      parent = NewParent();
      // The refusal has to leave the page inactive, otherwise the valid Activate on the next line
      // would answer E_UNEXPECTED.
      EXPECT_EQ(page->Activate(parent, nullptr, TRUE), E_POINTER);
      ASSERT_EQ(page->Activate(parent, &place, TRUE), S_OK);
      // The second Activate must not disturb the first: the Deactivate after it still finds an
      // active page.
      EXPECT_EQ(page->Activate(parent, &place, TRUE), E_UNEXPECTED);
      EXPECT_EQ(page->Deactivate(), S_OK);
      DestroyWindow(parent);
      // Clears the fixture's handle so that it does not name a window that is already destroyed.
      parent = nullptr;
    }
    StartAgain();
  }
}

// A parent that is no window makes no page window; a parent destroyed under an active page takes the
// page's window with it, and the page goes on answering.
TEST_F(HostileClientTest, APageOutlivesItsParent) {
  for (int number = 1; number <= 3; ++number) {
    SCOPED_TRACE(number);
    Open(number, {control.Get()});
    // A handle that once named a window is a different case from a null handle, and both have to
    // end in E_FAIL.
    HWND gone = NewParent();
    DestroyWindow(gone);
    EXPECT_EQ(page->Activate(nullptr, &place, TRUE), E_FAIL);
    EXPECT_EQ(page->Activate(gone, &place, TRUE), E_FAIL);
    EXPECT_EQ(page->Show(SW_SHOW), E_UNEXPECTED) << "nothing was activated";

    parent = NewParent();
    ASSERT_EQ(page->Activate(parent, &place, TRUE), S_OK);
    // The system destroys child windows along with their parent, and the page gets no Deactivate.
    // It stays in its active state without a window, which is why Show and Move answer S_OK below
    // and not the E_UNEXPECTED of an inactive page.
    DestroyWindow(parent);
    parent = nullptr;
    MSG tab{nullptr, WM_KEYDOWN, VK_TAB, 1, 0, {}};
    EXPECT_EQ(page->Show(SW_SHOW), S_OK);
    EXPECT_EQ(page->Move(&place), S_OK);
    EXPECT_EQ(page->TranslateAccelerator(&tab), S_FALSE);
    IUnknown* objects[] = {control.Get()};
    EXPECT_EQ(page->SetObjects(1, objects), S_OK) << "loads into a page without a window";
    EXPECT_EQ(page->Apply(), S_OK);
    // Still owed although the window is gone. S_OK shows that the page counted itself active until
    // this call.
    EXPECT_EQ(page->Deactivate(), S_OK);
    StartAgain();
  }
}

TEST_F(HostileClientTest, APageTakesItsSiteAwayWhileActiveAndBogusProperties) {
  OpenShown(1);
  // Throws away what was recorded while the page opened, so the status lines looked at below can
  // only come from the typing.
  journal.Take();
  EXPECT_EQ(page->SetPageSite(nullptr), S_OK);
  Type("txtTopMargin", L"7");
  EXPECT_EQ(Lines("status"), std::vector<std::string>{}) << "no site to tell";
  // The change is remembered although nobody could be told of it.
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  // A site can only be replaced by way of null: set null, then set the new one. The line after
  // this shows a direct replacement being refused.
  EXPECT_EQ(page->SetPageSite(pageSite.Get()), S_OK) << "a new site after none";
  EXPECT_EQ(page->SetPageSite(pageSite.Get()), E_UNEXPECTED) << "a second site while one is set";
  // The last entry is a name taken from the control itself. Page 1 has to refuse it like the
  // invented numbers, so knowing the identifier is not enough.
  for (DISPID bogus : std::vector<DISPID>{DISPID_UNKNOWN, DISPID_NEWENUM, 0x7FFFFFFF, INT32_MIN,
                                          Dispid(L"Value")}) {
    SCOPED_TRACE(bogus);
    EXPECT_EQ(page->EditProperty(bogus), E_INVALIDARG);
  }
  // The 7 typed while no site was set must still reach the control, and the refused EditProperty
  // calls must not have discarded it.
  EXPECT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(Get(L"TopMargin"), "3:7");
}

TEST_F(HostileClientTest, BrowsingAnswersBogusPropertiesCookiesAndNullPointers) {
  ComPtr<IPerPropertyBrowsing> browsing = control.As<IPerPropertyBrowsing>();
  ASSERT_TRUE(browsing);
  const DISPID enumeration = Dispid(L"Orientation");
  const DISPID picture = Dispid(L"PickPicture");
  // Without these two checks a misspelt name would give DISPID_UNKNOWN, and the checks of cookies
  // and null pointers below would run on a bogus property instead of a real one.
  ASSERT_NE(enumeration, DISPID_UNKNOWN);
  ASSERT_NE(picture, DISPID_UNKNOWN);
  for (DISPID bogus : std::vector<DISPID>{DISPID_UNKNOWN, 0x7FFFFFFF, INT32_MIN, DISPID_NEWENUM}) {
    SCOPED_TRACE(bogus);
    BSTR text = SysAllocString(L"left");
    EXPECT_EQ(browsing->GetDisplayString(bogus, &text), E_NOTIMPL);
    EXPECT_EQ(text, nullptr);
    // The out values in this loop start as something that would be wrong to keep. A null string,
    // CLSID_NULL, a count of 0 and VT_EMPTY afterwards can then only have been written by the call
    // that failed.
    CLSID mapped = CLSID_Tintrail;
    EXPECT_EQ(browsing->MapPropertyToPage(bogus, &mapped), E_INVALIDARG);
    EXPECT_TRUE(IsEqualCLSID(mapped, CLSID_NULL));
    // A count of 7 left beside a null pointer would send a client through seven entries that do
    // not exist, so the count has to be reset on failure as well.
    CALPOLESTR strings{7, nullptr};
    CADWORD cookies{7, nullptr};
    EXPECT_EQ(browsing->GetPredefinedStrings(bogus, &strings, &cookies), E_NOTIMPL);
    EXPECT_EQ(strings.cElems, 0u);
    EXPECT_EQ(cookies.cElems, 0u);
    VARIANT value = Of(VT_I4);
    EXPECT_EQ(browsing->GetPredefinedValue(bogus, 0, &value), E_NOTIMPL);
    EXPECT_EQ(value.vt, VT_EMPTY);
  }
  // The property is real and only the cookie is wrong, hence E_INVALIDARG here and E_NOTIMPL
  // above. Read as signed numbers, 0x80000000 and 0xDEADBEEF are negative while 0x7FFFFFFF is the
  // largest positive one, so a range check has to hold at both ends.
  for (DWORD cookie : {DWORD{0xDEADBEEF}, DWORD{0x7FFFFFFF}, DWORD{0x80000000}}) {
    SCOPED_TRACE(cookie);
    VARIANT value = Of(VT_I4);
    EXPECT_EQ(browsing->GetPredefinedValue(enumeration, cookie, &value), E_INVALIDARG);
    EXPECT_EQ(value.vt, VT_EMPTY);
  }
  CALPOLESTR strings{};
  CADWORD cookies{};
  EXPECT_EQ(browsing->GetDisplayString(picture, nullptr), E_POINTER);
  EXPECT_EQ(browsing->MapPropertyToPage(enumeration, nullptr), E_POINTER);
  // In this call and the next only one of the two pointers is null, so a check of just one of them
  // would be noticed.
  EXPECT_EQ(browsing->GetPredefinedStrings(enumeration, nullptr, &cookies), E_POINTER);
  EXPECT_EQ(browsing->GetPredefinedStrings(enumeration, &strings, nullptr), E_POINTER);
  EXPECT_EQ(browsing->GetPredefinedValue(enumeration, 0, nullptr), E_POINTER);
}

TEST_F(HostileClientTest, SafetyAnswersNullPointersAndUnknownInterfaces) {
  ComPtr<IObjectSafety> safety;
  ASSERT_EQ(control->QueryInterface(IID_IObjectSafety, safety.ReceiveVoid()), S_OK);
  constexpr DWORD kBoth = INTERFACESAFE_FOR_UNTRUSTED_CALLER | INTERFACESAFE_FOR_UNTRUSTED_DATA;
  DWORD supported = 0;
  EXPECT_EQ(safety->GetInterfaceSafetyOptions(IID_IDispatch, nullptr, nullptr), E_POINTER);
  // IID_IClassFactory belongs to the factory and IID_IPropertyPage to the pages. Both are real
  // interfaces, but the control does not answer them and so has no options to report or set for
  // them.
  for (const IID* unknown : {&IID_NULL, &IID_IClassFactory, &IID_IPropertyPage}) {
    DWORD enabled = 0;
    EXPECT_EQ(safety->GetInterfaceSafetyOptions(*unknown, &supported, &enabled), E_NOINTERFACE);
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(*unknown, kBoth, kBoth),
              E_NOINTERFACE);
  }
  // The mask asks for every bit, the two known ones included. The request must fail as a whole
  // instead of enabling the part the control supports.
  EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IDispatch, 0xFFFFFFFF, 0xFFFFFFFF), E_FAIL);
  // Starts at 99 so that the 0 checked below has to come from the call.
  DWORD enabled = 99;
  EXPECT_EQ(safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled), S_OK);
  EXPECT_EQ(enabled, 0u) << "a refused request enables nothing";
}

// A structure shorter than the control reads is refused before anything is read from it or
// kept; a sink that is not the events' interface fails the activation with nothing kept.
TEST_F(HostileClientTest, QuickActivationRefusesShortStructuresAndWrongSinks) {
  ComPtr<IQuickActivate> quick = control.As<IQuickActivate>();
  ASSERT_TRUE(quick);
  ComPtr<Site> client = ComPtr<Site>::Adopt(new Site(journal));
  ComPtr<PlainObject> plain = ComPtr<PlainObject>::Adopt(new PlainObject);
  IUnknown* events = static_cast<IDispatch*>(sink.Get());
  // Holds the sizes the client claims in cbSize. The structures themselves are full size in each
  // case, so only the claim is short.
  struct Case {
    const char* name;
    ULONG containerSize;
    ULONG controlSize;
    IUnknown* eventSink;
    HRESULT result;
  };
  // Each case has a single fault. The first four combine a good sink with one short size; the last
  // has both sizes right and can fail only on its sink.
  const Case cases[] = {
      {"an empty container structure", 0, sizeof(QACONTROL), events, E_INVALIDARG},
      {"a container structure short by one field", sizeof(QACONTAINER) - sizeof(void*),
       sizeof(QACONTROL), events, E_INVALIDARG},
      {"an empty control structure", sizeof(QACONTAINER), 0, events, E_INVALIDARG},
      {"a control structure short by one field", sizeof(QACONTAINER),
       sizeof(QACONTROL) - sizeof(DWORD), events, E_INVALIDARG},
      {"an event sink without the events", sizeof(QACONTAINER), sizeof(QACONTROL), plain.Get(),
       CONNECT_E_CANNOTCONNECT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QACONTAINER container{};
    container.cbSize = c.containerSize;
    // A usable site is offered in every case, so there is something the control could wrongly
    // keep.
    container.pClientSite = static_cast<IOleClientSite*>(client.Get());
    container.pUnkEventSink = c.eventSink;
    QACONTROL answer{};
    answer.cbSize = c.controlSize;
    EXPECT_EQ(quick->QuickActivate(&container, &answer), c.result);
    // The structure starts zeroed. A cookie other than 0 would tell the client of a connection it
    // should end later, although the activation failed.
    EXPECT_EQ(answer.dwEventCookie, 0u);
    // Matters most in the last case: the sizes pass there, so whatever was taken over before the
    // sink was refused has to be given back.
    EXPECT_EQ(OtherReferences(static_cast<IOleClientSite*>(client.Get())), 0u) << "the site was not kept";
    EXPECT_EQ(OtherReferences(plain.Get()), 0u);
  }
  QACONTROL answer{};
  // The size is right here and in the container below, which leaves the null pointer as the only
  // reason to refuse.
  answer.cbSize = sizeof answer;
  EXPECT_EQ(quick->QuickActivate(nullptr, &answer), E_POINTER);
  QACONTAINER container{};
  container.cbSize = sizeof container;
  EXPECT_EQ(quick->QuickActivate(&container, nullptr), E_POINTER);
  EXPECT_EQ(quick->SetContentExtent(nullptr), E_POINTER);
  EXPECT_EQ(quick->GetContentExtent(nullptr), E_POINTER);
}

// A client's rectangle may have any corners: its size never overflows, it stops at the ends
// of the 32-bit range, and an inverted rectangle keeps its negative size.
TEST(ClientRectangle, SizesStopAtTheEndsOfTheRangeInsteadOfOverflowing) {
  struct Case {
    const char* name;
    RECT rect;
    LONG cx, cy;
  };
  // The ordinary case gives 330 - 10 = 320, the inverted one 10 - 200 = -190. Over the whole range
  // the true width is 4294967295, which stops at 2147483647. In the last case 2147483647 - (-1) =
  // 2147483648 is just one too many and stops at the same value.
  const Case cases[] = {
      {"an ordinary rectangle", {10, 20, 330, 260}, 320, 240},
      {"an inverted one", {200, 60, 10, 20}, -190, -40},
      {"the whole range", {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, INT32_MAX, INT32_MAX},
      {"the whole range inverted", {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}, INT32_MIN,
       INT32_MIN},
      {"one past the end", {-1, -1, INT32_MAX, INT32_MAX}, INT32_MAX, INT32_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SIZE size = com::RectSize(c.rect);
    EXPECT_EQ(size.cx, c.cx);
    EXPECT_EQ(size.cy, c.cy);
  }
}

TEST_F(HostileClientTest, DoVerbAnswersBogusVerbsSitesAndRectangles) {
  ComPtr<IOleObject> ole = control.As<IOleObject>();
  const RECT inverted{200, 60, 10, 20};
  const RECT huge{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  ComPtr<PlainObject> plain = ComPtr<PlainObject>::Adopt(new PlainObject);
  // The same verb can have two answers, because some verbs are turned down before the site matters
  // and others need one to be carried out.
  struct Case {
    const char* name;
    LONG verb;
    HRESULT withoutSite;
    HRESULT withSite;
  };
  // The unsupported negative verbs answer E_NOTIMPL with or without a site. Positive numbers
  // belong to the class itself: without a site they fail, with one they get OLEOBJ_S_INVALIDVERB,
  // which is a success code. Hide stands last, so each pass that UI-activates the control also
  // hides it again.
  const Case cases[] = {
      {"an unknown negative verb", -1000, E_NOTIMPL, E_NOTIMPL},
      {"OLEIVERB_OPEN", OLEIVERB_OPEN, E_NOTIMPL, E_NOTIMPL},
      {"the lowest verb", INT32_MIN, E_NOTIMPL, E_NOTIMPL},
      {"a verb of the class's own range", 1000, E_UNEXPECTED, OLEOBJ_S_INVALIDVERB},
      {"the highest verb", INT32_MAX, E_UNEXPECTED, OLEOBJ_S_INVALIDVERB},
      {"UI activation", OLEIVERB_UIACTIVATE, E_UNEXPECTED, S_OK},
      {"hide", OLEIVERB_HIDE, S_OK, S_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This pass must come before the one with the site, while the control has none to fall back
    // on.
    EXPECT_EQ(ole->DoVerb(c.verb, nullptr, nullptr, 0, nullptr, nullptr), c.withoutSite);
  }
  site = ComPtr<Site>::Adopt(new Site(journal));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rectangle must not change the answer, be it missing, inverted or wider than a LONG can
    // express. For UI activation this also means that a repeated request on an already active
    // control answers S_OK.
    for (const RECT* rect : std::vector<const RECT*>{nullptr, &inverted, &huge}) {
      EXPECT_EQ(ole->DoVerb(c.verb, nullptr, site.Get(), -1, nullptr, rect), c.withSite);
    }
  }
  // Ends the activation and drops the site, so the part below starts with a control that has no
  // in-place site left.
  EXPECT_EQ(ole->Close(OLECLOSE_NOSAVE), S_OK);
  EXPECT_EQ(ole->SetClientSite(nullptr), S_OK);
  // A site that is no in-place site cannot activate the control.
  ComPtr<IOleClientSite> noInPlace;
  // Answers IOleClientSite alone. A query for the in-place site fails on it, and DoVerb has to
  // hand that E_NOINTERFACE on to its caller.
  struct ClientOnly final : TestObject<IOleClientSite> {
    HRESULT STDMETHODCALLTYPE SaveObject() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer**) override { return E_NOINTERFACE; }
    HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }
    void* Find(REFIID iid) override {
      return IsEqualIID(iid, IID_IOleClientSite) ? static_cast<IOleClientSite*>(this) : nullptr;
    }
  };
  noInPlace = ComPtr<IOleClientSite>::Adopt(new ClientOnly);
  EXPECT_EQ(ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, noInPlace.Get(), 0, nullptr, nullptr),
            E_NOINTERFACE);
  EXPECT_EQ(ole->SetClientSite(nullptr), S_OK);
  // The failed activation must not have kept a reference of its own beside the client site that
  // was just taken away.
  EXPECT_EQ(OtherReferences(noInPlace.Get()), 0u);
}

// A selected object calls back into the page from inside the page's own read or write: the
// page ends, drops its selection or its site under the call, and answers.
TEST_F(HostileClientTest, APageTakesCallsBackIntoItFromItsSelection) {
  VARIANT empty = Of(VT_EMPTY);
  // duringApply chooses the moment of the callback: false puts it into the reads of SetObjects,
  // true into the page's next Apply.
  struct Case {
    const char* name;
    bool duringApply;
    std::function<HRESULT(IPropertyPage2&)> call;
  };
  const Case cases[] = {
      {"Deactivate during the load", false, [](IPropertyPage2& p) { return p.Deactivate(); }},
      {"an empty selection during the load", false,
       [](IPropertyPage2& p) { return p.SetObjects(0, nullptr); }},
      {"no site during the load", false,
       [](IPropertyPage2& p) { return p.SetPageSite(nullptr); }},
      {"Deactivate during Apply", true, [](IPropertyPage2& p) { return p.Deactivate(); }},
      {"an empty selection during Apply", true,
       [](IPropertyPage2& p) { return p.SetObjects(0, nullptr); }},
      {"Apply during Apply", true, [](IPropertyPage2& p) { return p.Apply(); }},
  };
  for (int number = 1; number <= 3; ++number) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", page " + std::to_string(number));
      ComPtr<HostileObject> object =
          ComPtr<HostileObject>::Adopt(new HostileObject(S_OK, S_OK, empty));
      // The page is opened empty and activated first, so the load happens inside the SetObjects
      // below, with a window already there.
      OpenEmpty(number);
      parent = NewParent();
      ASSERT_EQ(page->Activate(parent, &place, TRUE), S_OK);
      // Stays E_FAIL when the object's Invoke is not reached, so a callback that did not run
      // cannot pass for one that succeeded.
      HRESULT inner = E_FAIL;
      // The closure refers to inner and c by reference and is used up by a single Invoke. Both
      // outlive the page calls of this round.
      auto arm = [&] { object->onInvoke = [&] { inner = c.call(*page.Get()); }; };
      if (!c.duringApply) arm();
      IUnknown* objects[] = {object.Get()};
      EXPECT_EQ(page->SetObjects(1, objects), S_OK);
      // Armed only after the load is over. Armed earlier, the single shot would be spent on a read
      // during SetObjects.
      if (c.duringApply) {
        arm();
        EXPECT_EQ(page->Apply(), S_OK);
      }
      EXPECT_EQ(inner, S_OK);
      // The result is left unchecked because it depends on the case: where the callback already
      // deactivated the page, this call is one too many.
      page->Deactivate();
      EXPECT_EQ(page->SetObjects(0, nullptr), S_OK);
      EXPECT_EQ(OtherReferences(object.Get()), 0u);
      StartAgain();
    }
  }
}

// The frame ends the page from the page's own change notice, while the page's window is
// handling the typed key that changed it.
TEST_F(HostileClientTest, ThePageSiteMayEndThePageFromItsChangeNotice) {
  class EndingSite final : public TestObject<IPropertyPageSite> {
   public:
    explicit EndingSite(IPropertyPage* ended) : m_ended(ended) {}
    HRESULT STDMETHODCALLTYPE OnStatusChange(DWORD) override {
      // Runs inside the page's own call to its site. When it returns, the page goes on in code
      // whose window has just been destroyed.
      result = m_ended->Deactivate();
      return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetLocaleID(LCID* lcid) override {
      *lcid = LOCALE_USER_DEFAULT;
      return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPageContainer(IUnknown**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*) override { return S_FALSE; }
    // Remains E_FAIL if the page sends no notice.
    HRESULT result = E_FAIL;

   private:
    void* Find(REFIID iid) override {
      return IsEqualIID(iid, IID_IPropertyPageSite) ? static_cast<IPropertyPageSite*>(this)
                                                    : nullptr;
    }
    // Holds no reference. The page refers to its site, so a counted pointer back would make a
    // cycle; the fixture's page keeps the object alive instead.
    IPropertyPage* m_ended;
  };
  struct Case {
    int number;
    const char* field;
  };
  const Case cases[] = {{1, "txtTopMargin"}, {2, "txtPickZoom"}, {3, "txtMax"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    OpenShown(c.number);
    ComPtr<EndingSite> ending = ComPtr<EndingSite>::Adopt(new EndingSite(page.Get()));
    // The site the fixture set has to go first, since a page refuses a second site while it has
    // one.
    ASSERT_EQ(page->SetPageSite(nullptr), S_OK);
    ASSERT_EQ(page->SetPageSite(ending.Get()), S_OK);
    // The handle is fetched beforehand, because after the key the page has no window in which to
    // find the field.
    HWND edit = FieldWindow(c.field);
    ASSERT_NE(edit, nullptr);
    SetFocus(edit);
    // SendMessageW calls the field's handler directly, so the field is destroyed while it is still
    // handling this character, and the call has to find its way back out.
    SendMessageW(edit, WM_CHAR, L'5', 1);
    PumpMessages();
    EXPECT_EQ(ending->result, S_OK);
    // Shows that Deactivate ended the window there and then and did not merely answer S_OK.
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_EQ(page->Show(SW_SHOW), E_UNEXPECTED);
    EXPECT_EQ(page->SetPageSite(nullptr), S_OK);
    StartAgain();
  }
}

using GetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);

// The class factories refuse aggregation, interfaces they lack and null pointers; a lock let go
// that was never taken does not undo a later one; and the library can be unloaded after all
// of this file's calls.
TEST(HostileFactory, TheFactoriesAnswerEveryWrongRequest) {
  const Library library;
  auto get = reinterpret_cast<GetClassObject>(
      reinterpret_cast<void*>(GetProcAddress(library.Handle(), "DllGetClassObject")));
  ASSERT_NE(get, nullptr);
  std::vector<CLSID> classes{CLSID_Tintrail};
  {
    // The control lives only in this block. If it were still there at the end, CanUnloadNow could
    // not answer S_OK.
    ComPtr<IDispatch> made = CreateControl();
    ASSERT_TRUE(made);
    const std::vector<CLSID> listed = ListedPages(made.Get());
    // Adds the first three pages to the control's class, four classes in all. The list must have
    // at least three entries for this range to be valid.
    classes.insert(classes.end(), listed.begin(), listed.begin() + 3);
  }
  // A pointer that is not null, set again before the later calls, so that a null afterwards proves
  // the failed call cleared it.
  void* out = &out;
  EXPECT_EQ(get(CLSID_Tintrail, IID_IClassFactory, nullptr), E_POINTER);
  EXPECT_EQ(get(CLSID_NULL, IID_IClassFactory, &out), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(out, nullptr);
  for (const CLSID& clsid : classes) {
    SCOPED_TRACE(DispidText(static_cast<DISPID>(clsid.Data1)));
    out = &out;
    EXPECT_EQ(get(clsid, IID_IDispatch, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(get(clsid, IID_IClassFactory, factory.ReceiveVoid()), S_OK);
    ComPtr<PlainObject> outer = ComPtr<PlainObject>::Adopt(new PlainObject);
    out = &out;
    // IID_IUnknown is the one interface COM allows an outer object to ask for, so the refusal is
    // about aggregation and not about the interface.
    EXPECT_EQ(factory->CreateInstance(outer.Get(), IID_IUnknown, &out), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(OtherReferences(outer.Get()), 0u);
    out = &out;
    // Here the class can be made but not queried for this interface. An object left over from the
    // attempt would keep the library loaded and show in the last check.
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);
  }
  ComPtr<IClassFactory> factory;
  ASSERT_EQ(get(CLSID_Tintrail, IID_IClassFactory, factory.ReceiveVoid()), S_OK);
  // This must not take the count below zero. If it went to -1, the LockServer(TRUE) after it would
  // only bring it back to 0, and the library would look free to unload although a lock is held.
  EXPECT_EQ(factory->LockServer(FALSE), S_OK) << "a lock that was never taken";
  EXPECT_EQ(factory->LockServer(TRUE), S_OK);
  // The factory goes before the question is asked, so the lock alone is what keeps the library
  // loaded.
  factory.Reset();
  EXPECT_EQ(library.CanUnloadNow(), S_FALSE) << "the client holds a lock";
  ASSERT_EQ(get(CLSID_Tintrail, IID_IClassFactory, factory.ReceiveVoid()), S_OK);
  // The lock is released through a different factory than the one that took it: it belongs to the
  // library, not to the factory object.
  EXPECT_EQ(factory->LockServer(FALSE), S_OK);
  factory.Reset();
  EXPECT_EQ(library.CanUnloadNow(), S_OK);
}

}  // namespace
}  // namespace tintrail::ocxtest
