// Decodes fuzzed bytes as a BMP, ICO or PNG picture through our loader and, when one decodes,
// draws it as the background, the center line and the pick of a small control: a picture
// must decode or be refused with a reason, within the pixel limit, and draw without a fault.
#include "apps/io/PictureFile.h"
#include "control/Tintrail.h"
#include "fuzz/FuzzEdges.h"
#include "fuzz/FuzzPictures.h"
#include "host/RecordingHost.h"
#include "platform/raster/gdi_host.h"

namespace {

constexpr const char* kFormats[] = {"bmp", "ico", "png"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tintrail::fuzz::LowerPictureLimit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tintrail;
  FuzzedDataProvider in(data, size);
  const char* format = kFormats[in.ConsumeIntegralInRange(0, 2)];
  const int width = in.ConsumeIntegralInRange(0, 48);
  const int height = in.ConsumeIntegralInRange(0, 48);
  const LONG style = in.ConsumeIntegralInRange(0, 2);
  const double zoom = in.ConsumeFloatingPointInRange(0.0, 4.0);
  const std::vector<uint8_t> bytes = in.ConsumeRemainingBytes<uint8_t>();
  std::string error;
  PictureRef picture = io::PictureFromBytes(bytes, format, error);
  if (!picture) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  const gdi::ObjectCounts before = gdi::LiveObjects();
  {
    RecordingHost host(width, height);
    Tintrail control(host);
    control.Initialize();
    control.InitProperties();
    control.putref_BackgroundPicture(picture);
    control.putref_CenterLinePicture(picture);
    control.put_CenterLinePictureStyle(style);
    control.putref_PickPicture(picture);
    control.put_PickMode(1);
    control.put_PickZoom(zoom);
    control.Paint();
    control.Terminate();
  }
  if (gdi::LiveObjects() != before) __builtin_trap();
  return 0;
}
