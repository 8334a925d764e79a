// In-place activation: the control window moves into the container's window and takes the
// focus when the control becomes UI-active.
#include "ocx/TintrailObject.h"

namespace tintrail::ocx {

HRESULT TintrailObject::Activate(Activation how) {
  if (!m_site) return E_UNEXPECTED;
  EnsureInitialized();
  HWND window = m_host.Window();
  if (!m_inPlaceActive) {
    m_inPlaceSite = m_site.As<IOleInPlaceSite>();
    if (!m_inPlaceSite || m_inPlaceSite->CanInPlaceActivate() != S_OK) return E_FAIL;
    m_inPlaceSite->OnInPlaceActivate();
    HWND parent = nullptr;
    m_inPlaceSite->GetWindow(&parent);
    RECT pos{};
    RECT clip{};
    OLEINPLACEFRAMEINFO info{};
    info.cb = sizeof info;
    m_inPlaceSite->GetWindowContext(m_frame.Receive(), m_uiWindow.Receive(), &pos, &clip, &info);
    SetWindowLongPtrW(window, GWL_STYLE, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    SetParent(window, parent);
    m_inPlaceActive = true;
    SetObjectRects(&pos, &clip);
    ShowWindow(window, SW_SHOWNA);
  }
  if (how == Activation::UserInterface && !m_uiActive) {
    m_uiActive = true;
    m_inPlaceSite->OnUIActivate();
    if (m_frame) m_frame->SetActiveObject(this, nullptr);
    if (m_uiWindow) m_uiWindow->SetActiveObject(this, nullptr);
    if (m_frame) m_frame->SetBorderSpace(nullptr);
    if (m_uiWindow) m_uiWindow->SetBorderSpace(nullptr);
    if (GetFocus() != window) SetFocus(window);
  }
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
    const LONG width = pos->right - pos->left;
    const LONG height = pos->bottom - pos->top;
    SetWindowPos(m_host.Window(), nullptr, pos->left, pos->top, width, height,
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
