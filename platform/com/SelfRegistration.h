// Writes and removes a server's registry rows, machine-wide (regsvr32) or for the current user
// only (regsvr32 /n /i:user).
#pragma once

#include <windows.h>

#include "platform/com/Registration.h"

namespace tintrail::com {

enum class RegistryScope {
  Machine,  // HKEY_CLASSES_ROOT, as the system places it: an administrator's registration
  User,     // HKEY_CURRENT_USER\Software\Classes only: no machine key
};

// Registers the server in modulePath, whose resource 1 is its type library; a failed write
// removes what was written.
HRESULT RegisterServer(const ServerRegistration& server, const std::wstring& modulePath,
                       RegistryScope scope);
// Removes every key the registration wrote; keys that are already gone are no error. The keys
// shared with the other platform's library (the ProgIDs, the type library's version) stay while
// that library is registered.
HRESULT UnregisterServer(const ServerRegistration& server, const std::wstring& modulePath,
                         RegistryScope scope);

}  // namespace tintrail::com
