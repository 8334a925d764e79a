#include "apps/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "apps/io/Limits.h"

namespace tintrail::io {

namespace {

std::string Reason() { return std::strerror(errno); }

// A file descriptor closed when it goes out of scope, unless it was closed and checked.
class Descriptor {
 public:
  explicit Descriptor(int fd) : m_fd(fd) {}
  ~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return m_fd; }
  bool Valid() const { return m_fd >= 0; }
  bool Close() {
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_fd;
};

// The name of the new file beside the target, removed unless it was renamed into place.
class TemporaryName {
 public:
  explicit TemporaryName(const std::string& target) : m_name(target + ".XXXXXX") {}
  ~TemporaryName() {
    if (m_created && !m_kept) ::unlink(m_name.c_str());
  }
  TemporaryName(const TemporaryName&) = delete;
  TemporaryName& operator=(const TemporaryName&) = delete;
  // Creates the file and gives its descriptor, or -1.
  int Create() {
    const int fd = ::mkstemp(m_name.data());
    m_created = fd >= 0;
    return fd;
  }
  const std::string& Name() const { return m_name; }
  void Keep() { m_kept = true; }

 private:
  std::string m_name;
  bool m_created = false;
  bool m_kept = false;
};

// The permissions of the file that is replaced, or those an ordinary new file gets.
mode_t ModeFor(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  auto left = static_cast<size_t>(bytes.size());
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// A folder whose entries must reach the disk after a rename: the parent of path.
std::string FolderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? "." : parent.string();
}

// The file a path names, following symbolic links (each relative to its own folder), so a save
// replaces the file a link points to and the link stays a link. Up to 40 links, as the system
// follows; past that the path itself, whose open then fails with the system's reason. A link
// into /proc (/dev/stdout, /dev/fd/N) names an open descriptor of the process, not a file to
// replace: it is not followed, and descriptor says so.
std::string Target(const std::string& path, bool* descriptor = nullptr) {
  std::filesystem::path at = path;
  std::error_code ec;
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(at, ec); ++hops) {
    const std::filesystem::path link = std::filesystem::read_symlink(at, ec);
    if (ec) break;
    if (link.string().rfind("/proc/", 0) == 0) {
      if (descriptor) *descriptor = true;
      break;
    }
    at = link.is_absolute() ? link : at.parent_path() / link;
  }
  return at.string();
}

// Writes bytes straight into what is there: a pipe, a device, a descriptor of the process,
// anything but a regular file, which has no folder entry to replace (and a reader may be
// waiting on it). Appending, so a descriptor that is a file takes the bytes after what it has,
// as a shell's >> or > redirect expects.
bool WriteInPlace(const std::string& path, const QByteArray& bytes, std::string& error) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY));
  if (!fd.Valid() || !WriteAll(fd.Get(), bytes) || !fd.Close()) {
    error = path + ": cannot be written: " + Reason();
    return false;
  }
  return true;
}

// Writes a new file beside path and renames it over path; messages name the file as shown.
bool ReplaceRegularFile(const std::string& path, const std::string& shown, const QByteArray& bytes,
                        std::string& error) {
  TemporaryName name(path);
  Descriptor fd(name.Create());
  const auto fail = [&](const char* what) {
    error = shown + ": " + what + ": " + Reason();
    return false;
  };
  if (!fd.Valid()) return fail("cannot be written");
  if (::fchmod(fd.Get(), ModeFor(path)) != 0) return fail("cannot be written");
  if (!WriteAll(fd.Get(), bytes)) return fail("cannot be written");
  if (::fsync(fd.Get()) != 0) return fail("cannot be written to the disk");
  if (!fd.Close()) return fail("cannot be written");
  if (::rename(name.Name().c_str(), path.c_str()) != 0) return fail("cannot replace the file");
  name.Keep();
  // The rename itself reaches the disk with the folder's entries.
  Descriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Valid()) ::fsync(folder.Get());
  return true;
}

}  // namespace

bool ReadFileBytes(const std::string& path, int64_t limit, QByteArray& out, std::string& error) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (!file.Valid() || ::fstat(file.Get(), &info) != 0) {
    error = path + ": cannot be read: " + Reason();
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    error = path + ": is a folder, not a file";
    return false;
  }
  QByteArray bytes;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(file.Get(), chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = path + ": cannot be read: " + Reason();
      return false;
    }
    if (n == 0) break;
    if (bytes.size() + n > limit) {
      error = path + ": the file is " + OverLimit(limit, "bytes", kFileBytesVariable);
      return false;
    }
    bytes.append(chunk, static_cast<qsizetype>(n));
  }
  out = std::move(bytes);
  return true;
}

bool WrittenInPlace(const std::string& path) {
  bool descriptor = false;
  const std::string target = Target(path, &descriptor);
  struct stat info {};
  return descriptor ||
         (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode));
}

bool ReplaceFile(const std::string& path, const QByteArray& bytes, std::string& error) {
  if (WrittenInPlace(path)) return WriteInPlace(path, bytes, error);
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    error = path + ": is a folder, not a file";
    return false;
  }
  return ReplaceRegularFile(Target(path), path, bytes, error);
}

}  // namespace tintrail::io
