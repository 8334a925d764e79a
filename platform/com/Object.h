// The base of every COM object of the module: QueryInterface from an interface table,
// reference counting, and the one boundary through which every method a client calls enters.
//
// A new object names the interfaces it implements and wraps each method's body in Call:
//
//   class Page final : public com::Object<Page, IPropertyPage2> {
//    public:
//     // The interface table. Without one, each listed interface answers its own id and the
//     // first also IUnknown; Answer<Base, Via>() answers a base interface through Via.
//     static std::span<const com::InterfaceRow> Interfaces() {
//       static const com::InterfaceRow rows[] = {Answer<IPropertyPage2>(),
//                                                Answer<IPropertyPage, IPropertyPage2>()};
//       return rows;
//     }
//     HRESULT STDMETHODCALLTYPE Apply() override {
//       return Call([&] { return ApplyFields(); });
//     }
//   };
//   // Made with new, its constructor public; the first reference is the creator's:
//   //   return com::Make<Page>(iid, out, args...);
//
// Call keeps the object alive while the body runs (a container or a sink that the body calls
// may drop the last reference), maps std::bad_alloc to E_OUTOFMEMORY and any other exception
// to E_UNEXPECTED, so no exception ever leaves through a COM method. Only a method that
// neither allocates nor calls out (a getter of a member) may go without it. An object that lives
// inside another and shares its reference count (a connection point) derives from Part.
#pragma once

#include <unknwn.h>

#include <new>
#include <span>
#include <utility>

#include "platform/com/ComPtr.h"
#include "platform/com/Module.h"

namespace tintrail::com {

// Runs body and turns what it throws into an HRESULT.
template <class Body>
HRESULT CatchAll(Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

// One row of an object's interface table: an interface id and how the object, given as
// void*, becomes that interface.
struct InterfaceRow {
  const IID* iid;
  void* (*reach)(void* object);
};

// QueryInterface and As over Derived::Interfaces(); the counting is the derived base's.
template <class Derived, class First, class... Rest>
class Implements : public First, public Rest... {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    const std::span<const InterfaceRow> rows = Derived::Interfaces();
    void* self = static_cast<Derived*>(this);
    for (const InterfaceRow& row : rows) {
      if (IsEqualIID(iid, *row.iid)) {
        *out = row.reach(self);
        break;
      }
    }
    if (!*out && IsEqualIID(iid, IID_IUnknown)) *out = rows.front().reach(self);
    if (!*out) return E_NOINTERFACE;
    static_cast<IUnknown*>(*out)->AddRef();
    return S_OK;
  }

  // The object as another of its interfaces, by that interface's own id; empty if it has
  // none such.
  template <class T>
  ComPtr<T> As() {
    ComPtr<T> result;
    QueryInterface(__uuidof(T), result.ReceiveVoid());
    return result;
  }

  // The table of the listed interfaces, each answering its own id.
  static std::span<const InterfaceRow> Interfaces() {
    static const InterfaceRow rows[] = {Answer<First>(), Answer<Rest>()...};
    return rows;
  }

 protected:
  template <class Interface, class Via = Interface>
  static InterfaceRow Answer() {
    return {&__uuidof(Interface), [](void* object) -> void* {
              return static_cast<Interface*>(static_cast<Via*>(static_cast<Derived*>(object)));
            }};
  }

  // The body of a COM method, inside the boundary.
  template <class Body>
  HRESULT Call(Body&& body) noexcept {
    Derived& self = *static_cast<Derived*>(this);
    self.AddRef();
    const HRESULT hr = CatchAll(std::forward<Body>(body));
    self.Release();
    return hr;
  }
};

// An object with a reference count of its own, counted by the module from construction to
// destruction; made with new and deleted by its last Release.
template <class Derived, class... Implemented>
class Object : public Implements<Derived, Implemented...> {
 public:
  ULONG STDMETHODCALLTYPE AddRef() override {
    return static_cast<ULONG>(InterlockedIncrement(&m_refs));
  }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&m_refs);
    if (left == 0) delete this;  // the virtual destructor: a derived one may be private
    return static_cast<ULONG>(left);
  }

 protected:
  Object() = default;
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

 private:
  ObjectCounter m_counter;
  LONG m_refs = 1;
};

// A part of another object that shares that object's reference count.
template <class Derived, class... Implemented>
class Part : public Implements<Derived, Implemented...> {
 public:
  ULONG STDMETHODCALLTYPE AddRef() override { return m_owner.AddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return m_owner.Release(); }

 protected:
  explicit Part(IUnknown& owner) : m_owner(owner) {}
  IUnknown& Owner() const { return m_owner; }

 private:
  IUnknown& m_owner;
};

// A new T made from args, asked for iid; the reference it starts with goes to out when that
// succeeds. A constructor that throws is answered as the boundary answers it.
template <class T, class... Args>
HRESULT Make(REFIID iid, void** out, Args&&... args) noexcept {
  if (!out) return E_POINTER;
  *out = nullptr;
  return CatchAll([&] {
    T* object = new T(std::forward<Args>(args)...);
    const HRESULT hr = object->QueryInterface(iid, out);
    object->Release();
    return hr;
  });
}

}  // namespace tintrail::com
