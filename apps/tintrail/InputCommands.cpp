// Placeholder until the input group lands: focus, window, mouse, key, wheel, message, wait.
#include "apps/tintrail/Script.h"

namespace tintrail {

void AddInputCommands(CommandTable&) {}

}  // namespace tintrail
