// The three property pages under fuzzed editing: text typed into the boxes (numbers at the
// edges, junk, full-width digits), the focus leaving them, list choices in and out of range,
// check boxes, and applies, against a control that may be loaded with values only a bag can
// hold. The control must keep a value within Min..Max, and the pages must never fault.
#include "control/Tintrail.h"
#include "fuzz/FuzzEdges.h"
#include "host/RecordingHost.h"
#include "pages/PropertyPage.h"

namespace {

using namespace tintrail;

class FuzzSite final : public pages::PageSite {
 public:
  explicit FuzzSite(Tintrail& control) : m_control(control) {}
  std::vector<AutomationObject*> SelectedObjects() override { return {&m_control}; }
  void MarkChanged() override {}
  void ShowMessageBox(std::string_view, UINT) override {}

 private:
  Tintrail& m_control;
};

std::string Text(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return "\xEF\xBC\x91\xEF\xBC\x90";  // full-width "10"
    case 1: return in.ConsumeRandomLengthString(16);
    default: return fuzz::EdgeNumberText(in);
  }
}

template <class Field>
Field* Pick(const std::vector<Field*>& fields, FuzzedDataProvider& in) {
  if (fields.empty()) return nullptr;
  return fields[in.ConsumeIntegralInRange<size_t>(0, fields.size() - 1)];
}

void Edit(FuzzedDataProvider& in, pages::PropertyPage& page) {
  std::vector<pages::TextBox*> texts;
  std::vector<pages::DropDownList*> lists;
  std::vector<pages::CheckBox*> checks;
  for (const pages::FieldLayout& f : page.Layout().fields) {
    if (auto* t = page.Fields().FindTextBox(f.name)) texts.push_back(t);
    if (auto* l = page.Fields().FindList(f.name)) lists.push_back(l);
    if (auto* c = page.Fields().FindCheckBox(f.name)) checks.push_back(c);
  }
  switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0:
    case 1:
      if (auto* t = Pick(texts, in)) t->Type(Text(in));
      break;
    case 2:
      if (auto* t = Pick(texts, in)) t->LeaveFocus();
      break;
    case 3:
      if (auto* l = Pick(lists, in)) l->SetListIndex(in.ConsumeIntegralInRange(-2, 20));
      break;
    case 4:
      if (auto* c = Pick(checks, in))
        c->SetValue(in.ConsumeBool() ? pages::CheckState::Checked : pages::CheckState::Unchecked);
      break;
    default: page.ApplyPage(); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  RecordingHost host(120, 40);
  Tintrail control(host);
  control.Initialize();
  control.InitProperties();
  // Values only a bag can hold reach the pages' LoadPage too.
  if (in.ConsumeBool()) {
    PropertyBag bag;
    bag.Set("Min", Variant::I4(static_cast<int32_t>(fuzz::EdgeInteger(in))));
    bag.Set("Max", Variant::I4(static_cast<int32_t>(fuzz::EdgeInteger(in))));
    bag.Set("Value", Variant::I4(static_cast<int32_t>(fuzz::EdgeInteger(in))));
    bag.Set("TickStyle", Variant::I4(static_cast<int32_t>(fuzz::EdgeInteger(in))));
    bag.Set("PickZoom", Variant::R8(fuzz::EdgeReal(in)));
    control.ReadProperties(bag);
  }
  const bool sane = control.get_Min() <= control.get_Value() &&
                    control.get_Value() <= control.get_Max();
  FuzzSite site(control);
  for (int i = 0; i < 64 && in.remaining_bytes() > 0; ++i) {
    auto page = pages::MakePropertyPage(in.ConsumeIntegralInRange(1, pages::kOwnPageCount), site);
    page->LoadPage();
    const int edits = in.ConsumeIntegralInRange(0, 12);
    for (int e = 0; e < edits && in.remaining_bytes() > 0; ++e) Edit(in, *page);
    // A control loaded with a value out of range keeps it until a put clamps; otherwise the
    // pages' checks keep the value within the range.
    const bool inRange =
        control.get_Min() <= control.get_Value() && control.get_Value() <= control.get_Max();
    if (sane && !inRange) __builtin_trap();
  }
  control.Terminate();
  return 0;
}
