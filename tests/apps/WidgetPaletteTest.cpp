// The widget's colours as a Qt application sees them: a system colour follows the widget's own
// palette and colour group, an RGB colour never moves, a saved form keeps the system colour,
// the classic scheme answers on request, and a disabled slider looks disabled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "OrvoTintrail/TintrailSlider.h"
#include "QtHostTesting.h"
#include "apps/io/FormFile.h"
#include "apps/qt/SliderAccess.h"
#include "apps/qt/SurfaceShow.h"
#include "control/Tintrail.h"

namespace tintrail {
namespace {

using SC = TintrailSlider::SystemColor;

// A palette where every role of every group has a colour of its own, so a colour tells which
// role and group it came from.
QPalette DistinctPalette(int seed) {
  QPalette palette;
  for (int g = 0; g < QPalette::NColorGroups; ++g) {
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      palette.setColor(static_cast<QPalette::ColorGroup>(g), static_cast<QPalette::ColorRole>(r),
                       QColor(r * 9 + 3, g * 60 + 10, seed));
    }
  }
  return palette;
}

// The same colours in all three groups, so the window's activation cannot matter.
QPalette OneGroupPalette(QColor button, QColor base) {
  QPalette palette;
  palette.setColor(QPalette::Button, button);
  palette.setColor(QPalette::Base, base);
  return palette;
}

QColor Expected(const QPalette& palette, QPalette::ColorGroup group, QPalette::ColorRole role) {
  return palette.color(group, role);
}

class WidgetPaletteTest : public ::testing::Test {
 protected:
  WidgetPaletteTest() { qt::testing::TakeMessages(); }
  QPalette::ColorGroup Group() const {
    if (!slider.isEnabled()) return QPalette::Disabled;
    return slider.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
  }

  TintrailSlider slider;
};

TEST_F(WidgetPaletteTest, EachSystemColourIsTheDocumentedRoleOfTheWidgetsPalette) {
  struct Case {
    const char* name;
    SC index;
    QPalette::ColorRole role;
    bool disabledGroup;
  };
  const Case cases[] = {
      {"button face", SC::ButtonFace, QPalette::Button, false},
      {"window", SC::Window, QPalette::Base, false},
      {"window text", SC::WindowText, QPalette::WindowText, false},
      {"button text", SC::ButtonText, QPalette::ButtonText, false},
      {"highlight", SC::Highlight, QPalette::Highlight, false},
      {"highlight text", SC::HighlightText, QPalette::HighlightedText, false},
      {"info background", SC::InfoBackground, QPalette::ToolTipBase, false},
      {"info text", SC::InfoText, QPalette::ToolTipText, false},
      {"button highlight", SC::ButtonHighlight, QPalette::Light, false},
      {"3-D light", SC::Light3D, QPalette::Midlight, false},
      {"button shadow", SC::ButtonShadow, QPalette::Dark, false},
      {"3-D dark shadow", SC::DarkShadow3D, QPalette::Shadow, false},
      {"app workspace", SC::AppWorkspace, QPalette::Mid, false},
      {"menu", SC::Menu, QPalette::Window, false},
      {"grey text", SC::GrayText, QPalette::Text, true},
  };
  const QPalette palette = DistinctPalette(77);
  slider.setPalette(palette);
  for (const bool enabled : {true, false}) {
    slider.setEnabled(enabled);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (enabled ? "" : ", disabled"));
      const QPalette::ColorGroup group = c.disabledGroup ? QPalette::Disabled : Group();
      EXPECT_EQ(slider.paletteColor(c.index), Expected(palette, group, c.role));
    }
  }
  // Every one of the 25 reads some colour of the palette.
  for (int n = 0; n < 25; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(slider.paletteColor(static_cast<SC>(n)).blue(), 77);
  }
}

TEST_F(WidgetPaletteTest, ASystemColourFollowsThePaletteAndAnRgbColourNever) {
  slider.setPalette(OneGroupPalette(QColor(40, 40, 48), QColor(20, 20, 24)));
  EXPECT_EQ(slider.backgroundColor(), QColor(40, 40, 48));      // its default, button face
  EXPECT_EQ(slider.centerLineBackColor(), QColor(40, 40, 48));  // the same default
  slider.setTickColor(QColor(40, 40, 48));                      // RGB, though the same colour
  qt::ControlOf(slider).put_FrameColor(0x80000005);                  // window, put by its number
  EXPECT_EQ(slider.frameColor(), QColor(20, 20, 24));

  QSignalSpy background(&slider, &TintrailSlider::backgroundColorChanged);
  QSignalSpy tick(&slider, &TintrailSlider::tickColorChanged);
  slider.setPalette(OneGroupPalette(QColor(230, 230, 220), QColor(255, 255, 250)));
  EXPECT_EQ(slider.backgroundColor(), QColor(230, 230, 220));
  EXPECT_EQ(slider.frameColor(), QColor(255, 255, 250));
  EXPECT_EQ(slider.tickColor(), QColor(40, 40, 48));
  ASSERT_EQ(background.count(), 1);
  EXPECT_EQ(background.at(0).at(0).value<QColor>(), QColor(230, 230, 220));
  EXPECT_EQ(tick.count(), 0);

  // An RGB put ends the following; a system colour put starts it again.
  slider.setBackgroundColor(QColor(1, 2, 3));
  slider.setPalette(OneGroupPalette(QColor(90, 90, 90), QColor(0, 0, 0)));
  EXPECT_EQ(slider.backgroundColor(), QColor(1, 2, 3));
  qt::ControlOf(slider).put_BackgroundColor(0x8000000F);
  EXPECT_EQ(slider.backgroundColor(), QColor(90, 90, 90));
  // The application's own way to name a system colour.
  EXPECT_TRUE(slider.setSystemColor("TickColor", SC::Window));
  EXPECT_EQ(slider.tickColor(), QColor(0, 0, 0));
  slider.setPalette(OneGroupPalette(QColor(90, 90, 90), QColor(7, 8, 9)));
  EXPECT_EQ(slider.tickColor(), QColor(7, 8, 9));
  EXPECT_FALSE(slider.setSystemColor("Max", SC::Window));
  EXPECT_FALSE(slider.setSystemColor("NoSuchProperty", SC::Window));
  EXPECT_EQ(slider.max(), 100);
}

TEST_F(WidgetPaletteTest, TheColourGroupFollowsTheEnabledState) {
  QPalette palette = OneGroupPalette(QColor(200, 200, 200), QColor(255, 255, 255));
  palette.setColor(QPalette::Disabled, QPalette::Button, QColor(150, 150, 150));
  slider.setPalette(palette);
  EXPECT_EQ(slider.backgroundColor(), QColor(200, 200, 200));
  slider.setEnabled(false);
  EXPECT_EQ(slider.backgroundColor(), QColor(150, 150, 150));
  slider.setEnabled(true);
  EXPECT_EQ(slider.backgroundColor(), QColor(200, 200, 200));

  // A disabled parent disables the look as well, though not the control's own Enabled.
  QWidget parent;
  TintrailSlider child(&parent);
  child.setPalette(palette);
  parent.setEnabled(false);
  EXPECT_TRUE(child.isControlEnabled());
  EXPECT_EQ(child.backgroundColor(), QColor(150, 150, 150));
}

TEST_F(WidgetPaletteTest, TheClassicSchemeAnswersOnRequestAndThePaletteAgainAfter) {
  slider.setPalette(OneGroupPalette(QColor(40, 40, 48), QColor(20, 20, 24)));
  slider.setSystemColorsFromPalette(false);
  EXPECT_FALSE(slider.systemColorsFromPalette());
  EXPECT_EQ(slider.backgroundColor(), TintrailSlider::systemColor(SC::ButtonFace));
  EXPECT_EQ(slider.paletteColor(SC::Window), TintrailSlider::systemColor(SC::Window));
  EXPECT_EQ(qt::ControlOf(slider).get_BackgroundColor(), GetSysColor(COLOR_BTNFACE));
  slider.setPalette(OneGroupPalette(QColor(90, 90, 90), QColor(0, 0, 0)));
  EXPECT_EQ(slider.backgroundColor(), TintrailSlider::systemColor(SC::ButtonFace));
  slider.setSystemColorsFromPalette(true);
  EXPECT_EQ(slider.backgroundColor(), QColor(90, 90, 90));
  // The static answers stay the classic scheme whatever the palette.
  EXPECT_EQ(TintrailSlider::fromOleColor(0x8000000F), QColor(212, 208, 200));
}

TEST_F(WidgetPaletteTest, ASavedFormKeepsTheSystemColourSoItFollowsThePaletteWhereItIsOpened) {
  QTemporaryDir dir;
  const QString path = dir.filePath("palette.form.json");
  slider.setPalette(OneGroupPalette(QColor(40, 40, 48), QColor(20, 20, 24)));
  qt::ControlOf(slider).put_FrameColor(0x80000005);  // window
  slider.setTickColor(QColor(40, 40, 48));
  QString error;
  ASSERT_TRUE(slider.saveForm(path, &error)) << error.toStdString();

  io::Form form;
  std::string why;
  ASSERT_TRUE(io::LoadForm(path.toStdString(), form, why)) << why;
  ASSERT_EQ(form.controls.size(), 1u);
  const PropertyBag& bag = form.controls[0].bag;
  EXPECT_EQ(bag.Find("BackgroundColor"), nullptr);  // its default, button face
  ASSERT_NE(bag.Find("FrameColor"), nullptr);
  EXPECT_EQ(static_cast<uint32_t>(bag.Find("FrameColor")->AsI4()), 0x80000005u);
  ASSERT_NE(bag.Find("TickColor"), nullptr);
  EXPECT_EQ(bag.Find("TickColor")->AsI4(), 0x302828);

  TintrailSlider opened;
  opened.setPalette(OneGroupPalette(QColor(230, 230, 220), QColor(255, 255, 250)));
  ASSERT_TRUE(opened.loadForm(path, {}, &error)) << error.toStdString();
  EXPECT_EQ(opened.frameColor(), QColor(255, 255, 250));
  EXPECT_EQ(opened.backgroundColor(), QColor(230, 230, 220));
  EXPECT_EQ(opened.tickColor(), QColor(40, 40, 48));
  opened.setPalette(OneGroupPalette(QColor(10, 10, 10), QColor(5, 5, 5)));
  EXPECT_EQ(opened.frameColor(), QColor(5, 5, 5));
}

class ShownPaletteTest : public WidgetPaletteTest {
 protected:
  ShownPaletteTest() {
    qt::ControlOf(slider).put_Value(50);
    slider.setGeometry(100, 100, 320, 60);
    slider.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&slider));
  }
  // A point of the background, away from the frame, the centre line, the pick and the ticks.
  static QPoint Background() { return QPoint(6, 4); }
  QImage Painted() {
    slider.repaint();
    return Opaque(qt::HostOf(slider).Shown());
  }
  // The shown pixels (COLORREF values) as Qt's opaque colours.
  static QImage Opaque(const QImage& shown) {
    QImage rgb(shown.size(), QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
      qt::ToQRgb(reinterpret_cast<const COLORREF*>(shown.constScanLine(y)),
                 reinterpret_cast<QRgb*>(rgb.scanLine(y)), static_cast<size_t>(rgb.width()));
    }
    return rgb;
  }
};

TEST_F(ShownPaletteTest, APaletteChangeRepaintsInTheNewColours) {
  slider.setPalette(OneGroupPalette(QColor(40, 40, 48), QColor(20, 20, 24)));
  EXPECT_EQ(Painted().pixelColor(Background()), QColor(40, 40, 48));
  slider.setPalette(OneGroupPalette(QColor(230, 230, 220), QColor(255, 255, 250)));
  QApplication::processEvents();  // the change asks for a paint, as any Qt widget does
  EXPECT_EQ(Opaque(qt::HostOf(slider).Shown()).pixelColor(Background()), QColor(230, 230, 220));
}

TEST_F(ShownPaletteTest, ADisabledSliderGreysItsPickAndTicksInEitherScheme) {
  slider.setPalette(OneGroupPalette(QColor(212, 208, 200), QColor(255, 255, 255)));
  for (const bool fromPalette : {true, false}) {
    SCOPED_TRACE(fromPalette ? "palette" : "classic");
    slider.setSystemColorsFromPalette(fromPalette);
    slider.setEnabled(true);
    const QImage enabled = Painted();
    const TintrailState state = qt::ControlOf(slider).State();
    const QPoint pickCenter((state.m_rcPick.left + state.m_rcPick.right) / 2,
                            (state.m_rcPick.top + state.m_rcPick.bottom) / 2);
    // The first tick's pixel just outside the gap above the line.
    QPoint tick(-1, -1);
    for (int y = state.m_rcCenterLine.top - 1; y >= 0 && tick.x() < 0; --y) {
      if (enabled.pixelColor(state.m_aTicks.front(), y) == QColor(0, 0, 0))
        tick = QPoint(state.m_aTicks.front(), y);
    }
    ASSERT_GE(tick.x(), 0);

    // The built-in pick points up; its top corners are transparent.
    const QPoint corner(state.m_rcPick.left, state.m_rcPick.top);

    slider.setEnabled(false);
    const QImage disabled = Painted();
    EXPECT_NE(disabled.pixel(pickCenter), enabled.pixel(pickCenter));
    EXPECT_EQ(disabled.pixel(corner), enabled.pixel(corner));
    const QColor greyTick = disabled.pixelColor(tick);
    EXPECT_NE(greyTick, QColor(0, 0, 0));
    EXPECT_EQ(greyTick.red(), greyTick.green());
    EXPECT_EQ(greyTick.green(), greyTick.blue());
    // The background is the disabled group's colour, here the same as the enabled one.
    EXPECT_EQ(disabled.pixel(Background()), enabled.pixel(Background()));
  }
}

TEST_F(ShownPaletteTest, TheFramesAndTheBuiltInPickTakeThePalettesShades) {
  const QPalette palette = DistinctPalette(5);
  slider.setPalette(palette);
  slider.setFrameStyle(TintrailSlider::esSunken);
  const QPalette::ColorGroup group = Group();
  const QImage shades = Painted();
  // A sunken frame's outer ring is the button shadow above and the button highlight below.
  EXPECT_EQ(shades.pixelColor(0, 0), palette.color(group, QPalette::Dark));
  EXPECT_EQ(shades.pixelColor(319, 59), palette.color(group, QPalette::Light));
  const TintrailState state = qt::ControlOf(slider).State();
  const QRect pick(state.m_rcPick.left, state.m_rcPick.top,
                   state.m_rcPick.right - state.m_rcPick.left,
                   state.m_rcPick.bottom - state.m_rcPick.top);
  int light = 0;
  int classicWhite = 0;
  for (int y = pick.top(); y <= pick.bottom(); ++y) {
    for (int x = pick.left(); x <= pick.right(); ++x) {
      light += shades.pixelColor(x, y) == palette.color(group, QPalette::Light);
      classicWhite += shades.pixelColor(x, y) == QColor(255, 255, 255);
    }
  }
  EXPECT_GT(light, 0);
  EXPECT_EQ(classicWhite, 0);
  // The paint leaves the system colours as they were.
  EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));

  // An RGB face keeps the pick from being reloaded by its own put; the palette reloads it.
  slider.setPickDefaultColor(QColor(200, 10, 10));
  Painted();  // the put's own reload
  const QPalette other = DistinctPalette(9);
  slider.setPalette(other);
  const QImage again = Painted();
  int otherLight = 0;
  for (int y = pick.top(); y <= pick.bottom(); ++y) {
    for (int x = pick.left(); x <= pick.right(); ++x)
      otherLight += again.pixelColor(x, y) == other.color(group, QPalette::Light);
  }
  EXPECT_GT(otherLight, 0);

  slider.setSystemColorsFromPalette(false);
  const QImage classic = Painted();
  EXPECT_EQ(classic.pixelColor(0, 0), QColor(128, 128, 128));
}

}  // namespace
}  // namespace tintrail
