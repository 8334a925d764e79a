/*
 * Writes and removes the registry entries by which COM finds a class and its type library.
 * ClassValues builds the class's entries as a list, and RegisterClassKeys writes them in order,
 * undoing the registration through UnregisterClassKeys at the first failure. The type library is
 * read from the module file and goes through the system's own registering functions. The public
 * functions report failure with SELFREG_E codes.
 */
#include "platform/com/Registration.h"

#include <oleauto.h>
#include <olectl.h>

#include <vector>

#include "platform/com/ComPtr.h"

namespace tintrail::com {
namespace {

// One value to write: the key below HKEY_CLASSES_ROOT, the value's name (null for the
// default) and its text.
struct KeyValue {
  std::wstring key;
  const wchar_t* name;
  std::wstring text;
};

HRESULT WriteValue(const KeyValue& v) {
  HKEY key = nullptr;
  // Opens the key when it exists and otherwise creates it with any missing parents, so registering
  // again overwrites the values.
  LONG rc = RegCreateKeyExW(HKEY_CLASSES_ROOT, v.key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                            &key, nullptr);
  if (rc != ERROR_SUCCESS) return HRESULT_FROM_WIN32(rc);
  // The size is in bytes and includes the terminating null: the text "0" takes (1 + 1) * 2 = 4.
  const auto bytes = static_cast<DWORD>((v.text.size() + 1) * sizeof(wchar_t));
  rc = RegSetValueExW(key, v.name, 0, REG_SZ, reinterpret_cast<const BYTE*>(v.text.c_str()),
                      bytes);
  RegCloseKey(key);
  return rc == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(rc);
}

HRESULT DeleteTree(const std::wstring& key) {
  const LONG rc = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
  if (rc == ERROR_SUCCESS) RegDeleteKeyW(HKEY_CLASSES_ROOT, key.c_str());
  // A key that is not there counts as removed, so unregistering twice, or undoing a registration
  // that stopped before the ProgID, still succeeds.
  if (rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND) return S_OK;
  return HRESULT_FROM_WIN32(rc);
}

bool KeyExists(const std::wstring& key) {
  HKEY handle = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(handle);
  return true;
}

std::wstring ClassKey(const ClassRegistration& reg) { return L"CLSID\\" + GuidText(reg.clsid); }

std::vector<KeyValue> ClassValues(const ClassRegistration& reg, const std::wstring& modulePath) {
  const std::wstring cls = ClassKey(reg);
  // CLSID and ProgID each lead to the other, so a lookup works from either side. Apartment has COM
  // keep the objects of this class to single-threaded apartments.
  std::vector<KeyValue> values = {
      {cls, nullptr, reg.name},
      {cls + L"\\InprocServer32", nullptr, modulePath},
      {cls + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
      {cls + L"\\ProgID", nullptr, reg.progId},
      {cls + L"\\TypeLib", nullptr, GuidText(reg.typeLibrary)},
      {cls + L"\\Version", nullptr, reg.version},
      {reg.progId, nullptr, reg.name},
      {std::wstring(reg.progId) + L"\\CLSID", nullptr, GuidText(reg.clsid)},
  };
  // Controls also get their status flags and toolbox picture. The flags go under MiscStatus\1,
  // where 1 is the content aspect; the plain MiscStatus value of 0 serves the other aspects.
  if (reg.kind == ClassKind::Control) {
    values.push_back({cls + L"\\Control", nullptr, L""});
    values.push_back({cls + L"\\MiscStatus", nullptr, L"0"});
    values.push_back({cls + L"\\MiscStatus\\1", nullptr, std::to_wstring(reg.miscStatus)});
    values.push_back({cls + L"\\ToolboxBitmap32", nullptr,
                      modulePath + L", " + std::to_wstring(reg.toolboxBitmapId)});
  }
  return values;
}

ComPtr<ITypeLib> LoadModuleLibrary(const std::wstring& modulePath, REGKIND kind) {
  ComPtr<ITypeLib> library;
  // The result code is dropped: a null library tells the callers of failure. The kind decides
  // whether loading also registers the library.
  LoadTypeLibEx(modulePath.c_str(), kind, library.Receive());
  return library;
}

}  // namespace

std::wstring GuidText(const GUID& guid) {
  // The braced text form has 38 characters, 39 with the null, so 40 is enough.
  wchar_t text[40] = {};
  StringFromGUID2(guid, text, 40);
  return text;
}

HRESULT RegisterClassKeys(const ClassRegistration& reg, const std::wstring& modulePath) {
  for (const KeyValue& v : ClassValues(reg, modulePath)) {
    const HRESULT hr = WriteValue(v);
    if (FAILED(hr)) {
      // Removes the class's complete trees, not just the values written so far.
      UnregisterClassKeys(reg);
      return SELFREG_E_CLASS;
    }
  }
  return S_OK;
}

HRESULT UnregisterClassKeys(const ClassRegistration& reg) {
  const HRESULT a = DeleteTree(ClassKey(reg));
  // Runs even when the first deletion failed, so as much as possible is removed before the error
  // is reported.
  const HRESULT b = DeleteTree(reg.progId);
  return FAILED(a) || FAILED(b) ? SELFREG_E_CLASS : S_OK;
}

HRESULT RegisterModuleTypeLibrary(const std::wstring& modulePath) {
  return LoadModuleLibrary(modulePath, REGKIND_REGISTER) ? S_OK : SELFREG_E_TYPELIB;
}

HRESULT UnregisterModuleTypeLibrary(const std::wstring& modulePath) {
  // REGKIND_NONE loads the library only to learn its identity, without registering it again.
  const ComPtr<ITypeLib> library = LoadModuleLibrary(modulePath, REGKIND_NONE);
  if (!library) return SELFREG_E_TYPELIB;
  TLIBATTR* attr = nullptr;
  if (FAILED(library->GetLibAttr(&attr))) return SELFREG_E_TYPELIB;
  // Copied because attr is released before the TypeLib key is looked up.
  const GUID guid = attr->guid;
  const HRESULT hr = UnRegisterTypeLib(guid, attr->wMajorVerNum, attr->wMinorVerNum, attr->lcid,
                                       attr->syskind);
  library->ReleaseTLibAttr(attr);
  // A library that is not registered any more is no error.
  return SUCCEEDED(hr) || !KeyExists(L"TypeLib\\" + GuidText(guid)) ? S_OK : SELFREG_E_TYPELIB;
}

}  // namespace tintrail::com
