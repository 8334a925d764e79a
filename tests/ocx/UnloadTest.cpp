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

// A thread of its own apartment loads the library, makes a control (whose window the core
// hooks, with state of the thread), ends it and unloads the library; then the thread ends,
// which runs what is left of the thread's clean-up after the library's code is gone.
TEST(Unload, AThreadEndsCleanlyAfterTheLibraryIsUnloaded) {
  // What earlier tests loaded through COM is let go first; a library that pins itself (as one
  // with thread-local objects that have destructors does) stays.
  CoFreeUnusedLibrariesEx(0, 0);
  ASSERT_EQ(GetModuleHandleW(L"Orvo_Tintrail.ocx"), nullptr) << "the library cannot be unloaded";
  HRESULT created = E_FAIL;
  HRESULT unload = E_FAIL;
  bool unloaded = false;
  HMODULE module = nullptr;
  std::thread worker([&] {
    OleInitialize(nullptr);
    {
      const Library library;
      module = library.Handle();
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
    unloaded = GetModuleHandleW(L"Orvo_Tintrail.ocx") == nullptr;
    OleUninitialize();
  });
  worker.join();
  EXPECT_EQ(created, S_OK);
  EXPECT_EQ(unload, S_OK);
  EXPECT_TRUE(unloaded);
  // The window classes went with the library: nothing of it is left to call.
  WNDCLASSW wc{};
  EXPECT_FALSE(GetClassInfoW(module, L"Orvo_Tintrail.Tintrail", &wc));
  EXPECT_FALSE(GetClassInfoW(module, L"Orvo_Tintrail.ToolHintBox", &wc));
}

}  // namespace
}  // namespace tintrail::ocxtest
