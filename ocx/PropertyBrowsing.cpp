// IPerPropertyBrowsing of the control: what a property browser offers beside each property. A
// property one of the control's pages shows opens that page at its field; colours and
// pictures open the system's stock pages; an enumeration offers its members by the names the
// type library gives them; a picture shows its kind. Everything else is the browser's own.
#include "ocx/TintrailObject.h"

#include <msstkppg.h>
#include <oleauto.h>

#include "control/PropertyTable.h"
#include "ocx/pages/PageClasses.h"
#include "platform/com/EnumMembers.h"
#include "platform/com/Text.h"

namespace tintrail::ocx {

namespace {

const PropertyInfo* PropertyOf(DISPID dispid) {
  for (const PropertyInfo& p : PropertyTable::All())
    if (p.dispid == dispid) return &p;
  return nullptr;
}

// The text a browser shows for a picture of that type.
const wchar_t* PictureKindText(SHORT type) {
  switch (type) {
    case PICTYPE_BITMAP:
      return L"(ビットマップ)";
    case PICTYPE_ICON:
      return L"(アイコン)";
    case PICTYPE_METAFILE:
    case PICTYPE_ENHMETAFILE:
      return L"(メタファイル)";
    default:
      return L"(なし)";
  }
}

}  // namespace

HRESULT TintrailObject::GetDisplayString(DISPID dispid, BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  const PropertyInfo* property = PropertyOf(dispid);
  if (!property || property->kind != PropertyKind::Picture) return E_NOTIMPL;
  return Call([&] {
    VARIANT value;
    VariantInit(&value);
    DISPPARAMS none{};
    HRESULT hr = Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &value,
                        nullptr, nullptr);
    if (FAILED(hr)) return hr;
    SHORT type = PICTYPE_NONE;
    com::ComPtr<IPicture> picture;
    if (value.vt == VT_DISPATCH && value.pdispVal)
      value.pdispVal->QueryInterface(IID_IPicture, picture.ReceiveVoid());
    VariantClear(&value);
    if (picture) picture->get_Type(&type);
    *out = SysAllocString(PictureKindText(type));
    return *out ? S_OK : E_OUTOFMEMORY;
  });
}

HRESULT TintrailObject::MapPropertyToPage(DISPID dispid, CLSID* out) {
  return Call([&] {
    if (!out) return E_POINTER;
    *out = CLSID_NULL;
    const PropertyInfo* property = PropertyOf(dispid);
    if (!property) return E_INVALIDARG;
    if (property->kind == PropertyKind::Color) {
      *out = CLSID_StockColorPage;
    } else if (property->kind == PropertyKind::Picture) {
      *out = CLSID_StockPicturePage;
    } else if (const auto place = FindPropertyPlace(property->name)) {
      *out = *place->page->clsid;
    } else {
      return PERPROP_E_NOPAGEAVAILABLE;
    }
    return S_OK;
  });
}

HRESULT TintrailObject::GetPredefinedStrings(DISPID dispid, CALPOLESTR* strings, CADWORD* cookies) {
  if (!strings || !cookies) return E_POINTER;
  *strings = {};
  *cookies = {};
  return Call([&] {
    HRESULT hr = LoadTypeInfo();
    if (FAILED(hr)) return hr;
    const std::vector<com::EnumMember> members = com::EnumMembersOf(*m_typeInfo.Get(), dispid);
    if (members.empty()) return E_NOTIMPL;
    const auto count = static_cast<ULONG>(members.size());
    strings->pElems = static_cast<LPOLESTR*>(CoTaskMemAlloc(sizeof(LPOLESTR) * count));
    cookies->pElems = static_cast<DWORD*>(CoTaskMemAlloc(sizeof(DWORD) * count));
    bool complete = strings->pElems && cookies->pElems;
    for (ULONG i = 0; complete && i < count; ++i) {
      strings->pElems[i] = com::NewTaskText(members[i].name);
      cookies->pElems[i] = static_cast<DWORD>(members[i].value);
      strings->cElems = i + 1;
      complete = strings->pElems[i] != nullptr;
    }
    if (complete) {
      cookies->cElems = count;
      return S_OK;
    }
    for (ULONG i = 0; strings->pElems && i < strings->cElems; ++i)
      CoTaskMemFree(strings->pElems[i]);
    CoTaskMemFree(strings->pElems);
    CoTaskMemFree(cookies->pElems);
    *strings = {};
    *cookies = {};
    return E_OUTOFMEMORY;
  });
}

// A cookie is a member's value; the property takes it as that enumeration's value.
HRESULT TintrailObject::GetPredefinedValue(DISPID dispid, DWORD cookie, VARIANT* out) {
  if (!out) return E_POINTER;
  VariantInit(out);
  return Call([&] {
    HRESULT hr = LoadTypeInfo();
    if (FAILED(hr)) return hr;
    const std::vector<com::EnumMember> members = com::EnumMembersOf(*m_typeInfo.Get(), dispid);
    if (members.empty()) return E_NOTIMPL;
    for (const com::EnumMember& member : members) {
      if (static_cast<DWORD>(member.value) != cookie) continue;
      out->vt = VT_I4;
      out->lVal = member.value;
      return S_OK;
    }
    return E_INVALIDARG;
  });
}

}  // namespace tintrail::ocx
