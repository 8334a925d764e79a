// The library's entry points: loading, the class object, registration and unloading.
#include <windows.h>
#include <olectl.h>

#include "Orvo_Tintrail_h.h"
#include "ocx/ContainerHost.h"
#include "ocx/ResourceIds.h"
#include "ocx/TintrailObject.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/Module.h"
#include "platform/com/Object.h"
#include "platform/com/Registration.h"

namespace {

using tintrail::com::ClassKind;
using tintrail::com::ClassRegistration;
using tintrail::com::Module;

ClassRegistration TintrailClass() {
  return ClassRegistration{CLSID_Tintrail,  L"Orvo_Tintrail.Tintrail", L"Orvo_Tintrail.Tintrail",
                           ClassKind::Control, tintrail::ocx::kMiscStatus,
                           TINTRAIL_TOOLBOX_BITMAP, LIBID_Orvo_Tintrail, L"1.0"};
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    Module::SetInstance(instance);
    DisableThreadLibraryCalls(instance);
  } else if (reason == DLL_PROCESS_DETACH) {
    tintrail::ocx::UnregisterWindowClasses();
  }
  return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!IsEqualCLSID(clsid, CLSID_Tintrail)) return CLASS_E_CLASSNOTAVAILABLE;
  return tintrail::com::GetClassObject(&tintrail::ocx::TintrailObject::Create, iid, out);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() { return Module::CanUnload() ? S_OK : S_FALSE; }

// Registration builds its key names and paths in memory, so it runs inside the boundary too.
extern "C" HRESULT STDAPICALLTYPE DllRegisterServer() {
  return tintrail::com::CatchAll([] {
    const std::wstring path = Module::Path();
    HRESULT hr = tintrail::com::RegisterModuleTypeLibrary(path);
    if (FAILED(hr)) return hr;
    hr = tintrail::com::RegisterClassKeys(TintrailClass(), path);
    if (FAILED(hr)) tintrail::com::UnregisterModuleTypeLibrary(path);
    return hr;
  });
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() {
  return tintrail::com::CatchAll([] {
    const HRESULT classes = tintrail::com::UnregisterClassKeys(TintrailClass());
    const HRESULT library = tintrail::com::UnregisterModuleTypeLibrary(Module::Path());
    return FAILED(classes) ? classes : library;
  });
}
