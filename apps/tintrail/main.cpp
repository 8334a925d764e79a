// tintrail: renders controls of a form to PNG and replays scripts against one control.
#include <QCoreApplication>
#include <iostream>
#include <string>
#include <vector>

#include "apps/tintrail/Script.h"

namespace {

int Usage() {
  std::cerr << "usage:\n"
               "  tintrail run SCRIPT\n"
               "  tintrail render FORM --out FILE.png [--size W H] [--control NAME] [--focus]"
               " [--design]\n"
               "  tintrail gallery DIR\n"
               "run exits with 1 when a line of the script could not be run.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // The image readers find their format plugins (ICO among them) through the application.
  QCoreApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::string& command = args.front();
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "run" && rest.size() == 1) return tintrail::RunScript(rest.front(), std::cout);
  if (command == "render" && !rest.empty()) return tintrail::RunRender(rest, std::cout);
  if (command == "gallery" && rest.size() == 1) return tintrail::RunGallery(rest, std::cout);
  return Usage();
}
