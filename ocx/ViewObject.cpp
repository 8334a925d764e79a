// Drawing into a caller's device context. The core paints at the control's size into an
// off-screen bitmap, which is then copied into the caller's rectangle: one pixel for one pixel
// where the rectangle has the control's size in device pixels, stretched otherwise (a
// metafile, a printer, a mapping mode other than MM_TEXT).
#include "ocx/TintrailObject.h"
#include "render/GdiOwners.h"

namespace tintrail::ocx {

HRESULT TintrailObject::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc,
                             LPCRECTL bounds, LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR),
                             ULONG_PTR) {
  return Call([&] {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (!dc || !bounds) return E_INVALIDARG;
    EnsureInitialized();
    SIZE size{};
    if (m_inPlaceActive) {
      RECT rc{};
      GetClientRect(m_host.Window(), &rc);
      size = SIZE{rc.right, rc.bottom};
    } else {
      size = ExtentPixels();
    }
    if (size.cx <= 0 || size.cy <= 0) return S_OK;

    HDC screen = GetDC(nullptr);
    const render::BitmapSurface buffer =
        render::BitmapSurface::Compatible(screen, size.cx, size.cy);
    ReleaseDC(nullptr, screen);
    if (!buffer.bitmap()) return E_OUTOFMEMORY;
    m_host.BeginOffscreen(buffer.dc(), size);
    m_control.Paint();
    m_host.EndOffscreen();
    const LONG width = bounds->right - bounds->left;
    const LONG height = bounds->bottom - bounds->top;
    if (width == size.cx && height == size.cy) {
      BitBlt(dc, bounds->left, bounds->top, width, height, buffer.dc(), 0, 0, SRCCOPY);
    } else {
      const render::StretchModeSetting mode(dc, COLORONCOLOR);
      StretchBlt(dc, bounds->left, bounds->top, width, height, buffer.dc(), 0, 0, size.cx, size.cy,
                 SRCCOPY);
    }
    return S_OK;
  });
}

HRESULT TintrailObject::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** out) {
  if (out) *out = nullptr;
  return S_FALSE;
}

HRESULT TintrailObject::Freeze(DWORD, LONG, void*, DWORD* cookie) {
  if (cookie) *cookie = 0;
  return E_NOTIMPL;
}

HRESULT TintrailObject::Unfreeze(DWORD) { return E_NOTIMPL; }

HRESULT TintrailObject::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) {
  return Call([&] {
    if (!(aspects & DVASPECT_CONTENT)) return DV_E_DVASPECT;
    m_viewSink = sink;
    m_viewAdviseFlags = flags;
    if (sink && (flags & ADVF_PRIMEFIRST)) ViewChanged();
    return S_OK;
  });
}

HRESULT TintrailObject::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** out) {
  return Call([&] {
    if (aspects) *aspects = DVASPECT_CONTENT;
    if (flags) *flags = m_viewAdviseFlags;
    if (out) return m_viewSink.CopyTo(out);
    return S_OK;
  });
}

HRESULT TintrailObject::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, LPSIZEL size) {
  return GetExtent(aspect, size);
}

}  // namespace tintrail::ocx
