// Runs fuzzed scripts through `tintrail run`'s runner: lines of every kind, with numbers at the
// edges, the property and page field names, and files only inside a private folder. Every
// line must run or print an error, and the run must end.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "apps/tintrail/Script.h"
#include "control/PropertyTable.h"
#include "fuzz/FuzzEdges.h"

namespace {

constexpr const char* kCommands[] = {
    "new",   "load",     "save",   "put",       "get",      "paint",     "snapshot", "layout",
    "size",  "usermode", "focus",  "window",    "mousedown", "mousemove", "mouseup", "click",
    "dblclick", "key",   "wheel",  "message",   "wait",     "page",      "type",     "leave",
    "select", "check",   "apply",  "show",      "#",        "bogus"};
constexpr const char* kFields[] = {
    "chkEnabled", "chkFocusRect", "chkToolHint", "cmbAlignment", "cmbBackgroundHatchMode",
    "cmbCenterLineFrameStyle", "cmbCenterLinePictureStyle", "cmbFrameStyle", "cmbOrientation",
    "cmbPickDefaultStyle", "cmbPickMode", "cmbTickStyle", "txtBottomMargin", "txtCenterLineWidth",
    "txtChangeArrowKey", "txtChangeMouse", "txtChangePageKey", "txtLeftMargin", "txtMax",
    "txtMin", "txtPickZoom", "txtRightMargin", "txtTickFrequency", "txtToolHintMargin",
    "txtTopMargin", "txtValue"};
// Files the scripts may name, all inside the folder the target runs in; none is large.
constexpr const char* kFiles[] = {"a.form.json", "b.form.json", "c.png", "pick.bmp",
                                  "missing.png", "."};

std::string Word(FuzzedDataProvider& in) {
  using tintrail::PropertyTable;
  switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0:
    case 1: return tintrail::fuzz::EdgeNumberText(in);
    case 2: {
      const auto& all = PropertyTable::All();
      return all[in.ConsumeIntegralInRange<size_t>(0, all.size() - 1)].name;
    }
    case 3: return kFields[in.ConsumeIntegralInRange<size_t>(0, std::size(kFields) - 1)];
    case 4: return kFiles[in.ConsumeIntegralInRange<size_t>(0, std::size(kFiles) - 1)];
    default: {
      const char* words[] = {"True", "False", "none", "0", "1", "2", "3", "-1"};
      return words[in.ConsumeIntegralInRange<size_t>(0, std::size(words) - 1)];
    }
  }
}

std::string Line(FuzzedDataProvider& in) {
  std::string line = kCommands[in.ConsumeIntegralInRange<size_t>(0, std::size(kCommands) - 1)];
  const int words = in.ConsumeIntegralInRange(0, 4);
  for (int i = 0; i < words; ++i) line += " " + Word(in);
  return line;
}

// The folder the scripts work in, removed when the fuzzer exits.
std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

void RemoveFolder() {
  std::error_code ec;
  std::filesystem::remove_all(Folder(), ec);
}

// Lines that would make a client of more than 200 pixels a side (a bare `new` makes 320 x 240)
// or wait more than a minute are left out, so one run stays short: a wait with the button held
// pages and repaints once every 300 ms of it, as a held button does, so a wait of the clock's
// whole range is millions of paints. The sizes the raster refuses are tested on their own.
bool SmallEnough(const std::string& line) {
  constexpr long long kLargestSide = 200;
  constexpr long long kLongestWait = 60000;
  std::istringstream words(line);
  std::string command;
  words >> command;
  if (command != "new" && command != "size" && command != "wait") return true;
  if (command == "new" && (words >> std::ws).eof()) return false;
  const long long largest = command == "wait" ? kLongestWait : kLargestSide;
  for (std::string w; words >> w;) {
    long long n = 0;
    if (tintrail::ParseNumber(w, n) && n > largest) return false;
  }
  return true;
}

// A process that only supervises workers (-jobs, -fork) runs no scripts; it stays in the folder
// it was started in, where its workers' logs are written.
bool Supervises(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("-jobs=") || arg.starts_with("-fork=")) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  if (Supervises(*argc, *argv)) return 0;
  // Scripts save and snapshot; they do so in a folder of their own, with small files only.
  // A memory file system where there is one, so the saves' syncs cost nothing.
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  const std::filesystem::path dir = base / ("tintrail-fuzz-script-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  Folder() = dir;
  std::atexit(RemoveFolder);
  setenv("TINTRAIL_MAX_FILE_BYTES", "1048576", 1);
  setenv("TINTRAIL_MAX_PICTURE_PIXELS", "65536", 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::string bmp = std::string(TINTRAIL_SOURCE_DIR) + "/res/IDB_TOP.bmp";
  std::filesystem::copy_file(bmp, dir / "pick.bmp",
                             std::filesystem::copy_options::overwrite_existing);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  std::string script = "new " + std::to_string(in.ConsumeIntegralInRange(0, 120)) + " " +
                       std::to_string(in.ConsumeIntegralInRange(0, 40)) + "\n";
  const int lines = in.ConsumeIntegralInRange(0, 40);
  for (int i = 0; i < lines && in.remaining_bytes() > 0; ++i) {
    std::string line =
        in.ConsumeIntegralInRange(0, 15) == 0 ? in.ConsumeRandomLengthString(40) : Line(in);
    std::replace(line.begin(), line.end(), '\n', ' ');
    // Raw lines name no files outside the folder.
    if (line.find('/') == std::string::npos && SmallEnough(line)) script += line + "\n";
  }
  std::istringstream input(script);
  std::ostringstream out, err;
  tintrail::RunScriptFrom(input, "fuzz.script", out, err);
  return 0;
}
