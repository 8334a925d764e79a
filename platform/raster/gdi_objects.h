// The raster's objects and their registry. Internal to platform/gdi_*.cpp.
//
// Every handle the raster gives out is a number that names an entry of one registry; a handle is
// never a pointer. A call looks its handles up, so a null, deleted or wrong-kind handle is found
// out instead of being dereferenced. A stale handle stays stale when its slot is reused.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>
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

// The allocator of pixel blocks. It leaves new elements uninitialised, so that a new bitmap's
// memory is not cleared in vain when its first drawing overwrites it whole. Every block starts
// on a cache line, so two bitmaps start a whole number of lines apart: a copy of one onto the
// other (the paint's to the window) never has its loads wait on the stores just before them
// that only look like the same address, as the processor compares the low twelve bits first
// (a destination 16 to 48 bytes past its source, modulo 4 KB, made a 32 KB copy half again as
// slow).
template <class T>
struct PixelAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = PixelAllocator<U>;
  };
  PixelAllocator() = default;
  template <class U>
  PixelAllocator(const PixelAllocator<U>&) noexcept {}
  // The line is found inside a block a line larger, whose own address is kept just before it,
  // rather than asked of the C library as an aligned block: large ones of those it maps anew
  // every time, once one of that size has been given back.
  static constexpr size_t kLineBytes = 64;
  T* allocate(size_t n) {
    if (n > (SIZE_MAX - kLineBytes) / sizeof(T)) throw std::bad_alloc();
    void* const block = ::operator new(n * sizeof(T) + kLineBytes);
    const uintptr_t start = (reinterpret_cast<uintptr_t>(block) + kLineBytes) & ~(kLineBytes - 1);
    void** const pixels = reinterpret_cast<void**>(start);
    pixels[-1] = block;
    return reinterpret_cast<T*>(pixels);
  }
  void deallocate(T* p, size_t) noexcept { ::operator delete(reinterpret_cast<void**>(p)[-1]); }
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
using PixelVector = std::vector<T, PixelAllocator<T>>;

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
  // The objects of the selected bitmap and pen, kept with their handles so that drawing calls
  // need not look them up: a selected object stays in its slot until it is let go.
  Bitmap* target = nullptr;  // null for the screen
  Pen* penObject = nullptr;
  COLORREF bkColour = RGB(255, 255, 255);
  COLORREF textColour = RGB(0, 0, 0);
  int bkMode = OPAQUE;
  int stretchMode = BLACKONWHITE;
  POINT brushOrigin{0, 0};
  POINT position{0, 0};
  uint64_t transfers = 0;
};

// A handle is (generation << 32) | (slot << 3) | kind: the kind bits make a handle of one kind
// differ from every handle of another, the slot indexes the table of its kind (no hashing), and
// the slot's generation, raised whenever its object goes, makes a stale handle fail although its
// slot has been reused.
static_assert(sizeof(uintptr_t) == 8, "handles carry a 32-bit generation above the slot");
constexpr uintptr_t kKindBits = 3;
constexpr uintptr_t kKindMask = (uintptr_t{1} << kKindBits) - 1;
constexpr uintptr_t kSlotMask = 0xFFFFFFFFu >> kKindBits;

template <class T>
constexpr Kind KindOf();
template <>
constexpr Kind KindOf<Surface>() { return Kind::Surface; }
template <>
constexpr Kind KindOf<Bitmap>() { return Kind::Bitmap; }
template <>
constexpr Kind KindOf<Brush>() { return Kind::Brush; }
template <>
constexpr Kind KindOf<Pen>() { return Kind::Pen; }
template <>
constexpr Kind KindOf<Icon>() { return Kind::Icon; }

// The slots of one kind of object. A slot's object is reused in place: once a slot exists,
// making an object in it allocates nothing. The first chunk of slots lies in the pool itself,
// so that finding an object in it reads no pointer first; further chunks are allocated and
// never move, so an object keeps its address while others are added. A slot's generation is
// odd while it holds an object and even while it is free; it rises by one when the object is
// made and when it goes, so a handle of a deleted object never matches again. A live slot keeps
// its whole handle (generation, slot and kind), so a handle is found by one comparison.
template <class T>
class Pool {
 public:
  // Puts object into a free slot; returns its handle.
  template <class V>
  uintptr_t Add(V&& object) {
    if (m_free.empty()) Grow();
    const uint32_t slot = m_free.back();
    m_free.pop_back();
    Slot& s = At(slot);
    s.object = std::forward<V>(object);
    ++s.generation;
    s.handle = (uintptr_t{s.generation} << 32) | (uintptr_t{slot} << kKindBits) |
               static_cast<uintptr_t>(KindOf<T>());
    return s.handle;
  }

  // Makes an object in a free slot in place: make(object) gets the slot's object as a new
  // default one and returns whether it made it. Returns its handle, or 0 when it failed.
  template <class Make>
  uintptr_t AddMade(Make&& make) {
    if (m_free.empty()) Grow();
    const uint32_t slot = m_free.back();
    Slot& s = At(slot);
    if (!make(s.object)) {
      s.object = T{};
      return 0;
    }
    m_free.pop_back();
    ++s.generation;
    s.handle = (uintptr_t{s.generation} << 32) | (uintptr_t{slot} << kKindBits) |
               static_cast<uintptr_t>(KindOf<T>());
    return s.handle;
  }

  // The object of a live handle of this kind, or null.
  T* Find(uintptr_t handle) {
    const uint32_t slot = static_cast<uint32_t>((handle >> kKindBits) & kSlotMask);
    Slot* s;
    if (slot < kChunkSlots) {
      s = &m_first[slot];
    } else if (slot < m_count) {
      s = &(*m_chunks[(slot >> kChunkBits) - 1])[slot & kChunkMask];
    } else {
      return nullptr;
    }
    return s->handle == handle ? &s->object : nullptr;
  }

  // Ends the object of a live handle. The slot is left holding a default object, which gives
  // back what the old one owned and is where AddMade starts from.
  void Free(uintptr_t handle) {
    const uint32_t slot = static_cast<uint32_t>((handle >> kKindBits) & kSlotMask);
    Slot& s = At(slot);
    ++s.generation;
    s.handle = kFreeHandle;
    m_free.push_back(slot);
    s.object = T{};
  }

  template <class F>
  void ForEachLive(F&& f) const {
    for (uint32_t slot = 0; slot < m_count; ++slot) {
      const Slot& s = slot < kChunkSlots
                          ? m_first[slot]
                          : (*m_chunks[(slot >> kChunkBits) - 1])[slot & kChunkMask];
      if ((s.generation & 1u) != 0) f(s.object);
    }
  }

 private:
  static constexpr uint32_t kChunkBits = 6;
  static constexpr uint32_t kChunkSlots = 1u << kChunkBits;
  static constexpr uint32_t kChunkMask = kChunkSlots - 1;
  // No handle has all kind bits set, so a free slot matches none, the null handle included.
  static constexpr uintptr_t kFreeHandle = ~uintptr_t{0};
  struct Slot {
    uint32_t generation = 0;
    uintptr_t handle = kFreeHandle;
    T object{};
  };
  using Chunk = std::array<Slot, kChunkSlots>;

  Slot& At(uint32_t slot) {
    return slot < kChunkSlots ? m_first[slot]
                              : (*m_chunks[(slot >> kChunkBits) - 1])[slot & kChunkMask];
  }

  // A new chunk of free slots (the first is the pool's own); the free list gets room for all
  // slots at once, so that freeing a slot never allocates.
  void Grow() {
    if (m_count > 0) m_chunks.push_back(std::make_unique<Chunk>());
    const uint32_t first = m_count;
    m_count += kChunkSlots;
    m_free.reserve(m_count);
    for (uint32_t slot = m_count; slot-- > first;) m_free.push_back(slot);
  }

  Chunk m_first{};
  std::vector<std::unique_ptr<Chunk>> m_chunks;  // the slots from kChunkSlots on
  uint32_t m_count = 0;  // slots in use or free
  std::vector<uint32_t> m_free;  // the lowest free slot last
};

// Pixel storage of bitmaps that went, kept for the next bitmaps of about the same size: the
// off-screen bitmaps a paint makes and deletes then cost no heap allocation after the first
// paint. At most kBlocks blocks of each format and kBytes in all are kept, so the store holds
// no more than the largest paint's buffers, whatever the number of controls. When a block
// going would pass either limit, the oldest kept blocks go first: the newest is the one the
// next paint asks for, where blocks of sizes no longer drawn would otherwise hold the store.
class PixelStore {
 public:
  static constexpr size_t kBlocks = 8;
  static constexpr size_t kBytes = size_t{16} << 20;

  // A kept block for pixels elements, resized to them, or an empty vector when none fits. A
  // block fits when it holds them and is less than twice their size; the smallest that fits is
  // taken.
  template <class T>
  bool Take(PixelVector<T>& out, size_t pixels) {
    Shelf<T>& shelf = ShelfOf<T>();
    size_t best = shelf.count;
    // A paint makes its bitmaps again at the sizes of those that just went, so the newest block
    // is usually exactly the size, and no smaller one could hold the pixels.
    if (best > 0 && shelf.blocks[best - 1].capacity() == pixels)
      return TakeAt(shelf, best - 1, out, pixels);
    for (size_t i = 0; i < shelf.count; ++i) {
      const size_t capacity = shelf.blocks[i].capacity();
      if (capacity >= pixels && capacity < 2 * pixels + 64 &&
          (best == shelf.count || capacity <= shelf.blocks[best].capacity()))
        best = i;
    }
    if (best == shelf.count) return false;
    return TakeAt(shelf, best, out, pixels);
  }

  template <class T>
  void Keep(PixelVector<T>&& block) {
    Shelf<T>& shelf = ShelfOf<T>();
    const size_t bytes = block.capacity() * sizeof(T);
    if (bytes == 0 || bytes > kBytes) return;
    while (shelf.count == kBlocks || m_bytes + bytes > kBytes) {
      // With none of its own format left, the budget is held by the other format's blocks.
      if (shelf.count > 0) {
        DropOldest(shelf);
      } else {
        DropOldest(OtherShelfOf<T>());
      }
    }
    block.clear();
    shelf.blocks[shelf.count].swap(block);
    ++shelf.count;
    m_bytes += bytes;
  }

 private:
  // The kept blocks of one format are the first count; the others are empty.
  template <class T>
  struct Shelf {
    std::array<PixelVector<T>, kBlocks> blocks;
    size_t count = 0;
  };

  template <class T>
  Shelf<T>& ShelfOf() {
    if constexpr (sizeof(T) == 1) {
      return m_mono;
    } else {
      return m_colour;
    }
  }

  template <class T>
  auto& OtherShelfOf() {
    if constexpr (sizeof(T) == 1) {
      return m_colour;
    } else {
      return m_mono;
    }
  }

  // Takes block `at` off the shelf for out, resized to pixels. The blocks after it move down, so
  // that they stay in the order they were kept; of equal blocks the newest is taken, which
  // usually has none after it.
  template <class T>
  bool TakeAt(Shelf<T>& shelf, size_t at, PixelVector<T>& out, size_t pixels) {
    out = std::move(shelf.blocks[at]);
    if (at + 1 < shelf.count)
      std::rotate(shelf.blocks.begin() + at, shelf.blocks.begin() + at + 1,
                  shelf.blocks.begin() + shelf.count);
    --shelf.count;
    m_bytes -= out.capacity() * sizeof(T);
    out.resize(pixels);
    return true;
  }

  // Gives back the block kept first; the shelf holds at least one.
  template <class T>
  void DropOldest(Shelf<T>& shelf) {
    assert(shelf.count > 0);
    m_bytes -= shelf.blocks[0].capacity() * sizeof(T);
    PixelVector<T>().swap(shelf.blocks[0]);
    std::rotate(shelf.blocks.begin(), shelf.blocks.begin() + 1, shelf.blocks.begin() + shelf.count);
    --shelf.count;
  }

  Shelf<uint32_t> m_colour;
  Shelf<uint8_t> m_mono;
  size_t m_bytes = 0;
};

// The registry itself: a pool per kind. Its lookups are inline: every call of the raster makes
// a few.
class Registry {
 public:
  template <class V>
  uintptr_t Add(V&& object) {
    return PoolOf<std::remove_cvref_t<V>>().Add(std::forward<V>(object));
  }

  template <class T, class Make>
  uintptr_t AddMade(Make&& make) {
    return PoolOf<T>().AddMade(std::forward<Make>(make));
  }

  template <class T>
  T* Find(uintptr_t handle) {
    return PoolOf<T>().Find(handle);
  }

  // Ends the object of a live handle of any kind; a bitmap's pixel storage is kept for reuse.
  void Remove(uintptr_t handle) {
    switch (static_cast<Kind>(handle & kKindMask)) {
      case Kind::Surface: RemoveFrom<Surface>(handle); break;
      case Kind::Bitmap:
        if (Bitmap* gone = Find<Bitmap>(handle)) {
          m_store.Keep(std::move(gone->colour));
          m_store.Keep(std::move(gone->bits));
          m_bitmaps.Free(handle);
        }
        break;
      case Kind::Brush: RemoveFrom<Brush>(handle); break;
      case Kind::Pen: RemoveFrom<Pen>(handle); break;
      case Kind::Icon: RemoveFrom<Icon>(handle); break;
    }
  }

  PixelStore& Store() { return m_store; }

  ObjectCounts Count() const {
    ObjectCounts counts;
    m_surfaces.ForEachLive([&](const Surface& s) { counts.surfaces += s.screen ? 0 : 1; });
    m_bitmaps.ForEachLive([&](const Bitmap& b) { counts.bitmaps += b.stock ? 0 : 1; });
    m_brushes.ForEachLive([&](const Brush& b) { counts.brushes += b.stock ? 0 : 1; });
    m_pens.ForEachLive([&](const Pen& p) { counts.pens += p.stock ? 0 : 1; });
    m_icons.ForEachLive([&](const Icon&) { ++counts.icons; });
    return counts;
  }

 private:
  template <class T>
  void RemoveFrom(uintptr_t handle) {
    if (Find<T>(handle) != nullptr) PoolOf<T>().Free(handle);
  }

  template <class T>
  Pool<T>& PoolOf() {
    if constexpr (std::is_same_v<T, Surface>) return m_surfaces;
    if constexpr (std::is_same_v<T, Bitmap>) return m_bitmaps;
    if constexpr (std::is_same_v<T, Brush>) return m_brushes;
    if constexpr (std::is_same_v<T, Pen>) return m_pens;
    if constexpr (std::is_same_v<T, Icon>) return m_icons;
  }

  Pool<Surface> m_surfaces;
  Pool<Bitmap> m_bitmaps;
  Pool<Brush> m_brushes;
  Pool<Pen> m_pens;
  Pool<Icon> m_icons;
  PixelStore m_store;
};

// The one registry, constant-initialised, so that a lookup needs no guard of a local static.
inline constinit Registry theRegistry;

inline Registry& TheRegistry() { return theRegistry; }

inline uintptr_t Number(const void* handle) { return reinterpret_cast<uintptr_t>(handle); }

// Registry access. Find returns null for a handle that is not a live object of that kind.
inline Surface* FindSurface(HDC dc) { return TheRegistry().Find<Surface>(Number(dc)); }
inline Bitmap* FindBitmap(HBITMAP bitmap) { return TheRegistry().Find<Bitmap>(Number(bitmap)); }
inline Brush* FindBrush(HBRUSH brush) { return TheRegistry().Find<Brush>(Number(brush)); }
inline Pen* FindPen(HPEN pen) { return TheRegistry().Find<Pen>(Number(pen)); }
inline Icon* FindIcon(HICON icon) { return TheRegistry().Find<Icon>(Number(icon)); }

HBITMAP AddBitmap(Bitmap&& bitmap);

// The handle type of each kind of object: HandleTypeOf<Surface> is HDC, and so on. The
// functions are only declared, to be named in decltype.
HDC HandleTypeFor(const Surface*);
HBITMAP HandleTypeFor(const Bitmap*);
HBRUSH HandleTypeFor(const Brush*);
HPEN HandleTypeFor(const Pen*);
template <class T>
using HandleTypeOf = decltype(HandleTypeFor(static_cast<const T*>(nullptr)));

// A new object made in its slot by make(object) (see Pool::AddMade); null when make fails.
// Made where it stays, the object is not first put together elsewhere and then copied, which
// would read it back in wide loads from the narrower stores that just wrote it.
template <class T, class Make>
HandleTypeOf<T> AddMade(Make&& make) {
  return reinterpret_cast<HandleTypeOf<T>>(TheRegistry().AddMade<T>(std::forward<Make>(make)));
}
HICON AddIcon(Icon&& icon);
void Remove(HGDIOBJ handle);

// The stock objects, made on first use and never deleted: what a new surface starts with, with
// their objects, and the screen surface.
struct StockObjects {
  HBITMAP bitmap;
  HBRUSH brush;
  HPEN pen;
  HDC screen;
  Bitmap* bitmapObject;
  Brush* brushObject;
  Pen* penObject;
};
const StockObjects& TheStock();

// A bitmap of the given format with every pixel black (still blank, see Bitmap::Prepare), or
// false when the size is out of range or memory runs out.
bool AllocateBitmap(Bitmap& out, int width, int height, bool mono);

// The bitmap a surface draws into; null for the screen surface or a bad handle.
inline Bitmap* TargetOf(const Surface& surface) { return surface.target; }

// A colour as a monochrome pixel, as SetPixel maps it: white when it is nearer to white than to
// black (the channel sum above 382).
uint8_t MonoPixelOf(COLORREF colour);
// A pen's colour as a monochrome pixel: black and white are themselves, the surface's
// background colour takes its own nearest pixel, and every other colour the opposite one.
uint8_t MonoPenPixelOf(COLORREF colour, COLORREF bkColour);

}  // namespace tintrail::gdi::detail
