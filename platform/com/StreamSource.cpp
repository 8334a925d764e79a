#include "platform/com/StreamSource.h"

#include <algorithm>
#include <limits>

namespace tintrail::com {

// A stream may give fewer bytes than asked before its end, so it is asked again until it gives
// none; S_FALSE, its word for the end, is not a failure.
HRESULT StreamSource::Read(void* data, size_t size, size_t& got) {
  got = 0;
  auto* at = static_cast<BYTE*>(data);
  while (got < size) {
    const auto ask =
        static_cast<ULONG>(std::min<size_t>(size - got, std::numeric_limits<ULONG>::max()));
    ULONG read = 0;
    const HRESULT hr = m_stream->Read(at + got, ask, &read);
    if (FAILED(hr)) return hr;
    got += std::min<size_t>(read, ask);
    if (read == 0) break;
  }
  return S_OK;
}

}  // namespace tintrail::com
