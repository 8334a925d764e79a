// The `tintrail` command as a user meets it, run as a process: results on standard output,
// usage and its own errors on standard error, the exit codes, and what hostile files, huge
// sizes and mistyped lines get.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace tintrail {
namespace {

using Lines = std::vector<std::string>;

// The build passes its output directory in as a macro, so these tests run the command built along
// with them and not an installed one.
const std::string kTool = std::string(TINTRAIL_BINARY_DIR) + "/tintrail";

// One finished run. Both streams are split into lines without their line ends, and code stays -1
// until Run has stored the exit status.
struct Result {
  Lines out;
  Lines err;
  int code = -1;
};

// A line end closes a line and does not open another: "a\n" gives one line, "a\n\n" gives two, and
// an empty stream gives none. A comparison with Lines{} therefore means not a single byte was
// written.
Lines ReadLines(std::istream& in) {
  Lines lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Each test gets a fresh folder of its own and builds its scripts and forms there. Run leaves its
// error file in the same folder, so a test that counts files must count that one too.
class Command : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here returns before the folder is made and keeps the test body from running.
    // TearDown still runs, and remove_all of a folder that does not exist is no error.
    if (!std::filesystem::exists(kTool)) GTEST_SKIP() << "the tintrail command is not built";
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string Path(const std::string& name) const { return (dir / name).string(); }

  // Runs `prefix tintrail args` through the shell; prefix may set variables or limits.
  Result Run(const std::string& args, const std::string& prefix = "") {
    // popen hands back standard output alone, so standard error takes a detour through a file.
    // Each run truncates it, so in a table of cases no run sees the errors of the one before.
    const std::string errFile = Path("stderr.txt");
    // The prefix stands in the same shell line as the command. "NAME=value" sets a variable for
    // this one process, while a prefix that ends in ";" runs first in the shell, and the tool
    // inherits its limits and ignored signals. The arguments are not quoted either, so they may
    // hold redirections of their own.
    const std::string command = prefix + " " + kTool + " " + args + " 2>'" + errFile + "'";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    // c is an int because EOF must differ from the byte 0xFF. The pipe is read to its end before
    // pclose, as closing it early would break the tool's output.
    for (int c; (c = std::fgetc(pipe)) != EOF;) out.push_back(static_cast<char>(c));
    Result r;
    // pclose gives a wait status, from which the macro takes the exit code of the shell; that is
    // the code of its last command, the tool.
    r.code = WEXITSTATUS(pclose(pipe));
    std::istringstream outStream(out);
    r.out = ReadLines(outStream);
    std::ifstream errStream(errFile);
    r.err = ReadLines(errStream);
    return r;
  }

  // Writes or replaces a file in the test's folder and returns its path. The stream is a
  // temporary, so it is flushed and closed before the path is handed to a process.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(Path(name)) << text;
    return Path(name);
  }

  // A form of the given controls, each {name, left, top, width, height, properties JSON}.
  struct FormControl {
    std::string name;
    int left, top, width, height;
    // The inside of the JSON object without its braces; "" gives a control with no stored
    // properties.
    std::string properties;
  };
  // The JSON is put together as text rather than by the program's own writer, so a test can store
  // what that writer might not, such as a misspelt key or a Double of "NaN". Names go in unescaped
  // and must hold no quotes or backslashes.
  std::string Form(const std::string& name, const std::vector<FormControl>& controls) {
    std::string json = R"({"format": "Orvo_Tintrail form", "version": 1, "controls": [)";
    for (size_t i = 0; i < controls.size(); ++i) {
      const FormControl& c = controls[i];
      json += (i ? ", " : "") + std::string(R"({"name": ")") + c.name + R"(", "left": )" +
              std::to_string(c.left) + R"(, "top": )" + std::to_string(c.top) +
              R"(, "width": )" + std::to_string(c.width) + R"(, "height": )" +
              std::to_string(c.height) + R"(, "properties": {)" + c.properties + "}}";
    }
    return Write(name, json + "]}");
  }

  // Named after the running test, so tests of this fixture can run in parallel processes without
  // touching each other's files. The initializer can ask for the current test because googletest
  // builds the fixture anew for each one.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("tintrail-command-" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

// The table fixes the meaning of the codes: 2 for a command line that cannot be carried out as
// written, 1 for a file or form that fails, 0 for success, even with a warning on standard error.
TEST_F(Command, UsageAndItsOwnErrorsGoToStandardErrorWithTheirExitCodes) {
  const std::string form = Form("f.json", {{"T", 0, 0, 50, 20, ""}});
  std::filesystem::create_directories(Path("folder"));
  struct Case {
    const char* name;
    std::string args;
    std::string prefix;
    int code;
    std::string firstOut;  // "" for no output
    std::string firstErr;  // "" for no error
  };
  // The raster's limit of 67108864 pixels is 8192 x 8192, and 32767 x 32767 is 1073676289, far
  // above it. /dev/zero has no end, so those two cases come back because the reader stops at its
  // limit; the variable lowers that to 65536 bytes to keep them quick.
  const Case cases[] = {
      {"--help", "--help", "", 0, "usage:", ""},
      {"--version", "--version", "", 0, "tintrail (Orvo_Tintrail) " TINTRAIL_PROJECT_VERSION, ""},
      {"render --help", "render --help", "", 0,
       "usage: tintrail render FORM --out FILE.png [--size W H] [--control NAME] [--focus] "
       "[--design]",
       ""},
      {"run --help", "run --help", "", 0, "usage: tintrail run SCRIPT|-", ""},
      {"a size of 0", "render " + form + " --out x.png --size 0 40", "", 2, "",
       "tintrail render: a size is two whole numbers of pixels from 1 to 100000, not 0 40"},
      {"--out of another format", "render " + form + " --out x.jpg", "", 2, "",
       "tintrail render: --out x.jpg: only PNG is written; name the file FILE.png"},
      {"--control that is not in the form", "render " + form + " --out x.png --control U", "", 1,
       "", "tintrail: " + form + ": no control named U; the form holds T"},
      {"a limit variable that is no limit", "--help", "TINTRAIL_MAX_FILE_BYTES=1e30", 0, "usage:",
       "tintrail: warning: TINTRAIL_MAX_FILE_BYTES=\"1e30\" is not a whole number; the limit of "
       "67108864 bytes is used"},
      {"no arguments", "", "", 2, "", "usage:"},
      {"an unknown command", "paint", "", 2, "", "tintrail: unknown command paint"},
      {"--out without a file", "render " + form + " --out", "", 2, "",
       "tintrail render: --out needs a file name"},
      {"render without --out", "render " + form, "", 2, "", "tintrail render: no --out FILE.png"},
      {"a size the raster cannot draw", "render " + form + " --out x.png --size 32767 32767", "",
       2, "",
       "tintrail render: a client of 32767 x 32767 pixels is more than the raster draws "
       "(67108864 pixels at most)"},
      {"run of a folder", "run " + Path("folder"), "", 1, "",
       "tintrail: " + Path("folder") + ": is a folder, not a script"},
      {"run of a missing script", "run " + Path("none.txt"), "", 1, "",
       "tintrail: " + Path("none.txt") + ": cannot be read: No such file or directory"},
      {"run of a script that never ends", "run /dev/zero", "TINTRAIL_MAX_FILE_BYTES=65536", 1, "",
       "tintrail: /dev/zero: the script is more than the limit of 65536 bytes "
       "(TINTRAIL_MAX_FILE_BYTES)"},
      {"render of a form that never ends", "render /dev/zero --out " + Path("z.png"),
       "TINTRAIL_MAX_FILE_BYTES=65536", 1, "",
       "tintrail: /dev/zero: the file is more than the limit of 65536 bytes "
       "(TINTRAIL_MAX_FILE_BYTES)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = Run(c.args, c.prefix);
    EXPECT_EQ(r.code, c.code);
    // An empty expectation demands a silent stream. Otherwise the first line alone is compared,
    // since the usage text may run on.
    if (c.firstOut.empty()) {
      EXPECT_EQ(r.out, Lines{});
    } else {
      // This has to end the test on failure, because front() of an empty vector is undefined.
      ASSERT_FALSE(r.out.empty());
      EXPECT_EQ(r.out.front(), c.firstOut);
    }
    if (c.firstErr.empty()) {
      EXPECT_EQ(r.err, Lines{});
    } else {
      ASSERT_FALSE(r.err.empty());
      EXPECT_EQ(r.err.front(), c.firstErr);
    }
  }
}

// Here both streams are compared whole: a refused form prints nothing on standard output, while a
// drawn one prints the name of its picture, even when a warning went to standard error.
TEST_F(Command, RenderRefusesAFormTheControlCannotReadAndWarnsOfUnknownKeys) {
  const std::string bad = Form("bad.json", {{"Tintrail1", 0, 0, 50, 20,
                                             R"("Max": {"type": "Double", "value": "NaN"})"}});
  // No --size is given, so the client size comes from the form: the control at 0, 0 reaches 32767
  // in both directions. That is why this error has code 1 and names the file, unlike the same size
  // typed as an option, which has code 2.
  const std::string huge = Form("huge.json", {{"Wide", 0, 0, 32767, 32767, ""}});
  const std::string typo = Form("typo.json", {{"T", 0, 0, 50, 20,
                                               R"("TickStyel": {"type": "Long", "value": 2})"}});
  struct Case {
    const char* name;
    std::string args;
    int code;
    Lines out;
    Lines err;
  };
  const std::string png = Path("out.png");
  const Case cases[] = {
      {"a Max of Double NaN", "render " + bad + " --out " + png, 1, {},
       {"tintrail: " + bad +
        ": control 1 (Tintrail1), property Max: the Double \"NaN\" does not fit a Long"}},
      {"a control larger than the raster draws", "render " + huge + " --out " + png, 1, {},
       {"tintrail: " + huge +
        ": the form: a client of 32767 x 32767 pixels is more than the raster draws "
        "(67108864 pixels at most)"}},
      {"a misspelt key", "render " + typo + " --out " + png, 0, {png},
       {"tintrail: warning: " + typo +
        ": control 1 (T), property TickStyel: no such property; kept as it is for the next save"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = Run(c.args);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

TEST_F(Command, RenderWithoutAControlDrawsTheWholeFormWithEveryControlInPlace) {
  // The value 255 is a COLORREF with red in its lowest byte, so the border shows where each
  // control's outermost pixels fall.
  const std::string border = R"("FrameStyle": {"type": "Long", "value": 5},
                                "FrameColor": {"type": "Long", "value": 255})";
  // The picture must reach the farthest edges of the controls: to the right, 10 + 60 and 40 + 30
  // both give 70; at the bottom, 5 + 20 gives 25 and 40 + 50 gives 90. It is therefore 70 x 90
  // pixels.
  const std::string form = Form("two.json", {{"A", 10, 5, 60, 20, border},
                                             {"B", 40, 40, 30, 50, border}});
  const std::string png = Path("form.png");
  const Result r = Run("render " + form + " --out " + png);
  ASSERT_EQ(r.code, 0) << (r.err.empty() ? "" : r.err.front());
  const QImage image(QString::fromStdString(png));
  EXPECT_EQ(image.size(), QSize(70, 90));  // the far edges of B
  const QRgb face = qRgb(212, 208, 200);
  const QRgb red = qRgb(255, 0, 0);
  struct Case {
    const char* name;
    int x, y;
    QRgb colour;
  };
  // A control's last pixel is one short of its edge: A ends at x = 10 + 60 - 1 = 69 and y = 5 + 20
  // - 1 = 24. The point 20, 60 lies below A and to the left of B, so the form's own face shows
  // there.
  const Case cases[] = {
      {"the form's corner", 0, 0, face}, {"A's top left", 10, 5, red},
      {"A's bottom right", 69, 24, red}, {"between them", 20, 60, face},
      {"B's top left", 40, 40, red},     {"B's bottom right", 69, 89, red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(image.pixel(c.x, c.y), c.colour);
  }
}

// A faulty line does not stop the script: the lines after it still answer, and the exit code of 1
// tells at the end that something failed. These errors go to standard output, in order among the
// answers, so standard error stays empty.
TEST_F(Command, RunSaysWhatIsWrongWithALineAndChangesNothingOnARefusedLoad) {
  // TickFrequency is good and stands before the bad Min, so a load that applied properties as it
  // read them would leave 3 behind. The script sets 7 first and must still find 7 afterwards.
  const std::string bad = Form("bad.json", {{"T", 0, 0, 50, 20,
                                             R"("TickFrequency": {"type": "Long", "value": 3},
                                                "Min": {"type": "String", "value": "1e400"})"}});
  // The misspelt key carries 2, yet TickStyle must read 1 after the load: an unknown key brings a
  // warning and never sets the property it resembles.
  const std::string typo = Form("typo.json", {{"T", 0, 0, 50, 20,
                                               R"("TickStyel": {"type": "Long", "value": 2})"}});
  const std::string script =
      Write("s.txt", "new 100 30\nput TickFrequency 7\nload " + bad +
                         "\nget TickFrequency\nget PickZoom\nput TickStyle abc\nput Max nan\n"
                         "put TickStyel 1\nsize 32767 32767\nload " + typo +
                         "\nget TickStyle\nwindow 2147483647 2147483647\nsize 300 50\n");
  const Result r = Run("run " + script);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, Lines{});
  EXPECT_EQ(r.out,
            (Lines{"redraw", "notify TickFrequency",
                   "error " + bad + ": control 1 (T), property Min: the String \"1e400\" does "
                                    "not fit a Long",
                   "TickFrequency = 7", "PickZoom = 1",
                   "error put TickStyle: abc is not a number (decimal, 0x hexadecimal or a real)",
                   "error put Max: nan is not a number (decimal, 0x hexadecimal or a real)",
                   "error put: no property TickStyel",
                   "error a client of 32767 x 32767 pixels is more than the raster draws "
                   "(67108864 pixels at most)",
                   "warning " + typo + ": control 1 (T), property TickStyel: no such property; "
                                       "kept as it is for the next save",
                   "TickStyle = 1", "redraw"}));
}

// A disk that takes no more than 1 KiB a file, through the shell's file-size limit (with the
// signal it raises ignored, a write past it fails with EFBIG).
TEST_F(Command, ASaveOrSnapshotThatCannotBeWrittenFailsAndKeepsTheOldFile) {
  const std::string form = Write("old.form.json", "old form");
  const std::string png = Write("old.png", "old picture");
  const std::string script = Write("s.txt", "new 300 200\nput Value 20\nsave " + form +
                                                "\nsnapshot " + png + "\n");
  // Both the ignored signal and the limit pass on to the tool the shell starts. The limit counts
  // for regular files and not for pipes, so the answers and error lines still arrive.
  const Result r = Run("run " + script, "trap '' XFSZ; ulimit -f 1;");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, (Lines{"Change", "notify Value",
                          "error " + form + ": cannot be written: File too large",
                          "error " + png + ": cannot be written: File too large"}));
  std::ifstream oldForm(form);
  std::ifstream oldPng(png);
  EXPECT_EQ(ReadLines(oldForm), Lines{"old form"});
  EXPECT_EQ(ReadLines(oldPng), Lines{"old picture"});
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                          std::filesystem::directory_iterator()),
            4);  // the two old files, the script and the error output; no leftovers
}

// A script of a new control and enough lines to fill any pipe's buffer with their answers.
std::string LongScript(int lines) {
  // Each "get Value" is answered by "Value = 0" and a line end, 10 bytes; 20000 lines make 200000
  // bytes, more than the 65536 a Linux pipe holds by default.
  std::string script = "new\n";
  for (int i = 0; i < lines; ++i) script += "get Value\n";
  return script;
}

// Lost output must end in code 1 and a message, or a caller would take a cut-off answer for a
// whole one.
TEST_F(Command, RunFailsSayingSoWhenItsOutputIsLost) {
  const std::string script = Write("long.txt", LongScript(20000));
  struct Case {
    const char* name;
    std::string shell;  // the command, its standard error to err.txt, its code to code.txt
    std::string message;
  };
  // Standard output is itself under test here, so these runs go through std::system and not Run.
  // The exit code travels in a file because a pipeline's own status would be that of head.
  const std::string run = kTool + " run " + script + " 2>" + Path("err.txt");
  const std::string code = "; echo $? >" + Path("code.txt");
  // /dev/full refuses writes for want of space, and ">&-" starts the tool without a standard
  // output. In the third case head leaves after one byte while the tool still writes; the ignored
  // signal turns its death by SIGPIPE into a write error it can report.
  const Case cases[] = {
      {"a full device", run + " >/dev/full" + code,
       "tintrail: standard output cannot be written: No space left on device; output is lost"},
      {"a closed output", run + " >&-" + code,
       "tintrail: standard output is closed; output would be lost"},
      {"a broken pipe, SIGPIPE ignored",
       "{ trap '' PIPE; " + run + code + "; } | head -c 1 >/dev/null",
       "tintrail: standard output cannot be written: Broken pipe; output is lost"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(std::system(c.shell.c_str()), -1);
    std::ifstream codeFile(Path("code.txt"));
    int exitCode = -1;
    codeFile >> exitCode;
    EXPECT_EQ(exitCode, 1);
    std::ifstream errFile(Path("err.txt"));
    EXPECT_EQ(ReadLines(errFile), Lines{c.message});
  }
}

TEST_F(Command, RunOfStandardInputAnswersEachLineBeforeTheNextIsWritten) {
  QProcess tool;
  tool.start(QString::fromStdString(kTool), {"run", "-"});
  ASSERT_TRUE(tool.waitForStarted());
  // Each answer is read before the next line is written: an answer held back until the end
  // of the input would never come (the wait below guards against a hang).
  const std::pair<const char*, Lines> exchanges[] = {
      {"new\nget Value\n", {"Value = 0"}},
      {"put Value 30\n", {"Change", "notify Value"}},
      {"get Max\n", {"Max = 100"}},
  };
  // The first exchange sends two lines at once because "new" gives no answer to wait for.
  for (const auto& [lines, answers] : exchanges) {
    SCOPED_TRACE(lines);
    tool.write(lines);
    for (const std::string& answer : answers) {
      while (!tool.canReadLine()) ASSERT_TRUE(tool.waitForReadyRead(60000));
      // The line is read with its line end, which trimmed() takes off before the comparison.
      EXPECT_EQ(tool.readLine().trimmed().toStdString(), answer);
    }
  }
  // The end of the input is what ends a script from "-"; without this the tool would go on waiting
  // for a line.
  tool.closeWriteChannel();
  ASSERT_TRUE(tool.waitForFinished(60000));
  EXPECT_EQ(tool.exitCode(), 0);
  EXPECT_EQ(tool.readAllStandardError().toStdString(), "");
}

// Unknown data stands at three levels: a key of the form, a field of the control and a property of
// a type of its own. The put between load and save makes sure that a changed control is written
// along with what was merely carried over.
TEST_F(Command, RunSavesBackWhatThisVersionDoesNotKnowOfTheFormItLoaded) {
  const std::string later =
      Write("later.json", R"({"format": "Orvo_Tintrail form", "version": 1, "author": "later",
        "controls": [{"name": "T", "left": 1, "top": 2, "width": 50, "height": 20, "tabIndex": 3,
                      "properties": {"Glow": {"type": "Currency", "value": "1.5"}}}]})");
  const std::string script =
      Write("s.txt", "load " + later + "\nput TickStyle 3\nsave " + Path("saved.json") + "\n");
  const Result r = Run("run " + script);
  EXPECT_EQ(r.code, 0);
  std::ifstream saved(Path("saved.json"));
  // The extra parentheses round the first iterator keep the line from being read as the
  // declaration of a function.
  const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  for (const char* kept : {"\"author\": \"later\"", "\"tabIndex\": 3", "\"Glow\"",
                           "\"Currency\"", "\"TickStyle\""})
    EXPECT_NE(text.find(kept), std::string::npos) << kept << " in " << text;
}

TEST_F(Command, RenderToStandardOutputWritesThePictureAloneIntoTheStream) {
  const std::string form = Form("f.json", {{"T", 0, 0, 50, 20, ""}});
  // Standard output appended to a file: the picture goes after what the file held, into the
  // file the shell opened (not a new one renamed over its name), and nothing after it.
  const std::string stream = Write("stream.bin", "HEAD");
  // The redirection is part of the arguments, so the shell applies it to the tool and Run's pipe
  // stays empty; the picture is checked in the file instead.
  const Result r = Run("render " + form + " --out /dev/stdout >>" + stream);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, Lines{});
  std::ifstream file(stream, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Guards the substr calls below: with fewer than 8 bytes, size() - 8 would wrap round to a huge
  // position.
  ASSERT_GT(bytes.size(), 16u);
  EXPECT_EQ(bytes.substr(0, 8), "HEAD\x89PNG");
  // A PNG closes with its IEND chunk, whose last 8 bytes are the type and a checksum of 4 bytes
  // each. Anything printed after it, such as the file name render otherwise reports, would move
  // IEND from this place.
  EXPECT_EQ(bytes.substr(bytes.size() - 8, 4), "IEND");
  const QByteArray picture = QByteArray::fromStdString(bytes.substr(4));
  EXPECT_EQ(QImage::fromData(picture, "PNG").size(), QSize(50, 20));
}

}  // namespace
}  // namespace tintrail
