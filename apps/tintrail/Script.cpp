#include "apps/tintrail/Script.h"

#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>

#include "control/Tintrail.h"
#include "host/RecordingHost.h"

namespace tintrail {

ScriptSession::ScriptSession(std::ostream& out) : m_out(out) {}

ScriptSession::~ScriptSession() {
  if (m_control) m_control->Terminate();
}

void ScriptSession::NewControl(double width, double height) {
  if (m_control) m_control->Terminate();
  m_control.reset();
  m_host.reset();
  m_host = std::make_unique<RecordingHost>(width, height);
  m_host->SetLineSink([this](const std::string& line) { m_out << line << '\n'; });
  m_control = std::make_unique<Tintrail>(*m_host);
  m_control->Initialize();
}

Tintrail* NeedControl(ScriptSession& s, std::string& error) {
  if (s.Control() == nullptr) error = "no control: start with new or load";
  return s.Control();
}

bool ParseNumber(const std::string& text, long long& out) {
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const char* first = text.data() + (hex ? 2 : 0);
  const char* last = text.data() + text.size();
  if (!hex && first != last && *first == '+') ++first;
  long long value = 0;
  const auto [ptr, ec] = std::from_chars(first, last, value, hex ? 16 : 10);
  // A hexadecimal number is a bit pattern of at most 64 bits; a sign has no place in it.
  if (ec != std::errc() || ptr != last || (hex && value < 0)) return false;
  out = value;
  return true;
}

namespace {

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

}  // namespace

int RunScript(const std::string& path, std::ostream& out) {
  std::ifstream file(path);
  if (!file) {
    out << "error cannot open script " << path << '\n';
    return 1;
  }
  const CommandTable commands = AllCommands();
  ScriptSession session(out);
  bool allRan = true;
  for (std::string line; std::getline(file, line);) {
    std::vector<std::string> words = Words(line);
    if (words.empty() || words.front().front() == '#') continue;
    const std::string name = words.front();
    words.erase(words.begin());
    std::string error;
    const auto it = commands.find(name);
    if (it == commands.end()) {
      error = "unknown command " + name;
    } else if (it->second(session, words, error)) {
      continue;
    }
    out << "error " << error << '\n';
    allRan = false;
  }
  return allRan ? 0 : 1;
}

}  // namespace tintrail
