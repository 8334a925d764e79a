// The script runner of `tintrail run`: one command a line, each printing what the control does.
#pragma once

#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tintrail {

class Tintrail;
class RecordingHost;

// What the commands of a script share: the current control with its host, and the output.
class ScriptSession {
 public:
  explicit ScriptSession(std::ostream& out);
  ~ScriptSession();

  std::ostream& Out() { return m_out; }
  // The current control; null before the first `new` or `load`.
  Tintrail* Control() { return m_control.get(); }
  RecordingHost* Host() { return m_host.get(); }
  // Replaces the current control with a new one of the given client size, after Initialize.
  // The host prints what happens and keeps none of it, so a long script runs in bounded memory.
  void NewControl(double width, double height);

  // State that command groups keep between lines (an open property page, say).
  struct Extension {
    virtual ~Extension() = default;
  };
  std::map<std::string, std::unique_ptr<Extension>>& Extensions() { return m_extensions; }

 private:
  std::ostream& m_out;
  std::unique_ptr<RecordingHost> m_host;
  std::unique_ptr<Tintrail> m_control;
  std::map<std::string, std::unique_ptr<Extension>> m_extensions;
};

// A command gets its arguments (the words after its name) and either does its work, printing
// through the session, or returns false with a reason, which the runner prints as `error …`.
using ScriptCommand =
    std::function<bool(ScriptSession&, const std::vector<std::string>& args, std::string& error)>;
using CommandTable = std::map<std::string, ScriptCommand>;

// Each group of lines lives in its own file and adds its commands here.
void AddCoreCommands(CommandTable& table);    // new load save put get usermode click dblclick
void AddRenderCommands(CommandTable& table);  // paint snapshot layout size
void AddInputCommands(CommandTable& table);   // focus window mouse* key wheel message wait
void AddPageCommands(CommandTable& table);    // page type leave select check apply show

// The current control, or null with the one reason every command gives when there is none.
Tintrail* NeedControl(ScriptSession& s, std::string& error);

// Parses a number written in decimal or 0x hexadecimal (the 32-bit pattern).
bool ParseNumber(const std::string& text, long long& out);

// Whether the raster can draw a client of that size (at most its largest bitmap); false with a
// message saying so.
bool CheckClientSize(double width, double height, std::string& error);

// The exit codes of the command.
enum ExitCode : int {
  kExitSuccess = 0,
  kExitFailed = 1,        // a script line, a file or a drawing failed
  kExitBadArguments = 2,  // the command line itself is wrong
};

// The subcommands of `tintrail`; each returns the process exit code. Results go to out, the
// command's own errors to err; `run` prints its `error` lines among the events on out.
// run SCRIPT; a SCRIPT of "-" is standard input.
int RunScript(const std::string& path, std::ostream& out, std::ostream& err);
int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunGallery(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Runs the lines of a script already open; name names it in messages. Reading stops with an
// error past the file size limit, so a script that never ends cannot exhaust memory. The
// answers go out before each read that may wait for its writer; output that cannot be
// written stops the run and fails it.
int RunScriptFrom(std::istream& in, const std::string& name, std::ostream& out,
                  std::ostream& err);

// Flushes out; false, with a message on err saying why, when what was written is lost.
bool OutputWritten(std::ostream& out, std::ostream& err);

}  // namespace tintrail
