// What an in-process server registers, described once, and the registry rows that every way of
// registering it is made from: self-registration machine-wide and per user, an installer's
// registry rows and, beside them, a side-by-side manifest.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>
#include <vector>

namespace tintrail::com {

enum class ClassKind { Plain, Control };

// One class of the server. A row of the server's table; the page classes and the component
// categories of a control are rows and members like any other.
struct ClassRegistration {
  CLSID clsid;
  const wchar_t* name;              // the class's readable name, the default value of its key
  const wchar_t* progId;            // "Library.Class"; null for a class without one
  ClassKind kind = ClassKind::Plain;  // a control gets Control, MiscStatus and ToolboxBitmap32
  DWORD miscStatus = 0;             // OLEMISC_* bits of the content aspect
  int toolboxBitmapId = 0;          // the module's bitmap resource for a designer's toolbox
  std::vector<GUID> categories{};   // the component categories the class implements
};

// Every class of the server shares the type library in the module's resource 1 and one
// threading model.
struct ServerRegistration {
  const wchar_t* threadingModel;  // the InprocServer32 value: "Apartment"
  std::vector<ClassRegistration> classes;
};

// An interface the type library describes for automation: it is registered for marshalling by
// the type library, with the proxy that fits its kind.
struct InterfaceRegistration {
  IID iid;
  std::wstring name;
  CLSID proxyStub;  // the automation proxy of a dual interface, or that of a dispinterface
};

// What a type library's registration writes, read from the library itself.
struct TypeLibraryRegistration {
  GUID guid;
  WORD major;
  WORD minor;
  LCID lcid;
  SYSKIND syskind;
  WORD flags;
  std::wstring title;  // the library's help string, or its name where it has none
  std::vector<InterfaceRegistration> interfaces;

  std::wstring Version() const;  // "major.minor", as the keys name it
  const wchar_t* Platform() const;  // "win32" or "win64", the key of the library's file
};

// Reads a type library's registration; E_FAIL and no result where it cannot be read.
HRESULT DescribeTypeLibrary(ITypeLib* library, TypeLibraryRegistration& out);
// Loads the type library of a file (a library's resource 1, or a .tlb) without registering it.
HRESULT DescribeTypeLibraryFile(const std::wstring& path, TypeLibraryRegistration& out);

// One registry value below the classes root ("CLSID\\{...}"); an empty name is the key's
// default value. On 64-bit Windows the 32-bit and the 64-bit programs see the class and
// interface keys apart but share the ProgIDs and the type library's version key: a shared row
// is one that the registration of the other platform's library writes the same.
struct RegistryRow {
  std::wstring key;
  std::wstring name;
  std::wstring text;
  bool shared = false;
};

// A key both platforms' registrations write (a ProgID), and the class key of this platform
// that needs it: removed only once no platform's class key remains.
struct SharedKey {
  std::wstring key;
  std::wstring owner;
};

// The keys of a type library's registration: the library's own key, its version's, and the key
// of this platform's file, which is all that a registration of the other platform's file
// (the 32-bit and the 64-bit library on one system) does not share.
struct TypeLibraryKeys {
  std::wstring library;
  std::wstring version;
  std::wstring platform;
};

// Every value the server's registration writes, the keys that are the server's own (the class
// keys and the interfaces, removed whole on unregistration) and those it shares.
struct RegistryRows {
  std::vector<RegistryRow> values;
  std::vector<std::wstring> ownedKeys;
  std::vector<SharedKey> sharedKeys;
  TypeLibraryKeys typeLibrary;
};

// The rows for the server in modulePath (as the registry should hold it: a path, or an
// installer's formatted text for one), its type library's help folder in helpFolder.
RegistryRows DescribeRows(const ServerRegistration& server, const TypeLibraryRegistration& library,
                          const std::wstring& modulePath, const std::wstring& helpFolder);

std::wstring GuidText(const GUID& guid);  // "{xxxxxxxx-...}"

}  // namespace tintrail::com
