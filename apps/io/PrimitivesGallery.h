// A sheet of the raster's primitives drawn as the control uses them, written as PNG files for
// a person to look at: hatches in both background modes, the four 3-D edges, focus
// rectangles, lines, fills and frames, COLORONCOLOR stretches, the masked transfer and icons.
#pragma once

#include <string>

namespace tintrail::io {

// Writes primitives.png (actual pixels) and primitives_x4.png (each pixel as a 4 x 4 block)
// into dir, creating it if needed. False with a reason when a file cannot be written.
bool WritePrimitivesGallery(const std::string& dir, std::string& error);

}  // namespace tintrail::io
