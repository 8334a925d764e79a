/*
 * Builds the read limits once per process from fixed defaults and the environment, then hands out
 * that same copy, so changing a variable after the first use has no effect.
 */
#include "apps/io/Limits.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/raster/gdi_host.h"

namespace tintrail::io {

namespace {

// The whole text must be one number, because from_chars may stop early: "64M", "+5", " 5", "0",
// "-3" and a value beyond int64_t all give the fallback.
int64_t FromEnvironment(const char* variable, int64_t fallback) {
  const char* text = std::getenv(variable);
  if (text == nullptr) return fallback;
  int64_t value = 0;
  const char* last = text + std::strlen(text);
  const auto [ptr, ec] = std::from_chars(text, last, value);
  return ec == std::errc() && ptr == last && value > 0 ? value : fallback;
}

}  // namespace

ReadLimits DefaultLimits() {
  return ReadLimits{int64_t{64} << 20, int64_t{1} << 24, int64_t{1} << 26};
}

ReadLimits LimitsFromEnvironment() {
  const ReadLimits defaults = DefaultLimits();
  ReadLimits limits;
  limits.fileBytes = FromEnvironment(kFileBytesVariable, defaults.fileBytes);
  limits.picturePixels = std::min(FromEnvironment(kPicturePixelsVariable, defaults.picturePixels),
                                  gdi::kMaxBitmapPixels);
  limits.formPixels = FromEnvironment(kFormPixelsVariable, defaults.formPixels);
  return limits;
}

const ReadLimits& Limits() {
  // The language makes this initialisation run once even with several threads calling, and the
  // reference stays valid until exit.
  static const ReadLimits limits = LimitsFromEnvironment();
  return limits;
}

std::string OverLimit(int64_t limit, const char* unit, const char* variable) {
  return "more than the limit of " + std::to_string(limit) + " " + unit + " (" + variable + ")";
}

}  // namespace tintrail::io
