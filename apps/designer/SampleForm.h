// A form of several controls in different styles, to start the designer with and to show.
#pragma once

#include "apps/io/FormFile.h"

namespace tintrail::qt {

io::Form MakeSampleForm();

}  // namespace tintrail::qt
