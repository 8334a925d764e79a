// The registry of raster objects: handles in, objects out, and the counts of the living.
#include <new>
#include <unordered_map>
#include <variant>

#include "platform/gdi_host.h"
#include "platform/gdi_objects.h"

namespace tintrail::gdi::detail {
namespace {

using Object = std::variant<Surface, Bitmap, Brush, Pen, Icon>;

// A handle is (serial << 3) | kind; the kind bits let a wrong-kind handle fail before lookup.
constexpr uintptr_t kKindBits = 3;
constexpr uintptr_t kKindMask = (uintptr_t{1} << kKindBits) - 1;

class Registry {
 public:
  uintptr_t Add(Object object, Kind kind) {
    const uintptr_t handle = (m_nextSerial++ << kKindBits) | static_cast<uintptr_t>(kind);
    m_objects.emplace(handle, std::make_unique<Object>(std::move(object)));
    return handle;
  }

  template <class T>
  T* Find(uintptr_t handle, Kind kind) {
    if ((handle & kKindMask) != static_cast<uintptr_t>(kind)) return nullptr;
    const auto it = m_objects.find(handle);
    return it == m_objects.end() ? nullptr : std::get_if<T>(it->second.get());
  }

  void Remove(uintptr_t handle) { m_objects.erase(handle); }

  ObjectCounts Count() const {
    ObjectCounts counts;
    for (const auto& [handle, object] : m_objects) {
      if (const auto* s = std::get_if<Surface>(object.get())) counts.surfaces += s->screen ? 0 : 1;
      if (const auto* b = std::get_if<Bitmap>(object.get())) counts.bitmaps += b->stock ? 0 : 1;
      if (const auto* b = std::get_if<Brush>(object.get())) counts.brushes += b->stock ? 0 : 1;
      if (const auto* p = std::get_if<Pen>(object.get())) counts.pens += p->stock ? 0 : 1;
      if (std::holds_alternative<Icon>(*object)) ++counts.icons;
    }
    return counts;
  }

 private:
  uintptr_t m_nextSerial = 1;
  std::unordered_map<uintptr_t, std::unique_ptr<Object>> m_objects;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

uintptr_t Number(const void* handle) { return reinterpret_cast<uintptr_t>(handle); }

template <class H>
H HandleOf(uintptr_t number) {
  return reinterpret_cast<H>(number);
}

// The stock objects, made once on first use and never deleted.
struct Stock {
  HBITMAP bitmap;
  HBRUSH brush;
  HPEN pen;
  HDC screen;
};

const Stock& TheStock() {
  static const Stock stock = [] {
    Bitmap one;
    AllocateBitmap(one, 1, 1, true);
    one.stock = true;
    Brush white;
    white.colour = RGB(255, 255, 255);
    white.stock = true;
    Pen black;
    black.stock = true;
    Stock made{};
    made.bitmap = AddBitmap(std::move(one));
    made.brush = AddBrush(white);
    made.pen = AddPen(black);
    Surface screen;
    screen.screen = true;
    screen.bitmap = nullptr;
    screen.brush = made.brush;
    screen.pen = made.pen;
    made.screen = AddSurface(screen);
    return made;
  }();
  return stock;
}

}  // namespace

Surface* FindSurface(HDC dc) { return TheRegistry().Find<Surface>(Number(dc), Kind::Surface); }
Bitmap* FindBitmap(HBITMAP bitmap) {
  return TheRegistry().Find<Bitmap>(Number(bitmap), Kind::Bitmap);
}
Brush* FindBrush(HBRUSH brush) { return TheRegistry().Find<Brush>(Number(brush), Kind::Brush); }
Pen* FindPen(HPEN pen) { return TheRegistry().Find<Pen>(Number(pen), Kind::Pen); }
Icon* FindIcon(HICON icon) { return TheRegistry().Find<Icon>(Number(icon), Kind::Icon); }
Kind KindOf(HGDIOBJ handle) { return static_cast<Kind>(Number(handle) & kKindMask); }

HDC AddSurface(Surface surface) {
  return HandleOf<HDC>(TheRegistry().Add(std::move(surface), Kind::Surface));
}
HBITMAP AddBitmap(Bitmap bitmap) {
  return HandleOf<HBITMAP>(TheRegistry().Add(std::move(bitmap), Kind::Bitmap));
}
HBRUSH AddBrush(Brush brush) { return HandleOf<HBRUSH>(TheRegistry().Add(brush, Kind::Brush)); }
HPEN AddPen(Pen pen) { return HandleOf<HPEN>(TheRegistry().Add(pen, Kind::Pen)); }
HICON AddIcon(Icon icon) {
  return HandleOf<HICON>(TheRegistry().Add(std::move(icon), Kind::Icon));
}
void Remove(HGDIOBJ handle) { TheRegistry().Remove(Number(handle)); }

HBITMAP DefaultBitmap() { return TheStock().bitmap; }
HBRUSH DefaultBrush() { return TheStock().brush; }
HPEN DefaultPen() { return TheStock().pen; }

bool AllocateBitmap(Bitmap& out, int width, int height, bool mono) {
  if (width <= 0 || height <= 0) return false;
  const int64_t pixels = int64_t{width} * height;
  if (pixels > kMaxBitmapPixels) return false;
  try {
    if (mono) {
      out.bits.assign(static_cast<size_t>(pixels), kMonoBlack);
    } else {
      out.colour.assign(static_cast<size_t>(pixels), 0u);
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  out.width = width;
  out.height = height;
  out.mono = mono;
  return true;
}

Bitmap* TargetOf(Surface& surface) {
  return surface.screen ? nullptr : FindBitmap(surface.bitmap);
}

}  // namespace tintrail::gdi::detail

namespace tintrail::gdi {

ObjectCounts LiveObjects() {
  detail::TheStock();
  return detail::TheRegistry().Count();
}

HDC ScreenDC() { return detail::TheStock().screen; }

}  // namespace tintrail::gdi
