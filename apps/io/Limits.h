// The limits that keep a hostile file from exhausting memory: no honest form, picture or script
// comes near them. Each can be raised (or lowered) through an environment variable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tintrail::io {

struct ReadLimits {
  // Bytes of one file read whole or line by line: a form, a picture, a script.
  int64_t fileBytes;
  // Pixels of one decoded picture; never more than the raster's largest bitmap.
  int64_t picturePixels;
  // Decoded pixels of all distinct pictures of one form.
  int64_t formPixels;
};

// The environment variables that set the limits.
inline constexpr const char* kFileBytesVariable = "TINTRAIL_MAX_FILE_BYTES";
inline constexpr const char* kPicturePixelsVariable = "TINTRAIL_MAX_PICTURE_PIXELS";
inline constexpr const char* kFormPixelsVariable = "TINTRAIL_MAX_FORM_PIXELS";

// The defaults: 64 MiB, 2^24 pixels (4096 x 4096) and 2^26 pixels.
ReadLimits DefaultLimits();

// The defaults, each replaced by its environment variable when that holds a positive whole
// number; a picture limit above the raster's is lowered to it. Each variable set to anything
// else adds to problems a line naming it, its text, why, and the limit used instead.
ReadLimits LimitsFromEnvironment(std::vector<std::string>* problems = nullptr);

// The limits in force, read from the environment on first use, and what was wrong with the
// variables then; the programs tell these as warnings when they start.
const ReadLimits& Limits();
const std::vector<std::string>& LimitProblems();

// "more than the limit of N bytes (VARIABLE)", the tail of every refusal.
std::string OverLimit(int64_t limit, const char* unit, const char* variable);

}  // namespace tintrail::io
