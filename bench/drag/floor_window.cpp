// The floor of the drag benchmark: a bare Qt window of the editor's size,
// with no handler of its own, at the same place on the screen. With --text
// it also shows a label and a button in Japanese, so that it loads what any
// window with the editor's texts loads (the font set-up, the Japanese font,
// text shaping): the start-up benchmark's reference for that part.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("floor");
  window.setFixedSize(677, 379);
  window.move(window.screen()->geometry().center() - window.rect().center());
  if (QApplication::arguments().contains("--text")) {
    (new QLabel("0 , 0", &window))->setGeometry(244, 336, 49, 13);
    (new QPushButton("データ読込(&O)", &window))->setGeometry(20, 300, 93, 33);
  }
  window.show();
  return app.exec();
}
