// A COM enumerator (IEnumConnections, IEnumConnectionPoints) over a snapshot of counted items:
// it holds a reference to each item and hands out a new one with every item it returns.
#pragma once

#include <ocidl.h>

#include <vector>

#include "platform/com/Object.h"

namespace tintrail::com {

// The references an item holds: an interface pointer, or the sink of a CONNECTDATA.
inline IUnknown* ItemReference(IUnknown* item) { return item; }
inline IUnknown* ItemReference(const CONNECTDATA& item) { return item.pUnk; }

template <class Enum, class Item>
class Enumerator final : public Object<Enumerator<Enum, Item>, Enum> {
 public:
  explicit Enumerator(std::vector<Item> items, size_t position = 0)
      : m_items(std::move(items)), m_position(position) {
    for (const Item& item : m_items) ItemReference(item)->AddRef();
  }

  // A new enumerator over items, handed to out.
  static HRESULT Make(std::vector<Item> items, Enum** out) {
    return com::Make<Enumerator>(__uuidof(Enum), reinterpret_cast<void**>(out),
                                 std::move(items));
  }

  HRESULT STDMETHODCALLTYPE Next(ULONG count, Item* out, ULONG* fetched) override {
    if (!out || (count > 1 && !fetched)) return E_POINTER;
    ULONG n = 0;
    for (; n < count && m_position < m_items.size(); ++n, ++m_position) {
      out[n] = m_items[m_position];
      ItemReference(out[n])->AddRef();
    }
    if (fetched) *fetched = n;
    return n == count ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
    const size_t left = m_items.size() - m_position;
    m_position += count < left ? count : left;
    return count <= left ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    m_position = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(Enum** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    return com::Make<Enumerator>(__uuidof(Enum), reinterpret_cast<void**>(out), m_items,
                                 m_position);
  }

 private:
  ~Enumerator() override {
    for (const Item& item : m_items) ItemReference(item)->Release();
  }

  std::vector<Item> m_items;
  size_t m_position;
};

}  // namespace tintrail::com
