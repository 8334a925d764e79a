// The library's counts and its unloading, also by a thread that ends after the library is
// gone.
#include <gtest/gtest.h>

#include <thread>

#include "tests/ocx/Container.h"

namespace tintrail::ocxtest {
namespace {

TEST(Unload, CountsObjectsAndLocksHonestly) {
  const Library library;
  auto get = reinterpret_cast<HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**)>(
      reinterpret_cast<void*>(GetProcAddress(library.Handle(), "DllGetClassObject")));
  ASSERT_NE(get, nullptr);
  EXPECT_EQ(library.CanUnloadNow(), S_OK);
  ComPtr<IClassFactory> factory;
  ASSERT_EQ(get(CLSID_Tintrail, IID_IClassFactory, factory.ReceiveVoid()), S_OK);
  EXPECT_EQ(library.CanUnloadNow(), S_FALSE) << "the factory is an object";
  ASSERT_EQ(factory->LockServer(TRUE), S_OK);
  ComPtr<IDispatch> control;
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, control.ReceiveVoid()), S_OK);
  factory.Reset();
  EXPECT_EQ(library.CanUnloadNow(), S_FALSE);
  control.Reset();
  EXPECT_EQ(library.CanUnloadNow(), S_FALSE) << "still locked";
  ASSERT_EQ(get(CLSID_Tintrail, IID_IClassFactory, factory.ReceiveVoid()), S_OK);
  factory->LockServer(FALSE);
  factory.Reset();
  EXPECT_EQ(library.CanUnloadNow(), S_OK);
  EXPECT_EQ(get(IID_IUnknown, IID_IClassFactory, factory.ReceiveVoid()),
            CLASS_E_CLASSNOTAVAILABLE);
}

// A thread of its own apartment loads the library, makes a control (whose window is hooked),
// ends it, unloads the library and then ends; the process lives on.
TEST(Unload, AThreadEndsCleanlyAfterTheLibraryIsUnloaded) {
  HRESULT created = E_FAIL;
  HRESULT unload = E_FAIL;
  std::thread worker([&] {
    OleInitialize(nullptr);
    {
      const Library library;
      auto get = reinterpret_cast<HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**)>(
          reinterpret_cast<void*>(GetProcAddress(library.Handle(), "DllGetClassObject")));
      ComPtr<IClassFactory> factory;
      if (get) get(CLSID_Tintrail, IID_IClassFactory, factory.ReceiveVoid());
      ComPtr<IDispatch> control;
      if (factory) created = factory->CreateInstance(nullptr, IID_IDispatch, control.ReceiveVoid());
      control.Reset();
      factory.Reset();
      unload = library.CanUnloadNow();
    }
    OleUninitialize();
  });
  worker.join();
  EXPECT_EQ(created, S_OK);
  EXPECT_EQ(unload, S_OK);
}

}  // namespace
}  // namespace tintrail::ocxtest
