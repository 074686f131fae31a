// Tintsmith, the palette maker.
#include <QApplication>

#include "palettemaker/palette_window.h"
#include "toolkit/application.h"
#include "toolkit/files.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  PrepareApplication(app);
  QtFileDialog dialog;
  PaletteWindow window(dialog, ProgramFolder());
  dialog.parent = &window;
  window.show();
  return app.exec();
}
