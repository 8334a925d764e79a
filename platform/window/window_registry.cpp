/*
 * Keeps each thread's windows in a map from handle to owned record, with a second map from parent
 * to child handles. Add and SetParent write a parent link into both the record and the child map,
 * and Remove undoes both. Find answers from two recent slots before it searches the map, so a
 * removal has to clear those slots too.
 */
#include "platform/window/window_registry.h"

#include <atomic>
#include <limits>
#include <utility>


namespace tintrail::win::detail {
namespace {

// Handles are counted up from a value that looks like a window handle and stays below 2^31,
// so that one fits the 32-bit Long through which the control hands it on. Steps of 4 keep
// them clear of the small special values (HWND_TOP, HWND_BOTTOM, HWND_TOPMOST).
constexpr uintptr_t kFirstHandle = 0x00010010;
constexpr uintptr_t kHandleStep = 4;
constexpr uintptr_t kLastHandle = static_cast<uintptr_t>(std::numeric_limits<int32_t>::max());
std::atomic<uintptr_t> g_nextHandle{kFirstHandle};

HWND NewHandle() {
  const uintptr_t value = g_nextHandle.fetch_add(kHandleStep);
  // Handles run from 0x00010010 in steps of 4, so 0x7FFFFFF8 is the last one given out; after that
  // Add gets null and stores nothing.
  if (value > kLastHandle - kHandleStep) return nullptr;
  return reinterpret_cast<HWND>(value);
}

uintptr_t Key(HWND hWnd) { return reinterpret_cast<uintptr_t>(hWnd); }

}  // namespace

WindowRecord::WindowRecord(HWND h, HWND p, const RECT& rc, WNDPROC wp)
    : handle(h),
      parent(p),
      screenRect(rc),
      proc(wp != nullptr ? wp : &DefWindowProcA),
      surface(rc.right - rc.left, rc.bottom - rc.top) {}

WindowRegistry& WindowRegistry::ForThread() {
  thread_local WindowRegistry registry;
  return registry;
}

WindowRecord* WindowRegistry::Find(HWND hWnd) {
  const uintptr_t key = Key(hWnd);
  // An empty slot has key 0 and a null record, so a null hWnd that matches one still yields null.
  if (m_recent[0].key == key) return m_recent[0].record;
  if (m_recent[1].key == key) {
    std::swap(m_recent[0], m_recent[1]);
    return m_recent[0].record;
  }
  auto it = m_windows.find(key);
  if (it == m_windows.end()) return nullptr;
  // The older slot is overwritten and the newest find goes first. The raw pointers hold because
  // the map owns each record through a unique_ptr.
  m_recent[1] = m_recent[0];
  m_recent[0] = Found{key, it->second.get()};
  return m_recent[0].record;
}

WindowRecord* WindowRegistry::Add(HWND parent, const RECT& screenRect, WNDPROC proc) {
  HWND handle = NewHandle();
  if (handle == nullptr) return nullptr;
  auto record = std::make_unique<WindowRecord>(handle, parent, screenRect, proc);
  WindowRecord* raw = record.get();
  m_windows.emplace(Key(handle), std::move(record));
  if (parent != nullptr) m_children[Key(parent)].insert(Key(handle));
  return raw;
}

void WindowRegistry::Remove(HWND hWnd) {
  const uintptr_t key = Key(hWnd);
  const auto it = m_windows.find(key);
  if (it == m_windows.end()) return;
  // The slots hold raw pointers, so they are emptied before the record is destroyed.
  for (Found& f : m_recent)
    if (f.key == key) f = Found{};
  // Takes the window out of its parent's set while the record still exists.
  SetParent(*it->second, nullptr);
  m_children.erase(key);
  m_windows.erase(it);
}

void WindowRegistry::SetParent(WindowRecord& w, HWND parent) {
  if (w.parent != nullptr) {
    const auto siblings = m_children.find(Key(w.parent));
    // The set can be gone already, since removing a parent erases its whole entry.
    if (siblings != m_children.end()) {
      siblings->second.erase(Key(w.handle));
      if (siblings->second.empty()) m_children.erase(siblings);
    }
  }
  w.parent = parent;
  if (parent != nullptr) m_children[Key(parent)].insert(Key(w.handle));
}

std::vector<HWND> WindowRegistry::ChildrenOf(HWND hWnd) const {
  std::vector<HWND> children;
  const auto it = m_children.find(Key(hWnd));
  if (it == m_children.end()) return children;
  children.reserve(it->second.size());
  // The result is a copy, so later changes to the tree do not disturb a caller's loop.
  for (uintptr_t key : it->second) children.push_back(reinterpret_cast<HWND>(key));
  return children;
}

std::vector<HWND> WindowRegistry::All() const {
  std::vector<HWND> all;
  all.reserve(m_windows.size());
  for (const auto& [key, record] : m_windows) all.push_back(record->handle);
  return all;
}

void NotifyWindowChanged(HWND hWnd) {
  WindowRecord* w = WindowRegistry::ForThread().Find(hWnd);
  if (w == nullptr || w->listener == nullptr) return;
  w->listener->OnWindowChanged(hWnd, w->screenRect, w->visible, w->topmost, w->parent);
}

}  // namespace tintrail::win::detail
