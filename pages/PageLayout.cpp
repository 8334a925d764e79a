/*
 * Holds the three pages' layouts as constant tables and turns their measures into page positions
 * and pixels. Each page has its frames, fields and labels in arrays of their own, which a
 * PageLayout at the end ties together through spans. Frames are referred to by array index and
 * fields by name, so an edit to one table can require an edit to another. The accessors return
 * references to these constants, which live as long as the program.
 */
#include "pages/PageLayout.h"

#include "platform/rounding.h"

namespace tintrail::pages {

namespace {

using enum FieldKind;

// The frame styles are listed alike for the control's frame and for the center line's.
constexpr std::string_view kFrameStyles[] = {
    "0 - 枠線なし",           "1 - 枠を飛び出させる", "2 - 枠をへこませる",
    "3 - 全体を飛び出させる", "4 - 全体をへこませる", "5 - ボーダー",
};

// ---- 外観 ----
constexpr std::string_view kAlignments[] = {"0 - 上/左寄せ", "1 - 中央", "2 - 下/右寄せ"};
constexpr std::string_view kOrientations[] = {"0 - 水平方向", "1 - 垂直方向"};
// An entry's position is the value a page loads and applies; the number at the start of its text
// is only shown. Inserting or reordering entries changes what is written, so both must stay in
// step.
constexpr std::string_view kHatchModes[] = {
    "0 - 水平線ﾊｯﾁ",      "1 - 垂直線ﾊｯﾁ",   "2 - 右上がり斜線ﾊｯﾁ", "3 - 右下がり斜線ﾊｯﾁ",
    "4 - 縦横格子ﾊｯﾁ", "5 - 斜め格子ﾊｯﾁ", "6 - ﾊｯﾁなし",
};

constexpr FrameLayout kAppearanceFrames[] = {
    {"マージン", {2880, 240, 3135, 1575}},
};
// Index into kAppearanceFrames; it must follow the frame if that array is reordered.
constexpr int kMargins = 0;

// A row that names a frame is placed relative to it, the others relative to the page. txtTopMargin
// at 1200, 315 in the frame at 2880, 240 therefore lies at 4080, 555 on the page.
constexpr FieldLayout kAppearanceFields[] = {
    {"cmbAlignment", DropDownList, "", kAlignments, {840, 300, 1815, 300}},
    {"cmbOrientation", DropDownList, "", kOrientations, {840, 660, 1815, 300}},
    {"chkFocusRect", CheckBox, "ﾌｫｰｶｽ枠", {}, {480, 1080, 1095, 255}},
    {"chkEnabled", CheckBox, "ｲﾍﾞﾝﾄ認識", {}, {1560, 1080, 1215, 255}},
    {"cmbFrameStyle", DropDownList, "", kFrameStyles, {1440, 2040, 2175, 300}},
    {"cmbBackgroundHatchMode", DropDownList, "", kHatchModes, {1440, 2400, 2175, 300}},
    {"chkToolHint", CheckBox, "ﾂｰﾙﾋﾝﾄを表示する", {}, {3720, 2040, 1815, 375}},
    {"txtToolHintMargin", TextBox, "", {}, {5280, 2400, 855, 270}},
    {"txtTopMargin", TextBox, "", {}, {1200, 315, 735, 270}, kMargins},
    {"txtLeftMargin", TextBox, "", {}, {480, 720, 735, 270}, kMargins},
    {"txtRightMargin", TextBox, "", {}, {1920, 720, 735, 270}, kMargins},
    {"txtBottomMargin", TextBox, "", {}, {1200, 1125, 735, 270}, kMargins},
};

// Rectangles here give only left and top, so width and height stay 0 and the label sizes itself.
// The third member must match a field's name exactly.
constexpr LabelLayout kAppearanceLabels[] = {
    {"配置", {240, 360}, "cmbAlignment"},
    {"方向", {240, 720}, "cmbOrientation"},
    {"ｺﾝﾄﾛｰﾙの枠線", {240, 2100}, "cmbFrameStyle"},
    {"背景ﾊｯﾁｽﾀｲﾙ", {240, 2460}, "cmbBackgroundHatchMode"},
    {"ﾂｰﾙﾋﾝﾄﾏｰｼﾞﾝ", {4080, 2445}, "txtToolHintMargin"},
    {"上", {840, 360}, "txtTopMargin", kMargins},
    {"左", {120, 765}, "txtLeftMargin", kMargins},
    {"右", {2760, 765}, "txtRightMargin", kMargins},
    {"下", {840, 1125}, "txtBottomMargin", kMargins},
};

// ---- 中心線/つまみ ----
constexpr std::string_view kCenterLinePictureStyles[] = {
    "0 - ﾋﾟｸﾁｬなし", "1 - 中心線のｻｲｽﾞにｽﾄﾚｯﾁ", "2 - ﾋﾟｸﾁｬｻｲｽﾞそのまま"};
constexpr std::string_view kPickModes[] = {"0 - 標準つまみ", "1 - ピクチャ使用"};
constexpr std::string_view kPickDefaultStyles[] = {"0 - 上/左/四角", "1 - 下/右/両方"};

constexpr FrameLayout kCenterLineFrames[] = {
    {"中心線", {120, 120, 5655, 1695}},
    {"つまみ", {120, 2040, 5655, 1215}},
};
// These two indices follow the order of kCenterLineFrames.
constexpr int kLine = 0;
constexpr int kPick = 1;

constexpr FieldLayout kCenterLineFields[] = {
    {"cmbCenterLineFrameStyle", DropDownList, "", kFrameStyles, {720, 300, 2535, 300}, kLine},
    {"txtCenterLineWidth", TextBox, "", {}, {720, 720, 1215, 270}, kLine},
    {"cmbCenterLinePictureStyle", DropDownList, "", kCenterLinePictureStyles,
     {1200, 1200, 2535, 300}, kLine},
    {"cmbPickMode", DropDownList, "", kPickModes, {720, 240, 2055, 300}, kPick},
    {"cmbPickDefaultStyle", DropDownList, "", kPickDefaultStyles, {720, 600, 2055, 300}, kPick},
    {"txtPickZoom", TextBox, "", {}, {3720, 600, 1215, 270}, kPick},
};

// The note on the center line's width is the one label here with a box of its own, 3015 by 495
// twips, in which its text wraps. It names the same field as the width label, so a field can have
// more than one label.
constexpr LabelLayout kCenterLineLabels[] = {
    {"枠線", {240, 360}, "cmbCenterLineFrameStyle", kLine},
    {"幅", {240, 720}, "txtCenterLineWidth", kLine},
    {"ﾋﾟｸﾁｬｽﾀｲﾙ", {240, 1260}, "cmbCenterLinePictureStyle", kLine},
    {"※ﾋﾟｸﾁｬｽﾀｲﾙが2の時、設定されている中心線の幅は無効になります。", {2280, 720, 3015, 495},
     "txtCenterLineWidth", kLine},
    {"種類", {240, 300}, "cmbPickMode", kPick},
    {"ｽﾀｲﾙ", {240, 660}, "cmbPickDefaultStyle", kPick},
    {"つまみｻｲｽﾞの倍率", {3360, 360}, "txtPickZoom", kPick},
};

// ---- 目盛り/移動量 ----
constexpr std::string_view kTickStyles[] = {"0 - なし", "1 - 上/左", "2 - 下/右", "3 - 両方"};

constexpr FrameLayout kTickFrames[] = {
    {"移動量", {2880, 240, 2655, 1575}},
};
constexpr int kSteps = 0;
// Limits typing only: text set by the page is not cut. A minus sign takes one of the nine
// characters, which leaves eight digits.
constexpr int kRangeBoxLength = 9;

// kOnPage is written out in the first three rows because maxLength follows frame in the positional
// initializer. TickPage finds these fields by name in its constructor, so a name must be changed
// in both places.
constexpr FieldLayout kTickFields[] = {
    {"txtValue", TextBox, "", {}, {1320, 315, 1335, 270}, kOnPage, kRangeBoxLength},
    {"txtMin", TextBox, "", {}, {1320, 720, 1335, 270}, kOnPage, kRangeBoxLength},
    {"txtMax", TextBox, "", {}, {1320, 1080, 1335, 270}, kOnPage, kRangeBoxLength},
    {"txtTickFrequency", TextBox, "", {}, {1320, 1440, 1335, 270}},
    {"cmbTickStyle", DropDownList, "", kTickStyles, {1560, 2040, 1695, 300}},
    {"txtChangeMouse", TextBox, "", {}, {1080, 360, 1335, 270}, kSteps},
    {"txtChangeArrowKey", TextBox, "", {}, {1080, 720, 1335, 270}, kSteps},
    {"txtChangePageKey", TextBox, "", {}, {1080, 1080, 1335, 270}, kSteps},
};

// Labels start 45 twips below the top of their text box and 60 below that of the list, or 3 and 4
// pixels at 96 per inch.
constexpr LabelLayout kTickLabels[] = {
    {"値", {360, 360}, "txtValue"},
    {"最小値", {360, 765}, "txtMin"},
    {"最大値", {360, 1125}, "txtMax"},
    {"目盛り間隔", {360, 1485}, "txtTickFrequency"},
    {"目盛りのｽﾀｲﾙ", {360, 2100}, "cmbTickStyle"},
    {"マウス", {240, 405}, "txtChangeMouse", kSteps},
    {"矢印キー", {240, 765}, "txtChangeArrowKey", kSteps},
    {"Pageキー", {240, 1125}, "txtChangePageKey", kSteps},
};

// Width and height are in twips as well: 6285 by 2955 is 419 by 197 pixels at 96 per inch.
constexpr PageLayout kAppearance{"外観", 6285, 2955, kAppearanceFrames, kAppearanceFields,
                                 kAppearanceLabels};
constexpr PageLayout kCenterLine{"中心線/つまみ", 5925, 3495, kCenterLineFrames,
                                 kCenterLineFields, kCenterLineLabels};
constexpr PageLayout kTick{"目盛り/移動量", 5925, 3495, kTickFrames, kTickFields, kTickLabels};

}  // namespace

int TwipsToPixels(int twips, double pixelsPerInch) {
  // Multiplying as double keeps the fraction until the one rounding at the end: 315 twips at 120
  // per inch give 26.25, so 26 pixels.
  return RoundL(static_cast<double>(twips) * pixelsPerInch / kTwipsPerInch);
}

const PageLayout& AppearanceLayout() { return kAppearance; }
const PageLayout& CenterLineLayout() { return kCenterLine; }
const PageLayout& TickLayout() { return kTick; }

TwipRect OnPage(const PageLayout& page, const TwipRect& rect, int frame) {
  // This test must come before the lookup, since kOnPage is -1 and no index. Any other frame must
  // be a valid index into this page's own frames, as it is not checked here. One addition is
  // enough because frames lie directly on the page and do not nest.
  if (frame == kOnPage) return rect;
  const TwipRect& origin = page.frames[static_cast<size_t>(frame)].rect;
  return {origin.left + rect.left, origin.top + rect.top, rect.width, rect.height};
}

}  // namespace tintrail::pages
