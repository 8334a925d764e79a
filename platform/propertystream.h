// The control's state as a stream of bytes: the format a container's stream holds after
// IPersistStreamInit::Save (docs/ocx.md). The format is the same on every platform; only the
// pictures' files are made and decoded by the platform's own picture code.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/picturefile.h"
#include "platform/propertybag.h"

namespace tintrail {

// Where a stream's bytes come from.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Copies up to size bytes into data and sets got to how many it copied; fewer than size
  // means the source has ended. A source that fails says so by its HRESULT.
  virtual HRESULT Read(void* data, size_t size, size_t& got) = 0;
};

// The bytes of a buffer, front to back.
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
  HRESULT Read(void* data, size_t size, size_t& got) override;

 private:
  std::span<const uint8_t> m_bytes;
};

// A picture's file (empty for none), as the platform writes it.
using PictureEncoder =
    std::function<HRESULT(const PictureRef& picture, std::vector<uint8_t>& file)>;
// A picture from its file, whose shape has been read and is within the pixel limit.
using PictureDecoder = std::function<HRESULT(std::span<const uint8_t> file,
                                             const PictureFileShape& shape, PictureRef& picture)>;

// The most bytes of one text and of one picture's file.
inline constexpr uint32_t kMaxStreamText = 1u << 20;
inline constexpr uint32_t kMaxStreamPicture =
    static_cast<uint32_t>(kMaxPicturePixels * 4 + (1 << 20));

// Appends the stream of every key of bag, in the bag's order. A picture whose file has no
// shape the reader takes, or more pixels than it takes, fails with E_INVALIDARG, so that
// nothing is written that cannot be read back; an empty value fails with E_UNEXPECTED.
HRESULT WritePropertyStream(const PropertyBag& bag, const PictureEncoder& encode,
                            std::vector<uint8_t>& out);

// Reads one stream of at most maxEntries entries into out, which is changed only when every
// entry has been read. The source is read no further than the stream's last entry, and every
// length is read in bounded pieces: what is held never exceeds the bytes the source has given.
// Refused with STG_E_READFAULT: an early end, a wrong magic, too many entries, a key twice,
// an unknown type, a text or a picture file over its limit, a picture of an unknown format or
// of more than kMaxPicturePixels. A failing source or decoder gives its own HRESULT.
HRESULT ReadPropertyStream(ByteSource& in, size_t maxEntries, const PictureDecoder& decode,
                           PropertyBag& out);

}  // namespace tintrail
