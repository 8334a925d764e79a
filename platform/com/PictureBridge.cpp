/*
 * Converts pictures between OLE objects and the core, and remembers which IPicture a core picture
 * came from. PictureFromOle copies the handle into a Holder, whose constructor enters the pair in
 * g_sources. PictureToOle looks there first and builds a new OLE picture only when it finds no
 * entry. The map is shared by all callers, so every access takes g_mutex.
 */
#include "platform/com/PictureBridge.h"

#include <map>
#include <mutex>

#include "platform/com/ComPtr.h"

namespace tintrail::com {
namespace {

// The IPicture behind each core picture made from one. The entry lives as long as the core
// picture: the holder below removes it when the last reference goes.
std::mutex g_mutex;
// The pointers are not counted here; the source member of the Holder keeps each IPicture alive
// while its entry exists.
std::map<const PictureObject*, IPicture*> g_sources;

struct Holder {
  Holder(PictureType type, HGDIOBJ copy, LONG w, LONG h, ComPtr<IPicture> from)
      : object(type, copy, w, h), source(std::move(from)) {
    const std::lock_guard lock(g_mutex);
    g_sources[&object] = source.Get();
  }
  // This body runs before the members are destroyed, so the entry is gone before the picture and
  // its IPicture reference are.
  ~Holder() {
    const std::lock_guard lock(g_mutex);
    g_sources.erase(&object);
  }
  PictureObject object;
  ComPtr<IPicture> source;
};

HGDIOBJ CopyHandle(PictureType type, OLE_HANDLE handle) {
  const auto h = reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(handle));
  switch (type) {
    case PICTYPE_BITMAP:
      return CopyImage(h, IMAGE_BITMAP, 0, 0, 0);
    case PICTYPE_ICON:
      return CopyIcon(static_cast<HICON>(h));
    default:
      return nullptr;
  }
}

ComPtr<IPicture> SourceOf(const PictureObject* object) {
  const std::lock_guard lock(g_mutex);
  const auto found = g_sources.find(object);
  return found == g_sources.end() ? ComPtr<IPicture>() : ComPtr<IPicture>(found->second);
}

}  // namespace

PictureRef PictureFromOle(IUnknown* unknown) {
  if (!unknown) return nullptr;
  ComPtr<IPicture> picture;
  if (FAILED(unknown->QueryInterface(IID_IPicture, picture.ReceiveVoid()))) return nullptr;
  SHORT type = PICTYPE_NONE;
  OLE_HANDLE handle = 0;
  OLE_XSIZE_HIMETRIC width = 0;
  OLE_YSIZE_HIMETRIC height = 0;
  picture->get_Type(&type);
  picture->get_Handle(&handle);
  picture->get_Width(&width);
  picture->get_Height(&height);
  HGDIOBJ copy = CopyHandle(type, handle);
  // A metafile, which CopyHandle does not copy, or a failed copy becomes a picture of type none;
  // PictureToOle still finds the original IPicture for it.
  if (!copy && type != PICTYPE_NONE) type = PICTYPE_NONE;
  auto holder = std::make_shared<Holder>(type, copy, width, height, picture);
  // The returned reference points at the inner picture but shares ownership of the whole Holder,
  // which is what keeps the IPicture and the map entry alive.
  return PictureRef(holder, &holder->object);
}

HRESULT PictureToOle(const PictureRef& picture, IPictureDisp** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!picture) return S_OK;
  if (const ComPtr<IPicture> source = SourceOf(picture.get())) {
    return source->QueryInterface(IID_IPictureDisp, reinterpret_cast<void**>(out));
  }
  PICTDESC desc{};
  desc.cbSizeofstruct = sizeof desc;
  desc.picType = static_cast<UINT>(picture->Type());
  const HGDIOBJ copy =
      CopyHandle(picture->Type(), static_cast<OLE_HANDLE>(
                                      reinterpret_cast<UINT_PTR>(picture->Handle())));
  if (picture->Type() == PICTYPE_BITMAP) desc.bmp.hbitmap = static_cast<HBITMAP>(copy);
  if (picture->Type() == PICTYPE_ICON) desc.icon.hicon = static_cast<HICON>(copy);
  if (!copy) desc.picType = PICTYPE_NONE;
  // TRUE makes the new OLE picture the owner of the copied handle, so the core's own handle stays
  // with the core.
  return OleCreatePictureIndirect(&desc, IID_IPictureDisp, TRUE, reinterpret_cast<void**>(out));
}

}  // namespace tintrail::com
