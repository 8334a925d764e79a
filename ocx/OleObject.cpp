// Embedding: the client site, the extent, verbs, advise sinks, ambient properties and quick
// activation.
#include <windows.h>
#include <oleauto.h>

#include <utility>

#include "ocx/TintrailObject.h"
#include "platform/com/Ambient.h"
#include "platform/rounding.h"

namespace tintrail::ocx {

// The ambient UserMode: true (run mode) where the container gives none.
void TintrailObject::ReadUserMode() {
  m_host.SetUserMode(com::AmbientBool(m_site.Get(), DISPID_AMBIENT_USERMODE, true));
}

SIZE TintrailObject::ExtentPixels() {
  return SIZE{RoundL(HimetricToPixels(m_extent.cx, m_host.PixelsPerInchX())),
              RoundL(HimetricToPixels(m_extent.cy, m_host.PixelsPerInchY()))};
}

HRESULT TintrailObject::SetClientSite(IOleClientSite* site) {
  return Call([&] {
    m_site = site;
    ReadUserMode();
    InvalidateRect(m_host.Window(), nullptr, FALSE);
    return S_OK;
  });
}

HRESULT TintrailObject::GetClientSite(IOleClientSite** out) { return m_site.CopyTo(out); }

HRESULT TintrailObject::SetHostNames(LPCOLESTR, LPCOLESTR) { return S_OK; }

HRESULT TintrailObject::Close(DWORD) {
  return Call([&] {
    InPlaceDeactivate();
    if (m_oleAdvise) m_oleAdvise->SendOnClose();
    return S_OK;
  });
}

HRESULT TintrailObject::SetMoniker(DWORD, IMoniker*) { return E_NOTIMPL; }

HRESULT TintrailObject::GetMoniker(DWORD, DWORD, IMoniker** out) {
  if (out) *out = nullptr;
  return E_NOTIMPL;
}

HRESULT TintrailObject::InitFromData(IDataObject*, BOOL, DWORD) { return E_NOTIMPL; }

HRESULT TintrailObject::GetClipboardData(DWORD, IDataObject** out) {
  if (out) *out = nullptr;
  return E_NOTIMPL;
}

HRESULT TintrailObject::DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND, LPCRECT) {
  return Call([&] {
    if (site && !m_site) SetClientSite(site);
    switch (verb) {
      case OLEIVERB_PRIMARY:
      case OLEIVERB_SHOW:
      case OLEIVERB_UIACTIVATE:
        return Activate(Activation::UserInterface);
      case OLEIVERB_INPLACEACTIVATE:
        return Activate(Activation::InPlace);
      case OLEIVERB_HIDE:
        UIDeactivate();
        ShowWindow(m_host.Window(), SW_HIDE);
        return S_OK;
      case OLEIVERB_DISCARDUNDOSTATE:
        return S_OK;
      default:
        // An unknown verb of the class's own range acts as the primary one; the standard verbs
        // the control has no use for are not implemented.
        if (verb > 0) {
          const HRESULT hr = Activate(Activation::UserInterface);
          return FAILED(hr) ? hr : OLEOBJ_S_INVALIDVERB;
        }
        return E_NOTIMPL;
    }
  });
}

HRESULT TintrailObject::EnumVerbs(IEnumOLEVERB** out) {
  return Call([&] {
    return OleRegEnumVerbs(CLSID_Tintrail, out);
  });
}

HRESULT TintrailObject::Update() { return S_OK; }
HRESULT TintrailObject::IsUpToDate() { return S_OK; }

HRESULT TintrailObject::GetUserClassID(CLSID* out) { return GetClassID(out); }

HRESULT TintrailObject::GetUserType(DWORD form, LPOLESTR* out) {
  return Call([&] {
    return OleRegGetUserType(CLSID_Tintrail, form, out);
  });
}

// A new extent resizes the window, which tells the core through WM_SIZE.
HRESULT TintrailObject::SetExtent(DWORD aspect, SIZEL* size) {
  return Call([&] {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (!size) return E_POINTER;
    m_extent = *size;
    if (!m_inPlaceActive) {
      const SIZE pixels = ExtentPixels();
      SetWindowPos(m_host.Window(), nullptr, 0, 0, pixels.cx, pixels.cy,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    }
    ViewChanged();
    return S_OK;
  });
}

HRESULT TintrailObject::GetExtent(DWORD aspect, SIZEL* size) {
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  if (!size) return E_POINTER;
  *size = m_extent;
  return S_OK;
}

HRESULT TintrailObject::Advise(IAdviseSink* sink, DWORD* cookie) {
  return Call([&] {
    if (!m_oleAdvise && FAILED(CreateOleAdviseHolder(m_oleAdvise.Receive()))) return E_OUTOFMEMORY;
    return m_oleAdvise->Advise(sink, cookie);
  });
}

HRESULT TintrailObject::Unadvise(DWORD cookie) {
  return Call([&] {
    return m_oleAdvise ? m_oleAdvise->Unadvise(cookie) : OLE_E_NOCONNECTION;
  });
}

HRESULT TintrailObject::EnumAdvise(IEnumSTATDATA** out) {
  return Call([&] {
    if (!out) return E_POINTER;
    *out = nullptr;
    return m_oleAdvise ? m_oleAdvise->EnumAdvise(out) : E_FAIL;
  });
}

HRESULT TintrailObject::GetMiscStatus(DWORD aspect, DWORD* status) {
  // An aspect other than the content has no status bits, but asking for it is not an error.
  if (!status) return E_POINTER;
  *status = aspect == DVASPECT_CONTENT ? kMiscStatus : 0;
  return S_OK;
}

HRESULT TintrailObject::SetColorScheme(LOGPALETTE*) { return E_NOTIMPL; }

// ---- IOleControl ----

HRESULT TintrailObject::GetControlInfo(CONTROLINFO* info) {
  if (!info) return E_POINTER;
  info->cb = sizeof *info;
  // With no accelerator table the container has no mnemonics to route to OnMnemonic.
  info->hAccel = nullptr;
  info->cAccel = 0;
  info->dwFlags = 0;
  return S_OK;
}

HRESULT TintrailObject::OnMnemonic(MSG*) { return E_NOTIMPL; }

HRESULT TintrailObject::OnAmbientPropertyChange(DISPID dispid) {
  return Call([&] {
    if (dispid == DISPID_AMBIENT_USERMODE || dispid == DISPID_UNKNOWN) {
      ReadUserMode();
      InvalidateRect(m_host.Window(), nullptr, FALSE);
      ViewChanged();
    }
    return S_OK;
  });
}

HRESULT TintrailObject::FreezeEvents(BOOL freeze) {
  // Freezes nest: after two freezes it takes two thaws before Event fires again. The count stops
  // at 0, because at -1 Event, which tests for exactly 0, would stay silent after a surplus thaw.
  m_freezeEvents += freeze ? 1 : -1;
  if (m_freezeEvents < 0) m_freezeEvents = 0;
  return S_OK;
}

// ---- IQuickActivate ----

// The container's sinks are connected first: a sink that cannot be connected fails the quick
// activation with nothing kept, and the container goes the ordinary way, where its own Advise
// tells it the same.
HRESULT TintrailObject::QuickActivate(QACONTAINER* container, QACONTROL* control) {
  return Call([&] {
    if (!container || !control) return E_POINTER;
    if (container->cbSize < sizeof(QACONTAINER) || control->cbSize < sizeof(QACONTROL)) {
      return E_INVALIDARG;
    }
    control->dwEventCookie = 0;
    control->dwPropNotifyCookie = 0;
    if (container->pUnkEventSink) {
      const HRESULT hr = m_events.Advise(container->pUnkEventSink, &control->dwEventCookie);
      if (FAILED(hr)) return hr;
    }
    if (container->pPropertyNotifySink) {
      const HRESULT hr =
          m_propertyNotify.Advise(container->pPropertyNotifySink, &control->dwPropNotifyCookie);
      if (FAILED(hr)) {
        if (control->dwEventCookie) m_events.Unadvise(std::exchange(control->dwEventCookie, 0));
        return hr;
      }
    }
    SetClientSite(container->pClientSite);
    if (container->pAdviseSink) SetAdvise(DVASPECT_CONTENT, 0, container->pAdviseSink);
    control->dwMiscStatus = kMiscStatus;
    control->dwViewStatus = VIEWSTATUS_OPAQUE;
    control->dwPointerActivationPolicy = 0;
    return S_OK;
  });
}

HRESULT TintrailObject::SetContentExtent(LPSIZEL size) { return SetExtent(DVASPECT_CONTENT, size); }
HRESULT TintrailObject::GetContentExtent(LPSIZEL size) { return GetExtent(DVASPECT_CONTENT, size); }

}  // namespace tintrail::ocx
