// The pieces of a container that the tests put around the control: the library, the sites
// and sinks that record what the control tells its container, a property bag, and a
// watchdog that answers message boxes.
#pragma once

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Orvo_Tintrail_h.h"
#include "platform/com/ComPtr.h"

namespace tintrail::ocxtest {

using com::ComPtr;

// The library beside the test program, loaded by path.
class Library {
 public:
  Library();
  ~Library();
  HMODULE Handle() const { return m_module; }
  HRESULT Register() const;
  HRESULT Unregister() const;
  HRESULT Install(bool install, const wchar_t* command) const;  // DllInstall
  HRESULT CanUnloadNow() const;
  static std::wstring Path();

 private:
  template <class F>
  F Entry(const char* name) const {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(m_module, name)));
  }
  HMODULE m_module = nullptr;
};

// What the control told its container, one line each, in order.
class Journal {
 public:
  void Add(std::string line);
  std::vector<std::string> Take();  // the lines so far, and a fresh start

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_lines;
};

// The text of a 32-bit dispatch identifier, "0x68030028".
std::string DispidText(DISPID id);

// A base for the small COM objects of the tests: reference counting, and QueryInterface
// through Find, which names the interfaces each object offers.
template <class First, class... Rest>
class TestObject : public First, public Rest... {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = IsEqualIID(iid, IID_IUnknown) ? static_cast<First*>(this) : Find(iid);
    if (*out == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++m_refs; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --m_refs;
    if (left == 0) delete this;
    return left;
  }

 protected:
  virtual ~TestObject() = default;
  virtual void* Find(REFIID iid) = 0;

 private:
  std::atomic<ULONG> m_refs{1};
};

// The container's property bag: keys to VARIANTs, with the order they were written.
class MemoryBag final : public TestObject<IPropertyBag> {
 public:
  HRESULT STDMETHODCALLTYPE Read(LPCOLESTR name, VARIANT* value, IErrorLog* log) override;
  HRESULT STDMETHODCALLTYPE Write(LPCOLESTR name, VARIANT* value) override;
  // "Key=VT:text" lines in write order, to compare bags.
  std::vector<std::string> Lines() const;
  void Put(const std::wstring& name, const VARIANT& value);

 private:
  ~MemoryBag() override;
  void* Find(REFIID iid) override;
  std::vector<std::pair<std::wstring, VARIANT>> m_values;
};

// Records events (Change, Click) and property notifications (OnChanged dispid).
class EventSink final : public TestObject<IDispatch, IPropertyNotifySink> {
 public:
  explicit EventSink(Journal& journal) : m_journal(journal) {}
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*,
                                   EXCEPINFO*, UINT*) override;
  HRESULT STDMETHODCALLTYPE OnChanged(DISPID id) override;
  HRESULT STDMETHODCALLTYPE OnRequestEdit(DISPID) override { return S_OK; }

 private:
  void* Find(REFIID iid) override;
  Journal& m_journal;
};

// The client site with its ambient properties, in-place site and frame: a top-level window
// of the test that the control's window goes into.
class Site final : public TestObject<IOleClientSite, IOleInPlaceSite, IDispatch,
                                     IOleInPlaceFrame, IOleControlSite> {
 public:
  explicit Site(Journal& journal);
  HWND Window() const { return m_window; }
  void SetUserMode(bool userMode) { m_userMode = userMode; }
  // The ambient DisplayName; none (the property is not answered) at first.
  void SetDisplayName(std::wstring name) { m_displayName = std::move(name); }
  // Where GetWindowContext places the control in the window; (10, 20), 200 x 40 at first.
  void SetPlace(RECT place) { m_place = place; }
  // What GetWindowContext answers; S_OK at first. A failure gives nothing out.
  void SetWindowContextResult(HRESULT hr) { m_windowContextResult = hr; }

  // IOleClientSite
  HRESULT STDMETHODCALLTYPE SaveObject() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** out) override;
  HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }
  // IOleWindow
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* out) override;
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  // IOleInPlaceSite
  HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override;
  HRESULT STDMETHODCALLTYPE OnUIActivate() override;
  HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc,
                                             LPRECT pos, LPRECT clip,
                                             LPOLEINPLACEFRAMEINFO info) override;
  HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override;
  HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override;
  HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT) override { return S_OK; }
  // IDispatch: the ambient properties
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result,
                                   EXCEPINFO*, UINT*) override;
  // IOleInPlaceUIWindow, IOleInPlaceFrame
  HRESULT STDMETHODCALLTYPE GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
  HRESULT STDMETHODCALLTYPE RequestBorderSpace(LPCBORDERWIDTHS) override {
    return INPLACE_E_NOTOOLSPACE;
  }
  HRESULT STDMETHODCALLTYPE SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override {
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RemoveMenus(HMENU) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetStatusText(LPCOLESTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE EnableModeless(BOOL enable) override;
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }
  // IOleControlSite
  HRESULT STDMETHODCALLTYPE OnControlInfoChanged() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE LockInPlaceActive(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetExtendedControl(IDispatch** out) override;
  HRESULT STDMETHODCALLTYPE TransformCoords(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE OnFocus(BOOL focus) override;
  HRESULT STDMETHODCALLTYPE ShowPropertyFrame() override { return E_NOTIMPL; }

 private:
  ~Site() override;
  void* Find(REFIID iid) override;
  Journal& m_journal;
  HWND m_window = nullptr;
  bool m_userMode = true;
  std::wstring m_displayName;
  RECT m_place{10, 20, 210, 60};
  HRESULT m_windowContextResult = S_OK;
};

// Answers every message box of this process titled "Orvo_Tintrail" with OK, and records
// "msgbox TEXT" (and "icon" when it shows the error icon) in the journal.
class MessageBoxWatchdog {
 public:
  explicit MessageBoxWatchdog(Journal& journal);
  ~MessageBoxWatchdog();

 private:
  void Run();
  Journal& m_journal;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

// A new control from the registered class, by its ProgID.
ComPtr<IDispatch> CreateControl();

// Property access through IDispatch as a script does it.
HRESULT PutProperty(IDispatch* object, const wchar_t* name, VARIANT value);
HRESULT GetProperty(IDispatch* object, const wchar_t* name, VARIANT& out);
// The value as text in the manner of "VT:text", e.g. "3:30" for a VT_I4 of 30.
std::string VariantText(const VARIANT& v);

// A path of the Linux side, as wine's drive Z: shows it.
std::wstring WindowsPath(const std::string& unixPath);

// A picture of a 32-bit bitmap of width x height pixels (rows from the top), as a container
// makes from the screen: a VARIANT that holds its IDispatch, VT_EMPTY if it cannot be made.
VARIANT BitmapPicture(int width, int height, const DWORD* pixels);

// Pumps the thread's pending messages.
void PumpMessages();

}  // namespace tintrail::ocxtest
