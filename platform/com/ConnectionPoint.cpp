/*
 * Keeps the sinks connected to one outgoing interface and calls them. Advise stores each sink
 * already queried for m_iid, which is what lets the two Fire functions cast the stored IUnknown
 * pointer straight to the interface they call. They loop over the copy from Sinks, whose
 * references keep a sink alive even if it disconnects during the call.
 */
#include "platform/com/ConnectionPoint.h"

#include <olectl.h>

#include <algorithm>

#include "platform/com/Enumerator.h"

namespace tintrail::com {

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid) {
  if (!iid) return E_POINTER;
  *iid = m_iid;
  return S_OK;
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** out) {
  if (!out) return E_POINTER;
  *out = &m_owner;
  m_owner.AddRef();
  return S_OK;
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
  if (!cookie) return E_POINTER;
  *cookie = 0;
  if (!sink) return E_POINTER;
  return Call([&] {
    ComPtr<IUnknown> typed;
    if (FAILED(sink->QueryInterface(m_iid, typed.ReceiveVoid()))) return CONNECT_E_CANNOTCONNECT;
    // The cookie goes out only after the push, so a failed allocation leaves the caller with 0.
    // Numbering starts at 1: the first sink gets 1, the next 2.
    m_sinks.push_back({m_nextCookie, typed});
    *cookie = m_nextCookie++;
    return S_OK;
  });
}

// The sink's last reference may be the one dropped here, and its end may drop the owner's.
HRESULT ConnectionPoint::Unadvise(DWORD cookie) {
  return Call([&] {
    const auto found = std::find_if(m_sinks.begin(), m_sinks.end(),
                                    [cookie](const Connection& c) { return c.cookie == cookie; });
    if (found == m_sinks.end()) return CONNECT_E_NOCONNECTION;
    m_sinks.erase(found);
    return S_OK;
  });
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return Call([&] {
    std::vector<CONNECTDATA> connections;
    // These pointers are borrowed from m_sinks; the enumerator's constructor adds its own
    // reference to each, so the snapshot outlives a later Unadvise.
    for (const Connection& c : m_sinks) connections.push_back(CONNECTDATA{c.sink.Get(), c.cookie});
    return Enumerator<IEnumConnections, CONNECTDATA>::Make(std::move(connections), out);
  });
}

std::vector<ComPtr<IUnknown>> ConnectionPoint::Sinks() const {
  std::vector<ComPtr<IUnknown>> sinks;
  sinks.reserve(m_sinks.size());
  for (const Connection& c : m_sinks) sinks.push_back(c.sink);
  return sinks;
}

void FireDispatchEvent(const ConnectionPoint& point, DISPID dispid) {
  for (const ComPtr<IUnknown>& sink : point.Sinks()) {
    auto* dispatch = static_cast<IDispatch*>(sink.Get());
    DISPPARAMS none{};
    dispatch->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, nullptr,
                     nullptr, nullptr);
  }
}

void FirePropertyChanged(const ConnectionPoint& point, DISPID dispid) {
  for (const ComPtr<IUnknown>& sink : point.Sinks()) {
    static_cast<IPropertyNotifySink*>(sink.Get())->OnChanged(dispid);
  }
}

}  // namespace tintrail::com
