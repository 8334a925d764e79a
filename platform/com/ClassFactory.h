// The class factory of one class: creates instances through a function, counts server locks.
#pragma once

#include <windows.h>

#include "platform/com/Object.h"

namespace tintrail::com {

// Makes a new object and asks it for iid; the reference the object starts with is the
// caller's when it succeeds.
using CreateFunction = HRESULT (*)(REFIID iid, void** out);

class ClassFactory final : public Object<ClassFactory, IClassFactory> {
 public:
  explicit ClassFactory(CreateFunction create) : m_create(create) {}

  // IClassFactory; aggregation is not offered.
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override;
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

 private:
  ~ClassFactory() override = default;
  CreateFunction m_create;
};

// DllGetClassObject's work for a class made by create.
HRESULT GetClassObject(CreateFunction create, REFIID iid, void** out);

}  // namespace tintrail::com
