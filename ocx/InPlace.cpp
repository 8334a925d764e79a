// In-place activation: the control window moves into the container's window and takes the
// focus when the control becomes UI-active.
#include "ocx/TintrailObject.h"
#include "platform/com/RectSize.h"

namespace tintrail::ocx {

HRESULT TintrailObject::Activate(Activation how) {
  if (!m_site) return E_UNEXPECTED;
  EnsureInitialized();
  HRESULT hr = m_inPlaceActive ? S_OK : ActivateInPlace();
  if (SUCCEEDED(hr) && how == Activation::UserInterface && !m_uiActive) {
    hr = ActivateUserInterface();
  }
  return hr;
}

// Every answer of the in-place site is checked: a site that refuses or fails leaves the
// object inactive, and told OnInPlaceDeactivate once it has been told OnInPlaceActivate.
HRESULT TintrailObject::ActivateInPlace() {
  const com::ComPtr<IOleInPlaceSite> site = m_site.As<IOleInPlaceSite>();
  if (!site) return E_NOINTERFACE;
  HRESULT hr = site->CanInPlaceActivate();
  if (hr != S_OK) return FAILED(hr) ? hr : E_FAIL;
  hr = site->OnInPlaceActivate();
  if (FAILED(hr)) return hr;
  HWND parent = nullptr;
  RECT pos{};
  RECT clip{};
  OLEINPLACEFRAMEINFO info{};
  info.cb = sizeof info;
  com::ComPtr<IOleInPlaceFrame> frame;
  com::ComPtr<IOleInPlaceUIWindow> uiWindow;
  hr = site->GetWindow(&parent);
  if (SUCCEEDED(hr) && !parent) hr = E_UNEXPECTED;
  if (SUCCEEDED(hr)) {
    hr = site->GetWindowContext(frame.Receive(), uiWindow.Receive(), &pos, &clip, &info);
  }
  if (FAILED(hr)) {
    site->OnInPlaceDeactivate();
    return hr;
  }
  m_inPlaceSite = site;
  m_frame = frame;
  m_uiWindow = uiWindow;
  HWND window = m_host.Window();
  SetWindowLongPtrW(window, GWL_STYLE, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
  SetParent(window, parent);
  m_inPlaceActive = true;
  SetObjectRects(&pos, &clip);
  ShowWindow(window, SW_SHOWNA);
  return S_OK;
}

// A site that fails OnUIActivate keeps the object in-place active only. What the frame and
// the document window answer to the active object and the border space is theirs: the
// control asks for no space and works without either.
HRESULT TintrailObject::ActivateUserInterface() {
  m_uiActive = true;  // set first: what the site does in OnUIActivate may come back here
  const HRESULT hr = m_inPlaceSite->OnUIActivate();
  if (FAILED(hr)) {
    m_uiActive = false;
    return hr;
  }
  if (m_frame) m_frame->SetActiveObject(this, nullptr);
  if (m_uiWindow) m_uiWindow->SetActiveObject(this, nullptr);
  if (m_frame) m_frame->SetBorderSpace(nullptr);
  if (m_uiWindow) m_uiWindow->SetBorderSpace(nullptr);
  HWND window = m_host.Window();
  if (GetFocus() != window) SetFocus(window);
  return S_OK;
}

HRESULT TintrailObject::GetWindow(HWND* out) {
  if (!out) return E_POINTER;
  *out = m_host.Window();
  return m_inPlaceActive ? S_OK : E_FAIL;
}

HRESULT TintrailObject::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

// The window goes back to being a hidden window of its own, so the core keeps its hooked
// window for the object's whole life.
HRESULT TintrailObject::InPlaceDeactivate() {
  return Call([&] {
    if (!m_inPlaceActive) return S_OK;
    UIDeactivate();
    HWND window = m_host.Window();
    ShowWindow(window, SW_HIDE);
    SetParent(window, nullptr);
    SetWindowLongPtrW(window, GWL_STYLE, WS_POPUP | WS_CLIPCHILDREN);
    m_inPlaceActive = false;
    if (m_inPlaceSite) m_inPlaceSite->OnInPlaceDeactivate();
    m_inPlaceSite.Reset();
    m_frame.Reset();
    m_uiWindow.Reset();
    return S_OK;
  });
}

HRESULT TintrailObject::UIDeactivate() {
  return Call([&] {
    if (!m_uiActive) return S_OK;
    m_uiActive = false;
    if (m_uiWindow) m_uiWindow->SetActiveObject(nullptr, nullptr);
    if (m_frame) m_frame->SetActiveObject(nullptr, nullptr);
    if (m_inPlaceSite) m_inPlaceSite->OnUIDeactivate(FALSE);
    return S_OK;
  });
}

HRESULT TintrailObject::SetObjectRects(LPCRECT pos, LPCRECT) {
  return Call([&] {
    if (!pos) return E_POINTER;
    const SIZE size = com::RectSize(*pos);
    SetWindowPos(m_host.Window(), nullptr, pos->left, pos->top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return S_OK;
  });
}

HRESULT TintrailObject::ReactivateAndUndo() { return INPLACE_E_NOTUNDOABLE; }

// Keys reach the window through the container's message loop; nothing is translated here.
HRESULT TintrailObject::TranslateAccelerator(LPMSG) { return S_FALSE; }
HRESULT TintrailObject::OnFrameWindowActivate(BOOL) { return S_OK; }
HRESULT TintrailObject::OnDocWindowActivate(BOOL) { return S_OK; }
HRESULT TintrailObject::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) { return S_OK; }
HRESULT TintrailObject::EnableModeless(BOOL) { return S_OK; }

}  // namespace tintrail::ocx
