// Two sliders and a label that follows the first one. With --demo the program presses the
// right arrow key three times on the first slider, prints the label and quits; with
// --screenshot FILE it also saves a picture of the window.
#include <cstdio>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <OrvoTintrail/TintrailSlider.h>

using tintrail::TintrailSlider;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);

  auto* volume = new TintrailSlider;
  volume->setAccessibleName("Volume");
  volume->setTickFrequency(20);
  auto* balance = new TintrailSlider;
  balance->setAccessibleName("Balance");
  balance->setMin(-50);
  balance->setMax(50);
  balance->setTickStyle(TintrailSlider::tsBoth);
  balance->setPickDefaultStyle(TintrailSlider::pdRightBottom);
  auto* label = new QLabel("Volume: 0");

  QObject::connect(volume, &TintrailSlider::valueChanged, label,
                   [label](int value) { label->setText(QString("Volume: %1").arg(value)); });
  layout->addWidget(volume);
  layout->addWidget(balance);
  layout->addWidget(label);
  window.show();

  if (app.arguments().contains("--demo")) {
    QTimer::singleShot(0, &app, [&] {
      for (int i = 0; i < 3; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(volume, &press);
      }
      std::printf("%s\n", qPrintable(label->text()));
      const qsizetype shot = app.arguments().indexOf("--screenshot");
      if (shot > 0 && shot + 1 < app.arguments().size())
        window.grab().save(app.arguments().at(shot + 1));
      app.quit();
    });
  }
  return app.exec();
}
