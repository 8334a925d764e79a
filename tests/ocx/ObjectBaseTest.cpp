// The module's COM object base, on an object of the test's own: the interface table, the
// module's object count, and the boundary every method enters through.
#include <gtest/gtest.h>
#include <ocidl.h>

#include <functional>
#include <stdexcept>

#include "platform/com/Object.h"

namespace tintrail::ocxtest {
namespace {

using com::ComPtr;
using com::Module;

// IPersistStreamInit::IsDirty runs the test's body inside the boundary.
class Probe final : public com::Object<Probe, IPersistStreamInit, IOleWindow> {
 public:
  static std::span<const com::InterfaceRow> Interfaces() {
    // The first row supplies the pointer answered for IUnknown, so the order matters. The second
    // type in a row names the base through which the first is reached. The table is static because
    // the span refers to it after the return.
    static const com::InterfaceRow rows[] = {Answer<IPersistStreamInit>(),
                                             Answer<IPersist, IPersistStreamInit>(),
                                             Answer<IOleWindow>()};
    return rows;
  }

  std::function<HRESULT()> body;
  // Points to a flag outside the object, since the object cannot be asked once it is gone. It may
  // stay null.
  bool* destroyed = nullptr;

  // The only method here with behaviour; the others are stubs that make the class complete.
  HRESULT STDMETHODCALLTYPE IsDirty() override { return Call(body); }
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Load(IStream*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Save(IStream*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE InitNew() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetWindow(HWND*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

 private:
  // Private, so outside code cannot delete a Probe or put one on the stack and has to end it
  // through Release.
  ~Probe() override {
    if (destroyed) *destroyed = true;
  }
};

// Adopt takes over the reference the new object starts with and adds none, so the caller's pointer
// is the only holder.
ComPtr<Probe> NewProbe() { return ComPtr<Probe>::Adopt(new Probe); }

TEST(ObjectBase, AnswersTheInterfacesOfItsTableWithOneIdentity) {
  const ComPtr<Probe> probe = NewProbe();
  ComPtr<IUnknown> identity;
  ASSERT_EQ(probe->QueryInterface(IID_IUnknown, identity.ReceiveVoid()), S_OK);
  struct Case {
    const char* name;
    const IID* iid;
    void* expected;
  };
  // With two interface bases the object has two interface pointers at different addresses, so each
  // case states which one it must get. IUnknown is the exception: it has to be the same pointer
  // whichever interface is asked.
  const Case cases[] = {
      {"IPersistStreamInit", &IID_IPersistStreamInit,
       static_cast<IPersistStreamInit*>(probe.Get())},
      {"IPersist through IPersistStreamInit", &IID_IPersist,
       static_cast<IPersist*>(static_cast<IPersistStreamInit*>(probe.Get()))},
      {"IOleWindow", &IID_IOleWindow, static_cast<IOleWindow*>(probe.Get())},
      {"IUnknown is the first row", &IID_IUnknown, static_cast<IPersistStreamInit*>(probe.Get())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComPtr<IUnknown> found;
    ASSERT_EQ(probe->QueryInterface(*c.iid, found.ReceiveVoid()), S_OK);
    // Compared as plain addresses, so the compiler cannot adjust one side to the other's base and
    // hide a wrong pointer.
    EXPECT_EQ(static_cast<void*>(found.Get()), c.expected);
    ComPtr<IUnknown> back;
    ASSERT_EQ(found->QueryInterface(IID_IUnknown, back.ReceiveVoid()), S_OK);
    EXPECT_EQ(back.Get(), identity.Get());
  }
  void* none = &none;
  EXPECT_EQ(probe->QueryInterface(IID_IDispatch, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(probe->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
  EXPECT_TRUE(probe->As<IOleWindow>());
  EXPECT_FALSE(probe->As<IDispatch>());
  EXPECT_TRUE(ComPtr<IUnknown>(identity).As<IPersist>());
}

TEST(ObjectBase, IsCountedByTheModuleUntilItsLastRelease) {
  // Measured and not assumed to be 0, so only the change made by this test counts.
  const LONG before = Module::Objects();
  bool destroyed = false;
  ComPtr<Probe> probe = NewProbe();
  probe->destroyed = &destroyed;
  EXPECT_EQ(Module::Objects(), before + 1);
  // A reference through the second interface counts for the whole object: it survives the Reset of
  // probe and goes with the Reset of window.
  ComPtr<IOleWindow> window = probe->As<IOleWindow>();
  probe.Reset();
  EXPECT_FALSE(destroyed);
  window.Reset();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(Module::Objects(), before);
}

TEST(ObjectBase, TheBoundaryTurnsExceptionsIntoResults) {
  struct Case {
    const char* name;
    std::function<HRESULT()> body;
    HRESULT expected;
  };
  // S_FALSE passes unchanged, so the boundary does not flatten success codes to S_OK. Only
  // std::bad_alloc has a result of its own here, and the thrown int is caught only by a handler
  // that takes any type.
  const Case cases[] = {
      {"a result passes", [] { return S_FALSE; }, S_FALSE},
      {"std::bad_alloc", []() -> HRESULT { throw std::bad_alloc(); }, E_OUTOFMEMORY},
      {"std::length_error", []() -> HRESULT { throw std::length_error("long"); }, E_UNEXPECTED},
      {"std::runtime_error", []() -> HRESULT { throw std::runtime_error("x"); }, E_UNEXPECTED},
      {"not an exception class", []() -> HRESULT { throw 3; }, E_UNEXPECTED},
  };
  const LONG before = Module::Objects();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComPtr<Probe> probe = NewProbe();
    probe->body = c.body;
    EXPECT_EQ(probe->IsDirty(), c.expected);
  }
  // Each probe ends with its round; an exception that cost a Release on its way out would leave
  // the count too high.
  EXPECT_EQ(Module::Objects(), before);
}

// A body that drops the caller's last reference still finds its object, which goes when the
// call ends.
TEST(ObjectBase, KeepsTheObjectAliveForTheCall) {
  bool destroyed = false;
  // A bare pointer, because the body gives up the reference itself and a ComPtr would release it a
  // second time.
  Probe* probe = new Probe;
  probe->destroyed = &destroyed;
  bool seenAlive = false;
  probe->body = [&] {
    // Gives up the only reference from outside. The one the running call holds brings the count
    // from 2 to 1 here and to 0 when the call ends, so destroyed is still false on the next line.
    probe->Release();
    seenAlive = !destroyed;
    probe->body = nullptr;  // the object's own member, still there
    return S_OK;
  };
  EXPECT_EQ(probe->IsDirty(), S_OK);
  EXPECT_TRUE(seenAlive);
  EXPECT_TRUE(destroyed);
}

class Failing final : public com::Object<Failing, IOleWindow> {
 public:
  // Each path throws, so no Failing object is ever completed. The argument picks the exception.
  explicit Failing(bool outOfMemory) {
    if (outOfMemory) throw std::bad_alloc();
    throw std::runtime_error("no");
  }
  HRESULT STDMETHODCALLTYPE GetWindow(HWND*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
};

TEST(ObjectBase, MakeAnswersAConstructorThatThrows) {
  // The throw comes from the body of the constructor, when the base is already built. C++ destroys
  // that base again, and the module's count has to be back at this value after all three attempts.
  const LONG before = Module::Objects();
  void* out = &out;
  EXPECT_EQ(com::Make<Failing>(IID_IOleWindow, &out, true), E_OUTOFMEMORY);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(com::Make<Failing>(IID_IOleWindow, &out, false), E_UNEXPECTED);
  // A null out pointer is answered with E_POINTER although the constructor would throw as well.
  EXPECT_EQ(com::Make<Failing>(IID_IOleWindow, nullptr, false), E_POINTER);
  EXPECT_EQ(Module::Objects(), before);
}

}  // namespace
}  // namespace tintrail::ocxtest
