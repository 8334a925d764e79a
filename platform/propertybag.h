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
  const Variant* Find(std::string_view key) const;
  // Keys in the order they were first written or set.
  const std::vector<std::string>& Keys() const { return m_order; }
  void Clear();

 private:
  std::map<std::string, Variant, std::less<>> m_values;
  std::vector<std::string> m_order;
};

}  // namespace tintrail
