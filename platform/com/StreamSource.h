// A container's IStream as a source of bytes, read no further than asked.
#pragma once

#include <objidl.h>

#include "platform/propertystream.h"

namespace tintrail::com {

class StreamSource final : public ByteSource {
 public:
  explicit StreamSource(ISequentialStream* stream) : m_stream(stream) {}
  HRESULT Read(void* data, size_t size, size_t& got) override;

 private:
  ISequentialStream* m_stream;
};

}  // namespace tintrail::com
