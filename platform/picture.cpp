#include "platform/picture.h"

namespace tintrail {

PictureObject::PictureObject(PictureType type, HGDIOBJ handle, LONG widthHimetric,
                             LONG heightHimetric, PictureSource source)
    : m_type(type),
      m_handle(handle),
      m_width(widthHimetric),
      m_height(heightHimetric),
      m_source(std::move(source)) {}

PictureObject::~PictureObject() {
  // Only bitmaps and icons are made by this platform; a handle of another type is not ours
  // to delete.
  if (m_handle == nullptr) return;
  if (m_type == PICTYPE_BITMAP) DeleteObject(m_handle);
  if (m_type == PICTYPE_ICON) DestroyIcon(static_cast<HICON>(m_handle));
}

}  // namespace tintrail
