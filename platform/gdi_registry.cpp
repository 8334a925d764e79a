// The registry of raster objects: handles in, objects out, and the counts of the living.
#include <new>
#include <vector>
#include <variant>

#include "platform/gdi_host.h"
#include "platform/gdi_objects.h"

namespace tintrail::gdi::detail {
namespace {

using Object = std::variant<Surface, Bitmap, Brush, Pen, Icon>;

// A handle is (generation << 32) | (slot << 3) | kind: the kind bits let a wrong-kind handle fail
// at once, the slot indexes a table (no hashing), and the slot's generation, raised whenever its
// object goes, makes a stale handle fail although its slot has been reused.
static_assert(sizeof(uintptr_t) == 8, "handles carry a 32-bit generation above the slot");
// Three bits hold the kinds 1 to 5, which leaves 29 bits of the lower half for the slot. Slot 2 in
// generation 1 holding a brush (kind 3) gives 0x100000013.
constexpr uintptr_t kKindBits = 3;
constexpr uintptr_t kKindMask = (uintptr_t{1} << kKindBits) - 1;
constexpr uintptr_t kSlotMask = 0xFFFFFFFFu >> kKindBits;

class Registry {
 public:
  // The most recently freed slot is reused first, and the table grows only when none is free. The
  // kind must match the type held in object, since Find checks both.
  uintptr_t Add(Object object, Kind kind) {
    uint32_t slot;
    if (m_free.empty()) {
      slot = static_cast<uint32_t>(m_slots.size());
      m_slots.push_back(Slot{});
    } else {
      slot = m_free.back();
      m_free.pop_back();
    }
    Slot& s = m_slots[slot];
    // Each object has its own allocation, so pointers handed out by Find stay valid when m_slots
    // grows; they end when the object is removed.
    s.object = std::make_unique<Object>(std::move(object));
    return (uintptr_t{s.generation} << 32) | (uintptr_t{slot} << kKindBits) |
           static_cast<uintptr_t>(kind);
  }

  template <class T>
  T* Find(uintptr_t handle, Kind kind) {
    if ((handle & kKindMask) != static_cast<uintptr_t>(kind)) return nullptr;
    Slot* s = SlotOf(handle);
    return s == nullptr ? nullptr : std::get_if<T>(s->object.get());
  }

  // A stale or unknown handle is ignored, which also keeps a slot from entering m_free twice.
  // After 0x100000013 is removed, the next brush in that slot gets 0x200000013, and the old number
  // no longer matches.
  void Remove(uintptr_t handle) {
    Slot* s = SlotOf(handle);
    if (s == nullptr) return;
    s->object.reset();
    ++s->generation;
    m_free.push_back(static_cast<uint32_t>((handle >> kKindBits) & kSlotMask));
  }

  // Walks the whole table, passing over freed slots. The screen surface and the stock objects are
  // left out, so the counts cover only what callers created.
  ObjectCounts Count() const {
    ObjectCounts counts;
    for (const Slot& slot : m_slots) {
      const Object* object = slot.object.get();
      if (object == nullptr) continue;
      if (const auto* s = std::get_if<Surface>(object)) counts.surfaces += s->screen ? 0 : 1;
      if (const auto* b = std::get_if<Bitmap>(object)) counts.bitmaps += b->stock ? 0 : 1;
      if (const auto* b = std::get_if<Brush>(object)) counts.brushes += b->stock ? 0 : 1;
      if (const auto* p = std::get_if<Pen>(object)) counts.pens += p->stock ? 0 : 1;
      if (std::holds_alternative<Icon>(*object)) ++counts.icons;
    }
    return counts;
  }

 private:
  struct Slot {
    uint32_t generation = 1;  // never 0, so no handle is null
    std::unique_ptr<Object> object;
  };

  Slot* SlotOf(uintptr_t handle) {
    const uintptr_t slot = (handle >> kKindBits) & kSlotMask;
    // A handle may be any number a caller passes in, so the slot is checked against the table
    // before it is used as an index.
    if (slot >= m_slots.size()) return nullptr;
    Slot& s = m_slots[slot];
    if (s.object == nullptr || s.generation != static_cast<uint32_t>(handle >> 32)) return nullptr;
    return &s;
  }

  std::vector<Slot> m_slots;
  std::vector<uint32_t> m_free;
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

// The objects are registered through the Add functions, and the screen takes its brush and pen
// from made. Calling DefaultBrush or DefaultPen in here would re-enter this static's
// initialisation. The brush and pen must exist before the screen that refers to them.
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
// Reads the kind bits alone, without checking that the object is alive. A null handle gives 0,
// which is none of the Kind values, so a Find call is still needed before use.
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
  // The product is taken in 64 bits: 65536 x 65536 would overflow an int and could slip under the
  // limit. A bitmap of 8192 x 8192 is exactly at the limit and is allowed.
  const int64_t pixels = int64_t{width} * height;
  if (pixels > kMaxBitmapPixels) return false;
  try {
    if (mono) {
      out.bits.resize(static_cast<size_t>(pixels));
    } else {
      out.colour.resize(static_cast<size_t>(pixels));
    }
    // The resize leaves the pixels uninitialised, so this flag is what makes the bitmap count as
    // black until Prepare clears or waives them.
    out.blank = true;
  } catch (const std::bad_alloc&) {
    return false;
  }
  out.width = width;
  out.height = height;
  out.mono = mono;
  return true;
}

// The bitmap is looked up by handle on each call rather than cached in the surface, so one that
// has been removed yields null instead of a dangling pointer.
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
