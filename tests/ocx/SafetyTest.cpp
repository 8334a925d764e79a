// The control says it is safe the way containers ask: IObjectSafety for the interfaces a script
// calls and those it is initialized through, nothing for the others.
#include <objsafe.h>

#include "tests/ocx/Fixture.h"

namespace tintrail::ocxtest {
namespace {

using SafetyTest = ControlTest;

// Two separate bits: kCaller speaks for calls from a script, kData for loading saved data. No
// interface in the cases below supports both.
constexpr DWORD kCaller = INTERFACESAFE_FOR_UNTRUSTED_CALLER;
constexpr DWORD kData = INTERFACESAFE_FOR_UNTRUSTED_DATA;

TEST_F(SafetyTest, SafeForScriptingThroughIDispatchAndForInitializationThroughPersistence) {
  ComPtr<IObjectSafety> safety;
  ASSERT_EQ(control->QueryInterface(IID_IObjectSafety, safety.ReceiveVoid()), S_OK);
  struct Case {
    const char* name;
    const IID* iid;
    // An interface that the control has but doesn't vouch for still answers S_OK, with no options;
    // only one it lacks gives E_NOINTERFACE.
    HRESULT get;
    DWORD supported;
  };
  const Case cases[] = {
      {"IDispatch", &IID_IDispatch, S_OK, kCaller},
      {"_Tintrail", &IID__Tintrail, S_OK, kCaller},
      {"IPersistPropertyBag", &IID_IPersistPropertyBag, S_OK, kData},
      {"IPersistStreamInit", &IID_IPersistStreamInit, S_OK, kData},
      {"IOleObject, which is not safe", &IID_IOleObject, S_OK, 0},
      {"IPersist, which loads nothing", &IID_IPersist, S_OK, 0},
      {"an interface the control lacks", &IID_IClassFactory, E_NOINTERFACE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 99 is a marker that the call must overwrite. Both results are expected to be set even when
    // it returns E_NOINTERFACE.
    DWORD supported = 99;
    DWORD enabled = 99;
    EXPECT_EQ(safety->GetInterfaceSafetyOptions(*c.iid, &supported, &enabled), c.get);
    EXPECT_EQ(supported, c.supported);
    EXPECT_EQ(enabled, 0u) << "nothing is enabled until the container asks";
    const HRESULT refused = c.get == E_NOINTERFACE ? E_NOINTERFACE : E_FAIL;
    // Enabling what is supported holds; anything more is refused and changes nothing.
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(*c.iid, kCaller | kData, kCaller | kData),
              c.supported == (kCaller | kData) ? S_OK : refused);
    // The first argument after the interface names the bits to change, the second their new
    // values. With nothing supported this asks for no change, which succeeds.
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(*c.iid, c.supported, c.supported),
              c.get == S_OK ? S_OK : E_NOINTERFACE);
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(*c.iid, INTERFACE_USES_DISPEX,
                                                INTERFACE_USES_DISPEX),
              refused);
    // Still exactly the supported bits, so the refused request just before took nothing away.
    safety->GetInterfaceSafetyOptions(*c.iid, &supported, &enabled);
    EXPECT_EQ(enabled, c.supported);
    // Clearing an option is always allowed.
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(*c.iid, kCaller | kData, 0),
              c.get == S_OK ? S_OK : E_NOINTERFACE);
    safety->GetInterfaceSafetyOptions(*c.iid, &supported, &enabled);
    EXPECT_EQ(enabled, 0u);
  }
  DWORD supported = 0;
  // Both results are required: a null in either place gives E_POINTER.
  EXPECT_EQ(safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, nullptr), E_POINTER);
  EXPECT_EQ(safety->GetInterfaceSafetyOptions(IID_IDispatch, nullptr, &supported), E_POINTER);
}

}  // namespace
}  // namespace tintrail::ocxtest
