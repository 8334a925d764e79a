/*
 * Works out the registry rows of a COM server as plain data; nothing here writes to the registry.
 * DescribeTypeLibrary reads a type library's identity, flags and marshaled interfaces into a
 * TypeLibraryRegistration. DescribeRows joins that with the server's classes and the given paths,
 * using AddClassRows for the CLSID and ProgID keys and AddTypeLibraryRows for the TypeLib and
 * Interface keys.
 */
#include "platform/com/Registration.h"

#include <oleauto.h>

#include "platform/com/ComPtr.h"

namespace tintrail::com {
namespace {

// The system's automation proxies: a dispinterface's (PSDispatch) and that of an interface the
// type library describes, dual or OLE-automation (PSOAInterface).
constexpr CLSID kDispatchProxy = {0x00020420, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr CLSID kAutomationProxy = {0x00020424, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// The interface a type description stands for, if it is one that automation marshals.
bool DescribeInterface(ITypeInfo* info, InterfaceRegistration& out) {
  TYPEATTR* attr = nullptr;
  if (FAILED(info->GetTypeAttr(&attr))) return false;
  const bool dual = (attr->wTypeFlags & TYPEFLAG_FDUAL) != 0;
  const bool automation = (attr->wTypeFlags & TYPEFLAG_FOLEAUTOMATION) != 0;
  const bool registered = attr->typekind == TKIND_DISPATCH ||
                          (attr->typekind == TKIND_INTERFACE && (dual || automation));
  // Filled in before the kind is judged, because attr is gone after ReleaseTypeAttr. On a false
  // return out may therefore be half filled, and the caller must drop it.
  out.iid = attr->guid;
  // A dual interface may be described as TKIND_DISPATCH with the dual flag set; it then gets the
  // type library's proxy, and only a pure dispinterface gets the dispatch proxy.
  out.proxyStub = attr->typekind == TKIND_DISPATCH && !dual ? kDispatchProxy : kAutomationProxy;
  info->ReleaseTypeAttr(attr);
  if (!registered) return false;
  BSTR name = nullptr;
  info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
  out.name = name ? name : L"";
  SysFreeString(name);
  return true;
}

void AddClassRows(const ClassRegistration& c, const ServerRegistration& server,
                  const TypeLibraryRegistration& library, const std::wstring& modulePath,
                  RegistryRows& rows) {
  const std::wstring key = L"CLSID\\" + GuidText(c.clsid);
  rows.ownedKeys.push_back(key);
  auto add = [&rows](std::wstring k, const wchar_t* name, std::wstring text, bool shared = false) {
    rows.values.push_back({std::move(k), name, std::move(text), shared});
  };
  add(key, L"", c.name);
  add(key + L"\\InprocServer32", L"", modulePath);
  add(key + L"\\InprocServer32", L"ThreadingModel", server.threadingModel);
  add(key + L"\\TypeLib", L"", GuidText(library.guid));
  add(key + L"\\Version", L"", library.Version());
  if (c.progId) {
    add(key + L"\\ProgID", L"", c.progId);
    // The ProgID keys lie outside the CLSID key recorded in ownedKeys, so their values are flagged
    // shared and the ProgID goes into sharedKeys paired with that CLSID key.
    add(c.progId, L"", c.name, true);
    add(std::wstring(c.progId) + L"\\CLSID", L"", GuidText(c.clsid), true);
    rows.sharedKeys.push_back({c.progId, key});
  }
  if (c.kind == ClassKind::Control) {
    add(key + L"\\Control", L"", L"");
    add(key + L"\\MiscStatus", L"", L"0");
    // Subkey 1 is DVASPECT_CONTENT: the class's status bits hold for that aspect, and other
    // aspects fall back to the 0 on the parent key.
    add(key + L"\\MiscStatus\\1", L"", std::to_wstring(c.miscStatus));
    add(key + L"\\ToolboxBitmap32", L"", modulePath + L", " + std::to_wstring(c.toolboxBitmapId));
  }
  // A category is declared by the presence of its key, so the value's text stays empty.
  for (const GUID& category : c.categories) {
    add(key + L"\\Implemented Categories\\" + GuidText(category), L"", L"");
  }
}

void AddTypeLibraryRows(const TypeLibraryRegistration& library, const std::wstring& modulePath,
                        const std::wstring& helpFolder, RegistryRows& rows) {
  TypeLibraryKeys& keys = rows.typeLibrary;
  keys.library = L"TypeLib\\" + GuidText(library.guid);
  keys.version = keys.library + L"\\" + library.Version();
  keys.platform = keys.version + L"\\" + std::to_wstring(library.lcid) + L"\\" + library.Platform();
  // The version key is common to the win32 and win64 builds of a library, so the title is flagged
  // shared; the path under the platform key is this module's own.
  rows.values.push_back({keys.version, L"", library.title, true});
  rows.values.push_back({keys.platform, L"", modulePath});
  rows.values.push_back({keys.version + L"\\FLAGS", L"", std::to_wstring(library.flags), true});
  rows.values.push_back({keys.version + L"\\HELPDIR", L"", helpFolder});
  for (const InterfaceRegistration& i : library.interfaces) {
    const std::wstring key = L"Interface\\" + GuidText(i.iid);
    rows.ownedKeys.push_back(key);
    rows.values.push_back({key, L"", i.name});
    rows.values.push_back({key + L"\\ProxyStubClsid", L"", GuidText(i.proxyStub)});
    rows.values.push_back({key + L"\\ProxyStubClsid32", L"", GuidText(i.proxyStub)});
    // The automation proxy marshals from the type library's description and finds that library
    // through this key and its Version value.
    rows.values.push_back({key + L"\\TypeLib", L"", GuidText(library.guid)});
    rows.values.push_back({key + L"\\TypeLib", L"Version", library.Version()});
  }
}

}  // namespace

std::wstring TypeLibraryRegistration::Version() const {
  return std::to_wstring(major) + L"." + std::to_wstring(minor);
}

const wchar_t* TypeLibraryRegistration::Platform() const {
  return syskind == SYS_WIN64 ? L"win64" : L"win32";
}

HRESULT DescribeTypeLibrary(ITypeLib* library, TypeLibraryRegistration& out) {
  TLIBATTR* attr = nullptr;
  if (!library || FAILED(library->GetLibAttr(&attr))) return E_FAIL;
  // The FLAGS key holds the flags a container reads (restricted, control, hidden), not whether
  // the library came from a file.
  const auto flags =
      static_cast<WORD>(attr->wLibFlags & (LIBFLAG_FRESTRICTED | LIBFLAG_FCONTROL | LIBFLAG_FHIDDEN));
  TypeLibraryRegistration result{attr->guid,    attr->wMajorVerNum, attr->wMinorVerNum, attr->lcid,
                                 attr->syskind, flags,              {},                 {}};
  library->ReleaseTLibAttr(attr);
  BSTR name = nullptr;
  BSTR help = nullptr;
  // Index -1 asks for the documentation of the library itself rather than of one of its types.
  library->GetDocumentation(-1, &name, &help, nullptr, nullptr);
  // An empty help string counts as missing: help "" with name "Lib" gives "Lib", and with neither
  // the title is empty. The text is copied here, before both strings are freed.
  result.title = help && *help ? help : name ? name : L"";
  SysFreeString(name);
  SysFreeString(help);
  for (UINT i = 0, n = library->GetTypeInfoCount(); i < n; ++i) {
    ComPtr<ITypeInfo> info;
    InterfaceRegistration described{};
    // Types that cannot be read or that automation does not marshal, such as enumerations and
    // coclasses, are passed over without failing the call.
    if (SUCCEEDED(library->GetTypeInfo(i, info.Receive())) &&
        DescribeInterface(info.Get(), described)) {
      result.interfaces.push_back(std::move(described));
    }
  }
  // Assigned only at the end, so a failure to read the library's attributes leaves out as it was.
  out = std::move(result);
  return S_OK;
}

HRESULT DescribeTypeLibraryFile(const std::wstring& path, TypeLibraryRegistration& out) {
  ComPtr<ITypeLib> library;
  // REGKIND_NONE loads the library without registering it, so describing a file leaves the
  // registry unchanged.
  const HRESULT hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.Receive());
  return FAILED(hr) ? hr : DescribeTypeLibrary(library.Get(), out);
}

RegistryRows DescribeRows(const ServerRegistration& server, const TypeLibraryRegistration& library,
                          const std::wstring& modulePath, const std::wstring& helpFolder) {
  RegistryRows rows;
  for (const ClassRegistration& c : server.classes) {
    AddClassRows(c, server, library, modulePath, rows);
  }
  AddTypeLibraryRows(library, modulePath, helpFolder, rows);
  return rows;
}

std::wstring GuidText(const GUID& guid) {
  // A GUID in braces takes 38 characters and the terminating null makes 39, so 40 is enough.
  wchar_t text[40] = {};
  StringFromGUID2(guid, text, 40);
  return text;
}

}  // namespace tintrail::com
