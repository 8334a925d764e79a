/*
 * Keeps the values in a map by key, the order of first writing in a list beside it, and the keys
 * that fail to read in a second map. Set and Remove change the values and the list together, so
 * that every listed key has a value to find. Read falls back to the caller's default for an absent
 * key, which is why Write can leave out a value equal to its default.
 */
#include "platform/propertybag.h"

namespace tintrail {

namespace {

// Integers, Booleans and reals compare by their number, so I4 10 equals R8 10.0.
bool NumberOf(const Variant& v, double& out) {
  switch (v.Type()) {
    case VarType::I2: out = v.AsI2(); return true;
    case VarType::I4: out = v.AsI4(); return true;
    case VarType::Bool: out = v.AsBool(); return true;
    case VarType::R8: out = v.AsR8(); return true;
    default: return false;
  }
}

bool EqualsDefault(const Variant& value, const Variant& def) {
  double a = 0.0;
  double b = 0.0;
  // Only two numbers compare this way; a number against a text goes to Variant's own equality.
  if (NumberOf(value, a) && NumberOf(def, b)) return a == b;
  return value == def;
}

}  // namespace

HRESULT PropertyBag::Read(std::string_view key, const Variant& def, Variant& out) const {
  // This comes before the lookup, because an unreadable key has no stored value and would
  // otherwise pass as absent and give the default.
  if (const auto it = m_unreadable.find(key); it != m_unreadable.end()) return it->second;
  const Variant* stored = Find(key);
  if (stored == nullptr) {
    out = def;
    return S_OK;
  }
  // An Empty default names no type to convert to, so the stored value is given as it is.
  if (def.Type() == VarType::Empty) {
    out = *stored;
    return S_OK;
  }
  return ChangeType(*stored, def.Type(), out);
}

void PropertyBag::Write(std::string_view key, const Variant& value, const Variant& def) {
  const bool noPicture = value.Type() == VarType::Picture && !value.AsPic();
  if (noPicture || EqualsDefault(value, def)) {
    // A key left out must not keep a value from an earlier save into the same bag.
    Remove(key);
    return;
  }
  Set(std::string(key), value);
}

void PropertyBag::Set(std::string key, Variant value) {
  if (const auto it = m_unreadable.find(key); it != m_unreadable.end()) m_unreadable.erase(it);
  // The key is copied here because the order list may still need it. Overwriting a key adds
  // nothing to the list, so it keeps its first position.
  auto [it, inserted] = m_values.insert_or_assign(key, std::move(value));
  if (inserted) m_order.push_back(std::move(key));
}

void PropertyBag::SetUnreadable(std::string key, HRESULT why) {
  Remove(key);
  m_unreadable.insert_or_assign(std::move(key), why);
}

const Variant* PropertyBag::Find(std::string_view key) const {
  const auto it = m_values.find(key);
  return it == m_values.end() ? nullptr : &it->second;
}

void PropertyBag::Remove(std::string_view key) {
  if (const auto it = m_values.find(key); it != m_values.end()) {
    m_values.erase(it);
    std::erase(m_order, key);
  }
}

void PropertyBag::Clear() {
  m_values.clear();
  m_order.clear();
  m_unreadable.clear();
}

}  // namespace tintrail
