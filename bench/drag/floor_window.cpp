// The floor of the drag benchmark: a bare Qt window of the editor's size,
// with no handler of its own, at the same place on the screen.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("floor");
  window.setFixedSize(677, 379);
  window.move(window.screen()->geometry().center() - window.rect().center());
  window.show();
  return app.exec();
}
