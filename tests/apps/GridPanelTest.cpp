// The property grid's dock as a user meets it: the filter box, the categorised view beside
// the alphabetical one, the description pane, reset to the default, and the colour list's
// swatches.
#include <gtest/gtest.h>

#include <memory>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "QtHostTesting.h"
#include "apps/designer/DesignerWindow.h"
#include "apps/designer/GridPanel.h"
#include "apps/designer/PropertyChoices.h"
#include "apps/designer/PropertyGrid.h"
#include "apps/designer/SampleForm.h"
#include "apps/qt/SliderAccess.h"
#include "control/PropertyTable.h"
#include "platform/host.h"

namespace tintrail::qt {
namespace {

// Drives a shown designer window through its own widgets and reads the results back from the
// property grid. What is selected on the canvas decides which rows the grid holds: a control gives
// that control's properties, and no selection gives the form's. The fixture starts with the sample
// form's second control selected, and the tests then filter, switch views, edit, reset and undo,
// comparing row names and value texts. Cases within a test share one window, so what one case
// leaves behind is there for the next.
class GridPanelTest : public ::testing::Test {
 protected:
  GridPanelTest() {
    window.ShowForm(MakeSampleForm(), QString());
    window.show();
    // The window must be on screen before keys and focus are sent to it. A constructor cannot use
    // the ASSERT macros, so a failure here is recorded and the test goes on.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Canvas().Select(window.Canvas().Controls().at(1));  // sldSunken
    // Takes off whatever messages the setup raised, so that a test which asks later sees just its
    // own.
    testing::TakeMessages();
  }
  PropertyGrid& Grid() { return window.Grid(); }
  // The panel is found by its object name, so "gridPanel" here and in the window must stay the
  // same.
  GridPanel& Panel() { return *window.findChild<GridPanel*>("gridPanel"); }
  // The names of the rows shown, top to bottom.
  QStringList Shown() {
    QStringList names;
    // The filter hides rows without removing them, so rowCount alone does not tell what the user
    // sees.
    for (int row = 0; row < Grid().rowCount(); ++row)
      if (!Grid().isRowHidden(row)) names << Grid().PropertyAt(row);
    return names;
  }
  void TypeFilter(const QString& text) {
    // Key clicks add to the text already in the box, so it is emptied first. With an empty text
    // the clearing is the whole effect.
    Panel().Filter().clear();
    QTest::keyClicks(&Panel().Filter(), text);
  }
  void Current(const QString& property) {
    Grid().setCurrentCell(Grid().RowOf(property), 0);
  }

  DesignerWindow window;
};

TEST_F(GridPanelTest, TheFilterShowsTheRowsWhoseNamesHoldItsTextInAnyCase) {
  struct Case {
    const char* name;
    bool categorised;
    const char* filter;
    QStringList shown;
  };
  // The filter looks at property names and not at headings: "tooltip" finds nothing, although a
  // heading means just that, because the properties are spelled ToolHint. A heading shows when at
  // least one row under it matches, so "eft" brings up two headings with one row each.
  const Case cases[] = {
      {"lower case", false, "tick", {"TickColor", "TickFrequency", "TickStyle"}},
      {"upper case, inside names", false, "HATCH", {"BackgroundHatchColor", "BackgroundHatchMode"}},
      {"the designer's rows too", false, "eft", {"Left", "LeftMargin"}},
      {"nothing matches", false, "zz", {}},
      {"headings of matching rows only", true, "tooltip", {}},
      {"a heading above its rows", true, "toolhintm", {"ツール ヒント", "ToolHintMargin"}},
      {"rows under two headings", true, "eft", {"配置", "Left", "外観", "LeftMargin"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (c.categorised ? Panel().CategorisedButton() : Panel().AlphabeticalButton()).click();
    TypeFilter(c.filter);
    EXPECT_EQ(Shown(), c.shown) << Shown().join(", ").toStdString();
  }
  // An empty filter shows every row, and the filter holds for the form's rows too.
  Panel().AlphabeticalButton().click();
  TypeFilter("");
  EXPECT_EQ(Shown().size(), 5 + 41);
  // The text is typed while a control is selected and not typed again, so the two selections that
  // follow show that the filter outlives a change of rows.
  TypeFilter("color");
  window.Canvas().Select(nullptr);
  EXPECT_EQ(Shown(), QStringList{"BackColor"});
  window.Canvas().Select(window.Canvas().Controls().at(0));
  EXPECT_EQ(Shown().size(), 10);  // the ten colours
}

TEST_F(GridPanelTest, TheViewsListEveryRowByNameOrUnderItsCategory) {
  // By name: the control's name first, then the rest in alphabetical order, any case.
  const QStringList byName = Shown();
  ASSERT_EQ(byName.size(), 5 + 41);
  EXPECT_EQ(byName.front(), "(名前)");
  // Starts at 2 because the name in row 0 is pinned and takes no part in the order; the first pair
  // compared is rows 1 and 2. The strict comparison also rules out two names that differ in case
  // alone.
  for (int i = 2; i < byName.size(); ++i)
    EXPECT_LT(byName[i - 1].compare(byName[i], Qt::CaseInsensitive), 0) << byName[i].toStdString();

  // Made current before the switch, so that the check below can tell whether the current row
  // follows the property to its new row number.
  Current("TickStyle");
  Panel().CategorisedButton().click();
  EXPECT_EQ(Grid().CurrentView(), PropertyGrid::View::Categorised);
  EXPECT_EQ(Grid().rowCount(), 5 + 41 + 8);  // eight headings
  EXPECT_EQ(Grid().PropertyAt(Grid().currentRow()), "TickStyle");  // the current row stays
  struct Case {
    const char* property;
    const char* heading;
  };
  // The expected headings cover each of the eight categories at least once.
  const Case cases[] = {
      {"Left", "配置"},           {"Height", "配置"},      {"Value", "値"},
      {"ChangeMouse", "値"},       {"Orientation", "外観"}, {"BottomMargin", "外観"},
      {"CenterLineWidth", "センター ライン"}, {"PickZoom", "ピック"},
      {"TickStyle", "目盛り"},     {"ToolHint", "ツール ヒント"}, {"hWnd", "動作"},
      {"MousePointer", "動作"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    // The heading is found by walking up from the property to the nearest category row. The
    // property's own row must be above 0, since in this view a heading comes first.
    int row = Grid().RowOf(c.property);
    ASSERT_GT(row, 0);
    while (row > 0 && Grid().KindOf(row) != PropertyGrid::RowKind::Category) --row;
    EXPECT_EQ(Grid().PropertyAt(row), QString::fromUtf8(c.heading));
  }
  // The rows show and take values as before; a heading takes none.
  EXPECT_EQ(Grid().Text("TickStyle"), "3 - tsBoth");
  EXPECT_EQ(Grid().Text("(名前)"), "sldSunken");
  EXPECT_TRUE(Grid().CommitChoice("TickStyle", 0));
  EXPECT_EQ(Grid().Text("TickStyle"), "0 - tsNone");
  // Given as if it were a property, a heading's text names a row that holds no value, so the
  // commit must be refused.
  EXPECT_FALSE(Grid().CommitText("値", "5"));
  Panel().AlphabeticalButton().click();
  EXPECT_EQ(Shown(), byName);
  EXPECT_EQ(Grid().Text("TickStyle"), "0 - tsNone");
}

TEST_F(GridPanelTest, TheDescriptionPaneTellsTheCurrentPropertysMeaning) {
  struct Case {
    const char* name;
    bool form;
    const char* property;
    QString description;
  };
  // For rows of the property table the whole description is expected, taken from the table itself;
  // for the designer's own rows a telling piece of the text is enough.
  const Case cases[] = {
      {"a property of the list", false, "TickFrequency",
       PropertyTable::Find("TickFrequency")->description},
      {"the handle", false, "hWnd", PropertyTable::Find("hWnd")->description},
      {"the designer's place", false, "Left", "left edge"},
      {"the name", false, "(名前)", "unique in the form"},
      {"the form's caption", true, "Caption", "form's title"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.Canvas().Select(c.form ? nullptr : window.Canvas().Controls().at(1));
    Current(c.property);
    const QString pane = Panel().DescriptionPane().text();
    // The pane holds HTML, so names and descriptions are escaped before the search; a plain "<" or
    // "&" would not be found in it.
    EXPECT_TRUE(pane.contains(QString(c.property).toHtmlEscaped())) << pane.toStdString();
    EXPECT_TRUE(pane.contains(c.description.toHtmlEscaped())) << pane.toStdString();
  }
  // A row the filter hides leaves the pane empty.
  Current("Caption");
  // The last case left the form selected, so Caption is a row here, and "width" does not occur in
  // its name.
  TypeFilter("width");
  EXPECT_TRUE(Panel().DescriptionPane().text().isEmpty());
}

TEST_F(GridPanelTest, ResetPutsWhatANewControlHoldsAndUndoesStepByStep) {
  // The oracle: a control placed new. Its undo leaves a step to be redone, which each reset
  // then drops, and each still tells that it changed the control.
  window.Editor().AddControl(QRect(8, 400, 200, 40));
  // Remembers the text of each property while the grid shows the newly placed control. The undo
  // below removes that control, so these values must be read first.
  std::map<QString, QString> fresh;
  for (const PropertyInfo& info : PropertyTable::All())
    fresh[info.name] = Grid().Text(info.name);
  window.Action("undo")->trigger();
  window.Canvas().Select(window.Canvas().Controls().at(1));
  ASSERT_FALSE(window.Modified());

  std::map<QString, QString> before;
  int resets = 0;
  for (const PropertyInfo& info : PropertyTable::All()) {
    SCOPED_TRACE(info.name);
    before[info.name] = Grid().Text(info.name);
    // A handle belongs to its window and has no default, so it is left out of the comparison with
    // the new control.
    if (info.kind == PropertyKind::Handle) {
      EXPECT_FALSE(Grid().CanReset(info.name));
      continue;
    }
    // A reset reports true just where the shown text was different. The later undos rely on this:
    // a property already at its default must add no step.
    const bool differs = before[info.name] != fresh[info.name];
    EXPECT_EQ(Grid().ResetToDefault(info.name), differs);
    resets += differs ? 1 : 0;
    EXPECT_EQ(Grid().Text(info.name), fresh[info.name]);
  }
  EXPECT_GE(resets, 5);  // the sample control is far from new
  // One undo for each counted reset. If a reset that changed nothing had made a step too, this
  // count would run out early and leave some values at their defaults.
  for (int i = 0; i < resets; ++i) window.Action("undo")->trigger();
  for (const PropertyInfo& info : PropertyTable::All())
    if (info.kind != PropertyKind::Handle) {  // undo makes the control anew
      EXPECT_EQ(Grid().Text(info.name), before[info.name]) << info.name;
    }
  EXPECT_FALSE(window.Modified());
  EXPECT_TRUE(testing::TakeMessages().isEmpty());
}

TEST_F(GridPanelTest, TheButtonAndTheContextMenuResetTheCurrentRowWhereItHasADefault) {
  struct Case {
    const char* name;
    bool form;
    const char* property;
    const char* edit;    // what the row is given first; null for nothing
    bool menu;           // through the context menu, else the button
    bool resettable;
    const char* shown;   // the text afterwards
  };
  // The form's rows are edited first so that the reset has something to change. The handle's text
  // cannot be foretold, so its expected text is null and is not compared. Where there is no
  // default, the expected text is the value the row already had.
  const Case cases[] = {
      {"a number, by the button", false, "TickFrequency", nullptr, false, true, "10"},
      {"a choice, by the menu", false, "TickStyle", nullptr, true, true, "1 - tsLeTo"},
      {"the handle has none", false, "hWnd", nullptr, true, false, nullptr},
      {"a place has none", false, "Left", nullptr, false, false, "16"},
      {"the name has none", false, "(名前)", nullptr, true, false, "sldSunken"},
      {"the form's caption", true, "Caption", "音量", false, true, "Form1"},
      {"the form's width", true, "Width", "900", true, true, "640"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.Canvas().Select(c.form ? nullptr : window.Canvas().Controls().at(1));
    if (c.edit) {
      ASSERT_TRUE(Grid().CommitText(c.property, QString::fromUtf8(c.edit)));
    }
    // Read after the edit, because the edit is a step of its own: the single undo below takes back
    // the reset and must return to "900", not to the width before it.
    const QString was = Grid().Text(c.property);
    Current(c.property);
    if (c.menu) {
      // The menu is built for the current row but not opened, since a running menu would wait for
      // the user. The test owns it and deletes it at the end of the block.
      std::unique_ptr<QMenu> menu(Grid().MakeContextMenu(Grid().currentRow()));
      QAction* reset = menu->findChild<QAction*>("resetProperty");
      ASSERT_NE(reset, nullptr);
      EXPECT_EQ(reset->isEnabled(), c.resettable);
      if (reset->isEnabled()) reset->trigger();
    } else {
      EXPECT_EQ(Panel().ResetButton().isEnabled(), c.resettable);
      // Qt ignores a click on a disabled button, so for rows without a default the text check
      // below shows that nothing changed.
      Panel().ResetButton().click();
    }
    if (c.shown) {
      EXPECT_EQ(Grid().Text(c.property), QString::fromUtf8(c.shown));
    }
    if (c.resettable) {
      window.Action("undo")->trigger();
      EXPECT_EQ(Grid().Text(c.property), was);
    }
  }
}

TEST_F(GridPanelTest, TheColourListShowsASwatchBesideEachSystemColoursName) {
  Grid().setFocus();
  // Column 1 holds the value. Making it current while the grid has the focus opens the colour
  // list, which is then found as a child of the viewport.
  Grid().setCurrentCell(Grid().RowOf("TickColor"), 1);
  auto* box = Grid().viewport()->findChild<QComboBox*>();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->count(), kSystemColorCount + 1);
  for (int n = 0; n < kSystemColorCount; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(box->itemText(n), QString::fromUtf8(SystemColorName(n)));
    // At 12 by 12 pixels, (6, 6) lies in the middle, clear of any border drawn round the swatch.
    const QImage swatch = box->itemIcon(n).pixmap(12, 12).toImage();
    ASSERT_FALSE(swatch.isNull());
    // A system colour is 0x80000000 plus its index, so entry 5 stands for 0x80000005; it is
    // translated to a real colour before it is compared with the pixel.
    EXPECT_EQ(QColor(swatch.pixel(6, 6)),
              ToQColor(TranslateColor(0x80000000u + static_cast<uint32_t>(n))));
  }
  EXPECT_TRUE(box->itemIcon(kSystemColorCount).isNull());  // the chooser's entry
}

}  // namespace
}  // namespace tintrail::qt
