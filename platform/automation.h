// Access to an object's properties by name, as an automation client (a property page, a
// script) reaches them.
#pragma once

#include <string_view>

#include "platform/variant.h"

namespace tintrail {

class AutomationObject {
 public:
  virtual ~AutomationObject() = default;
  // DISP_E_MEMBERNOTFOUND for an unknown name.
  virtual HRESULT GetProperty(std::string_view name, Variant& out) = 0;
  // The value is converted to the property's type as automation converts it; a conversion
  // error is returned and the property is not touched.
  virtual HRESULT PutProperty(std::string_view name, const Variant& value) = 0;
};

}  // namespace tintrail
