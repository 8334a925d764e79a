// The one description of what the library registers: every class, with its ProgID, its kind,
// its MiscStatus, its toolbox image and its component categories. Self-registration
// (machine-wide and per user), the side-by-side manifest and the installer's registry rows
// are all made from it, so a class or a category added here reaches all of them.
#pragma once

#include "platform/com/Registration.h"

namespace tintrail::ocx {

const com::ServerRegistration& LibraryRegistration();

}  // namespace tintrail::ocx
