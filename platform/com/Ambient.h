// The container's ambient properties, read through its client site.
#pragma once

#include <ocidl.h>

namespace tintrail::com {

// The ambient property dispid of the site's container as a VARIANT the caller clears;
// false when the site has none or does not answer.
bool ReadAmbient(IOleClientSite* site, DISPID dispid, VARIANT& out);

// A Boolean ambient property, or fallback when the container gives none.
bool AmbientBool(IOleClientSite* site, DISPID dispid, bool fallback);

}  // namespace tintrail::com
