// The property frame with real widgets: typing into the boxes, moving the focus, choosing
// list entries and Apply, and the control changing as a result.
#include <algorithm>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "OrvoTintrail/TintrailSlider.h"
#include "QtHostTesting.h"
#include "apps/designer/PageWidget.h"
#include "apps/designer/PropertyDialog.h"
#include "apps/designer/StockPages.h"
#include "apps/qt/SliderAccess.h"
#include "control/Tintrail.h"
#include "platform/rounding.h"

namespace tintrail::qt {
namespace {

// Opens the property dialog on one slider, works its pages as a user would, and reads the result
// from the control, the boxes' texts, the focus and the collected messages. Field() turns to a
// page and returns one of its widgets, TypeOver() enters text there, and Apply or OK carries the
// entries to the control. Some entries are checked while typing and others when the focus leaves,
// so the order of typing, focus changes and TakeMessages() matters: taking the messages empties
// the list for the next check.
class PageWidgetTest : public ::testing::Test {
 protected:
  PageWidgetTest() {
    ControlOf(host).InitProperties();
    ControlOf(host).put_Value(50);
    dialog = std::make_unique<PropertyDialog>(ControlOf(host));
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // setFocus() changes the application's focus widget only in the active window, and the focus
    // tests compare that widget.
    QApplication::setActiveWindow(dialog.get());
    testing::TakeMessages();
  }
  template <class W>
  W& Field(int page, const char* name) {
    // Pages are numbered from 1 and tabs from 0. The page has to be the current one, because a
    // widget on a hidden tab cannot take the focus.
    dialog->Tabs().setCurrentIndex(page - 1);
    auto* widget = dynamic_cast<W*>(dialog->OwnPage(page).FieldWidget(name));
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }
  // Selects the box's text and types over it, key by key, as a user edits a number.
  void TypeOver(QLineEdit& edit, const QString& text) {
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, text);
  }

  TintrailSlider host;
  // Declared after `host` so that it is destroyed first; it works on that slider's control.
  std::unique_ptr<PropertyDialog> dialog;
};

TEST_F(PageWidgetTest, EveryFieldSitsAtItsPlaceInTwipsAtTheScreensResolution) {
  for (int number = 1; number <= pages::kOwnPageCount; ++number) {
    PageWidget& page = dialog->OwnPage(number);
    const pages::PageLayout& layout = page.Page().Layout();
    // Pixels per twip: an inch has 1440 twips, so at 96 dpi the factor is 1/15 and 1500 twips make
    // 100 pixels. Left, top, width and height are each rounded on their own.
    const double dpiX = page.logicalDpiX() / 1440.0;
    const double dpiY = page.logicalDpiY() / 1440.0;
    EXPECT_EQ(page.size(), QSize(RoundL(layout.width * dpiX), RoundL(layout.height * dpiY)));
    for (const pages::FieldLayout& field : layout.fields) {
      SCOPED_TRACE(std::string(field.name));
      const pages::TwipRect r = pages::OnPage(layout, field.rect, field.frame);
      QWidget* widget = page.FieldWidget(QString::fromUtf8(field.name.data(), field.name.size()));
      ASSERT_NE(widget, nullptr);
      EXPECT_EQ(widget->geometry(), QRect(RoundL(r.left * dpiX), RoundL(r.top * dpiY),
                                          RoundL(r.width * dpiX), RoundL(r.height * dpiY)));
    }
  }
}

TEST_F(PageWidgetTest, CaptionsAndListEntriesAreTheExactTexts) {
  EXPECT_EQ(dialog->Tabs().count(), 5);
  const QStringList tabs = {"外観", "中心線/つまみ", "目盛り/移動量", "カラー", "ピクチャ"};
  for (int i = 0; i < tabs.size(); ++i) EXPECT_EQ(dialog->Tabs().tabText(i), tabs[i]);
  auto& hatch = Field<QComboBox>(1, "cmbBackgroundHatchMode");
  ASSERT_EQ(hatch.count(), 7);
  // The texts mix half-width and full-width katakana, which are different characters, so a
  // visually similar caption would fail here.
  EXPECT_EQ(hatch.itemText(2), "2 - 右上がり斜線ﾊｯﾁ");
  EXPECT_EQ(Field<QCheckBox>(1, "chkToolHint").text(), "ﾂｰﾙﾋﾝﾄを表示する");
  QStringList labels;
  for (const QLabel* label : dialog->OwnPage(3).findChildren<QLabel*>()) labels << label->text();
  EXPECT_TRUE(labels.contains("目盛りのｽﾀｲﾙ"));
  EXPECT_TRUE(labels.contains("Pageキー"));
}

TEST_F(PageWidgetTest, EveryTextBoxIsNamedByItsCaptionForAssistiveTechnology) {
  struct Case {
    const char* name;
    int page;
    const char* field;
    const char* spoken;
  };
  // The spoken name is the label's text, with the frame's caption in front for a box inside a
  // frame: "マージン" and "上" give "マージン 上". Without it, boxes in different frames could sound alike.
  const Case cases[] = {
      {"a box on the page", 1, "txtToolHintMargin", "ﾂｰﾙﾋﾝﾄﾏｰｼﾞﾝ"},
      {"a box in a frame", 1, "txtTopMargin", "マージン 上"},
      {"the zoom", 2, "txtPickZoom", "つまみ つまみｻｲｽﾞの倍率"},
      {"the value", 3, "txtValue", "値"},
      {"a step", 3, "txtChangePageKey", "移動量 Pageキー"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QLineEdit& edit = Field<QLineEdit>(c.page, c.field);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.spoken));
  }
  for (int number = 1; number <= pages::kOwnPageCount; ++number) {
    for (QLineEdit* edit : dialog->OwnPage(number).findChildren<QLineEdit*>()) {
      SCOPED_TRACE(edit->objectName().toStdString());
      const QList<QLabel*> labels = dialog->OwnPage(number).findChildren<QLabel*>();
      EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                              [edit](QLabel* label) { return label->buddy() == edit; }));
      EXPECT_FALSE(edit->accessibleName().isEmpty());
    }
  }
}

TEST_F(PageWidgetTest, TypingAMarginBeyondItsRangeIsAnsweredAtOnceAndRestored) {
  EXPECT_FALSE(dialog->ApplyButton().isEnabled());
  auto& top = Field<QLineEdit>(1, "txtTopMargin");
  // The keys arrive one by one: "1" and "15" are within 0 to 100, and only the last key makes 150.
  // That gives one message and the old 10 back. Apply is enabled all the same, although the text
  // ends as it began.
  TypeOver(top, "150");
  EXPECT_EQ(testing::TakeMessages(), QStringList{"0 ～ 100 の数値を設定してください"});
  EXPECT_EQ(top.text(), "10");
  EXPECT_TRUE(dialog->ApplyButton().isEnabled());
}

TEST_F(PageWidgetTest, TheFocusStaysInABoxWhoseCheckFailsAsItLeaves) {
  auto& min = Field<QLineEdit>(3, "txtMin");
  auto& max = Field<QLineEdit>(3, "txtMax");
  // Unlike the margin, this box is checked only when the focus leaves it, so 100000 can be typed
  // without a message. The refusal comes with max.setFocus(), which must end with the focus back
  // in `min`.
  TypeOver(min, "100000");
  EXPECT_TRUE(testing::TakeMessages().isEmpty());
  max.setFocus();
  EXPECT_EQ(testing::TakeMessages(),
            QStringList{"-100000 ～ 99999 の数値を設定してください"});
  EXPECT_EQ(QApplication::focusWidget(), &min);
  EXPECT_EQ(min.text(), "0");
  // A good entry lets the focus go.
  TypeOver(min, "-20");
  max.setFocus();
  EXPECT_EQ(QApplication::focusWidget(), &max);
  EXPECT_TRUE(testing::TakeMessages().isEmpty());
}

TEST_F(PageWidgetTest, AChosenListEntryAndACheckBoxAreAppliedToTheControl) {
  auto& frame = Field<QComboBox>(1, "cmbFrameStyle");
  frame.setFocus();
  QTest::keyClick(&frame, Qt::Key_Down);  // from 0 - 枠線なし to 1 - 枠を飛び出させる
  QTest::mouseClick(&Field<QCheckBox>(1, "chkToolHint"), Qt::LeftButton);
  EXPECT_TRUE(dialog->ApplyButton().isEnabled());
  QTest::mouseClick(&dialog->ApplyButton(), Qt::LeftButton);
  EXPECT_EQ(ControlOf(host).get_FrameStyle(), esBump);
  EXPECT_EQ(ControlOf(host).get_ToolHint(), VARIANT_FALSE);
  EXPECT_FALSE(dialog->ApplyButton().isEnabled());
}

TEST_F(PageWidgetTest, AZoomTypedAndAppliedWithoutLeavingIsRefusedOnceAndTheRestIsWritten) {
  auto& zoom = Field<QLineEdit>(2, "txtPickZoom");
  auto& width = Field<QLineEdit>(2, "txtCenterLineWidth");
  TypeOver(width, "8");
  // The zoom is typed last, so it still has the focus when Apply is clicked. Its refusal puts back
  // 1 and must not hold up the width, whose 8 is written by the same click.
  TypeOver(zoom, "0.05");
  QTest::mouseClick(&dialog->ApplyButton(), Qt::LeftButton);
  EXPECT_EQ(testing::TakeMessages(), QStringList{"0.1 ～ 5 の数値を設定してください"});
  EXPECT_EQ(zoom.text(), "1");
  EXPECT_EQ(ControlOf(host).get_PickZoom(), 1.0);
  EXPECT_EQ(ControlOf(host).get_CenterLineWidth(), 8);
}

TEST_F(PageWidgetTest, ValueAndRangeTypedTogetherAreAppliedInThePagesOrder) {
  // The value is written while the maximum is still 100, so 150 is cut to 100. The maximum then
  // rises to 200, but the value is not tried again.
  TypeOver(Field<QLineEdit>(3, "txtValue"), "150");
  TypeOver(Field<QLineEdit>(3, "txtMax"), "200");
  QTest::mouseClick(&dialog->OkButton(), Qt::LeftButton);
  EXPECT_EQ(ControlOf(host).get_Value(), 100);
  EXPECT_EQ(ControlOf(host).get_Max(), 200);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(PageWidgetTest, TheTypedTextStopsAtTheBoxsLongestText) {
  auto& value = Field<QLineEdit>(3, "txtValue");
  // The limit counts characters, not the number's size: the first nine digits stay and the other
  // five keys have no effect.
  TypeOver(value, "12345678901234");
  EXPECT_EQ(value.text(), "123456789");
}

TEST_F(PageWidgetTest, TheColourAndPicturePagesApplyWhatWasChosen) {
  dialog->Colors().ChooseColor(QColor(10, 20, 30));  // the first property: BackgroundColor
  QTemporaryDir dir;
  QImage image(8, 4, QImage::Format_RGB32);
  image.fill(qRgb(200, 0, 0));
  ASSERT_TRUE(image.save(dir.filePath("red.png")));
  // A file that cannot be loaded gives false and one message, and must not prevent the good choice
  // that follows.
  EXPECT_FALSE(dialog->Pictures().ChooseFile(dir.filePath("missing.png")));
  EXPECT_EQ(testing::TakeMessages().size(), 1);
  ASSERT_TRUE(dialog->Pictures().ChooseFile(dir.filePath("red.png")));
  EXPECT_TRUE(dialog->ApplyButton().isEnabled());
  dialog->Apply();
  EXPECT_EQ(ControlOf(host).get_BackgroundColor(), RGB(10, 20, 30));
  const PictureRef picture = ControlOf(host).get_BackgroundPicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Type(), PICTYPE_BITMAP);
}

}  // namespace
}  // namespace tintrail::qt
