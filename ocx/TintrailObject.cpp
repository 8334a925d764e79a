/*
 * Builds and tears down the COM object around its window host and control, answers late-bound
 * calls, type information, event connections, page lists and safety options, and carries the
 * control's notifications out to the container. Late-bound calls take the type description that
 * LoadTypeInfo keeps, and run through the same interface an early-bound caller uses. In the other
 * direction, property changes and events go to the two connection points, view changes to the one
 * view sink, and focus and modeless notices to the site and the frame. Properties get their
 * initial values on first use if no load or InitNew came before.
 */
#include "ocx/TintrailObject.h"

#include <msstkppg.h>
#include <oleauto.h>

#include <algorithm>
#include <vector>

#include "ocx/pages/PageClasses.h"
#include "platform/com/Enumerator.h"
#include "platform/com/Module.h"
#include "platform/rounding.h"

namespace tintrail::ocx {
namespace {

// A new control is the size a designer places: 320 x 240 pixels.
constexpr SIZE kDefaultPixels{320, 240};

// The control opens no file, runs nothing and reads pictures only from what the container
// hands it, so a script may call it and it may load data of any origin.
const com::SafetyOptions::Row kSafety[] = {
    {&IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER},
    {&IID__Tintrail, INTERFACESAFE_FOR_UNTRUSTED_CALLER},
    {&IID_IPersistPropertyBag, INTERFACESAFE_FOR_UNTRUSTED_DATA},
    {&IID_IPersistStreamInit, INTERFACESAFE_FOR_UNTRUSTED_DATA},
};

}  // namespace

HRESULT TintrailObject::Create(REFIID iid, void** out) {
  return com::Make<TintrailObject>(iid, out);
}

std::span<const com::InterfaceRow> TintrailObject::Interfaces() {
  // A row with two names reaches the first interface through the second. IPersist and IOleWindow
  // are each inherited along more than one path, so a direct cast to them would be ambiguous.
  static const com::InterfaceRow rows[] = {
      Answer<_Tintrail>(),
      Answer<IDispatch, _Tintrail>(),
      Answer<IProvideClassInfo2>(),
      Answer<IProvideClassInfo, IProvideClassInfo2>(),
      Answer<IConnectionPointContainer>(),
      Answer<IPersistPropertyBag>(),
      Answer<IPersistStreamInit>(),
      Answer<IPersist, IPersistStreamInit>(),
      Answer<IOleObject>(),
      Answer<IOleInPlaceObject>(),
      Answer<IOleWindow, IOleInPlaceObject>(),
      Answer<IOleInPlaceActiveObject>(),
      Answer<IOleControl>(),
      Answer<IViewObject2>(),
      Answer<IViewObject, IViewObject2>(),
      Answer<ISpecifyPropertyPages>(),
      Answer<IQuickActivate>(),
      Answer<IPerPropertyBrowsing>(),
      Answer<IObjectSafety>(),
  };
  return rows;
}

TintrailObject::TintrailObject()
    : m_host(*this),
      m_control(m_host),
      m_events(*this, DIID___Tintrail),
      m_propertyNotify(*this, IID_IPropertyNotifySink),
      m_safety(kSafety) {
  // The extent is kept in HIMETRIC, 2540 to the inch: at 96 pixels per inch, 320 x 240 pixels come
  // to about 8467 x 6350.
  m_extent = SIZEL{RoundL(PixelsToHimetric(kDefaultPixels.cx, m_host.PixelsPerInchX())),
                   RoundL(PixelsToHimetric(kDefaultPixels.cy, m_host.PixelsPerInchY()))};
  SetWindowPos(m_host.Window(), nullptr, 0, 0, kDefaultPixels.cx, kDefaultPixels.cy,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  // The host knows the control before Initialize runs; the destructor undoes these three steps in
  // reverse order.
  m_host.Attach(&m_control);
  m_control.Initialize();
  m_host.HoldOwnerForMessages();
}

TintrailObject::~TintrailObject() {
  m_host.StopHoldingOwner();
  m_control.Terminate();
  m_host.Attach(nullptr);
}

// ---- IDispatch ----

HRESULT TintrailObject::LoadTypeInfo() {
  // Loaded once from the module's own path. REGKIND_NONE keeps the load from registering the
  // library, and a load that fails leaves the member empty, so the next call tries again.
  if (m_typeInfo) return S_OK;
  com::ComPtr<ITypeLib> library;
  HRESULT hr = LoadTypeLibEx(com::Module::Path().c_str(), REGKIND_NONE, library.Receive());
  if (FAILED(hr)) return hr;
  return library->GetTypeInfoOfGuid(IID__Tintrail, m_typeInfo.Receive());
}

HRESULT TintrailObject::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT TintrailObject::GetTypeInfo(UINT index, LCID, ITypeInfo** out) {
  return Call([&] {
    if (!out) return E_POINTER;
    *out = nullptr;
    // There is a single type description, matching the count of 1 above, so 0 is the only valid
    // index.
    if (index != 0) return DISP_E_BADINDEX;
    const HRESULT hr = LoadTypeInfo();
    return FAILED(hr) ? hr : m_typeInfo.CopyTo(out);
  });
}

HRESULT TintrailObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  return Call([&] {
    const HRESULT hr = LoadTypeInfo();
    return FAILED(hr) ? hr : DispGetIDsOfNames(m_typeInfo.Get(), names, count, ids);
  });
}

// The type library does the automation conversions of the arguments. A plain assignment of a
// picture property (DISPATCH_PROPERTYPUT) is taken as the assignment by reference it stands
// for, as automation clients expect.
HRESULT TintrailObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                               VARIANT* result, EXCEPINFO* excep, UINT* argErr) {
  return Call([&] {
    HRESULT hr = LoadTypeInfo();
    if (FAILED(hr)) return hr;
    EnsureInitialized();
    // DispInvoke calls through the vtable that the type description lays out, so it must get the
    // _Tintrail pointer and not one to another base.
    hr = DispInvoke(static_cast<_Tintrail*>(this), m_typeInfo.Get(), id, flags, params, result,
                    excep, argErr);
    // The retry is only for flags that are exactly DISPATCH_PROPERTYPUT and a member without such
    // a put; any other failure goes back to the caller as it is.
    if (hr == DISP_E_MEMBERNOTFOUND && flags == DISPATCH_PROPERTYPUT) {
      hr = DispInvoke(static_cast<_Tintrail*>(this), m_typeInfo.Get(), id, DISPATCH_PROPERTYPUTREF,
                      params, result, excep, argErr);
    }
    return hr;
  });
}

// ---- IProvideClassInfo2 ----

HRESULT TintrailObject::GetClassInfo(ITypeInfo** out) {
  return Call([&] {
    if (!out) return E_POINTER;
    *out = nullptr;
    const HRESULT hr = LoadTypeInfo();
    if (FAILED(hr)) return hr;
    com::ComPtr<ITypeLib> library;
    UINT index = 0;
    // The class is described in the same library as the interface. The index is only there because
    // the call asks for it.
    if (FAILED(m_typeInfo->GetContainingTypeLib(library.Receive(), &index))) return E_FAIL;
    return library->GetTypeInfoOfGuid(CLSID_Tintrail, out);
  });
}

HRESULT TintrailObject::GetGUID(DWORD kind, GUID* out) {
  if (!out) return E_POINTER;
  if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return E_INVALIDARG;
  *out = DIID___Tintrail;
  return S_OK;
}

// ---- IConnectionPointContainer ----

HRESULT TintrailObject::EnumConnectionPoints(IEnumConnectionPoints** out) {
  return Call([&] {
    if (!out) return E_POINTER;
    *out = nullptr;
    return com::Enumerator<IEnumConnectionPoints, IConnectionPoint*>::Make(
        {&m_events, &m_propertyNotify}, out);
  });
}

HRESULT TintrailObject::FindConnectionPoint(REFIID iid, IConnectionPoint** out) {
  return Call([&] {
    if (!out) return E_POINTER;
    *out = nullptr;
    com::ConnectionPoint* point = nullptr;
    if (IsEqualIID(iid, DIID___Tintrail)) point = &m_events;
    if (IsEqualIID(iid, IID_IPropertyNotifySink)) point = &m_propertyNotify;
    if (!point) return CONNECT_E_NOCONNECTION;
    *out = point;
    // The pointer handed out carries its own reference, which the caller releases.
    point->AddRef();
    return S_OK;
  });
}

// ---- ISpecifyPropertyPages: the control's three pages, then the stock colour and picture
// pages. ----

HRESULT TintrailObject::GetPages(CAUUID* pages) {
  return Call([&] {
    if (!pages) return E_POINTER;
    std::vector<GUID> listed;
    for (const PageClass& page : PageClasses()) listed.push_back(*page.clsid);
    listed.push_back(CLSID_StockColorPage);
    listed.push_back(CLSID_StockPicturePage);
    const auto count = static_cast<ULONG>(listed.size());
    // The caller owns this array and frees it with CoTaskMemFree, so it cannot come from the
    // vector's memory.
    pages->pElems = static_cast<GUID*>(CoTaskMemAlloc(sizeof(GUID) * count));
    if (!pages->pElems) {
      pages->cElems = 0;
      return E_OUTOFMEMORY;
    }
    pages->cElems = count;
    std::copy(listed.begin(), listed.end(), pages->pElems);
    return S_OK;
  });
}

// ---- IObjectSafety ----

bool TintrailObject::Answers(REFIID iid) {
  // Asks the real QueryInterface, so the answer follows the Interfaces table; the reference gained
  // is dropped on return.
  com::ComPtr<IUnknown> found;
  return SUCCEEDED(QueryInterface(iid, found.ReceiveVoid()));
}

HRESULT TintrailObject::GetInterfaceSafetyOptions(REFIID iid, DWORD* supported, DWORD* enabled) {
  return Call([&] { return m_safety.Get(iid, Answers(iid), supported, enabled); });
}

HRESULT TintrailObject::SetInterfaceSafetyOptions(REFIID iid, DWORD mask, DWORD enabled) {
  return Call([&] { return m_safety.Set(iid, Answers(iid), mask, enabled); });
}

// ---- What the host passes on ----

void TintrailObject::PropertyChanged(DISPID dispid) {
  // Marked dirty before the sinks are told, so a sink that calls IsDirty from its notification
  // already gets S_OK.
  m_dirty = true;
  com::FirePropertyChanged(m_propertyNotify, dispid);
  ViewChanged();
}

void TintrailObject::Event(DISPID dispid) {
  // Events raised while the freeze count is not zero are dropped, not kept for later.
  if (m_freezeEvents == 0) com::FireDispatchEvent(m_events, dispid);
}

void TintrailObject::TellContainerModeless(bool enable) {
  if (m_frame) m_frame->EnableModeless(enable ? TRUE : FALSE);
}

void TintrailObject::FocusChanged(bool gained) {
  // Not every site offers IOleControlSite; without it the focus change goes unreported.
  com::ComPtr<IOleControlSite> site = m_site.As<IOleControlSite>();
  if (site) site->OnFocus(gained ? TRUE : FALSE);
}

void TintrailObject::ActivateForInput() {
  if (!m_uiActive) Activate(Activation::UserInterface);
}

// Many bases derive from IUnknown, so the conversion has to name one of them.
IUnknown& TintrailObject::Owner() { return *static_cast<_Tintrail*>(this); }

void TintrailObject::ViewChanged() {
  // An index of -1 stands for the whole content aspect.
  if (m_viewSink) m_viewSink->OnViewChange(DVASPECT_CONTENT, -1);
}

void TintrailObject::EnsureInitialized() {
  if (m_initialized) return;
  // Set before InitProperties, so a call that comes back in while the properties are being set
  // does not start the initialisation again.
  m_initialized = true;
  m_control.InitProperties();
}

}  // namespace tintrail::ocx
