// The library's entry points: loading, the class object, registration and unloading.
#include <windows.h>
#include <olectl.h>

#include "Orvo_Tintrail_h.h"
#include "ocx/ContainerHost.h"
#include "ocx/ResourceIds.h"
#include "ocx/TintrailObject.h"
#include "ocx/pages/PageClasses.h"
#include "ocx/pages/PageWindow.h"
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

// The property pages are plain classes of the same library and version.
ClassRegistration PageRegistration(const tintrail::ocx::PageClass& page) {
  return ClassRegistration{*page.clsid, page.name, page.name, ClassKind::Plain, 0, 0,
                           LIBID_Orvo_Tintrail, L"1.0"};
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

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() { return Module::CanUnload() ? S_OK : S_FALSE; }

// Registration builds its key names and paths in memory, so it runs inside the boundary too.
extern "C" HRESULT STDAPICALLTYPE DllRegisterServer() {
  return tintrail::com::CatchAll([] {
    const std::wstring path = Module::Path();
    HRESULT hr = tintrail::com::RegisterModuleTypeLibrary(path);
    if (FAILED(hr)) return hr;
    hr = tintrail::com::RegisterClassKeys(TintrailClass(), path);
    for (const tintrail::ocx::PageClass& page : tintrail::ocx::PageClasses())
      if (SUCCEEDED(hr)) hr = tintrail::com::RegisterClassKeys(PageRegistration(page), path);
    if (FAILED(hr)) DllUnregisterServer();
    return hr;
  });
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() {
  return tintrail::com::CatchAll([] {
    HRESULT classes = tintrail::com::UnregisterClassKeys(TintrailClass());
    for (const tintrail::ocx::PageClass& page : tintrail::ocx::PageClasses()) {
      const HRESULT hr = tintrail::com::UnregisterClassKeys(PageRegistration(page));
      if (FAILED(hr)) classes = hr;
    }
    const HRESULT library = tintrail::com::UnregisterModuleTypeLibrary(Module::Path());
    return FAILED(classes) ? classes : library;
  });
}
