// The form writer's round trip: a form of fuzzed controls (names, places, sizes) and bags of
// every value type, edge values among them, is written and read back, and must read back the
// same; a form the writer refuses must come with a reason.
#include <cmath>

#include "apps/io/FormFile.h"
#include "control/PropertyTable.h"
#include "fuzz/FuzzEdges.h"
#include "res/Resources.h"

namespace {

using namespace tintrail;

Variant FuzzedValue(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0: return Variant::I2(in.ConsumeIntegral<int16_t>());
    case 1: return Variant::I4(static_cast<int32_t>(fuzz::EdgeInteger(in)));
    case 2: return Variant::Bool(in.ConsumeBool());
    case 3: return Variant::R8(fuzz::EdgeReal(in));
    case 4: return Variant::Str(in.ConsumeRandomLengthString(24));
    default: return Variant::Pic(res::LoadBitmapPicture(in.ConsumeBool() ? "IDB_TOP" : "IDB_LEFT"));
  }
}

std::string FuzzedKey(FuzzedDataProvider& in) {
  const auto& all = PropertyTable::All();
  // Keys that name no property are kept as they are, whatever their value.
  if (in.ConsumeBool()) return in.ConsumeRandomLengthString(12);
  return all[in.ConsumeIntegralInRange<size_t>(0, all.size() - 1)].name;
}

bool SameValue(const Variant& a, const Variant& b) {
  if (a.Type() != b.Type()) return false;
  switch (a.Type()) {
    case VarType::I2: return a.AsI2() == b.AsI2();
    case VarType::I4: return a.AsI4() == b.AsI4();
    case VarType::Bool: return a.AsBool() == b.AsBool();
    case VarType::R8:
      return (std::isnan(a.AsR8()) && std::isnan(b.AsR8())) || a.AsR8() == b.AsR8();
    case VarType::Str: return a.AsStr() == b.AsStr();
    case VarType::Picture:
      return a.AsPic() && b.AsPic() && a.AsPic()->Type() == b.AsPic()->Type() &&
             a.AsPic()->Width() == b.AsPic()->Width() &&
             a.AsPic()->Height() == b.AsPic()->Height();
    case VarType::Empty: return true;
  }
  return false;
}

bool SameControl(const io::FormControl& a, const io::FormControl& b) {
  if (a.name != b.name || a.left != b.left || a.top != b.top || a.width != b.width ||
      a.height != b.height || a.tabIndex != b.tabIndex || a.locked != b.locked ||
      a.bag.Keys().size() != b.bag.Keys().size())
    return false;
  for (const std::string& key : a.bag.Keys()) {
    const Variant* other = b.bag.Find(key);
    if (other == nullptr || !SameValue(*a.bag.Find(key), *other)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  io::Form form;
  form.frame.caption = in.ConsumeRandomLengthString(16);
  form.frame.width = in.ConsumeIntegralInRange(1, 32767);
  form.frame.height = in.ConsumeIntegralInRange(1, 32767);
  form.frame.backColor = in.ConsumeBool() ? in.ConsumeIntegralInRange<uint32_t>(0, 0xFFFFFF)
                                          : in.ConsumeIntegralInRange<uint32_t>(0x80000000,
                                                                                0x80000018);
  const int controls = in.ConsumeIntegralInRange(0, 4);
  for (int i = 0; i < controls; ++i) {
    io::FormControl c;
    c.name = in.ConsumeRandomLengthString(16);
    if (c.name.empty()) c.name = "Tintrail" + std::to_string(i + 1);
    c.left = in.ConsumeIntegral<int32_t>();
    c.top = in.ConsumeIntegral<int32_t>();
    c.width = in.ConsumeIntegralInRange(0, 32767);
    c.height = in.ConsumeIntegralInRange(0, 32767);
    c.tabIndex = in.ConsumeIntegralInRange(0, 32767);
    c.locked = in.ConsumeBool();
    const int keys = in.ConsumeIntegralInRange(0, 12);
    for (int k = 0; k < keys; ++k) c.bag.Set(FuzzedKey(in), FuzzedValue(in));
    form.controls.push_back(std::move(c));
  }
  QByteArray json;
  std::string error;
  if (!io::FormToJson(form, json, error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  io::Form read;
  // A bag the control cannot read is refused by the reader's check, with a reason; the
  // document itself must still parse back the same.
  if (!io::ParseForm(json, "fuzz.form.json", read, error)) {
    if (error.find(", property ") == std::string::npos) __builtin_trap();
    return 0;
  }
  if (read.controls.size() != form.controls.size() ||
      read.frame.caption != form.frame.caption || read.frame.width != form.frame.width ||
      read.frame.height != form.frame.height || read.frame.backColor != form.frame.backColor)
    __builtin_trap();
  for (size_t i = 0; i < form.controls.size(); ++i) {
    if (!SameControl(form.controls[i], read.controls[i])) __builtin_trap();
  }
  return 0;
}
