// What the control does with the container's answers: a failing in-place site, sinks that
// cannot be connected in a quick activation, and the size a container asks before a save.
#include <windows.h>
#include <oleauto.h>

#include "tests/ocx/Fixture.h"

namespace tintrail::ocxtest {
namespace {

using ContainerAnswersTest = ControlTest;

TEST_F(ContainerAnswersTest, AFailingWindowContextLeavesTheControlInactive) {
  struct Case {
    const char* name;
    LONG verb;
    HRESULT failure;
  };
  const Case cases[] = {
      {"in-place, E_FAIL", OLEIVERB_INPLACEACTIVATE, E_FAIL},
      {"UI-active, E_OUTOFMEMORY", OLEIVERB_UIACTIVATE, E_OUTOFMEMORY},
      {"shown, E_UNEXPECTED", OLEIVERB_SHOW, E_UNEXPECTED},
  };
  ComPtr<IOleObject> ole = control.As<IOleObject>();
  ComPtr<IOleWindow> window = control.As<IOleWindow>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    site = ComPtr<Site>::Adopt(new Site(journal));
    site->SetWindowContextResult(c.failure);
    ASSERT_EQ(ole->SetClientSite(site.Get()), S_OK);
    journal.Take();
    RECT pos{10, 20, 210, 60};
    EXPECT_EQ(ole->DoVerb(c.verb, nullptr, site.Get(), 0, site->Window(), &pos), c.failure);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"site OnInPlaceActivate",
                                                        "site OnInPlaceDeactivate"}));
    EXPECT_EQ(window->GetWindow(&hwnd), E_FAIL) << "not in-place active";
    EXPECT_NE(GetParent(hwnd), site->Window());
    EXPECT_FALSE(IsWindowVisible(hwnd));

    site->SetWindowContextResult(S_OK);
    EXPECT_EQ(ole->DoVerb(c.verb, nullptr, site.Get(), 0, site->Window(), &pos), S_OK)
        << "a later activation that the site allows";
    EXPECT_EQ(window->GetWindow(&hwnd), S_OK);
    EXPECT_EQ(GetParent(hwnd), site->Window());
    ole->Close(OLECLOSE_NOSAVE);
    ole->SetClientSite(nullptr);
  }
}

// A sink of the test's own that answers no interface but IUnknown.
class Refuser final : public TestObject<IPropertyNotifySink> {
 public:
  HRESULT STDMETHODCALLTYPE OnChanged(DISPID) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnRequestEdit(DISPID) override { return S_OK; }

 private:
  void* Find(REFIID) override { return nullptr; }
};

ULONG Connections(IDispatch* object, REFIID iid) {
  ComPtr<IConnectionPoint> point;
  ComPtr<IDispatch>(object).As<IConnectionPointContainer>()->FindConnectionPoint(
      iid, point.Receive());
  ComPtr<IEnumConnections> connections;
  point->EnumConnections(connections.Receive());
  ULONG count = 0;
  CONNECTDATA data{};
  while (connections->Next(1, &data, nullptr) == S_OK) {
    data.pUnk->Release();
    ++count;
  }
  return count;
}

TEST_F(ContainerAnswersTest, AQuickActivationWithASinkThatCannotBeConnectedFailsAndKeepsNothing) {
  ComPtr<EventSink> events = ComPtr<EventSink>::Adopt(new EventSink(journal));
  ComPtr<Refuser> refuser = ComPtr<Refuser>::Adopt(new Refuser);
  struct Case {
    const char* name;
    IUnknown* eventSink;
    IPropertyNotifySink* propertySink;
  };
  const Case cases[] = {
      {"the event sink", refuser.Get(), events.Get()},
      {"the property sink", static_cast<IDispatch*>(events.Get()), refuser.Get()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComPtr<IDispatch> quick = CreateControl();
    site = ComPtr<Site>::Adopt(new Site(journal));
    QACONTAINER container{};
    container.cbSize = sizeof container;
    container.pClientSite = site.Get();
    container.pUnkEventSink = c.eventSink;
    container.pPropertyNotifySink = c.propertySink;
    QACONTROL answer{};
    answer.cbSize = sizeof answer;
    EXPECT_EQ(quick.As<IQuickActivate>()->QuickActivate(&container, &answer),
              CONNECT_E_CANNOTCONNECT);
    EXPECT_EQ(answer.dwEventCookie, 0u);
    EXPECT_EQ(answer.dwPropNotifyCookie, 0u);
    EXPECT_EQ(Connections(quick.Get(), DIID___Tintrail), 0u);
    EXPECT_EQ(Connections(quick.Get(), IID_IPropertyNotifySink), 0u);
    ComPtr<IOleClientSite> given;
    ASSERT_EQ(quick.As<IOleObject>()->GetClientSite(given.Receive()), S_OK);
    EXPECT_FALSE(given) << "the site is not kept";
  }
}

// What a container sizes before a save is what the save writes; asking changes nothing.
TEST_F(ContainerAnswersTest, GetSizeMaxIsTheSizeOfTheSave) {
  ComPtr<IPersistStreamInit> persist = control.As<IPersistStreamInit>();
  const DWORD pixels[6] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00102030, 0x00FFFFFF, 0};
  VARIANT picture = BitmapPicture(3, 2, pixels);
  ASSERT_EQ(picture.vt, VT_DISPATCH);
  struct Case {
    const char* name;
    const wchar_t* property;
    VARIANT value;
  };
  const Case cases[] = {
      {"the defaults", nullptr, {}},
      {"a number away from its default", L"Max", Long(200)},
      {"a picture", L"PickPicture", picture},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.property) {
      ASSERT_EQ(Put(c.property, c.value), S_OK);
    }
    const HRESULT dirty = persist->IsDirty();
    ULARGE_INTEGER size{};
    ASSERT_EQ(persist->GetSizeMax(&size), S_OK);
    EXPECT_EQ(persist->IsDirty(), dirty);
    ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive()), S_OK);
    ASSERT_EQ(persist->Save(stream.Get(), FALSE), S_OK);
    STATSTG stat{};
    ASSERT_EQ(stream->Stat(&stat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(size.QuadPart, stat.cbSize.QuadPart);
  }
  EXPECT_EQ(persist->GetSizeMax(nullptr), E_POINTER);
  VariantClear(&picture);
}

}  // namespace
}  // namespace tintrail::ocxtest
