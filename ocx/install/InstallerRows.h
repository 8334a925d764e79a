// The installer's registry rows: the registration as WiX RegistryValue elements of the
// component that installs the library, so the installer writes and removes every key itself
// and never calls the library's self-registration.
#pragma once

#include <string>

#include "platform/com/Registration.h"

namespace tintrail::ocx {

// A WiX include file of RegistryValue elements below HKLM\Software\Classes. The rows' module
// path and help folder are the installer's formatted texts for them ("[#file]", "[DIR]").
std::wstring InstallerRegistryRows(const com::RegistryRows& rows);

}  // namespace tintrail::ocx
