#include "platform/com/Module.h"

#include <atomic>

namespace tintrail::com {
namespace {

HINSTANCE g_instance = nullptr;
std::atomic<LONG> g_objects{0};
std::atomic<LONG> g_locks{0};

}  // namespace

void Module::SetInstance(HINSTANCE instance) { g_instance = instance; }
HINSTANCE Module::Instance() { return g_instance; }

std::wstring Module::Path() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(g_instance, path.data(), static_cast<DWORD>(path.size()));
    // A path that does not fit returns the full buffer size, so the buffer doubles, 260 to 520 and
    // on; a failure returns 0 and gives an empty path.
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

void Module::ObjectCreated() { ++g_objects; }
void Module::ObjectDestroyed() { --g_objects; }
// An unlock without a lock to let go changes nothing: the count never falls below zero, so a
// client that unlocks once too often cannot make a later client's lock count for nothing.
void Module::Lock(bool lock) {
  if (lock) {
    ++g_locks;
    return;
  }
  LONG held = g_locks.load();
  while (held > 0 && !g_locks.compare_exchange_weak(held, held - 1)) {
  }
}
LONG Module::Objects() { return g_objects; }
LONG Module::Locks() { return g_locks; }
bool Module::CanUnload() { return g_objects == 0 && g_locks == 0; }

}  // namespace tintrail::com
