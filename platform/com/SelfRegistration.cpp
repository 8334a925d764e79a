#include "platform/com/SelfRegistration.h"

#include <olectl.h>

namespace tintrail::com {
namespace {

// The classes root of a scope: a root key and the path of the classes below it.
class ClassesRoot {
 public:
  explicit ClassesRoot(RegistryScope scope)
      : m_root(scope == RegistryScope::User ? HKEY_CURRENT_USER : HKEY_CLASSES_ROOT),
        m_prefix(scope == RegistryScope::User ? L"Software\\Classes\\" : L"") {}

  HRESULT Write(const RegistryRow& row) const {
    HKEY key = nullptr;
    LONG rc = RegCreateKeyExW(m_root, Path(row.key).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                              &key, nullptr);
    if (rc != ERROR_SUCCESS) return HRESULT_FROM_WIN32(rc);
    const auto bytes = static_cast<DWORD>((row.text.size() + 1) * sizeof(wchar_t));
    rc = RegSetValueExW(key, row.name.empty() ? nullptr : row.name.c_str(), 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(row.text.c_str()), bytes);
    RegCloseKey(key);
    return HRESULT_FROM_WIN32(rc);
  }

  // Removes the key and everything below it; a key that is gone is no error.
  HRESULT DeleteTree(const std::wstring& key) const {
    const std::wstring path = Path(key);
    LONG rc = RegDeleteTreeW(m_root, path.c_str());
    if (rc == ERROR_SUCCESS) rc = RegDeleteKeyW(m_root, path.c_str());
    return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND ? S_OK : HRESULT_FROM_WIN32(rc);
  }

  // Removes the key if no key lies below it.
  void DeleteIfEmpty(const std::wstring& key) const { RegDeleteKeyW(m_root, Path(key).c_str()); }

  // Whether the other platform's programs see the key (on 64-bit Windows; elsewhere the one
  // view there is).
  bool OtherViewHas(const std::wstring& key) const {
    const REGSAM other = sizeof(void*) == 8 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
    HKEY handle = nullptr;
    if (RegOpenKeyExW(m_root, Path(key).c_str(), 0, KEY_READ | other, &handle) != ERROR_SUCCESS) {
      return false;
    }
    RegCloseKey(handle);
    return true;
  }

  // Whether a key lies below the key (false where the key itself is missing).
  bool HasSubkeys(const std::wstring& key) const {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(m_root, Path(key).c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) {
      return false;
    }
    DWORD subkeys = 0;
    RegQueryInfoKeyW(handle, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr);
    RegCloseKey(handle);
    return subkeys > 0;
  }

 private:
  std::wstring Path(const std::wstring& key) const { return m_prefix + key; }

  HKEY m_root;
  std::wstring m_prefix;
};

// The folder of a file's path, the help folder its type library is registered with.
std::wstring Folder(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

HRESULT ModuleRows(const ServerRegistration& server, const std::wstring& modulePath,
                   RegistryRows& rows) {
  TypeLibraryRegistration library;
  if (FAILED(DescribeTypeLibraryFile(modulePath, library))) return SELFREG_E_TYPELIB;
  rows = DescribeRows(server, library, modulePath, Folder(modulePath));
  return S_OK;
}

// Removes this platform's file of the type library, then its version and its own key once no
// other platform's file is registered under them.
HRESULT RemoveTypeLibrary(const ClassesRoot& root, const TypeLibraryKeys& keys) {
  const HRESULT hr = root.DeleteTree(keys.platform);
  const std::wstring locale = Folder(keys.platform);
  root.DeleteIfEmpty(locale);
  if (!root.HasSubkeys(locale) && FAILED(root.DeleteTree(keys.version))) return SELFREG_E_TYPELIB;
  root.DeleteIfEmpty(keys.library);
  return FAILED(hr) ? SELFREG_E_TYPELIB : S_OK;
}

HRESULT RemoveRows(const ClassesRoot& root, const RegistryRows& rows) {
  HRESULT result = S_OK;
  for (const std::wstring& key : rows.ownedKeys) {
    if (FAILED(root.DeleteTree(key))) result = SELFREG_E_CLASS;
  }
  // A ProgID stays while the other platform's library still registers its class.
  for (const SharedKey& shared : rows.sharedKeys) {
    if (!root.OtherViewHas(shared.owner) && FAILED(root.DeleteTree(shared.key))) {
      result = SELFREG_E_CLASS;
    }
  }
  const HRESULT library = RemoveTypeLibrary(root, rows.typeLibrary);
  return FAILED(result) ? result : library;
}

}  // namespace

HRESULT RegisterServer(const ServerRegistration& server, const std::wstring& modulePath,
                       RegistryScope scope) {
  RegistryRows rows;
  const HRESULT hr = ModuleRows(server, modulePath, rows);
  if (FAILED(hr)) return hr;
  const ClassesRoot root(scope);
  for (const RegistryRow& row : rows.values) {
    if (FAILED(root.Write(row))) {
      RemoveRows(root, rows);
      return SELFREG_E_CLASS;
    }
  }
  return S_OK;
}

HRESULT UnregisterServer(const ServerRegistration& server, const std::wstring& modulePath,
                         RegistryScope scope) {
  RegistryRows rows;
  const HRESULT hr = ModuleRows(server, modulePath, rows);
  return FAILED(hr) ? hr : RemoveRows(ClassesRoot(scope), rows);
}

}  // namespace tintrail::com
