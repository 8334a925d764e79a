// The pictures of the designer and of each property page that the documentation shows.
#pragma once

#include <QString>

namespace tintrail::qt {

// Saves designer.png (the sample form in design mode), designer-run.png (run mode, a pick held
// with its tool hint) and page-1.png to page-5.png (the property frame on each page) into dir.
bool SaveScreenshots(const QString& dir);

}  // namespace tintrail::qt
