/*
 * Turns three environment variables into the limits that bound how much the readers take in.
 * LimitsFromEnvironment parses each through FromEnvironment, which falls back to the default on
 * bad text and reports why. Limits and LimitProblems share one object built on first use, so both
 * describe the same reading; a variable changed later affects neither of them.
 */
#include "apps/io/Limits.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/picturefile.h"
#include "platform/raster/gdi_host.h"

namespace tintrail::io {

namespace {

// The line that tells a variable's text is no limit: why, and the limit used instead.
std::string Problem(const char* variable, const char* text, const char* why, int64_t used,
                    const char* unit) {
  return std::string(variable) + "=\"" + text + "\" " + why + "; the limit of " +
         std::to_string(used) + " " + unit + " is used";
}

// The variable's limit, or the fallback with a line in problems saying why.
int64_t FromEnvironment(const char* variable, const char* unit, int64_t fallback,
                        std::vector<std::string>* problems) {
  const char* text = std::getenv(variable);
  if (text == nullptr) return fallback;
  int64_t value = 0;
  const char* last = text + std::strlen(text);
  // from_chars skips no spaces, takes no plus sign and ignores the locale. It stops at the first
  // character that is no digit, so "64M" gives 64 with ptr at the M; the ptr != last test below
  // turns that away. Empty text counts as not a whole number.
  const auto [ptr, ec] = std::from_chars(text, last, value);
  const char* why = nullptr;
  // Tested first because value stays 0 on overflow and would tell nothing.
  if (ec == std::errc::result_out_of_range)
    why = "is too large for a limit";
  else if (ec != std::errc() || ptr != last)
    why = "is not a whole number";
  else if (value <= 0)
    why = "is not a positive number";
  if (why == nullptr) return value;
  if (problems) problems->push_back(Problem(variable, text, why, fallback, unit));
  return fallback;
}

// The order of the members matters: problems must be constructed before the initialiser of limits
// appends to it.
struct LimitsInForce {
  std::vector<std::string> problems;
  ReadLimits limits = LimitsFromEnvironment(&problems);
};

const LimitsInForce& InForce() {
  static const LimitsInForce inForce;
  return inForce;
}

}  // namespace

ReadLimits DefaultLimits() {
  return ReadLimits{int64_t{64} << 20, kMaxPicturePixels, int64_t{1} << 26};
}

ReadLimits LimitsFromEnvironment(std::vector<std::string>* problems) {
  const ReadLimits defaults = DefaultLimits();
  ReadLimits limits;
  limits.fileBytes = FromEnvironment(kFileBytesVariable, "bytes", defaults.fileBytes, problems);
  limits.picturePixels = FromEnvironment(kPicturePixelsVariable, "pixels",
                                         defaults.picturePixels, problems);
  // The cap comes after the fallback, so it binds whichever value was chosen.
  if (limits.picturePixels > gdi::kMaxBitmapPixels) {
    if (problems)
      problems->push_back(Problem(kPicturePixelsVariable, std::getenv(kPicturePixelsVariable),
                                  "is more than the raster draws", gdi::kMaxBitmapPixels,
                                  "pixels"));
    limits.picturePixels = gdi::kMaxBitmapPixels;
  }
  limits.formPixels = FromEnvironment(kFormPixelsVariable, "pixels", defaults.formPixels, problems);
  return limits;
}

const ReadLimits& Limits() { return InForce().limits; }

const std::vector<std::string>& LimitProblems() { return InForce().problems; }

std::string OverLimit(int64_t limit, const char* unit, const char* variable) {
  return "more than the limit of " + std::to_string(limit) + " " + unit + " (" + variable + ")";
}

}  // namespace tintrail::io
