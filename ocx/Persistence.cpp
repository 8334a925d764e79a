// The control's state in a container's property bag and in a stream. Both go through the
// core's own bag, so the keys, the defaults left out and the conversions are those of
// ReadProperties and WriteProperties. The stream's format is the portable one of
// platform/propertystream.h; here are only the pictures' files, made and decoded by OLE.
#include <windows.h>
#include <oleauto.h>

#include <cstring>
#include <string>
#include <vector>

#include "control/PropertyTable.h"
#include "ocx/TintrailObject.h"
#include "platform/com/PictureBridge.h"
#include "platform/com/StreamSource.h"
#include "platform/com/Text.h"
#include "platform/com/VariantBridge.h"
#include "platform/propertybag.h"
#include "platform/propertystream.h"

namespace tintrail::ocx {
namespace {

// ---- Pictures' files ----

// A bitmap as the bytes of a 24-bit BMP file, which every picture loader reads back (some take
// 32-bit files for all-transparent and show them white).
std::vector<uint8_t> BitmapFileBytes(HBITMAP bitmap, HRESULT& hr) {
  BITMAP info{};
  if (!GetObjectW(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0) {
    hr = E_FAIL;
    return {};
  }
  // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes, and (15 + 3)
  // with the low two bits cleared gives 16.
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
  // The pixels start right after the two headers, at 14 + 40 = 54, as a 24-bit file has no colour
  // table. A 5 x 2 bitmap makes a file of 54 + 32 = 86 bytes.
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = static_cast<DWORD>(file.bfOffBits + imageSize);
  std::vector<uint8_t> bytes(file.bfSize);
  std::memcpy(bytes.data(), &file, sizeof file);
  std::memcpy(bytes.data() + sizeof file, &header, sizeof header);
  HDC screen = GetDC(nullptr);
  // The header already copied into the buffer doubles as the format request, and the rows land
  // behind it. Fewer rows than the bitmap's height count as failure.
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
HRESULT EncodePicture(const PictureRef& picture, std::vector<uint8_t>& file) {
  HRESULT hr = S_OK;
  if (picture->Type() == PICTYPE_BITMAP) {
    file = BitmapFileBytes(static_cast<HBITMAP>(picture->Handle()), hr);
    return hr;
  }
  com::ComPtr<IPictureDisp> ole;
  hr = com::PictureToOle(picture, ole.Receive());
  if (FAILED(hr)) return hr;
  com::ComPtr<IPersistStream> persist = ole.As<IPersistStream>();
  com::ComPtr<IStream> memory;
  if (!persist) return E_FAIL;
  hr = CreateStreamOnHGlobal(nullptr, TRUE, memory.Receive());
  if (SUCCEEDED(hr)) hr = persist->Save(memory.Get(), TRUE);
  STATSTG stat{};
  if (SUCCEEDED(hr)) hr = memory->Stat(&stat, STATFLAG_NONAME);
  if (FAILED(hr)) return hr;
  if (stat.cbSize.QuadPart > kMaxStreamPicture) return E_INVALIDARG;
  file.resize(static_cast<size_t>(stat.cbSize.QuadPart));
  const LARGE_INTEGER zero{};
  hr = memory->Seek(zero, STREAM_SEEK_SET, nullptr);
  size_t got = 0;
  com::StreamSource source(memory.Get());
  if (SUCCEEDED(hr)) hr = source.Read(file.data(), file.size(), got);
  return SUCCEEDED(hr) && got != file.size() ? E_FAIL : hr;
}

// A picture through OLE's loader, from a file whose shape the stream's reader has checked.
HRESULT DecodePicture(std::span<const uint8_t> file, const PictureFileShape&, PictureRef& out) {
  com::ComPtr<IStream> memory;
  HRESULT hr = CreateStreamOnHGlobal(nullptr, TRUE, memory.Receive());
  ULONG written = 0;
  if (SUCCEEDED(hr)) hr = memory->Write(file.data(), static_cast<ULONG>(file.size()), &written);
  if (SUCCEEDED(hr) && written != file.size()) hr = E_OUTOFMEMORY;
  const LARGE_INTEGER zero{};
  if (SUCCEEDED(hr)) hr = memory->Seek(zero, STREAM_SEEK_SET, nullptr);
  com::ComPtr<IPicture> picture;
  if (SUCCEEDED(hr)) {
    hr = OleLoadPicture(memory.Get(), static_cast<LONG>(file.size()), FALSE, IID_IPicture,
                        picture.ReceiveVoid());
  }
  if (FAILED(hr)) return hr;
  out = com::PictureFromOle(picture.Get());
  return S_OK;
}

// A stream is loaded whole or not at all: every key it holds is a persisted property and every
// value converts to that property's type, so ReadProperties cannot stop half way through it.
HRESULT CheckWhole(const PropertyBag& values) {
  size_t known = 0;
  for (const PropertyInfo* p : PropertyTable::ReadOrder()) {
    Variant value;
    const HRESULT hr = values.Read(p->name, p->bagDefault, value);
    if (FAILED(hr)) return hr;
    if (values.Find(p->name)) ++known;
  }
  return known == values.Keys().size() ? S_OK : STG_E_READFAULT;
}

// One key of the container's bag into values: its value, none when the bag has no such key,
// or, for a value that has no Variant, the key marked unreadable and the failure returned.
HRESULT ReadKey(IPropertyBag& bag, const char* name, IErrorLog* log, PropertyBag& values) {
  VARIANT v;
  VariantInit(&v);
  HRESULT hr = S_OK;
  if (SUCCEEDED(bag.Read(com::Widen(name).c_str(), &v, log))) {
    Variant value;
    hr = com::FromVariant(v, value);
    if (SUCCEEDED(hr)) {
      values.Set(name, std::move(value));
    } else {
      values.SetUnreadable(name, hr);
    }
  }
  VariantClear(&v);
  return hr;
}

HRESULT WriteAll(IStream* stream, const std::vector<uint8_t>& bytes) {
  ULONG written = 0;
  const HRESULT hr = stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
  return SUCCEEDED(hr) && written != bytes.size() ? STG_E_MEDIUMFULL : hr;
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

// Each key is read as the bag holds it; the core's bag converts it as ReadProperties asks. A
// value of a type the core has no Variant for stops the reading there: ReadProperties meets it
// as a value that does not convert, keeps the keys before it and reads none after it.
HRESULT TintrailObject::LoadBag(IPropertyBag* bag, IErrorLog* log) {
  if (!bag) return E_POINTER;
  PropertyBag values;
  for (const PropertyInfo* p : PropertyTable::ReadOrder()) {
    if (FAILED(ReadKey(*bag, p->name, log, values))) break;
  }
  return ReadValues(values);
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
  com::StreamSource source(stream);
  PropertyBag values;
  HRESULT hr = ReadPropertyStream(source, PropertyTable::All().size(), DecodePicture, values);
  if (SUCCEEDED(hr)) hr = CheckWhole(values);
  return SUCCEEDED(hr) ? ReadValues(values) : hr;
}

HRESULT TintrailObject::ReadValues(const PropertyBag& values) {
  m_initialized = true;
  const HRESULT hr = m_control.ReadProperties(values);
  m_dirty = false;
  ViewChanged();
  return hr;
}

HRESULT TintrailObject::SaveStream(IStream* stream, BOOL clearDirty) {
  if (!stream) return E_POINTER;
  std::vector<uint8_t> bytes;
  HRESULT hr = StreamBytes(bytes);
  if (SUCCEEDED(hr)) hr = WriteAll(stream, bytes);
  if (SUCCEEDED(hr) && clearDirty) m_dirty = false;
  return hr;
}

HRESULT TintrailObject::StreamBytes(std::vector<uint8_t>& bytes) {
  EnsureInitialized();
  PropertyBag values;
  m_control.WriteProperties(values);
  return WritePropertyStream(values, EncodePicture, bytes);
}

// The exact size Save would write now: the writer's own count of the bytes it makes for the
// state, with no stream in between; the dirty flag stays as it is.
HRESULT TintrailObject::GetSizeMax(ULARGE_INTEGER* size) {
  if (!size) return E_POINTER;
  size->QuadPart = 0;
  return Call([&] {
    std::vector<uint8_t> bytes;
    const HRESULT hr = StreamBytes(bytes);
    if (SUCCEEDED(hr)) size->QuadPart = bytes.size();
    return hr;
  });
}

}  // namespace tintrail::ocx
