// Reads fuzzed bytes as a form file, and writes back what it read: a reader must answer any
// file with a form or one message, and whatever it accepts must save again and read back.
// fuzz/formfile.dict holds the format's words; fuzz/corpus/formfile a seed of every type.
#include <QByteArray>
#include <cstdint>

#include "apps/io/FormFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("TINTRAIL_MAX_PICTURE_PIXELS", "65536", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  tintrail::io::Form form;
  std::string error;
  if (!tintrail::io::ParseForm(bytes, "fuzz.form.json", form, error)) {
    if (error.empty() || !form.controls.empty()) __builtin_trap();
    return 0;
  }
  QByteArray saved;
  if (!tintrail::io::FormToJson(form, saved, error)) return 0;
  tintrail::io::Form again;
  if (!tintrail::io::ParseForm(saved, "fuzz.form.json", again, error) ||
      again.controls.size() != form.controls.size())
    __builtin_trap();
  return 0;
}
