/*
 * Carries values across the COM boundary in both directions. An incoming value is copied into a
 * local VARIANT, which removes by-reference indirection, then brought to a core type and read out
 * by one switch; the copy is cleared once that has been tried. An outgoing value is built straight
 * in the caller's VARIANT. Text passes through the UTF-8 helpers and objects through the picture
 * bridge either way.
 */
#include "platform/com/VariantBridge.h"

#include <oleauto.h>

#include "platform/com/PictureBridge.h"
#include "platform/com/Text.h"

namespace tintrail::com {
namespace {

// The core type that a VARIANT of another numeric type is converted to first.
VARTYPE NearestCoreType(VARTYPE vt) {
  // VT_UI2 goes to VT_I4 because 65535 does not fit VT_I2. VT_EMPTY means that no conversion is
  // needed or known, and the caller's switch then decides.
  switch (vt) {
    case VT_I1:
    case VT_UI1:
      return VT_I2;
    case VT_UI2:
    case VT_INT:
    case VT_I8:
    case VT_UI8:
      return VT_I4;
    case VT_R4:
    case VT_CY:
    case VT_DATE:
    case VT_DECIMAL:
      return VT_R8;
    default:
      return VT_EMPTY;
  }
}

}  // namespace

HRESULT FromVariant(const VARIANT& in, Variant& out) {
  VARIANT value;
  VariantInit(&value);
  HRESULT hr = VariantCopyInd(&value, const_cast<VARIANT*>(&in));
  if (FAILED(hr)) return hr;
  if (value.vt == VT_UI4 || value.vt == VT_UINT) {
    // An OLE_COLOR travels as an unsigned 32-bit value; the core takes its bit pattern, so a
    // system colour (0x80000000 + n) arrives whole.
    const auto bits = static_cast<LONG>(value.vt == VT_UI4 ? value.ulVal : value.uintVal);
    value.vt = VT_I4;
    value.lVal = bits;
  } else if (const VARTYPE nearest = NearestCoreType(value.vt); nearest != VT_EMPTY) {
    // The conversion can fail on range: a VT_I8 of 5000000000 does not fit VT_I4. The error is
    // then returned and out keeps its old value.
    hr = VariantChangeType(&value, &value, 0, nearest);
  }
  if (SUCCEEDED(hr)) {
    switch (value.vt) {
      case VT_EMPTY:
      case VT_NULL:
        out = Variant();
        break;
      case VT_I2:
        out = Variant::I2(value.iVal);
        break;
      case VT_I4:
        out = Variant::I4(value.lVal);
        break;
      case VT_BOOL:
        out = Variant::Bool(value.boolVal != VARIANT_FALSE);
        break;
      case VT_R8:
        out = Variant::R8(value.dblVal);
        break;
      case VT_BSTR:
        // The length comes from the BSTR itself, so embedded nulls do not cut the text short, and
        // a null BSTR counts as length 0.
        out = Variant::Str(Narrow({value.bstrVal, SysStringLen(value.bstrVal)}));
        break;
      case VT_DISPATCH:
      case VT_UNKNOWN: {
        PictureRef picture = PictureFromOle(value.punkVal);
        // A null object pointer is accepted as an empty picture; only a real object that is no
        // picture is a mismatch.
        if (value.punkVal && !picture) {
          hr = DISP_E_TYPEMISMATCH;
        } else {
          out = Variant::Pic(std::move(picture));
        }
        break;
      }
      default:
        hr = DISP_E_TYPEMISMATCH;
        break;
    }
  }
  VariantClear(&value);
  return hr;
}

HRESULT ToVariant(const Variant& in, VARIANT& out) {
  VariantInit(&out);
  switch (in.Type()) {
    case VarType::Empty:
      return S_OK;
    case VarType::I2:
      out.vt = VT_I2;
      out.iVal = in.AsI2();
      return S_OK;
    case VarType::I4:
      out.vt = VT_I4;
      out.lVal = in.AsI4();
      return S_OK;
    case VarType::Bool:
      out.vt = VT_BOOL;
      out.boolVal = in.AsBool();
      return S_OK;
    case VarType::R8:
      out.vt = VT_R8;
      out.dblVal = in.AsR8();
      return S_OK;
    case VarType::Str:
      out.vt = VT_BSTR;
      out.bstrVal = NewBstr(in.AsStr());
      return out.bstrVal || in.AsStr().empty() ? S_OK : E_OUTOFMEMORY;
    case VarType::Picture: {
      IPictureDisp* picture = nullptr;
      const HRESULT hr = PictureToOle(in.AsPic(), &picture);
      if (FAILED(hr)) return hr;
      // The type is set only after the conversion succeeded, so on failure out stays VT_EMPTY and
      // can be cleared without touching a pointer.
      out.vt = VT_DISPATCH;
      out.pdispVal = picture;
      return S_OK;
    }
  }
  return DISP_E_TYPEMISMATCH;
}

}  // namespace tintrail::com
