// The installer's registry rows: the registration as WiX RegistryValue elements of the
// component that installs the library, so the installer writes and removes every key itself
// and never calls the library's self-registration.
#pragma once

#include <string>

#include "platform/com/Registration.h"

namespace tintrail::ocx {

// A WiX include file of RegistryValue elements below HKLM\Software\Classes: the rows of this
// platform's library, or those shared with the other platform's (the ProgIDs, the type
// library's version), which the installer keeps in a component of their own that both
// platforms' packages hold, so it stays while either is installed; the first shared row is that
// component's key path. The rows' module path and help folder are the installer's formatted
// texts for them ("[#file]", "[DIR]").
std::wstring InstallerRegistryRows(const com::RegistryRows& rows, bool shared);

}  // namespace tintrail::ocx
