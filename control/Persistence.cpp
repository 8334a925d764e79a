// The three handlers through which the control meets its container's property bag.
#include "control/PropertyTable.h"
#include "control/Tintrail.h"

namespace tintrail {

// A colour of the bag is stored as the host resolves it; every other value as it is.
void Tintrail::LoadProperty(const PropertyInfo& p, const Variant& value) {
  if (p.kind != PropertyKind::Color) {
    p.load(*this, value);
    return;
  }
  const COLORREF c = m_host.ResolveColor(p.name, static_cast<OLE_COLOR>(value.AsI4()));
  p.load(*this, Variant::I4(static_cast<int32_t>(c)));
}

void Tintrail::InitProperties() {
  for (const PropertyInfo* p : PropertyTable::WriteOrder()) {
    if (!p->keptByHost) LoadProperty(*p, p->bagDefault);
  }
  // The image's name depends on Orientation, TickStyle and PickDefaultStyle, stored above.
  LoadDefaultPick();
}

HRESULT Tintrail::ReadProperties(const PropertyBag& bag) {
  for (const PropertyInfo* p : PropertyTable::ReadOrder()) {
    Variant value;
    const HRESULT hr = bag.Read(p->name, p->bagDefault, value);
    // The keys before a faulty one stay stored; the rest, and the pick image, are not read.
    if (FAILED(hr)) return hr;
    LoadProperty(*p, value);
  }
  LoadDefaultPick();
  return S_OK;
}

void Tintrail::WriteProperties(PropertyBag& bag) {
  for (const PropertyInfo* p : PropertyTable::WriteOrder()) {
    Variant value;
    ChangeType(p->get(*this), PropertyTable::BagType(p->kind), value);
    bag.Write(p->name, value, p->bagDefault);
  }
}

}  // namespace tintrail
