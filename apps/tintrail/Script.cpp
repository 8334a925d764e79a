#include "apps/tintrail/Script.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "apps/io/Limits.h"
#include "control/Tintrail.h"
#include "host/RecordingHost.h"
#include "platform/raster/gdi_host.h"
#include "platform/rounding.h"

namespace tintrail {

ScriptSession::ScriptSession(std::ostream& out) : m_out(out) {}

// Terminate runs while the host is still alive; the members are then destroyed in reverse order,
// the control before the host it was built on.
ScriptSession::~ScriptSession() {
  if (m_control) m_control->Terminate();
}

void ScriptSession::NewControl(double width, double height) {
  if (m_control) m_control->Terminate();
  // The control goes before its host, because it was constructed with a reference to it.
  m_control.reset();
  m_host.reset();
  m_host = std::make_unique<RecordingHost>(width, height);
  // The sink is set before the control exists, so lines the host emits during Initialize are
  // printed too.
  m_host->SetLineSink([this](const std::string& line) { m_out << line << '\n'; },
                      RecordingHost::Keeping::SinkOnly);
  m_control = std::make_unique<Tintrail>(*m_host);
  m_control->Initialize();
}

Tintrail* NeedControl(ScriptSession& s, std::string& error) {
  if (s.Control() == nullptr) error = "no control: start with new or load";
  return s.Control();
}

bool ParseNumber(const std::string& text, long long& out) {
  // A bare "0x" is too short to count as hexadecimal; it is read as decimal, stops at the x and is
  // refused. "0x1F" gives 31.
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const char* first = text.data() + (hex ? 2 : 0);
  const char* last = text.data() + text.size();
  // from_chars accepts a minus sign but no plus, so the plus is skipped by hand.
  if (!hex && first != last && *first == '+') ++first;
  long long value = 0;
  const auto [ptr, ec] = std::from_chars(first, last, value, hex ? 16 : 10);
  // A hexadecimal number is a bit pattern of at most 64 bits; a sign has no place in it.
  if (ec != std::errc() || ptr != last || (hex && value < 0)) return false;
  out = value;
  return true;
}

bool CheckClientSize(double width, double height, std::string& error) {
  if (width * height <= static_cast<double>(gdi::kMaxBitmapPixels)) return true;
  error = "a client of " + std::to_string(RoundL(width)) + " x " + std::to_string(RoundL(height)) +
          " pixels is more than the raster draws (" + std::to_string(gdi::kMaxBitmapPixels) +
          " pixels at most)";
  return false;
}

namespace {

// Any whitespace separates and there is no quoting, so a file name with a space becomes two words.
// A carriage return before the line end is dropped as well.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

CommandTable AllCommands() {
  CommandTable table;
  AddCoreCommands(table);
  AddRenderCommands(table);
  AddInputCommands(table);
  AddPageCommands(table);
  return table;
}

// Says that the output is lost, and why when errno tells.
int LostOutput(std::ostream& err, int why) {
  err << "tintrail: standard output cannot be written";
  if (why != 0) err << ": " << std::strerror(why);
  err << "; output is lost\n";
  return kExitFailed;
}

// The lines of a stream, at most limit bytes in all.
class LimitedLines {
 public:
  LimitedLines(std::istream& in, int64_t limit) : m_in(*in.rdbuf()), m_left(limit) {}

  // The next line without its end; false at the end of the stream or past the limit.
  bool Next(std::string& line) {
    line.clear();
    for (int c; (c = m_in.sbumpc()) != std::char_traits<char>::eof();) {
      if (--m_left < 0) {
        m_overLimit = true;
        return false;
      }
      if (c == '\n') return true;
      line.push_back(static_cast<char>(c));
    }
    return !line.empty();
  }
  bool OverLimit() const { return m_overLimit; }
  // Nothing is read ahead: the next line may have to wait for its writer.
  bool MayWait() const { return m_in.in_avail() <= 0; }

 private:
  std::streambuf& m_in;
  int64_t m_left;
  bool m_overLimit = false;
};

}  // namespace

int RunScriptFrom(std::istream& in, const std::string& name, std::ostream& out,
                  std::ostream& err) {
  const CommandTable commands = AllCommands();
  ScriptSession session(out);
  bool allRan = true;
  const int64_t limit = io::Limits().fileBytes;
  LimitedLines lines(in, limit);
  for (std::string line;;) {
    // Before a read that may wait, the answers so far go out: a program driving the script
    // through pipes reads each answer before it writes the next line.
    if (lines.MayWait()) out.flush();
    // Output that is lost ends the run: nothing after it would be seen either. The reason is
    // taken at once, before anything else can change errno.
    if (!out) return LostOutput(err, errno);
    errno = 0;
    if (!lines.Next(line)) break;
    std::vector<std::string> words = Words(line);
    if (words.empty() || words.front().front() == '#') continue;
    const std::string command = words.front();
    words.erase(words.begin());
    std::string error;
    const auto it = commands.find(command);
    if (it == commands.end()) {
      error = "unknown command " + command;
    } else if (it->second(session, words, error)) {
      continue;
    }
    out << "error " << error << '\n';
    allRan = false;
    if (!out) return LostOutput(err, errno);
  }
  if (!OutputWritten(out, err)) return kExitFailed;
  if (lines.OverLimit()) {
    err << "tintrail: " << name << ": the script is "
        << io::OverLimit(limit, "bytes", io::kFileBytesVariable) << '\n';
    return kExitFailed;
  }
  return allRan ? kExitSuccess : kExitFailed;
}

bool OutputWritten(std::ostream& out, std::ostream& err) {
  errno = 0;
  out.flush();
  if (out) return true;
  LostOutput(err, errno);
  return false;
}

int RunScript(const std::string& path, std::ostream& out, std::ostream& err) {
  if (path == "-") return RunScriptFrom(std::cin, "standard input", out, err);
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    err << "tintrail: " << path << ": is a folder, not a script\n";
    return kExitFailed;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    err << "tintrail: " << path << ": cannot be read: " << std::strerror(errno) << '\n';
    return kExitFailed;
  }
  return RunScriptFrom(file, path, out, err);
}

}  // namespace tintrail
