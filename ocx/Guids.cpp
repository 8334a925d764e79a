// The class, interface and library ids of the type library, and the stock property pages',
// defined once for the module.
#include <initguid.h>

#include <msstkppg.h>

#include "Orvo_Tintrail_h.h"
