// The drawing lines of `tintrail run` and the `render` subcommand, run as a user runs them: the
// built command on a script, its output compared line by line.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tintrail {
namespace {

const std::string kTool = std::string(TINTRAIL_BINARY_DIR) + "/tintrail";

// Every test works in a directory named after itself, so tests running side by side don't
// overwrite each other's scripts and images.
class TintrailCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, but TearDown still runs; remove_all
    // accepts a directory that was never made.
    if (!std::filesystem::exists(kTool)) GTEST_SKIP() << "the tintrail command is not built";
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Runs the command with the given arguments; its output lines and exit code.
  std::vector<std::string> Run(const std::string& args, int& code) {
    // The shell that popen starts splits the arguments and joins the error stream to the output,
    // so error and usage lines are returned too.
    const std::string command = kTool + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::vector<std::string> lines;
    std::string line;
    // c is an int so that EOF stays distinct from a byte of 0xFF. A line is added when its newline
    // arrives.
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
      if (c == '\n') {
        lines.push_back(line);
        line.clear();
      } else {
        line.push_back(static_cast<char>(c));
      }
    }
    // pclose waits for the command and returns a wait status, from which the macro takes the exit
    // code. The output has been read to its end by then, so the command can't hang on a full pipe.
    code = WEXITSTATUS(pclose(pipe));
    return lines;
  }
  std::string Script(const std::string& text) {
    const std::string path = (dir / "script.txt").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is handed on. A second call in the same test replaces the first script.
    std::ofstream(path) << text;
    return path;
  }

  std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("tintrail-render-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(TintrailCommand, LayoutPrintsTheGeometryMembersAfterAPaint) {
  int code = -1;
  const auto lines = Run("run " + Script("new 200 40\n"
                                         "put LeftMargin 0\nput TopMargin 0\n"
                                         "put RightMargin 0\nput BottomMargin 0\n"
                                         "put CenterLineWidth 4\nput TickStyle 0\n"
                                         "put Value 50\npaint\nlayout\n"),
                         code);
  EXPECT_EQ(code, 0);
  // Only the last nine lines belong to layout; commands before it may print lines of their own,
  // such as "redraw".
  const std::vector<std::string> tail(lines.end() - 9, lines.end());
  // The ticks divide 6 to 194 into ten steps of 18.8, each rounded: 24.8 gives 25, 43.6 gives 44,
  // 62.4 gives 62. Value 50 lies halfway, at 100, where the pick from 95 to 106 is centred.
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "m_rcCenterLine = (1, 18, 199, 22)",
                      "m_nCenterLineThickness = 4",
                      "m_nCenter = 20",
                      "m_rcActive = (0, 9, 200, 32)",
                      "m_rcPick = (95, 10, 106, 31)",
                      "m_nPosMin = 6",
                      "m_nPosMax = 194",
                      "m_nTickCount = 11",
                      "m_aTicks = 6 25 44 62 81 100 119 138 156 175 194",
                  }));
}

TEST_F(TintrailCommand, SizeLaysTheControlOutAgainAndSnapshotWritesThePaint) {
  int code = -1;
  const std::string png = (dir / "shot.png").string();
  const auto lines =
      Run("run " + Script("new 200 40\nsize 0x190 60\nsnapshot " + png + "\nlayout\n"), code);
  EXPECT_EQ(code, 0);
  // 0x190 is 400, so sizes may be written in hex. At that width the ticks run from 16 to 384 in
  // steps of 36.8: 52.8 gives 53 and 89.6 gives 90.
  EXPECT_EQ(lines.back(), "m_aTicks = 16 53 90 126 163 200 237 274 310 347 384");
  const QImage image(QString::fromStdString(png));
  EXPECT_EQ(image.width(), 400);
  EXPECT_EQ(image.height(), 60);
}

TEST_F(TintrailCommand, BadLinesPrintAnErrorAndTheScriptGoesOn) {
  int code = -1;
  const auto lines = Run("run " + Script("paint\nnew 10 10\nsize x 3\nlayout extra\n"
                                         "snapshot\nsize 5 5\n"),
                         code);
  // Errors on the way decide the exit code, even though the last line succeeds. Six script lines
  // give five of output, as "new 10 10" prints nothing.
  EXPECT_EQ(code, 1);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "error no control: start with new or load",
                       "error a size is two whole numbers of pixels from 0 to 100000, not x 3",
                       "error usage: layout",
                       "error usage: snapshot FILE.png",
                       "redraw",
                   }));
}

TEST_F(TintrailCommand, RenderPaintsOneControlOfAFormAsPng) {
  int code = -1;
  const std::string form = (dir / "one.form.json").string();
  Run("run " + Script("new 200 40\nput FrameStyle 5\nsave " + form + "\n"), code);
  ASSERT_EQ(code, 0);
  const std::string png = (dir / "one.png").string();
  // --size replaces the 200 by 40 the form was saved with, and the path of the image is all that
  // is printed.
  EXPECT_EQ(Run("render " + form + " --out " + png + " --size 120 30 --focus", code),
            (std::vector<std::string>{png}));
  EXPECT_EQ(code, 0);
  const QImage image(QString::fromStdString(png));
  EXPECT_EQ(image.size(), QSize(120, 30));
  EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));  // the border frame

  EXPECT_EQ(Run("render " + form + " --out " + png + " --control nobody", code),
            (std::vector<std::string>{"tintrail: " + form +
                                      ": no control named nobody; the form holds Tintrail1"}));
  // A request that can't be met exits with 1, while a command line lacking a required option exits
  // with 2 and prints the usage.
  EXPECT_EQ(code, 1);
  EXPECT_EQ(Run("render " + form, code),
            (std::vector<std::string>{"tintrail render: no --out FILE.png",
                                      "usage: tintrail render FORM --out FILE.png [--size W H] "
                                      "[--control NAME] [--focus] [--design]"}));
  EXPECT_EQ(code, 2);
}

TEST_F(TintrailCommand, RenderDrawsTheFormAtItsSizeOnItsColour) {
  struct Case {
    const char* name;
    const char* head;
    QSize size;
    QRgb background;
  };
  // Version 1 has no form size, so it comes from the control: 20 + 40 = 60 wide and 30 + 20 = 50
  // high. In version 2 the colour 255 is pure red, as red is the lowest byte.
  const Case cases[] = {
      // A version 1 file: to the control's far edges, on the button face.
      {"version 1", R"("version": 1,)", QSize(60, 50), qRgb(0xD4, 0xD0, 0xC8)},
      {"version 2", R"("version": 2, "form": {"width": 90, "height": 70, "backColor": 255},)",
       QSize(90, 70), qRgb(255, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string form = (dir / "form.json").string();
    std::ofstream(form) << R"({"format": "Orvo_Tintrail form", )" << c.head
                        << R"("controls": [{"name": "T", "left": 20, "top": 30, "width": 40,
                            "height": 20, "properties": {}}]})";
    const std::string png = (dir / "form.png").string();
    int code = -1;
    EXPECT_EQ(Run("render " + form + " --out " + png, code), (std::vector<std::string>{png}));
    EXPECT_EQ(code, 0);
    const QImage image(QString::fromStdString(png));
    EXPECT_EQ(image.size(), c.size);
    // The control starts at (20, 30), so this corner pixel shows the form's own colour.
    EXPECT_EQ(image.pixel(0, 0), c.background);
  }
}

}  // namespace
}  // namespace tintrail
