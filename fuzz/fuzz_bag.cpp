// Loads a control from a property bag of fuzzed keys and typed values, then uses it: every
// value a bag can hold must convert or fail cleanly, and must never make the control hang
// or crash afterwards.
#include <fuzzer/FuzzedDataProvider.h>

#include "control/PropertyTable.h"
#include "control/Tintrail.h"
#include "fuzz/FuzzEdges.h"
#include "host/RecordingHost.h"
#include "res/Resources.h"

namespace {

using namespace tintrail;

Variant FuzzedValue(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 6)) {
    case 0: return Variant::I2(in.ConsumeIntegral<int16_t>());
    case 1: return Variant::I4(in.ConsumeIntegral<int32_t>());
    case 2: return Variant::Bool(in.ConsumeBool());
    case 3: return Variant::R8(fuzz::EdgeReal(in));
    case 4: return Variant::Str(in.ConsumeRandomLengthString(24));
    case 5: return Variant::Pic(in.ConsumeBool() ? res::LoadBitmapPicture("IDB_TOP") : nullptr);
    default: return Variant();
  }
}

std::string FuzzedKey(FuzzedDataProvider& in) {
  const auto& all = PropertyTable::All();
  if (in.ConsumeIntegralInRange(0, 15) == 0) return in.ConsumeRandomLengthString(12);
  return all[in.ConsumeIntegralInRange<size_t>(0, all.size() - 1)].name;
}

void ConvertEveryWay(const Variant& v) {
  for (VarType to : {VarType::Empty, VarType::I2, VarType::I4, VarType::Bool, VarType::R8,
                     VarType::Str, VarType::Picture}) {
    Variant out;
    ChangeType(v, to, out);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  PropertyBag bag;
  const int keys = in.ConsumeIntegralInRange(0, 48);
  for (int i = 0; i < keys; ++i) {
    Variant value = FuzzedValue(in);
    ConvertEveryWay(value);
    bag.Set(FuzzedKey(in), std::move(value));
  }

  RecordingHost host(in.ConsumeIntegralInRange(0, 160), in.ConsumeIntegralInRange(0, 160));
  host.SetUserMode(in.ConsumeBool());
  Tintrail control(host);
  control.Initialize();
  if (FAILED(control.ReadProperties(bag))) control.InitProperties();
  control.Paint();
  // The input that a loaded control meets first: value puts, keys, a drag, a resize.
  control.put_Value(in.ConsumeIntegral<int32_t>());
  control.KeyDown(in.ConsumeIntegralInRange<int16_t>(0x21, 0x28), 0);
  control.MouseDown(1, 0, 50.0f, 20.0f);
  control.MouseMove(1, 0, in.ConsumeFloatingPointInRange(-500.0f, 500.0f), 20.0f);
  control.MouseUp(1, 0, 0.0f, 0.0f);
  host.SetClientSize(in.ConsumeIntegralInRange(0, 160), in.ConsumeIntegralInRange(0, 160));
  control.Resize();
  control.Paint();
  PropertyBag saved;
  control.WriteProperties(saved);
  control.Terminate();
  return 0;
}
