// Reads fuzzed bytes as a saved stream of the control's properties, the format of the Windows
// library's IPersistStreamInit: every input is read whole or refused with an error, reads no
// more memory than it holds, and a stream that is read writes back to one that reads the same.
#include <cmath>
#include <string>

#include "control/PropertyTable.h"
#include "fuzz/FuzzPictures.h"

namespace {

using namespace tintrail;

// Reals compare as numbers, NaN equal to NaN; pictures by being there.
bool SameValue(const Variant& a, const Variant& b) {
  if (a.Type() != b.Type()) return false;
  if (a.Type() == VarType::Picture) return (a.AsPic() == nullptr) == (b.AsPic() == nullptr);
  if (a.Type() == VarType::R8) {
    return a.AsR8() == b.AsR8() || (std::isnan(a.AsR8()) && std::isnan(b.AsR8()));
  }
  return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tintrail::fuzz::LowerPictureLimit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t entries = PropertyTable::All().size();
  MemorySource source({data, size});
  PropertyBag bag;
  if (FAILED(ReadPropertyStream(source, entries, fuzz::DecodeStreamPicture, bag))) {
    if (!bag.Keys().empty()) __builtin_trap();  // a refused stream gives nothing
    return 0;
  }
  std::vector<uint8_t> written;
  if (FAILED(WritePropertyStream(bag, fuzz::EncodeStreamPicture, written))) __builtin_trap();
  MemorySource again(written);
  PropertyBag reread;
  if (FAILED(ReadPropertyStream(again, entries, fuzz::DecodeStreamPicture, reread)) ||
      reread.Keys() != bag.Keys()) {
    __builtin_trap();
  }
  for (const std::string& key : bag.Keys()) {
    if (!SameValue(*bag.Find(key), *reread.Find(key))) __builtin_trap();
  }
  return 0;
}
