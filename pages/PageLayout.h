// Where every field and label of the three pages sits, and what it says: one source for the
// page models, the Qt dialog and the tests.
#pragma once

#include <span>
#include <string_view>

namespace tintrail::pages {

// Twips: 1440 to the inch.
inline constexpr int kTwipsPerInch = 1440;

// Twips as pixels at a resolution of pixelsPerInch, rounded: 15 twips a pixel at 96.
int TwipsToPixels(int twips, double pixelsPerInch);

// A rectangle in twips from the top left corner of the page, or of the group frame holding it.
struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

enum class FieldKind { TextBox, DropDownList, CheckBox };

inline constexpr int kOnPage = -1;  // a field or label outside every group frame

struct FrameLayout {
  std::string_view caption;
  TwipRect rect;  // always on the page
};

struct FieldLayout {
  std::string_view name;
  FieldKind kind;
  std::string_view caption;                   // check boxes
  std::span<const std::string_view> entries;  // drop-down lists, in the enumeration's order
  TwipRect rect;
  int frame = kOnPage;  // index into the page's frames
  int maxLength = 0;    // text boxes: longest text in characters; 0 is no limit
};

struct LabelLayout {
  std::string_view caption;
  // A label sizes itself to its text (width and height 0) unless it is given a box to wrap its
  // text in.
  TwipRect rect;
  std::string_view labels;  // the field it names
  int frame = kOnPage;
  bool SizesItself() const { return rect.width == 0; }
};

struct PageLayout {
  std::string_view caption;
  int width = 0;
  int height = 0;
  std::span<const FrameLayout> frames;
  std::span<const FieldLayout> fields;  // in tab order
  std::span<const LabelLayout> labels;
};

const PageLayout& AppearanceLayout();  // 外観
const PageLayout& CenterLineLayout();  // 中心線/つまみ
const PageLayout& TickLayout();        // 目盛り/移動量

// A field's or label's rectangle from the page's top left corner, its frame's offset added.
TwipRect OnPage(const PageLayout& page, const TwipRect& rect, int frame);

}  // namespace tintrail::pages
