// An owning reference to a COM interface: AddRef on copy, Release on destruction.
#pragma once

#include <unknwn.h>

#include <utility>

namespace tintrail::com {

template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(T* p) : m_p(p) {  // NOLINT: takes a new reference, as a copy does
    if (m_p) m_p->AddRef();
  }
  ComPtr(const ComPtr& other) : ComPtr(other.m_p) {}
  ComPtr(ComPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
  ~ComPtr() { Reset(); }
  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(m_p, other.m_p);
    return *this;
  }

  // Takes over a reference the caller already holds.
  static ComPtr Adopt(T* p) {
    ComPtr result;
    result.m_p = p;
    return result;
  }

  void Reset() {
    if (m_p) std::exchange(m_p, nullptr)->Release();
  }
  // For out-parameters: drops the current reference and gives the slot.
  T** Receive() {
    Reset();
    return &m_p;
  }
  void** ReceiveVoid() { return reinterpret_cast<void**>(Receive()); }
  // Hands a new reference to an out-parameter.
  HRESULT CopyTo(T** out) const {
    if (!out) return E_POINTER;
    *out = m_p;
    if (m_p) m_p->AddRef();
    return S_OK;
  }
  // The same object as another interface, asked by that interface's own id; empty where the
  // object has none such.
  template <class U>
  ComPtr<U> As() const {
    ComPtr<U> result;
    if (m_p) m_p->QueryInterface(__uuidof(U), result.ReceiveVoid());
    return result;
  }

  T* Get() const { return m_p; }
  T* operator->() const { return m_p; }
  explicit operator bool() const { return m_p != nullptr; }

 private:
  T* m_p = nullptr;
};

}  // namespace tintrail::com
