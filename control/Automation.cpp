// Access to the properties by name, as an automation client reaches them.
#include "control/PropertyTable.h"
#include "control/Tintrail.h"

namespace tintrail {

HRESULT Tintrail::GetProperty(std::string_view name, Variant& out) {
  const PropertyInfo* p = PropertyTable::Find(name);
  if (p == nullptr) return DISP_E_MEMBERNOTFOUND;
  out = p->get(*this);
  return S_OK;
}

HRESULT Tintrail::PutProperty(std::string_view name, const Variant& value) {
  const PropertyInfo* p = PropertyTable::Find(name);
  // A read-only property has no put, which automation reports as a missing member.
  if (p == nullptr || p->put == nullptr) return DISP_E_MEMBERNOTFOUND;
  Variant converted;
  const HRESULT hr = ChangeType(value, PropertyTable::AutomationType(p->kind), converted);
  if (FAILED(hr)) return hr;
  p->put(*this, converted);
  return S_OK;
}

}  // namespace tintrail
