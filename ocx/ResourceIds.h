// Resource numbers of the library, shared by the resource script and the code.
#pragma once

// The toolbox image, as ToolboxBitmap32 names it: "<library path>, 1".
#define TINTRAIL_TOOLBOX_BITMAP 1
