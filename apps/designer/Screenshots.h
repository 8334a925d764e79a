// The pictures of the designer and of each property page that the documentation shows.
#pragma once

#include <QString>

namespace tintrail::qt {

// Saves designer.png (the sample form in design mode, one control selected, the property
// grid beside it), designer-select.png (two controls selected), designer-grid.png and
// designer-grid-filter.png (the grid under its categories, then filtered), designer-snap.png
// (a control dragged, its snap lines drawn), designer-zoom.png (the form at 200 %),
// designer-run.png (run mode, a pick held with its tool hint), designer-recover.png and designer-overwrite.png (the questions of the
// recovery copy and of a file changed elsewhere) and page-1.png to page-5.png (the property
// frame on each page) into dir.
bool SaveScreenshots(const QString& dir);

}  // namespace tintrail::qt
