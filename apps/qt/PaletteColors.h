// The system colours as a QPalette gives them: each of the 25 is one colour role, read in the
// widget's colour group, except grey text, which is always the disabled group's Text.
// docs/embedding.md shows the same table.
#pragma once

#include <array>

#include <QColor>
#include <QPalette>

#include "platform/host.h"

namespace tintrail::qt {

// System colour index (0..24) read from palette in group; an invalid colour for any other index.
QColor PaletteSystemColor(const QPalette& palette, QPalette::ColorGroup group, int index);

// The 25 system colours, by index.
using SystemColors = std::array<COLORREF, kSystemColorCount>;

// While it lives, the system colours are the given ones; then those before come back. The
// raster draws the control's 3-D frames in the system colours, so a widget paints inside one
// to draw them in its own.
class SystemColorScope {
 public:
  explicit SystemColorScope(const SystemColors& colors);
  ~SystemColorScope();
  SystemColorScope(const SystemColorScope&) = delete;
  SystemColorScope& operator=(const SystemColorScope&) = delete;

 private:
  SystemColors m_before{};
};

}  // namespace tintrail::qt
