// The three handlers through which the control meets its container's property bag.
#include "control/PropertyTable.h"
#include "control/Tintrail.h"

namespace tintrail {

void Tintrail::InitProperties() {
  for (const PropertyInfo* p : PropertyTable::WriteOrder()) {
    if (!p->keptByHost) p->load(*this, p->bagDefault);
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
    p->load(*this, value);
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
