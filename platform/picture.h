// Picture objects: counted references with Handle, Type, Width and Height, as OLE pictures have.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32api.h"

namespace tintrail {

// The picture types of OLE: PICTYPE_NONE 0, PICTYPE_BITMAP 1, PICTYPE_METAFILE 2,
// PICTYPE_ICON 3, PICTYPE_ENHMETAFILE 4. Windows' own headers define them as macros.
using PictureType = int16_t;
#ifndef _WIN32
inline constexpr PictureType PICTYPE_UNINITIALIZED = -1;
inline constexpr PictureType PICTYPE_NONE = 0;
inline constexpr PictureType PICTYPE_BITMAP = 1;
inline constexpr PictureType PICTYPE_METAFILE = 2;
inline constexpr PictureType PICTYPE_ICON = 3;
inline constexpr PictureType PICTYPE_ENHMETAFILE = 4;
#endif

// The bytes a picture was made from, kept for its own persistence (a form file stores them).
struct PictureSource {
  std::string format;          // "bmp", "ico" or "png"; empty for a picture made in memory
  std::vector<uint8_t> bytes;  // the file's bytes
};

class PictureObject {
 public:
  // Takes ownership of handle (an HBITMAP for PICTYPE_BITMAP, an HICON for PICTYPE_ICON) and
  // deletes it with the object. Width and height are in HIMETRIC (0.01 mm).
  PictureObject(PictureType type, HGDIOBJ handle, LONG widthHimetric, LONG heightHimetric,
                PictureSource source = {});
  ~PictureObject();
  PictureObject(const PictureObject&) = delete;
  PictureObject& operator=(const PictureObject&) = delete;

  HGDIOBJ Handle() const { return m_handle; }
  PictureType Type() const { return m_type; }
  LONG Width() const { return m_width; }
  LONG Height() const { return m_height; }
  const PictureSource& Source() const { return m_source; }

 private:
  PictureType m_type;
  HGDIOBJ m_handle;
  LONG m_width;
  LONG m_height;
  PictureSource m_source;
};

// A counted reference to a picture, or none (nullptr).
using PictureRef = std::shared_ptr<PictureObject>;

}  // namespace tintrail
