// Placeholder until the render group lands: paint, snapshot, layout and size, render, gallery.
#include <ostream>

#include "apps/tintrail/Script.h"

namespace tintrail {

void AddRenderCommands(CommandTable&) {}

int RunRender(const std::vector<std::string>&, std::ostream& out) {
  out << "error render is not available yet\n";
  return 1;
}

int RunGallery(const std::vector<std::string>&, std::ostream& out) {
  out << "error gallery is not available yet\n";
  return 1;
}

}  // namespace tintrail
