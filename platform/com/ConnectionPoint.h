// A connection point of one outgoing interface, kept inside the object that offers it: its
// reference count is its owner's. Sinks are called on a copy of the list, so a sink may
// disconnect itself while it is being called.
#pragma once

#include <ocidl.h>

#include <vector>

#include "platform/com/Object.h"

namespace tintrail::com {

class ConnectionPoint final : public Part<ConnectionPoint, IConnectionPoint> {
 public:
  ConnectionPoint(IConnectionPointContainer& owner, REFIID iid)
      : Part(owner), m_owner(owner), m_iid(iid) {}

  // IConnectionPoint
  HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override;
  HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** out) override;
  HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
  HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** out) override;

  // The connected sinks, each as the outgoing interface.
  std::vector<ComPtr<IUnknown>> Sinks() const;
  // Drops every connection, as an object does when it is closed.
  void Clear() { m_sinks.clear(); }

 private:
  struct Connection {
    DWORD cookie;
    ComPtr<IUnknown> sink;
  };
  IConnectionPointContainer& m_owner;
  IID m_iid;
  std::vector<Connection> m_sinks;
  DWORD m_nextCookie = 1;
};

// Calls a method without arguments of the dispatch interface each sink of point implements.
void FireDispatchEvent(const ConnectionPoint& point, DISPID dispid);
// IPropertyNotifySink::OnChanged(dispid) on each sink of point.
void FirePropertyChanged(const ConnectionPoint& point, DISPID dispid);

}  // namespace tintrail::com
