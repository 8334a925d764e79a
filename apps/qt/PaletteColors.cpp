#include "apps/qt/PaletteColors.h"

#include <array>
#include <cstddef>

#include "platform/host.h"

namespace tintrail::qt {

namespace {

using R = QPalette;

struct PaletteSource {
  QPalette::ColorRole role;
  bool disabledGroup;  // read in the disabled group whatever the widget's group
};

// By system colour index: scroll bar, desktop, active caption, inactive caption, menu, window,
// window frame, menu text, window text, caption text, active border, inactive border, app
// workspace, highlight, highlight text, button face, button shadow, grey text, button text,
// inactive caption text, button highlight, 3-D dark shadow, 3-D light, info text, info
// background.
constexpr std::array<PaletteSource, kSystemColorCount> kSources = {{
    {R::Button, false},          {R::Dark, false},        {R::Highlight, false},
    {R::Mid, false},             {R::Window, false},      {R::Base, false},
    {R::Shadow, false},          {R::WindowText, false},  {R::WindowText, false},
    {R::HighlightedText, false}, {R::Window, false},      {R::Window, false},
    {R::Mid, false},             {R::Highlight, false},   {R::HighlightedText, false},
    {R::Button, false},          {R::Dark, false},        {R::Text, true},
    {R::ButtonText, false},      {R::Midlight, false},    {R::Light, false},
    {R::Shadow, false},          {R::Midlight, false},    {R::ToolTipText, false},
    {R::ToolTipBase, false},
}};

}  // namespace

QColor PaletteSystemColor(const QPalette& palette, QPalette::ColorGroup group, int index) {
  if (index < 0 || index >= kSystemColorCount) return {};
  const PaletteSource source = kSources[static_cast<std::size_t>(index)];
  return palette.color(source.disabledGroup ? QPalette::Disabled : group, source.role);
}

namespace {

void SetAll(const SystemColors& colors) {
  std::array<INT, kSystemColorCount> indexes{};
  for (int i = 0; i < kSystemColorCount; ++i) indexes[static_cast<std::size_t>(i)] = i;
  SetSysColors(kSystemColorCount, indexes.data(), colors.data());
}

}  // namespace

SystemColorScope::SystemColorScope(const SystemColors& colors) {
  for (int i = 0; i < kSystemColorCount; ++i)
    m_before[static_cast<std::size_t>(i)] = GetSysColor(i);
  SetAll(colors);
}

SystemColorScope::~SystemColorScope() { SetAll(m_before); }

}  // namespace tintrail::qt
