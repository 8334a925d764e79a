// The build's writer of the library's registration files, run under wine: the side-by-side
// component manifest and the installer's registry rows, both from the library's one
// description of what it registers and from its compiled type library.
// Usage: WriteRegistration manifest TLB OUT ARCHITECTURE VERSION
//        WriteRegistration installer|installer-shared TLB OUT FILE_ID
#include <windows.h>
#include <ole2.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "ocx/LibraryRegistration.h"
#include "ocx/install/InstallerRows.h"
#include "ocx/install/Manifest.h"
#include "platform/com/Text.h"

namespace {

using tintrail::com::Widen;

bool WriteText(const char* path, const std::wstring& text) {
  const std::string bytes = tintrail::com::Narrow(text);
  FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

std::wstring Text(int argc, char** argv, int argument) {
  if (argument >= argc) throw std::invalid_argument("missing argument");
  return Widen(argv[argument]);
}

int Run(int argc, char** argv) {
  const std::string kind = argc > 1 ? argv[1] : "";
  tintrail::com::TypeLibraryRegistration library;
  if (FAILED(tintrail::com::DescribeTypeLibraryFile(Text(argc, argv, 2), library))) {
    std::fprintf(stderr, "WriteRegistration: cannot read the type library %s\n", argv[2]);
    return 1;
  }
  const auto& server = tintrail::ocx::LibraryRegistration();
  std::wstring text;
  if (kind == "manifest") {
    const tintrail::ocx::AssemblyIdentity identity{L"Orvo_Tintrail", Text(argc, argv, 5),
                                                   Text(argc, argv, 4), L"Orvo_Tintrail.ocx"};
    text = tintrail::ocx::ComponentManifest(identity, server, library);
  } else if (kind == "installer" || kind == "installer-shared") {
    const std::wstring file = L"[#" + Text(argc, argv, 4) + L"]";
    text = tintrail::ocx::InstallerRegistryRows(
        tintrail::com::DescribeRows(server, library, file, L"[INSTALLDIR]"),
        kind == "installer-shared");
  } else {
    std::fprintf(stderr, "usage: WriteRegistration manifest|installer|installer-shared TLB OUT ...\n");
    return 2;
  }
  if (!WriteText(argv[3], text)) {
    std::fprintf(stderr, "WriteRegistration: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (FAILED(CoInitialize(nullptr))) return 1;
  int result = 1;
  try {
    result = Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "WriteRegistration: %s\n", e.what());
  }
  CoUninitialize();
  return result;
}
