// tintrail: renders controls of a form to PNG and replays scripts against one control.
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "apps/io/Limits.h"
#include "apps/tintrail/Script.h"
#include "platform/host.h"

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  tintrail run SCRIPT|-     (- reads the script from standard input)\n"
    "  tintrail render FORM --out FILE.png [--size W H] [--control NAME] [--focus] [--design]\n"
    "  tintrail gallery DIR\n"
    "  tintrail --help | --version | render --help | run --help\n"
    "Results go to standard output; run prints its error lines there too, among the events.\n"
    "Exit codes: 0 success, 1 a line of the script or a file failed, 2 bad arguments.\n";

constexpr const char* kRunHelp =
    "usage: tintrail run SCRIPT|-\n"
    "Replays the script's lines (- reads them from standard input) against one control and\n"
    "prints what happens, one line each; the answers so far go out before each read that may\n"
    "wait, so a program can drive it through pipes. README.md lists the lines.\n"
    "Exit codes: 0 every line ran, 1 a line failed or the output was lost, 2 bad arguments.\n";

int Usage(std::ostream& out, int code) {
  out << kUsage;
  return code;
}

int Main(int argc, char** argv) {
  using namespace tintrail;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage(std::cerr, kExitBadArguments);
  const std::string& command = args.front();
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "--help" || command == "-h" || command == "help")
    return Usage(std::cout, kExitSuccess);
  if (command == "--version") {
    std::cout << "tintrail (" << kLibraryTitle << ") " << TINTRAIL_VERSION << '\n';
    return kExitSuccess;
  }
  if (command == "run" && rest.size() == 1 && (rest[0] == "--help" || rest[0] == "-h")) {
    std::cout << kRunHelp;
    return kExitSuccess;
  }
  if (command == "run" && rest.size() == 1) return RunScript(rest.front(), std::cout, std::cerr);
  if (command == "render") return RunRender(rest, std::cout, std::cerr);
  if (command == "gallery") return RunGallery(rest, std::cout, std::cerr);
  if (command == "run")
    std::cerr << "tintrail: run takes one script\n";
  else
    std::cerr << "tintrail: unknown command " << command << '\n';
  return Usage(std::cerr, kExitBadArguments);
}

// A closed standard output would be taken by the next file the command opens, and the results
// written into that file.
bool StandardOutputOpen() { return fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF; }

}  // namespace

int main(int argc, char** argv) {
  if (!StandardOutputOpen()) {
    std::cerr << "tintrail: standard output is closed; output would be lost\n";
    return tintrail::kExitFailed;
  }
  // The image readers find their format plugins (ICO among them) through the application.
  QCoreApplication app(argc, argv);
  // The limits keep every file within memory; should memory still run out, the command says
  // so instead of aborting.
  try {
    for (const std::string& problem : tintrail::io::LimitProblems())
      std::cerr << "tintrail: warning: " << problem << '\n';
    const int code = Main(argc, argv);
    // What a command printed and could not write is a failure, whatever the command found.
    if (code == tintrail::kExitSuccess && !tintrail::OutputWritten(std::cout, std::cerr))
      return tintrail::kExitFailed;
    return code;
  } catch (const std::bad_alloc&) {
    std::cout.flush();
    std::cerr << "tintrail: out of memory\n";
    return tintrail::kExitFailed;
  }
}
