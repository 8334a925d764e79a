#include "tests/ocx/Container.h"

#include <oleauto.h>

#include <cstdio>

#include "platform/com/Text.h"

namespace tintrail::ocxtest {

// ---- Library ----

std::wstring Library::Path() {
  wchar_t self[MAX_PATH] = {};
  // A null module means the running program, so the result does not depend on the current
  // directory.
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path = self;
  // Cuts after the last separator, so "bin\t.exe" becomes "bin\". Without a separator, npos + 1
  // wraps to 0 and the bare file name is left.
  path.resize(path.find_last_of(L"\\/") + 1);
  return path + L"Orvo_Tintrail.ocx";
}

Library::Library() : m_module(LoadLibraryW(Path().c_str())) {}

Library::~Library() {
  // Gives back only the reference taken in the constructor; the module stays loaded while COM or
  // others hold theirs.
  if (m_module) FreeLibrary(m_module);
}

HRESULT Library::Register() const {
  auto f = Entry<HRESULT(STDAPICALLTYPE*)()>("DllRegisterServer");
  // A missing export gives E_FAIL, which a caller can't tell from the same code returned by the
  // export itself.
  return f ? f() : E_FAIL;
}

HRESULT Library::Unregister() const {
  auto f = Entry<HRESULT(STDAPICALLTYPE*)()>("DllUnregisterServer");
  return f ? f() : E_FAIL;
}

HRESULT Library::Install(bool install, const wchar_t* command) const {
  auto f = Entry<HRESULT(STDAPICALLTYPE*)(BOOL, LPCWSTR)>("DllInstall");
  return f ? f(install, command) : E_FAIL;
}

// The answer "not yet" is S_FALSE, also a success code, so callers must compare with S_OK and not
// use SUCCEEDED.
HRESULT Library::CanUnloadNow() const {
  auto f = Entry<HRESULT(STDAPICALLTYPE*)()>("DllCanUnloadNow");
  return f ? f() : E_FAIL;
}

// ---- Journal ----

void Journal::Add(std::string line) {
  const std::lock_guard lock(m_mutex);
  m_lines.push_back(std::move(line));
}

std::vector<std::string> Journal::Take() {
  const std::lock_guard lock(m_mutex);
  // Moving the lines out and leaving an empty list happen under one lock, so a line added by the
  // watchdog meanwhile is neither lost nor returned twice.
  return std::exchange(m_lines, {});
}

std::string DispidText(DISPID id) {
  char text[16];
  // The cast prints negative identifiers as their bit pattern: -709 gives 0xfffffd3b. Ten
  // characters and the terminator fit the buffer.
  std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(id));
  return text;
}

// ---- MemoryBag ----

MemoryBag::~MemoryBag() {
  // VARIANT has no destructor, so strings and object references have to be released by hand.
  for (auto& [name, value] : m_values) VariantClear(&value);
}

void* MemoryBag::Find(REFIID iid) {
  return IsEqualIID(iid, IID_IPropertyBag) ? static_cast<IPropertyBag*>(this) : nullptr;
}

// A key that is not there leaves the VARIANT alone and fails, as containers' bags do; a
// requested type other than VT_EMPTY is converted to.
HRESULT MemoryBag::Read(LPCOLESTR name, VARIANT* value, IErrorLog*) {
  for (auto& [key, stored] : m_values) {
    if (key != name) continue;
    // Must be read before VariantClear, which sets the type to VT_EMPTY.
    const VARTYPE wanted = value->vt;
    VariantClear(value);
    if (wanted == VT_EMPTY) return VariantCopy(value, &stored);
    // A stored VT_I4 of 30 asked for as VT_BSTR comes back as "30"; if the conversion fails, its
    // HRESULT goes to the caller.
    return VariantChangeType(value, &stored, 0, wanted);
  }
  return E_INVALIDARG;
}

HRESULT MemoryBag::Write(LPCOLESTR name, VARIANT* value) {
  Put(name, *value);
  return S_OK;
}

void MemoryBag::Put(const std::wstring& name, const VARIANT& value) {
  VARIANT copy;
  // VariantCopy clears its destination first, so the destination must be initialised.
  VariantInit(&copy);
  VariantCopy(&copy, const_cast<VARIANT*>(&value));
  for (auto& [key, stored] : m_values) {
    if (key == name) {
      // Frees the old value before it is overwritten. The entry keeps its place, so writing A, B
      // and A again lists A, B.
      VariantClear(&stored);
      stored = copy;
      return;
    }
  }
  m_values.emplace_back(name, copy);
}

std::vector<std::string> MemoryBag::Lines() const {
  std::vector<std::string> lines;
  for (const auto& [key, value] : m_values) {
    lines.push_back(com::Narrow(key) + "=" + VariantText(value));
  }
  return lines;
}

// ---- EventSink ----

void* EventSink::Find(REFIID iid) {
  // The event interface is a dispinterface, so it has the layout of IDispatch and one pointer
  // serves both.
  if (IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, DIID___Tintrail)) {
    return static_cast<IDispatch*>(this);
  }
  // This base lies at another address in the object, so the cast must happen before the pointer
  // becomes void*.
  if (IsEqualIID(iid, IID_IPropertyNotifySink)) return static_cast<IPropertyNotifySink*>(this);
  return nullptr;
}

HRESULT EventSink::GetTypeInfoCount(UINT* n) {
  *n = 0;
  return S_OK;
}
HRESULT EventSink::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT EventSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT EventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                          UINT*) {
  // Only the identifier is recorded, not the arguments; one other than 1 or 2 appears as "event
  // 0x00000003", for example.
  m_journal.Add(id == 1 ? "Change" : id == 2 ? "Click" : "event " + DispidText(id));
  return S_OK;
}

HRESULT EventSink::OnChanged(DISPID id) {
  m_journal.Add("OnChanged " + DispidText(id));
  return S_OK;
}

// ---- Site ----

namespace {

LRESULT CALLBACK ContainerWindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hWnd, msg, wParam, lParam);
}

HWND MakeContainerWindow() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = &ContainerWindowProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"TintrailTestContainer";
  // For a second Site in the same process this fails because the class exists already; the window
  // is then created from the existing class.
  RegisterClassW(&wc);
  return CreateWindowExW(0, wc.lpszClassName, L"container", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                         0, 0, 400, 300, nullptr, nullptr, wc.hInstance, nullptr);
}

}  // namespace

Site::Site(Journal& journal) : m_journal(journal), m_window(MakeContainerWindow()) {
  // Shows the window without activating it.
  ShowWindow(m_window, SW_SHOWNA);
}

// Also destroys child windows still inside. A window can be destroyed only by the thread that
// created it, so the last Release belongs on that thread.
Site::~Site() { DestroyWindow(m_window); }

void* Site::Find(REFIID iid) {
  if (IsEqualIID(iid, IID_IOleClientSite)) return static_cast<IOleClientSite*>(this);
  // IOleWindow is a base of both the in-place site and the frame; this picks the site's. GetWindow
  // has one implementation, so the answer is the same either way.
  if (IsEqualIID(iid, IID_IOleInPlaceSite) || IsEqualIID(iid, IID_IOleWindow)) {
    return static_cast<IOleInPlaceSite*>(this);
  }
  if (IsEqualIID(iid, IID_IDispatch)) return static_cast<IDispatch*>(this);
  if (IsEqualIID(iid, IID_IOleInPlaceFrame) || IsEqualIID(iid, IID_IOleInPlaceUIWindow)) {
    return static_cast<IOleInPlaceFrame*>(this);
  }
  if (IsEqualIID(iid, IID_IOleControlSite)) return static_cast<IOleControlSite*>(this);
  return nullptr;
}

HRESULT Site::GetContainer(IOleContainer** out) {
  *out = nullptr;
  return E_NOINTERFACE;
}

HRESULT Site::GetWindow(HWND* out) {
  *out = m_window;
  return S_OK;
}

HRESULT Site::OnInPlaceActivate() {
  m_journal.Add("site OnInPlaceActivate");
  return S_OK;
}

HRESULT Site::OnUIActivate() {
  m_journal.Add("site OnUIActivate");
  return S_OK;
}

HRESULT Site::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc, LPRECT pos,
                               LPRECT clip, LPOLEINPLACEFRAMEINFO info) {
  if (FAILED(m_windowContextResult)) {
    *frame = nullptr;
    *doc = nullptr;
    return m_windowContextResult;
  }
  *frame = this;
  AddRef();
  *doc = nullptr;
  *pos = m_place;
  GetClientRect(m_window, clip);
  info->fMDIApp = FALSE;
  info->hwndFrame = m_window;
  info->haccel = nullptr;
  info->cAccelEntries = 0;
  return S_OK;
}

HRESULT Site::OnUIDeactivate(BOOL) {
  m_journal.Add("site OnUIDeactivate");
  return S_OK;
}

HRESULT Site::OnInPlaceDeactivate() {
  m_journal.Add("site OnInPlaceDeactivate");
  return S_OK;
}

HRESULT Site::GetTypeInfoCount(UINT* n) {
  *n = 0;
  return S_OK;
}
HRESULT Site::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT Site::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT Site::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                     UINT*) {
  if (!result) return DISP_E_MEMBERNOTFOUND;
  VariantInit(result);
  if (id == DISPID_AMBIENT_DISPLAYNAME && !m_displayName.empty()) {
    result->vt = VT_BSTR;
    result->bstrVal = SysAllocString(m_displayName.c_str());
    return S_OK;
  }
  if (id != DISPID_AMBIENT_USERMODE) return DISP_E_MEMBERNOTFOUND;
  result->vt = VT_BOOL;
  result->boolVal = m_userMode ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT Site::EnableModeless(BOOL enable) {
  m_journal.Add(enable ? "modeless on" : "modeless off");
  return S_OK;
}

HRESULT Site::GetExtendedControl(IDispatch** out) {
  *out = nullptr;
  return E_NOTIMPL;
}

HRESULT Site::OnFocus(BOOL focus) {
  m_journal.Add(focus ? "site OnFocus 1" : "site OnFocus 0");
  return S_OK;
}

// ---- MessageBoxWatchdog ----

namespace {

struct Search {
  DWORD process;
  HWND found;
};

BOOL CALLBACK FindBox(HWND hWnd, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  DWORD process = 0;
  GetWindowThreadProcessId(hWnd, &process);
  wchar_t title[64] = {};
  GetWindowTextW(hWnd, title, 64);
  if (process == search->process && IsWindowVisible(hWnd) &&
      std::wstring(title) == L"Orvo_Tintrail") {
    search->found = hWnd;
    // FALSE ends the enumeration, so the first match is kept; if there is none, found stays null.
    return FALSE;
  }
  return TRUE;
}

// The message box's text is its static control 0xFFFF; its icon is control 0x440.
constexpr int kTextId = 0xFFFF;
constexpr int kIconId = 0x440;

}  // namespace

// The thread starts in the initialiser list and uses m_stop and m_journal at once, so m_thread has
// to stay the last member declared.
MessageBoxWatchdog::MessageBoxWatchdog(Journal& journal)
    : m_journal(journal), m_thread([this] { Run(); }) {}

MessageBoxWatchdog::~MessageBoxWatchdog() {
  m_stop = true;
  // Joining before the members go away keeps Run from touching a dead object. The journal must
  // still exist here too.
  m_thread.join();
}

void MessageBoxWatchdog::Run() {
  while (!m_stop) {
    // Starts afresh on each pass, so the handle of a box already answered is not used again.
    Search search{GetCurrentProcessId(), nullptr};
    EnumWindows(&FindBox, reinterpret_cast<LPARAM>(&search));
    if (search.found) {
      wchar_t text[512] = {};
      GetDlgItemTextW(search.found, kTextId, text, 512);
      HWND icon = GetDlgItem(search.found, kIconId);
      const bool hasIcon = icon && SendMessageW(icon, STM_GETICON, 0, 0) != 0;
      // Recorded before OK is posted, so the line is in the journal by the time the call that
      // showed the box returns.
      m_journal.Add("msgbox " + com::Narrow(text) + (hasIcon ? " (icon)" : ""));
      // Posting does not wait for the box's thread; the command is the one its OK button would
      // send.
      PostMessageW(search.found, WM_COMMAND, IDOK, 0);
      // Waits for the box to go before looking again, so it is answered once.
      while (!m_stop && IsWindow(search.found) && IsWindowVisible(search.found)) Sleep(5);
    }
    Sleep(5);
  }
}

// ---- Helpers ----

ComPtr<IDispatch> CreateControl() {
  CLSID clsid{};
  ComPtr<IDispatch> object;
  if (FAILED(CLSIDFromProgID(L"Orvo_Tintrail.Tintrail", &clsid))) return object;
  // The HRESULT is dropped: a null pointer is the only sign of failure. The calling thread must
  // have initialised COM.
  CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, object.ReceiveVoid());
  return object;
}

namespace {

HRESULT DispidOf(IDispatch* object, const wchar_t* name, DISPID& id) {
  auto* text = const_cast<LPOLESTR>(name);
  return object->GetIDsOfNames(IID_NULL, &text, 1, LOCALE_USER_DEFAULT, &id);
}

}  // namespace

// The VARIANT is passed as a shallow copy and not cleared here, so the caller still owns any
// string or object in it.
HRESULT PutProperty(IDispatch* object, const wchar_t* name, VARIANT value) {
  DISPID id = 0;
  HRESULT hr = DispidOf(object, name, id);
  if (FAILED(hr)) return hr;
  // IDispatch expects the new value of a property as an argument named DISPID_PROPERTYPUT, hence
  // one argument and one name.
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{&value, &named, 1, 1};
  // Objects are assigned by reference, as a script does with Set; everything else is put by value.
  const WORD flags = value.vt == VT_DISPATCH ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
  return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, nullptr, nullptr,
                        nullptr);
}

HRESULT GetProperty(IDispatch* object, const wchar_t* name, VARIANT& out) {
  // Done before anything can fail, so callers may clear out even when the name is unknown.
  VariantInit(&out);
  DISPID id = 0;
  HRESULT hr = DispidOf(object, name, id);
  if (FAILED(hr)) return hr;
  DISPPARAMS none{};
  return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &out,
                        nullptr, nullptr);
}

std::string VariantText(const VARIANT& v) {
  // An object has no dependable text, so only its presence is told. Reading punkVal serves
  // VT_DISPATCH too, as both pointers share the union.
  if (v.vt == VT_DISPATCH || v.vt == VT_UNKNOWN) {
    return std::to_string(v.vt) + ":" + (v.punkVal ? "object" : "nothing");
  }
  VARIANT text;
  VariantInit(&text);
  std::string result = std::to_string(v.vt) + ":";
  // The fixed US English locale keeps decimal points and the like independent of the user's
  // settings. If the conversion fails, only the type and colon remain.
  if (SUCCEEDED(VariantChangeTypeEx(&text, const_cast<VARIANT*>(&v), MAKELCID(0x409, SORT_DEFAULT), 0, VT_BSTR))) {
    result += com::Narrow({text.bstrVal, SysStringLen(text.bstrVal)});
  }
  VariantClear(&text);
  return result;
}

std::wstring WindowsPath(const std::string& unixPath) {
  std::wstring path = L"Z:" + com::Widen(unixPath);
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  return path;
}

VARIANT BitmapPicture(int width, int height, const DWORD* pixels) {
  PICTDESC desc{};
  desc.cbSizeofstruct = sizeof desc;
  desc.picType = PICTYPE_BITMAP;
  desc.bmp.hbitmap = CreateBitmap(width, height, 1, 32, pixels);
  VARIANT picture;
  VariantInit(&picture);
  if (SUCCEEDED(OleCreatePictureIndirect(&desc, IID_IDispatch, TRUE,
                                         reinterpret_cast<void**>(&picture.pdispVal)))) {
    picture.vt = VT_DISPATCH;
  }
  return picture;
}

// Returns as soon as the queue is empty; it does not wait for messages still to come.
void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace tintrail::ocxtest
