/*
 * Asks the container for an ambient property through the IDispatch of its client site; AmbientBool
 * builds on ReadAmbient and turns a failed read or conversion into the caller's fallback.
 */
#include "platform/com/Ambient.h"

#include <oleauto.h>

#include "platform/com/ComPtr.h"

namespace tintrail::com {

bool ReadAmbient(IOleClientSite* site, DISPID dispid, VARIANT& out) {
  // Comes before the first return, so out is a valid empty VARIANT even when the read fails.
  VariantInit(&out);
  if (!site) return false;
  ComPtr<IDispatch> ambient;
  if (FAILED(site->QueryInterface(IID_IDispatch, ambient.ReceiveVoid()))) return false;
  DISPPARAMS none{};
  return SUCCEEDED(ambient->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                                   &none, &out, nullptr, nullptr));
}

bool AmbientBool(IOleClientSite* site, DISPID dispid, bool fallback) {
  VARIANT value;
  if (!ReadAmbient(site, dispid, value)) return fallback;
  // Converts in place, so a container that answers with the integer 1 still gives true.
  const bool ok = SUCCEEDED(VariantChangeType(&value, &value, 0, VT_BOOL));
  const bool result = ok ? value.boolVal != VARIANT_FALSE : fallback;
  VariantClear(&value);
  return result;
}

}  // namespace tintrail::com
