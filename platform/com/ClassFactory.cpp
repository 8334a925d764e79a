/*
 * Serves a class's IClassFactory: GetClassObject wraps a create function in a new factory, and
 * CreateInstance runs that function inside Call, the boundary that turns exceptions into HRESULTs.
 */
#include "platform/com/ClassFactory.h"

namespace tintrail::com {

HRESULT ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (outer) return CLASS_E_NOAGGREGATION;
  return Call([&] { return m_create(iid, out); });
}

HRESULT ClassFactory::LockServer(BOOL lock) {
  Module::Lock(lock != FALSE);
  return S_OK;
}

HRESULT GetClassObject(CreateFunction create, REFIID iid, void** out) {
  return Make<ClassFactory>(iid, out, create);
}

}  // namespace tintrail::com
