// Drawing into a caller's device context. Where the caller's rectangle has the control's size
// on a 32-bit raster surface in MM_TEXT, the core paints straight into it, as into its window:
// the paint makes its own off-screen buffer compatible with the surface and copies it in once.
// Anywhere else (a metafile, a printer, a surface of other pixels, a rectangle of another
// size, a mapping mode other than MM_TEXT) it paints into a bitmap compatible with the screen,
// which is then copied or stretched into the caller's rectangle.
#include "ocx/TintrailObject.h"
#include "platform/com/RectSize.h"
#include "render/GdiOwners.h"

namespace tintrail::ocx {
namespace {

// The bits of a pixel where the paint lands: those of the bitmap a memory surface holds, or of
// the device.
int SurfaceBits(HDC dc) {
  if (GetObjectType(dc) == OBJ_MEMDC) {
    BITMAP bitmap{};
    HGDIOBJ selected = GetCurrentObject(dc, OBJ_BITMAP);
    return selected && GetObjectW(selected, sizeof bitmap, &bitmap)
               ? bitmap.bmBitsPixel * bitmap.bmPlanes
               : 0;
  }
  return GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES);
}

// A surface the paint may draw into as into a window of the same pixels: a window's or a
// memory surface of 32 bits a pixel, one logical unit a pixel, no world transform.
bool PaintsLikeAWindow(HDC dc) {
  const DWORD type = GetObjectType(dc);
  return (type == OBJ_DC || type == OBJ_MEMDC) && GetDeviceCaps(dc, TECHNOLOGY) == DT_RASDISPLAY &&
         GetMapMode(dc) == MM_TEXT && GetGraphicsMode(dc) == GM_COMPATIBLE && SurfaceBits(dc) == 32;
}

// Moves a surface's origin to a point and back.
class OriginAt {
 public:
  OriginAt(HDC dc, POINT at) : m_dc(dc) { OffsetViewportOrgEx(dc, at.x, at.y, &m_previous); }
  ~OriginAt() { SetViewportOrgEx(m_dc, m_previous.x, m_previous.y, nullptr); }
  OriginAt(const OriginAt&) = delete;
  OriginAt& operator=(const OriginAt&) = delete;

 private:
  HDC m_dc;
  POINT m_previous{};
};

}  // namespace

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
    const SIZE extent = com::RectSize(*bounds);
    const LONG width = extent.cx;
    const LONG height = extent.cy;
    const auto paintInto = [&](HDC target) {
      m_host.BeginOffscreen(target, size);
      m_control.Paint();
      m_host.EndOffscreen();
    };
    if (width == size.cx && height == size.cy && PaintsLikeAWindow(dc)) {
      const OriginAt origin(dc, POINT{bounds->left, bounds->top});
      paintInto(dc);
      return S_OK;
    }

    HDC screen = GetDC(nullptr);
    const render::BitmapSurface buffer =
        render::BitmapSurface::Compatible(screen, size.cx, size.cy);
    ReleaseDC(nullptr, screen);
    if (!buffer.bitmap()) return E_OUTOFMEMORY;
    paintInto(buffer.dc());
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
