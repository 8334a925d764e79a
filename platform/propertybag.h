// The container's property bag: named, typed values.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/variant.h"

namespace tintrail {

class PropertyBag {
 public:
  // The value under key converted to the type of def, or def when the key is absent. A value
  // that cannot be converted gives a failed HRESULT and leaves out unchanged.
  HRESULT Read(std::string_view key, const Variant& def, Variant& out) const;
  // Stores value under key, or leaves the key out when value equals def (numerically for
  // numbers). A picture of none is never written.
  void Write(std::string_view key, const Variant& value, const Variant& def);

  // Raw access for containers that load and save bags.
  void Set(std::string key, Variant value);
  // A key whose value the container holds in a type that has no Variant: reading it fails
  // with why, as a value that does not convert does. It has no value to Find or to write.
  void SetUnreadable(std::string key, HRESULT why);
  const Variant* Find(std::string_view key) const;
  // Keys in the order they were first written or set.
  const std::vector<std::string>& Keys() const { return m_order; }
  void Clear();

 private:
  void Remove(std::string_view key);

  std::map<std::string, Variant, std::less<>> m_values;
  std::vector<std::string> m_order;
  std::map<std::string, HRESULT, std::less<>> m_unreadable;
};

}  // namespace tintrail
