// The control's state in a container's property bag and in a stream. Both go through the
// core's own bag, so the keys, the defaults left out and the conversions are those of
// ReadProperties and WriteProperties. The stream format is described in docs/ocx.md.
#include <windows.h>
#include <oleauto.h>

#include <cstring>
#include <string>
#include <vector>

#include "control/PropertyTable.h"
#include "ocx/TintrailObject.h"
#include "platform/com/PictureBridge.h"
#include "platform/com/Text.h"
#include "platform/com/VariantBridge.h"
#include "platform/propertybag.h"

namespace tintrail::ocx {
namespace {

constexpr char kStreamMagic[4] = {'O', 'T', 'S', '1'};

enum class StreamType : uint8_t { I2 = 1, I4 = 2, Bool = 3, R8 = 4, Str = 5, Picture = 6 };

// ---- Writing ----

class StreamWriter {
 public:
  explicit StreamWriter(IStream* stream) : m_stream(stream) {}
  void Bytes(const void* data, size_t size) {
    if (FAILED(m_hr) || size == 0) return;
    ULONG written = 0;
    m_hr = m_stream->Write(data, static_cast<ULONG>(size), &written);
    if (SUCCEEDED(m_hr) && written != size) m_hr = STG_E_MEDIUMFULL;
  }
  template <class T>
  void Value(T v) {
    Bytes(&v, sizeof v);
  }
  void Text(const std::string& s) {
    Value(static_cast<uint32_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  HRESULT Result() const { return m_hr; }
  void Fail(HRESULT hr) {
    if (SUCCEEDED(m_hr)) m_hr = hr;
  }

 private:
  IStream* m_stream;
  HRESULT m_hr = S_OK;
};

// A bitmap as the bytes of a 24-bit BMP file, which every picture loader reads back (some take
// 32-bit files for all-transparent and show them white).
std::vector<uint8_t> BitmapFileBytes(HBITMAP bitmap, HRESULT& hr) {
  BITMAP info{};
  if (!GetObjectW(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0) {
    hr = E_FAIL;
    return {};
  }
  const size_t stride = (static_cast<size_t>(info.bmWidth) * 3 + 3) & ~size_t{3};
  const size_t imageSize = stride * static_cast<size_t>(info.bmHeight);
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = info.bmWidth;
  header.biHeight = info.bmHeight;  // rows from the bottom, as BMP files keep them
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  header.biSizeImage = static_cast<DWORD>(imageSize);
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = static_cast<DWORD>(file.bfOffBits + imageSize);
  std::vector<uint8_t> bytes(file.bfSize);
  std::memcpy(bytes.data(), &file, sizeof file);
  std::memcpy(bytes.data() + sizeof file, &header, sizeof header);
  HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight),
                             bytes.data() + file.bfOffBits,
                             reinterpret_cast<BITMAPINFO*>(bytes.data() + sizeof file),
                             DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  hr = rows == info.bmHeight ? S_OK : E_FAIL;
  return bytes;
}

// A picture's file: a bitmap as a 24-bit BMP, anything else as OLE picture objects write
// themselves into a stream.
std::vector<uint8_t> PictureBytes(const PictureRef& picture, HRESULT& hr) {
  hr = S_OK;
  if (!picture) return {};
  if (picture->Type() == PICTYPE_BITMAP) {
    return BitmapFileBytes(static_cast<HBITMAP>(picture->Handle()), hr);
  }
  std::vector<uint8_t> bytes;
  com::ComPtr<IPictureDisp> ole;
  hr = com::PictureToOle(picture, ole.Receive());
  if (FAILED(hr) || !ole) return bytes;
  com::ComPtr<IPersistStream> persist = ole.As<IPersistStream>();
  com::ComPtr<IStream> memory;
  if (!persist || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, memory.Receive()))) {
    hr = E_FAIL;
    return bytes;
  }
  hr = persist->Save(memory.Get(), TRUE);
  if (FAILED(hr)) return bytes;
  STATSTG stat{};
  memory->Stat(&stat, STATFLAG_NONAME);
  bytes.resize(static_cast<size_t>(stat.cbSize.QuadPart));
  LARGE_INTEGER zero{};
  memory->Seek(zero, STREAM_SEEK_SET, nullptr);
  ULONG read = 0;
  hr = memory->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
  return bytes;
}

void WriteEntry(StreamWriter& out, const std::string& key, const Variant& v) {
  out.Text(key);
  switch (v.Type()) {
    case VarType::I2:
      out.Value(StreamType::I2);
      out.Value(v.AsI2());
      break;
    case VarType::I4:
      out.Value(StreamType::I4);
      out.Value(v.AsI4());
      break;
    case VarType::Bool:
      out.Value(StreamType::Bool);
      out.Value(v.AsBool());
      break;
    case VarType::R8:
      out.Value(StreamType::R8);
      out.Value(v.AsR8());
      break;
    case VarType::Str:
      out.Value(StreamType::Str);
      out.Text(v.AsStr());
      break;
    case VarType::Picture: {
      out.Value(StreamType::Picture);
      HRESULT hr = S_OK;
      const std::vector<uint8_t> bytes = PictureBytes(v.AsPic(), hr);
      if (FAILED(hr)) out.Fail(hr);
      out.Value(static_cast<uint32_t>(bytes.size()));
      out.Bytes(bytes.data(), bytes.size());
      break;
    }
    case VarType::Empty:
      out.Fail(E_UNEXPECTED);
      break;
  }
}

// ---- Reading ----

class StreamReader {
 public:
  explicit StreamReader(IStream* stream) : m_stream(stream) {}
  bool Bytes(void* data, size_t size) {
    if (FAILED(m_hr)) return false;
    if (size == 0) return true;
    ULONG read = 0;
    m_hr = m_stream->Read(data, static_cast<ULONG>(size), &read);
    if (SUCCEEDED(m_hr) && read != size) m_hr = STG_E_READFAULT;
    return SUCCEEDED(m_hr);
  }
  template <class T>
  bool Value(T& v) {
    return Bytes(&v, sizeof v);
  }
  bool Text(std::string& s) {
    uint32_t size = 0;
    if (!Value(size) || size > kMaxText) return Fail();
    s.resize(size);
    return Bytes(s.data(), size);
  }
  bool Fail() {
    if (SUCCEEDED(m_hr)) m_hr = STG_E_READFAULT;
    return false;
  }
  HRESULT Result() const { return m_hr; }
  IStream* Stream() const { return m_stream; }

  static constexpr uint32_t kMaxText = 1u << 20;

 private:
  IStream* m_stream;
  HRESULT m_hr = S_OK;
};

bool ReadPicture(StreamReader& in, Variant& out) {
  uint32_t size = 0;
  if (!in.Value(size)) return false;
  if (size == 0) {
    out = Variant::Pic(nullptr);
    return true;
  }
  std::vector<uint8_t> bytes(size);
  if (!in.Bytes(bytes.data(), size)) return false;
  com::ComPtr<IStream> memory;
  if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, memory.Receive()))) return in.Fail();
  memory->Write(bytes.data(), size, nullptr);
  LARGE_INTEGER zero{};
  memory->Seek(zero, STREAM_SEEK_SET, nullptr);
  com::ComPtr<IPicture> picture;
  if (FAILED(OleLoadPicture(memory.Get(), static_cast<LONG>(size), FALSE, IID_IPicture,
                            picture.ReceiveVoid()))) {
    return in.Fail();
  }
  out = Variant::Pic(com::PictureFromOle(picture.Get()));
  return true;
}

bool ReadEntry(StreamReader& in, std::string& key, Variant& out) {
  StreamType type{};
  if (!in.Text(key) || !in.Value(type)) return false;
  switch (type) {
    case StreamType::I2: {
      int16_t v = 0;
      if (in.Value(v)) out = Variant::I2(v);
      break;
    }
    case StreamType::I4: {
      int32_t v = 0;
      if (in.Value(v)) out = Variant::I4(v);
      break;
    }
    case StreamType::Bool: {
      VARIANT_BOOL v = 0;
      if (in.Value(v)) out = Variant::Bool(v != VARIANT_FALSE);
      break;
    }
    case StreamType::R8: {
      double v = 0;
      if (in.Value(v)) out = Variant::R8(v);
      break;
    }
    case StreamType::Str: {
      std::string v;
      if (in.Text(v)) out = Variant::Str(std::move(v));
      break;
    }
    case StreamType::Picture:
      return ReadPicture(in, out);
    default:
      return in.Fail();
  }
  return SUCCEEDED(in.Result());
}

}  // namespace

HRESULT TintrailObject::GetClassID(CLSID* out) {
  if (!out) return E_POINTER;
  *out = CLSID_Tintrail;
  return S_OK;
}

// The container's calls enter here; the work is done below.
HRESULT TintrailObject::Load(IPropertyBag* bag, IErrorLog* log) {
  return Call([&] { return LoadBag(bag, log); });
}
HRESULT TintrailObject::Save(IPropertyBag* bag, BOOL clearDirty, BOOL) {
  return Call([&] { return SaveBag(bag, clearDirty); });
}
HRESULT TintrailObject::Load(IStream* stream) {
  return Call([&] { return LoadStream(stream); });
}
HRESULT TintrailObject::Save(IStream* stream, BOOL clearDirty) {
  return Call([&] { return SaveStream(stream, clearDirty); });
}

HRESULT TintrailObject::InitNew() {
  return Call([&] {
    m_initialized = true;
    m_control.InitProperties();
    m_dirty = false;
    ViewChanged();
    return S_OK;
  });
}

HRESULT TintrailObject::IsDirty() { return m_dirty ? S_OK : S_FALSE; }

// Each key is read as the bag holds it; the core's bag converts it as ReadProperties asks.
HRESULT TintrailObject::LoadBag(IPropertyBag* bag, IErrorLog* log) {
  if (!bag) return E_POINTER;
  PropertyBag values;
  for (const PropertyInfo* p : PropertyTable::ReadOrder()) {
    const std::wstring key = com::Widen(p->name);
    VARIANT v;
    VariantInit(&v);
    if (SUCCEEDED(bag->Read(key.c_str(), &v, log))) {
      Variant value;
      if (SUCCEEDED(com::FromVariant(v, value))) values.Set(p->name, std::move(value));
    }
    VariantClear(&v);
  }
  m_initialized = true;
  const HRESULT hr = m_control.ReadProperties(values);
  m_dirty = false;
  ViewChanged();
  return hr;
}

HRESULT TintrailObject::SaveBag(IPropertyBag* bag, BOOL clearDirty) {
  if (!bag) return E_POINTER;
  EnsureInitialized();
  PropertyBag values;
  m_control.WriteProperties(values);
  for (const std::string& key : values.Keys()) {
    VARIANT v;
    HRESULT hr = com::ToVariant(*values.Find(key), v);
    if (SUCCEEDED(hr)) hr = bag->Write(com::Widen(key).c_str(), &v);
    VariantClear(&v);
    if (FAILED(hr)) return hr;
  }
  if (clearDirty) m_dirty = false;
  return S_OK;
}

HRESULT TintrailObject::LoadStream(IStream* stream) {
  if (!stream) return E_POINTER;
  StreamReader in(stream);
  char magic[4] = {};
  uint32_t count = 0;
  if (!in.Bytes(magic, sizeof magic) || std::memcmp(magic, kStreamMagic, sizeof magic) != 0 ||
      !in.Value(count) || count > PropertyTable::All().size()) {
    return STG_E_READFAULT;
  }
  PropertyBag values;
  for (uint32_t i = 0; i < count; ++i) {
    std::string key;
    Variant value;
    if (!ReadEntry(in, key, value)) return in.Result();
    values.Set(std::move(key), std::move(value));
  }
  m_initialized = true;
  const HRESULT hr = m_control.ReadProperties(values);
  m_dirty = false;
  ViewChanged();
  return hr;
}

HRESULT TintrailObject::SaveStream(IStream* stream, BOOL clearDirty) {
  if (!stream) return E_POINTER;
  EnsureInitialized();
  PropertyBag values;
  m_control.WriteProperties(values);
  StreamWriter out(stream);
  out.Bytes(kStreamMagic, sizeof kStreamMagic);
  out.Value(static_cast<uint32_t>(values.Keys().size()));
  for (const std::string& key : values.Keys()) WriteEntry(out, key, *values.Find(key));
  if (SUCCEEDED(out.Result()) && clearDirty) m_dirty = false;
  return out.Result();
}

// The exact size Save would write now: the state is written into memory and measured; the
// dirty flag stays as it is.
HRESULT TintrailObject::GetSizeMax(ULARGE_INTEGER* size) {
  if (!size) return E_POINTER;
  size->QuadPart = 0;
  return Call([&] {
    com::ComPtr<IStream> memory;
    HRESULT hr = CreateStreamOnHGlobal(nullptr, TRUE, memory.Receive());
    if (SUCCEEDED(hr)) hr = SaveStream(memory.Get(), FALSE);
    STATSTG stat{};
    if (SUCCEEDED(hr)) hr = memory->Stat(&stat, STATFLAG_NONAME);
    if (SUCCEEDED(hr)) *size = stat.cbSize;
    return hr;
  });
}

}  // namespace tintrail::ocx
