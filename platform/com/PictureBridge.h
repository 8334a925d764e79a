// Pictures between OLE picture objects and the core's picture references.
//
// Ownership: the core deletes the handle of every picture it holds. A core picture made from
// an IPicture therefore holds its own copy of the handle and keeps the IPicture alive; the
// IPicture's handle stays the IPicture's. Handing that core picture back out gives the same
// IPicture, so a container gets back the object it put.
#pragma once

#include <ocidl.h>
#include <olectl.h>

#include "platform/picture.h"

namespace tintrail::com {

// None for a null picture; for PICTYPE_NONE, a picture of that type with no handle.
PictureRef PictureFromOle(IUnknown* picture);

// A new reference to the IPictureDisp of picture (null for none): the IPicture it came from,
// or a new picture object owning a copy of the core's handle.
HRESULT PictureToOle(const PictureRef& picture, IPictureDisp** out);

}  // namespace tintrail::com
