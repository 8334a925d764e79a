// Whole files in and out, as every host reads and saves them: reading stops at a size limit
// (so a file that never ends is refused, not read until memory runs out), and saving writes a
// complete new file beside the old one before it takes the old one's place.
#pragma once

#include <cstdint>
#include <string>

#include <QByteArray>

namespace tintrail::io {

// Reads the file whole. False, with a message naming the file and the system's reason, for a
// file that cannot be opened, a folder, a read error or a file of more than limit bytes.
bool ReadFileBytes(const std::string& path, int64_t limit, QByteArray& out, std::string& error);

// Writes bytes to a new file in the same folder, checks every write, flushes it to the disk and
// renames it over path; the old file is replaced only by a complete new one. On any failure
// the new file is removed, path is left as it was, and error names the file and the reason.
// A symbolic link is followed: the file it points to is replaced and the link stays. What is
// not a regular file (a pipe, a device, /dev/stdout whatever it is sent to) is written in place,
// appending, as it has no folder entry to replace; a folder is refused.
bool ReplaceFile(const std::string& path, const QByteArray& bytes, std::string& error);

// Whether path (its links followed) is something that is there and is neither a regular file
// nor a folder: a pipe, a device, or a link to a descriptor of the process (/dev/stdout), which
// ReplaceFile writes in place.
bool WrittenInPlace(const std::string& path);

}  // namespace tintrail::io
