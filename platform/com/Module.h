// The in-process server's module: its instance handle, its file, and the counts of live
// objects and server locks that decide whether it may be unloaded.
#pragma once

#include <windows.h>

#include <string>

namespace tintrail::com {

class Module {
 public:
  static void SetInstance(HINSTANCE instance);
  static HINSTANCE Instance();
  static std::wstring Path();  // the library file's full path

  static void ObjectCreated();
  static void ObjectDestroyed();
  static void Lock(bool lock);  // IClassFactory::LockServer; an unlock without a lock is ignored
  static LONG Objects();
  static LONG Locks();
  static bool CanUnload();  // no live object and no lock
};

// A member of every COM object of the module: counts the object from construction to
// destruction, so DllCanUnloadNow tells the truth.
class ObjectCounter {
 public:
  ObjectCounter() { Module::ObjectCreated(); }
  ~ObjectCounter() { Module::ObjectDestroyed(); }
  ObjectCounter(const ObjectCounter&) = delete;
  ObjectCounter& operator=(const ObjectCounter&) = delete;
};

}  // namespace tintrail::com
