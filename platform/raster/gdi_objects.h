// The raster's objects and their registry. Internal to platform/gdi_*.cpp.
//
// Every handle the raster gives out is a number that names an entry of one registry; a handle is
// never a pointer. A call looks its handles up, so a null, deleted or wrong-kind handle is found
// out instead of being dereferenced. Numbers are never reused, so a stale handle stays stale.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <deque>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/raster/gdi_host.h"
#include "platform/win32api.h"

namespace tintrail::gdi::detail {

// Pixels of a colour bitmap are COLORREF values (0x00BBGGRR) with the top byte clear; pixels of
// a monochrome bitmap are bytes, 0x00 for black (bit 0) and 0xFF for white (bit 1), so the
// raster operations work on both with the same bitwise expressions.
constexpr uint32_t kRgbMask = 0x00FFFFFFu;
constexpr uint8_t kMonoWhite = 0xFF;
constexpr uint8_t kMonoBlack = 0x00;

enum class Kind : uint8_t { Surface = 1, Bitmap = 2, Brush = 3, Pen = 4, Icon = 5 };

// Leaves new elements uninitialised, so that a new bitmap's memory is not cleared in vain when
// its first drawing overwrites it whole.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  template <class U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

template <class T>
using PixelVector = std::vector<T, UninitialisedAllocator<T>>;

struct Bitmap {
  int width = 0;
  int height = 0;
  bool mono = false;
  bool stock = false;
  // A new bitmap is black, but its memory is cleared only when a drawing first reads it or
  // overwrites part of it; a drawing that overwrites all of it opaquely skips the clearing.
  bool blank = false;
  PixelVector<uint32_t> colour;  // width * height pixels when !mono
  PixelVector<uint8_t> bits;     // width * height pixels when mono
  HDC selectedInto = nullptr;    // the surface holding it, if any (never set for a stock bitmap)
  bool deletePending = false;    // deleted while selected: goes when its surface lets it go

  // Every drawing calls this once before it touches the pixels.
  void Prepare(bool overwritesAll) {
    if (!blank) return;
    if (!overwritesAll) {
      std::fill(colour.begin(), colour.end(), 0u);
      std::fill(bits.begin(), bits.end(), kMonoBlack);
    }
    blank = false;
  }

  uint32_t* Row32(int y) {
    assert(!blank);
    return colour.data() + static_cast<size_t>(y) * width;
  }
  uint8_t* Row8(int y) {
    assert(!blank);
    return bits.data() + static_cast<size_t>(y) * width;
  }
  const uint32_t* Row32(int y) const {
    assert(!blank);
    return colour.data() + static_cast<size_t>(y) * width;
  }
  const uint8_t* Row8(int y) const {
    assert(!blank);
    return bits.data() + static_cast<size_t>(y) * width;
  }
  // The row in the pixel type of the loops: uint8_t for monochrome, uint32_t for colour.
  template <class T>
  T* RowOf(int y) {
    if constexpr (sizeof(T) == 1) {
      return Row8(y);
    } else {
      return Row32(y);
    }
  }
  template <class T>
  const T* RowOf(int y) const {
    if constexpr (sizeof(T) == 1) {
      return Row8(y);
    } else {
      return Row32(y);
    }
  }
};

struct Brush {
  UINT style = BS_SOLID;
  COLORREF colour = 0;
  ULONG_PTR hatch = 0;
  bool stock = false;
  int selections = 0;  // how many surfaces hold it
  bool deletePending = false;
};

struct Pen {
  int style = PS_SOLID;
  int width = 1;
  COLORREF colour = 0;
  bool stock = false;
  int selections = 0;
  bool deletePending = false;
};

// An icon keeps its own copies of the masks it was made from.
struct Icon {
  int width = 0;
  int height = 0;
  Bitmap andMask;  // monochrome, width x height
  Bitmap xorImage;  // colour or monochrome, width x height
};

struct Surface {
  bool screen = false;
  HBITMAP bitmap = nullptr;
  HBRUSH brush = nullptr;
  HPEN pen = nullptr;
  COLORREF bkColour = RGB(255, 255, 255);
  COLORREF textColour = RGB(0, 0, 0);
  int bkMode = OPAQUE;
  int stretchMode = BLACKONWHITE;
  POINT brushOrigin{0, 0};
  POINT position{0, 0};
  uint64_t transfers = 0;
};

using Object = std::variant<Surface, Bitmap, Brush, Pen, Icon>;

// A handle is (generation << 32) | (slot << 3) | kind: the kind bits let a wrong-kind handle fail
// at once, the slot indexes a table (no hashing), and the slot's generation, raised whenever its
// object goes, makes a stale handle fail although its slot has been reused.
static_assert(sizeof(uintptr_t) == 8, "handles carry a 32-bit generation above the slot");
constexpr uintptr_t kKindBits = 3;
constexpr uintptr_t kKindMask = (uintptr_t{1} << kKindBits) - 1;
constexpr uintptr_t kSlotMask = 0xFFFFFFFFu >> kKindBits;

// The registry itself. Its lookups are inline: every call of the raster makes a few.
class Registry {
 public:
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
    s.object.emplace(std::move(object));
    return (uintptr_t{s.generation} << 32) | (uintptr_t{slot} << kKindBits) |
           static_cast<uintptr_t>(kind);
  }

  template <class T>
  T* Find(uintptr_t handle, Kind kind) {
    if ((handle & kKindMask) != static_cast<uintptr_t>(kind)) return nullptr;
    Slot* s = SlotOf(handle);
    return s == nullptr ? nullptr : std::get_if<T>(&*s->object);
  }

  void Remove(uintptr_t handle) {
    Slot* s = SlotOf(handle);
    if (s == nullptr) return;
    s->object.reset();
    ++s->generation;
    m_free.push_back(static_cast<uint32_t>((handle >> kKindBits) & kSlotMask));
  }

  ObjectCounts Count() const {
    ObjectCounts counts;
    for (const Slot& slot : m_slots) {
      if (!slot.object) continue;
      const Object* object = &*slot.object;
      if (const auto* s = std::get_if<Surface>(object)) counts.surfaces += s->screen ? 0 : 1;
      if (const auto* b = std::get_if<Bitmap>(object)) counts.bitmaps += b->stock ? 0 : 1;
      if (const auto* b = std::get_if<Brush>(object)) counts.brushes += b->stock ? 0 : 1;
      if (const auto* p = std::get_if<Pen>(object)) counts.pens += p->stock ? 0 : 1;
      if (std::holds_alternative<Icon>(*object)) ++counts.icons;
    }
    return counts;
  }

 private:
  // Objects live in their slots; a deque keeps their addresses while slots are added.
  struct Slot {
    uint32_t generation = 1;  // never 0, so no handle is null
    std::optional<Object> object;
  };

  Slot* SlotOf(uintptr_t handle) {
    const uintptr_t slot = (handle >> kKindBits) & kSlotMask;
    if (slot >= m_slots.size()) return nullptr;
    Slot& s = m_slots[slot];
    if (!s.object || s.generation != static_cast<uint32_t>(handle >> 32)) return nullptr;
    return &s;
  }

  std::deque<Slot> m_slots;
  std::vector<uint32_t> m_free;
};

inline Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

inline uintptr_t Number(const void* handle) { return reinterpret_cast<uintptr_t>(handle); }

// Registry access. Find returns null for a handle that is not a live object of that kind.
inline Surface* FindSurface(HDC dc) {
  return TheRegistry().Find<Surface>(Number(dc), Kind::Surface);
}
inline Bitmap* FindBitmap(HBITMAP bitmap) {
  return TheRegistry().Find<Bitmap>(Number(bitmap), Kind::Bitmap);
}
inline Brush* FindBrush(HBRUSH brush) {
  return TheRegistry().Find<Brush>(Number(brush), Kind::Brush);
}
inline Pen* FindPen(HPEN pen) { return TheRegistry().Find<Pen>(Number(pen), Kind::Pen); }
inline Icon* FindIcon(HICON icon) { return TheRegistry().Find<Icon>(Number(icon), Kind::Icon); }

HDC AddSurface(Surface surface);
HBITMAP AddBitmap(Bitmap bitmap);
HBRUSH AddBrush(Brush brush);
HPEN AddPen(Pen pen);
HICON AddIcon(Icon icon);
void Remove(HGDIOBJ handle);

// The stock objects a new surface starts with.
HBITMAP DefaultBitmap();
HBRUSH DefaultBrush();
HPEN DefaultPen();

// A bitmap of the given format with every pixel black (still blank, see Bitmap::Prepare), or
// false when the size is out of range or memory runs out.
bool AllocateBitmap(Bitmap& out, int width, int height, bool mono);

// The bitmap a surface draws into; null for the screen surface or a bad handle.
inline Bitmap* TargetOf(Surface& surface) {
  return surface.screen ? nullptr : FindBitmap(surface.bitmap);
}

// A colour as a monochrome pixel, as SetPixel maps it: white when it is nearer to white than to
// black (the channel sum above 382).
uint8_t MonoPixelOf(COLORREF colour);
// A pen's colour as a monochrome pixel: black and white are themselves, the surface's
// background colour takes its own nearest pixel, and every other colour the opposite one.
uint8_t MonoPenPixelOf(COLORREF colour, COLORREF bkColour);

}  // namespace tintrail::gdi::detail
