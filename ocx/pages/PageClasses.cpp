#include "ocx/pages/PageClasses.h"

#include "Orvo_Tintrail_h.h"
#include "ocx/pages/PageObject.h"

namespace tintrail::ocx {

namespace {

template <int Number>
HRESULT CreatePage(REFIID iid, void** out) {
  return PageObject::Create(Number, iid, out);
}

const PageClass kPageClasses[] = {
    {&CLSID_AppearancePage, L"Orvo_Tintrail.AppearancePage", &pages::AppearanceLayout,
     &CreatePage<1>},
    {&CLSID_CenterLinePage, L"Orvo_Tintrail.CenterLinePage", &pages::CenterLineLayout,
     &CreatePage<2>},
    {&CLSID_TickPage, L"Orvo_Tintrail.TickPage", &pages::TickLayout, &CreatePage<3>},
};
static_assert(std::size(kPageClasses) == pages::kOwnPageCount);

constexpr size_t kKindPrefix = 3;  // txt, cmb, chk

}  // namespace

std::span<const PageClass> PageClasses() { return kPageClasses; }

const PageClass* FindPageClass(REFCLSID clsid) {
  for (const PageClass& page : kPageClasses)
    if (IsEqualCLSID(clsid, *page.clsid)) return &page;
  return nullptr;
}

std::string_view PropertyOfField(std::string_view fieldName) {
  return fieldName.size() > kKindPrefix ? fieldName.substr(kKindPrefix) : std::string_view{};
}

std::optional<PropertyPlace> FindPropertyPlace(std::string_view property) {
  for (const PageClass& page : kPageClasses)
    for (const pages::FieldLayout& field : page.layout().fields)
      if (PropertyOfField(field.name) == property) return PropertyPlace{&page, field.name};
  return std::nullopt;
}

}  // namespace tintrail::ocx
