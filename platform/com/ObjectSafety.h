// What an object tells a container that asks whether it is safe (IObjectSafety): for each
// interface it names, the safety options it supports (INTERFACESAFE_FOR_UNTRUSTED_CALLER for
// an interface a script may call, INTERFACESAFE_FOR_UNTRUSTED_DATA for one that may be
// initialized from data of unknown origin) and which of them the container has enabled.
#pragma once

#include <windows.h>
#include <objsafe.h>

#include <span>
#include <vector>

// The system's headers give IObjectSafety no id for __uuidof.
__CRT_UUID_DECL(IObjectSafety, 0xcb5bdc81, 0x93c1, 0x11cf, 0x8f, 0x20, 0x00, 0x80, 0x5f, 0x2c,
                0xd0, 0x64)

namespace tintrail::com {

class SafetyOptions {
 public:
  struct Row {
    const IID* iid;
    DWORD supported;  // INTERFACESAFE_* bits
  };
  explicit SafetyOptions(std::span<const Row> rows);

  // IObjectSafety's two calls for an interface the object has (hasInterface, asked by the
  // object): an interface of no row supports nothing, so enabling any option on it fails
  // (E_FAIL), as does an option its row does not support; an interface the object lacks is
  // E_NOINTERFACE.
  HRESULT Get(REFIID iid, bool hasInterface, DWORD* supported, DWORD* enabled) const;
  HRESULT Set(REFIID iid, bool hasInterface, DWORD mask, DWORD enabled);

 private:
  struct State {
    Row row;
    DWORD enabled;
  };
  State* Find(REFIID iid);
  const State* Find(REFIID iid) const;
  std::vector<State> m_states;
};

}  // namespace tintrail::com
