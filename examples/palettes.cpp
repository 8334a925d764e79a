// The slider beside a QSlider under Fusion's light palette and a dark one, enabled and
// disabled: the slider's system colours come from the palette it is given, as the QSlider's do.
// With --screenshot FILE the program saves a picture of the window and quits.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>

#include <OrvoTintrail/TintrailSlider.h>

using tintrail::TintrailSlider;

namespace {

// A dark palette in Fusion's manner: the shades of a dark button, light text, and grey text
// for what is disabled.
QPalette DarkPalette() {
  QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  dark.setColor(QPalette::ToolTipBase, QColor(60, 60, 60));
  dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dark.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
  dark.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
  return dark;
}

QWidget* Cell(const QPalette& palette, bool enabled) {
  auto* cell = new QWidget;
  cell->setPalette(palette);
  cell->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(cell);
  auto* slider = new TintrailSlider;
  slider->setValue(40);
  slider->setFrameStyle(TintrailSlider::esSunken);
  // The ticks' default is black; as the window's text they follow the palette.
  slider->setSystemColor("TickColor", TintrailSlider::SystemColor::WindowText);
  slider->setFixedSize(220, 60);
  auto* qslider = new QSlider(Qt::Horizontal);
  qslider->setValue(40);
  qslider->setTickPosition(QSlider::TicksAbove);
  qslider->setFixedWidth(220);
  layout->addWidget(slider);
  layout->addWidget(qslider);
  cell->setEnabled(enabled);
  return cell;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setStyle(QStyleFactory::create("Fusion"));
  const QPalette light = app.style()->standardPalette();
  const QPalette dark = DarkPalette();

  QWidget window;
  window.setPalette(light);
  auto* grid = new QGridLayout(&window);
  grid->addWidget(new QLabel("enabled"), 0, 1, Qt::AlignCenter);
  grid->addWidget(new QLabel("disabled"), 0, 2, Qt::AlignCenter);
  grid->addWidget(new QLabel("light"), 1, 0);
  grid->addWidget(new QLabel("dark"), 2, 0);
  grid->addWidget(Cell(light, true), 1, 1);
  grid->addWidget(Cell(light, false), 1, 2);
  grid->addWidget(Cell(dark, true), 2, 1);
  grid->addWidget(Cell(dark, false), 2, 2);
  window.show();

  const qsizetype shot = app.arguments().indexOf("--screenshot");
  if (shot > 0 && shot + 1 < app.arguments().size()) {
    QTimer::singleShot(0, &app, [&] {
      window.grab().save(app.arguments().at(shot + 1));
      app.quit();
    });
  }
  return app.exec();
}
