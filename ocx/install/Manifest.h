// The side-by-side component manifest of the library: the assembly an application's own
// manifest depends on to create the control with nothing registered.
#pragma once

#include <string>

#include "platform/com/Registration.h"

namespace tintrail::ocx {

struct AssemblyIdentity {
  std::wstring name;          // "Orvo_Tintrail", also the manifest's file name
  std::wstring version;       // four numbers: "0.1.0.0"
  std::wstring architecture;  // "amd64" or "x86"
  std::wstring file;          // the library's file name
};

// The manifest's text; throws std::invalid_argument for a MiscStatus bit it has no name for,
// so a bit is never dropped from the manifest unnoticed.
std::wstring ComponentManifest(const AssemblyIdentity& identity,
                               const com::ServerRegistration& server,
                               const com::TypeLibraryRegistration& library);

}  // namespace tintrail::ocx
