// VARIANTs to the core's Variant and back. The core's Variant holds the types automation
// passes to the control; other VARIANT types are converted by the system's own rules to the
// nearest of them first.
#pragma once

#include <oaidl.h>

#include "platform/variant.h"

namespace tintrail::com {

// By-reference VARIANTs are read through. An unsigned 32-bit value (an OLE_COLOR) keeps its
// bit pattern as a 32-bit integer. An object that is a picture becomes a picture;
// VT_EMPTY and VT_NULL become an empty Variant. DISP_E_TYPEMISMATCH for anything else that
// has no core type.
HRESULT FromVariant(const VARIANT& in, Variant& out);

// Fills out (which must be cleared or uninitialised) with a copy of in.
HRESULT ToVariant(const Variant& in, VARIANT& out);

}  // namespace tintrail::com
