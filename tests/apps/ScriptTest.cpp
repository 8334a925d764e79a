// `tintrail run` end to end: scripts run by the built command, compared line by line.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Writes each script to a temporary file, runs the built tintrail binary on it through the shell,
// and compares all that it printed with an expected list of lines. Run makes the round trip: it
// opens a pipe on the command, cuts what comes back at the newlines and gives the exit code to a
// caller that asks for it. The temporary directory lives as long as the fixture, so a form saved
// by one line of a script is still there for a later line to load.
class TintrailRun : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const {
    return dir.filePath(QString::fromStdString(name)).toStdString();
  }

  // Runs the script and gives the lines it printed.
  Lines Run(const Lines& script, int* exitCode = nullptr) {
    const std::string file = Path("script.txt");
    std::ofstream out(file);
    for (const std::string& line : script) out << line << '\n';
    // Closing flushes the stream, so the command started below finds the whole script on disk.
    out.close();
    // The quotes keep a path with spaces in one argument, and 2>&1 brings error output into the
    // same pipe.
    const std::string command = std::string(TINTRAIL_BINARY_DIR) + "/tintrail run '" + file +
                                "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    Lines lines;
    std::string line;
    // An int holds EOF apart from each possible byte, 0xFF included.
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
      if (c != '\n') {
        line += static_cast<char>(c);
        continue;
      }
      lines.push_back(line);
      line.clear();
    }
    // pclose waits for the command to end; its result is a wait status, from which WEXITSTATUS
    // takes the exit code.
    const int status = pclose(pipe);
    if (exitCode != nullptr) *exitCode = WEXITSTATUS(status);
    return lines;
  }

  QTemporaryDir dir;
};

const std::string kRange0To100 =
    "msgbox 0\u3000\uFF5E\u3000" "100 の数字を設定してください";

TEST_F(TintrailRun, PrintsWhatTheControlDoesInOrderAndGoesOnAfterAnError) {
  int exitCode = 0;
  // Value 150 is clamped to 100, while BottomMargin 101 is refused with a message. As a signed
  // 32-bit number 0x8000000F is negative, so Max refuses it as below Min.
  const Lines out = Run({"# a comment", "", "new", "put Value 150", "get Value",
                         "put BottomMargin 101", "put Max 0x8000000F", "bogus 1",
                         "get BackgroundColor", "click", "dblclick", "get Nothing"},
                        &exitCode);
  EXPECT_EQ(out, (Lines{"Change", "notify Value", "Value = 100", kRange0To100,
                        "msgbox Minプロパティよりも大きい数値を設定してください",
                        "error unknown command bogus", "BackgroundColor = 13160660", "Click",
                        "error get: no property Nothing"}));
  EXPECT_EQ(exitCode, 1);
}

TEST_F(TintrailRun, ValuesMayBeHexadecimalRealsBooleansOrNone) {
  // 3000000000 is above 2147483647, the largest signed 32-bit number, so the put reports overflow
  // and does not wrap.
  const Lines out = Run({"new 200 40", "put TickColor 0x8000000F", "get TickColor",
                         "put PickZoom 2.5", "get PickZoom", "put FocusRect False",
                         "get FocusRect", "put PickPicture none", "get PickPicture",
                         "put Value 3000000000"});
  EXPECT_EQ(out, (Lines{"redraw", "notify TickColor", "TickColor = 13160660", "redraw",
                        "notify PickZoom", "PickZoom = 2.5", "redraw", "notify FocusRect",
                        "FocusRect = False", "notify PickPicture", "PickPicture = none",
                        "error put Value: overflow"}));
}

TEST_F(TintrailRun, APictureFileCanBePutAndIsMeasured) {
  const std::string bmp = std::string(TINTRAIL_SOURCE_DIR) + "/res/IDB_LEFT.bmp";
  const Lines out = Run({"new", "put BackgroundPicture " + bmp, "get BackgroundPicture",
                         "put PickPicture /no/such.png"});
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[2], "BackgroundPicture = bitmap 21 x 11");
  // rfind from position 0 only tests how the line starts, which leaves the reason after it free to
  // differ.
  EXPECT_EQ(out[3].rfind("error put PickPicture: /no/such.png: cannot be read", 0), 0u)
      << out[3];
}

TEST_F(TintrailRun, SaveAndLoadKeepTheProperties) {
  const std::string form = Path("f.form.json");
  // The second new starts from defaults, so PickZoom reads 1 until load brings back 1.5; the
  // failed load then leaves 1.5 in place.
  const Lines out = Run({"new", "put Enabled False", "put PickZoom 1.5", "save " + form,
                         "new", "get PickZoom", "load " + form, "get PickZoom", "get Enabled",
                         "load " + Path("missing.json"), "get PickZoom"});
  EXPECT_EQ(out, (Lines{"redraw", "notify Enabled", "redraw", "notify PickZoom",
                        "PickZoom = 1", "PickZoom = 1.5", "Enabled = False",
                        "error " + Path("missing.json") +
                            ": cannot be read: No such file or directory",
                        "PickZoom = 1.5"}));
}

TEST_F(TintrailRun, ACommandBeforeAnyControlSaysSo) {
  EXPECT_EQ(Run({"get Value", "click"}),
            (Lines{"error no control: start with new or load",
                   "error no control: start with new or load"}));
}

TEST_F(TintrailRun, KeysGoByNameBesideTheirCodes) {
  int exitCode = 0;
  // Right and 0x27 are the same key: 50 goes to 55, then to 60.
  const Lines out = Run({"new", "put Value 50", "key Right", "get Value", "key 0x27", "get Value",
                         "key PageDown", "get Value", "key Home", "get Value", "key Sideways"},
                        &exitCode);
  const Lines values = [&] {
    Lines v;
    for (const std::string& line : out)
      if (line.rfind("Value = ", 0) == 0 || line.rfind("error", 0) == 0) v.push_back(line);
    return v;
  }();
  EXPECT_EQ(values, (Lines{"Value = 55", "Value = 60", "Value = 65", "Value = 0",
                           "error usage: key CODE|Left|Right|Up|Down|PageUp|PageDown|Home|End "
                           "[SHIFT]"}));
  EXPECT_EQ(exitCode, 1);
}

}  // namespace
