/*
 * Turns a property bag into a byte stream and back. The stream is a magic, a 32-bit entry count,
 * then for each entry a length-prefixed key, a type byte and the value; texts and picture files
 * carry a length prefix too. Writer appends to a buffer and Reader pulls from a ByteSource, and
 * the two must agree field by field. Both directions build their result aside and hand it over
 * only after the last entry, so a failure leaves the caller's output as it was. ReadableFile is
 * the test both sides put a picture's file to.
 */
#include "platform/propertystream.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tintrail {
namespace {

constexpr char kMagic[4] = {'O', 'T', 'S', '1'};

// These numbers are the type byte in the stream, so changing one makes streams already saved
// unreadable or misread.
enum class EntryType : uint8_t { I2 = 1, I4 = 2, Bool = 3, R8 = 4, Str = 5, Picture = 6 };

// A length is never trusted to size a buffer: its bytes are read this many at a time.
constexpr size_t kPiece = size_t{1} << 16;

// Whether a picture's file has a shape the reader takes and no more pixels than it takes.
bool ReadableFile(std::span<const uint8_t> file, PictureFileShape& shape) {
  // The shape has to be read first; its pixel count means something only when that succeeds.
  return ReadPictureFileShape(file, shape) && shape.pixels <= kMaxPicturePixels;
}

// ---- Writing ----

class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& out) : m_out(out) {}
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    m_out.insert(m_out.end(), p, p + size);
  }
  template <class T>
  void Value(T v) {
    Bytes(&v, sizeof v);  // little-endian, as every platform this runs on
  }
  void Block(std::span<const uint8_t> bytes) {
    Value(static_cast<uint32_t>(bytes.size()));
    Bytes(bytes.data(), bytes.size());
  }
  void Text(const std::string& text) {
    Block({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  }

 private:
  std::vector<uint8_t>& m_out;
};

// A picture's file as the writer takes it: one the reader takes back.
HRESULT PictureFile(const PictureRef& picture, const PictureEncoder& encode,
                    std::vector<uint8_t>& file) {
  file.clear();
  // None leaves the file empty, which is written as a block of length 0 and which ReadPicture
  // turns back into none.
  if (!picture) return S_OK;
  const HRESULT hr = encode(picture, file);
  if (FAILED(hr)) return hr;
  PictureFileShape shape;
  return file.size() <= kMaxStreamPicture && ReadableFile(file, shape) ? S_OK : E_INVALIDARG;
}

HRESULT WriteEntry(Writer& out, const std::string& key, const Variant& v,
                   const PictureEncoder& encode) {
  // Everything that can refuse the entry runs before the key is written, so a refused entry
  // appends nothing to the writer.
  if (v.Type() == VarType::Empty) return E_UNEXPECTED;
  std::vector<uint8_t> file;
  if (v.Type() == VarType::Picture) {
    const HRESULT hr = PictureFile(v.AsPic(), encode, file);
    if (FAILED(hr)) return hr;
  }
  out.Text(key);
  switch (v.Type()) {
    case VarType::I2:
      out.Value(EntryType::I2);
      out.Value(v.AsI2());
      break;
    case VarType::I4:
      out.Value(EntryType::I4);
      out.Value(v.AsI4());
      break;
    case VarType::Bool:
      out.Value(EntryType::Bool);
      out.Value(v.AsBool());
      break;
    case VarType::R8:
      out.Value(EntryType::R8);
      out.Value(v.AsR8());
      break;
    case VarType::Str:
      out.Value(EntryType::Str);
      out.Text(v.AsStr());
      break;
    case VarType::Picture:
      out.Value(EntryType::Picture);
      out.Block(file);
      break;
    case VarType::Empty: break;
  }
  return S_OK;
}

// ---- Reading ----

class Reader {
 public:
  explicit Reader(ByteSource& in) : m_in(in) {}
  bool Bytes(void* data, size_t size) {
    // The first failure sticks: every later read returns false without touching the source, so
    // callers can chain reads and ask for Result once.
    if (FAILED(m_hr)) return false;
    size_t got = 0;
    m_hr = m_in.Read(data, size, got);
    // A source reports its end by a short count and not by an error, so the early end becomes a
    // failure here.
    if (SUCCEEDED(m_hr) && got != size) m_hr = STG_E_READFAULT;
    return SUCCEEDED(m_hr);
  }
  template <class T>
  bool Value(T& v) {
    return Bytes(&v, sizeof v);
  }
  // A length of at most limit, then that many bytes, read in pieces so that a length that
  // claims more than the source holds costs no more than what it holds.
  template <class Buffer>
  bool Block(uint32_t limit, Buffer& out) {
    uint32_t size = 0;
    if (!Value(size)) return false;
    if (size > limit) return Fail(STG_E_READFAULT);
    out.clear();
    // A length of 150000 is read as 65536, 65536 and 18928 bytes. The buffer grows only after the
    // piece before has arrived in full, so a false length costs at most one piece beyond the real
    // data.
    while (out.size() < size) {
      const size_t at = out.size();
      const size_t piece = std::min<size_t>(size - at, kPiece);
      out.resize(at + piece);
      if (!Bytes(out.data() + at, piece)) return false;
    }
    return true;
  }
  bool Fail(HRESULT hr) {
    // An earlier failure is kept, since it is the cause of the ones that follow.
    if (SUCCEEDED(m_hr)) m_hr = hr;
    return false;
  }
  HRESULT Result() const { return m_hr; }

 private:
  ByteSource& m_in;
  HRESULT m_hr = S_OK;
};

bool ReadPicture(Reader& in, const PictureDecoder& decode, Variant& out) {
  std::vector<uint8_t> file;
  if (!in.Block(kMaxStreamPicture, file)) return false;
  if (file.empty()) {
    out = Variant::Pic(nullptr);
    return true;
  }
  PictureFileShape shape;
  // The shape is checked before decode is called, so the decoder never gets a file over the pixel
  // limit.
  if (!ReadableFile(file, shape)) return in.Fail(STG_E_READFAULT);
  PictureRef picture;
  const HRESULT hr = decode(file, shape, picture);
  if (FAILED(hr)) return in.Fail(hr);
  // A decoder that succeeds without giving a picture is refused, because none is already expressed
  // by an empty file.
  if (!picture) return in.Fail(STG_E_READFAULT);
  out = Variant::Pic(std::move(picture));
  return true;
}

// Reads the type byte and then as many bytes as that type needs: 01 05 00 gives I2 5. The type is
// read raw, so it may hold a number that has no enumerator, which the default case refuses.
bool ReadValue(Reader& in, const PictureDecoder& decode, Variant& out) {
  EntryType type{};
  if (!in.Value(type)) return false;
  switch (type) {
    case EntryType::I2: {
      int16_t v = 0;
      if (in.Value(v)) out = Variant::I2(v);
      break;
    }
    case EntryType::I4: {
      int32_t v = 0;
      if (in.Value(v)) out = Variant::I4(v);
      break;
    }
    case EntryType::Bool: {
      VARIANT_BOOL v = 0;
      if (in.Value(v)) out = Variant::Bool(v != 0);
      break;
    }
    case EntryType::R8: {
      double v = 0;
      if (in.Value(v)) out = Variant::R8(v);
      break;
    }
    case EntryType::Str: {
      std::string v;
      if (in.Block(kMaxStreamText, v)) out = Variant::Str(std::move(v));
      break;
    }
    case EntryType::Picture: return ReadPicture(in, decode, out);
    default: return in.Fail(STG_E_READFAULT);
  }
  // The cases that break arrive here whether or not their read worked; out was set only if it did.
  return SUCCEEDED(in.Result());
}

}  // namespace

HRESULT MemorySource::Read(void* data, size_t size, size_t& got) {
  got = std::min(size, m_bytes.size());
  // At the end of the buffer got is 0 and the call still succeeds. Skipping memcpy then also keeps
  // a null data pointer of an empty span away from it.
  if (got != 0) std::memcpy(data, m_bytes.data(), got);
  m_bytes = m_bytes.subspan(got);
  return S_OK;
}

HRESULT WritePropertyStream(const PropertyBag& bag, const PictureEncoder& encode,
                            std::vector<uint8_t>& out) {
  std::vector<uint8_t> bytes;
  Writer writer(bytes);
  writer.Bytes(kMagic, sizeof kMagic);
  writer.Value(static_cast<uint32_t>(bag.Keys().size()));
  for (const std::string& key : bag.Keys()) {
    // The dereference relies on the bag's rule that every key in Keys has a value; unreadable keys
    // are not listed there.
    const HRESULT hr = WriteEntry(writer, key, *bag.Find(key), encode);
    if (FAILED(hr)) return hr;
  }
  out.insert(out.end(), bytes.begin(), bytes.end());
  return S_OK;
}

HRESULT ReadPropertyStream(ByteSource& source, size_t maxEntries, const PictureDecoder& decode,
                           PropertyBag& out) {
  Reader in(source);
  char magic[sizeof kMagic] = {};
  uint32_t count = 0;
  if (!in.Bytes(magic, sizeof magic) || !in.Value(count)) return in.Result();
  // The count is held to maxEntries before the loop, so a damaged count cannot drive it.
  if (std::memcmp(magic, kMagic, sizeof magic) != 0 || count > maxEntries) return STG_E_READFAULT;
  PropertyBag values;
  for (uint32_t i = 0; i < count; ++i) {
    std::string key;
    Variant value;
    if (!in.Block(kMaxStreamText, key) || !ReadValue(in, decode, value)) return in.Result();
    // The test must come before Set, which would silently replace the first value of a repeated
    // key.
    if (values.Find(key)) return STG_E_READFAULT;
    values.Set(std::move(key), std::move(value));
  }
  out = std::move(values);
  return S_OK;
}

}  // namespace tintrail
