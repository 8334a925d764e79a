// The page lines of `tintrail run`: what a script of edits prints, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tintrail::pages {
namespace {

using Lines = std::vector<std::string>;

const std::filesystem::path kTool = std::filesystem::path(TINTRAIL_BINARY_DIR) / "tintrail";

class PageScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(kTool)) << "the tintrail command comes with TINTRAIL_QT";
  }
};

// Every line the built command prints for the script.
Lines RunAll(const std::string& script) {
  const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  const auto file = std::filesystem::temp_directory_path() / ("tintrail_" + name + ".txt");
  std::ofstream(file) << script;
  const std::string command = kTool.string() + " run '" + file.string() + "' 2>&1";
  Lines lines;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::string line;
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
      if (c == '\n') {
        lines.push_back(line);
        line.clear();
      } else {
        line += static_cast<char>(c);
      }
    }
    pclose(pipe);
  }
  std::filesystem::remove(file);
  return lines;
}

// The same without the change marks, redraws and notifications that LoadPage and the setters
// print in numbers, so a test can read the messages and answers in order.
Lines RunShown(const std::string& script) {
  Lines kept;
  for (const std::string& line : RunAll(script))
    if (line != "changed" && line != "redraw" && line.rfind("notify ", 0) != 0)
      kept.push_back(line);
  return kept;
}

TEST_F(PageScriptTest, EditsPrintTheirMessagesTheKeptFocusAndTheFieldsState) {
  EXPECT_EQ(RunShown("new\n"
                "page 3\n"
                "type txtMin 100000\n"
                "leave txtMin\n"
                "show txtMin\n"
                "type txtTickFrequency 0\n"
                "type txtMax 200\n"
                "type txtValue 150\n"
                "apply\n"
                "get Value\n"
                "get Max\n"
                "page 1\n"
                "check chkToolHint 0\n"
                "select cmbFrameStyle 4\n"
                "show chkToolHint\n"
                "show cmbFrameStyle\n"
                "apply\n"
                "get FrameStyle\n"),
            (Lines{"msgbox -100000 ～ 99999 の数値を設定してください", "focus stays txtMin",
                   "txtMin = 0", "msgbox 1 ～ 100000 の数値を設定してください", "Change",
                   "Value = 100", "Max = 200", "chkToolHint = 0", "cmbFrameStyle = 4",
                   "FrameStyle = 4"}));
}

TEST_F(PageScriptTest, ChangeMarksArePrintedAsThePageMakesThem) {
  // LoadPage fills six fields and each fill is an edit that marks the page; then one typed
  // zoom marks it again.
  const Lines lines = RunAll("new\npage 2\ntype txtPickZoom 2.5\n");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "changed"), 7);
}

TEST_F(PageScriptTest, ABadEntryOverAValueOutOfRangeFromAFormGetsOneMessage) {
  // A form file, like a property bag, keeps values outside a page's ranges as they are.
  const auto form = std::filesystem::temp_directory_path() / "tintrail_out_of_range.form.json";
  std::ofstream(form) << R"({"format": "Orvo_Tintrail form", "version": 1, "controls": [
      {"name": "sld", "left": 0, "top": 0, "width": 200, "height": 40, "properties": {
        "TopMargin": {"type": "Long", "value": 150},
        "ChangeMouse": {"type": "Long", "value": -1}}}]})";
  const Lines lines = RunShown("load " + form.string() +
                               "\n"
                               "page 1\n"
                               "type txtTopMargin 200\n"
                               "type txtTopMargin abc\n"
                               "show txtTopMargin\n"
                               "page 3\n"
                               "type txtChangeMouse 100001\n"
                               "show txtChangeMouse\n");
  std::filesystem::remove(form);
  const std::string range0To100 = "msgbox 0 ～ 100 の数値を設定してください";
  const std::string stepRange = "msgbox 0 ～ 100000 の数値を設定してください";
  // Each page opens with one message for its value out of range, then one for each entry.
  EXPECT_EQ(lines, (Lines{range0To100, range0To100, "msgbox 数値を入力して下さい",
                          "txtTopMargin = 150", stepRange, stepRange, "txtChangeMouse = -1"}));
}

TEST_F(PageScriptTest, LinesThatCannotRunSaySoAndTheScriptGoesOn) {
  EXPECT_EQ(RunShown("type txtValue 5\n"
                "new\n"
                "page 4\n"
                "page 3\n"
                "type nothing 5\n"
                "select cmbTickStyle 4\n"
                "check txtValue 1\n"
                "show txtValue\n"),
            (Lines{"error no page is open", "error no page 4", "error no text box nothing",
                   "error no entry 4 in cmbTickStyle", "error no check box txtValue",
                   "txtValue = 0"}));
}

}  // namespace
}  // namespace tintrail::pages
