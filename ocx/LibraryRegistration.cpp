#include "ocx/LibraryRegistration.h"

#include <objsafe.h>

#include "Orvo_Tintrail_h.h"
#include "ocx/ResourceIds.h"
#include "ocx/TintrailObject.h"
#include "ocx/pages/PageClasses.h"

namespace tintrail::ocx {
namespace {

com::ServerRegistration Describe() {
  com::ServerRegistration server{L"Apartment", {}};
  server.classes.push_back({.clsid = CLSID_Tintrail,
                            .name = L"Orvo_Tintrail.Tintrail",
                            .progId = L"Orvo_Tintrail.Tintrail",
                            .kind = com::ClassKind::Control,
                            .miscStatus = kMiscStatus,
                            .toolboxBitmapId = TINTRAIL_TOOLBOX_BITMAP,
                            // What IObjectSafety answers, for containers that read the class.
                            .categories = {CATID_SafeForScripting, CATID_SafeForInitializing}});
  // The property pages are plain classes, each registered under its name as its ProgID.
  for (const PageClass& page : PageClasses()) {
    server.classes.push_back({.clsid = *page.clsid, .name = page.name, .progId = page.name});
  }
  return server;
}

}  // namespace

const com::ServerRegistration& LibraryRegistration() {
  static const com::ServerRegistration server = Describe();
  return server;
}

}  // namespace tintrail::ocx
