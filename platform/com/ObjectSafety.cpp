/*
 * Answers the two calls of IObjectSafety from a table of interfaces, keeping beside each row the
 * options enabled so far, at first none. Set changes a row only once the whole request has passed.
 */
#include "platform/com/ObjectSafety.h"

#include <algorithm>

namespace tintrail::com {

SafetyOptions::SafetyOptions(std::span<const Row> rows) {
  for (const Row& row : rows) m_states.push_back({row, 0});
}

SafetyOptions::State* SafetyOptions::Find(REFIID iid) {
  const auto found = std::find_if(m_states.begin(), m_states.end(),
                                  [&](const State& s) { return IsEqualIID(*s.row.iid, iid); });
  return found == m_states.end() ? nullptr : &*found;
}

const SafetyOptions::State* SafetyOptions::Find(REFIID iid) const {
  return const_cast<SafetyOptions*>(this)->Find(iid);
}

HRESULT SafetyOptions::Get(REFIID iid, bool hasInterface, DWORD* supported,
                           DWORD* enabled) const {
  if (!supported || !enabled) return E_POINTER;
  *supported = 0;
  *enabled = 0;
  if (!hasInterface) return E_NOINTERFACE;
  if (const State* state = Find(iid)) {
    *supported = state->row.supported;
    *enabled = state->enabled;
  }
  return S_OK;
}

HRESULT SafetyOptions::Set(REFIID iid, bool hasInterface, DWORD mask, DWORD enabled) {
  if (!hasInterface) return E_NOINTERFACE;
  State* state = Find(iid);
  const DWORD supported = state ? state->row.supported : 0;
  // Refuses only bits that are in mask, set in enabled and unsupported. With supported 1 and mask
  // 3, enabled 1 gives 0 and passes, while enabled 2 leaves 2 and fails.
  if (enabled & mask & ~supported) return E_FAIL;
  if (state) state->enabled = (state->enabled & ~mask) | (enabled & mask);
  return S_OK;
}

}  // namespace tintrail::com
