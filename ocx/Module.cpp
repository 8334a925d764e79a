// The library's entry points: loading, the class object, registration (machine-wide, and per
// user through DllInstall) and unloading.
#include <windows.h>
#include <olectl.h>

#include "Orvo_Tintrail_h.h"
#include "ocx/ContainerHost.h"
#include "ocx/LibraryRegistration.h"
#include "ocx/TintrailObject.h"
#include "ocx/pages/PageClasses.h"
#include "ocx/pages/PageWindow.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/Module.h"
#include "platform/com/Object.h"
#include "platform/com/SelfRegistration.h"

namespace {

using tintrail::com::Module;
using tintrail::com::RegistryScope;

// regsvr32 /i:user (with /n, alone) passes "user"; without a command line, or with "machine",
// DllInstall registers machine-wide as DllRegisterServer does.
bool ScopeOf(LPCWSTR command, RegistryScope& scope) {
  if (!command || !*command || _wcsicmp(command, L"machine") == 0) {
    scope = RegistryScope::Machine;
    return true;
  }
  scope = RegistryScope::User;
  return _wcsicmp(command, L"user") == 0;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    Module::SetInstance(instance);
    DisableThreadLibraryCalls(instance);
  } else if (reason == DLL_PROCESS_DETACH) {
    tintrail::ocx::UnregisterWindowClasses();
    tintrail::ocx::PageWindow::UnregisterWindowClass();
  }
  return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (IsEqualCLSID(clsid, CLSID_Tintrail))
    return tintrail::com::GetClassObject(&tintrail::ocx::TintrailObject::Create, iid, out);
  if (const tintrail::ocx::PageClass* page = tintrail::ocx::FindPageClass(clsid))
    return tintrail::com::GetClassObject(page->create, iid, out);
  return CLASS_E_CLASSNOTAVAILABLE;
}

// S_FALSE makes COM keep the library loaded while the module still counts something in use.
extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() { return Module::CanUnload() ? S_OK : S_FALSE; }

// Registration builds its key names and paths in memory, so it runs inside the boundary too.
extern "C" HRESULT STDAPICALLTYPE DllRegisterServer() {
  return tintrail::com::CatchAll([] {
    return tintrail::com::RegisterServer(tintrail::ocx::LibraryRegistration(), Module::Path(),
                                         RegistryScope::Machine);
  });
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() {
  return tintrail::com::CatchAll([] {
    return tintrail::com::UnregisterServer(tintrail::ocx::LibraryRegistration(), Module::Path(),
                                           RegistryScope::Machine);
  });
}

extern "C" HRESULT STDAPICALLTYPE DllInstall(BOOL install, LPCWSTR command) {
  return tintrail::com::CatchAll([install, command] {
    RegistryScope scope{};
    if (!ScopeOf(command, scope)) return E_INVALIDARG;
    const auto& server = tintrail::ocx::LibraryRegistration();
    return install ? tintrail::com::RegisterServer(server, Module::Path(), scope)
                   : tintrail::com::UnregisterServer(server, Module::Path(), scope);
  });
}
