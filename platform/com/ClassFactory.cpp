/*
 * Gives COM a factory for one class, which builds instances through the create function it was
 * handed. The factory deletes itself when its reference count reaches zero. Both its own lifetime
 * and LockServer feed the Module counts that decide on unloading.
 */
#include "platform/com/ClassFactory.h"

#include <new>

namespace tintrail::com {

HRESULT ClassFactory::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
    *out = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

ULONG ClassFactory::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&m_refs)); }

ULONG ClassFactory::Release() {
  const LONG left = InterlockedDecrement(&m_refs);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (outer) return CLASS_E_NOAGGREGATION;
  return m_create(iid, out);
}

HRESULT ClassFactory::LockServer(BOOL lock) {
  Module::Lock(lock != FALSE);
  return S_OK;
}

HRESULT GetClassObject(CreateFunction create, REFIID iid, void** out) {
  if (!out) return E_POINTER;
  auto* factory = new (std::nothrow) ClassFactory(create);
  if (!factory) return E_OUTOFMEMORY;
  const HRESULT hr = factory->QueryInterface(iid, out);
  // The factory starts with one reference: a successful query makes two and this leaves the
  // caller's one, while after a failed query it reaches zero and the factory is deleted.
  factory->Release();
  return hr;
}

}  // namespace tintrail::com
