// Self-registration of an in-process class and of the type library in the module's resources.
#pragma once

#include <windows.h>

#include <string>

namespace tintrail::com {

enum class ClassKind { Plain, Control };

struct ClassRegistration {
  CLSID clsid;
  const wchar_t* name;          // the class's readable name, the default value of its key
  const wchar_t* progId;        // "Library.Class"
  ClassKind kind;               // a control gets Control, MiscStatus and ToolboxBitmap32
  DWORD miscStatus;             // OLEMISC_* bits of the content aspect
  int toolboxBitmapId;          // the module's bitmap resource for a designer's toolbox
  GUID typeLibrary;             // the library the class is described in
  const wchar_t* version;       // "major.minor" of the class and its library
};

// Writes the class under HKEY_CLASSES_ROOT\CLSID and its ProgID, with an apartment-threaded
// InprocServer32 of modulePath; a failed write removes what was written.
HRESULT RegisterClassKeys(const ClassRegistration& reg, const std::wstring& modulePath);
// Removes the keys RegisterClassKeys wrote; keys that are already gone are no error.
HRESULT UnregisterClassKeys(const ClassRegistration& reg);

// Registers the type library that is resource 1 of modulePath.
HRESULT RegisterModuleTypeLibrary(const std::wstring& modulePath);
HRESULT UnregisterModuleTypeLibrary(const std::wstring& modulePath);

std::wstring GuidText(const GUID& guid);  // "{xxxxxxxx-...}"

}  // namespace tintrail::com
