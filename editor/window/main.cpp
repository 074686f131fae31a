// Tessimo, the design editor.
#include <QApplication>
#include <iostream>

#include "editor/window/editor_window.h"
#include "toolkit/application.h"
#include "toolkit/files.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  PrepareApplication(app);
  QtFileDialog dialog;
  EditorWindow window(dialog, ProgramFolder(), std::cerr);
  dialog.parent = &window;
  window.StartUp();
  return app.exec();
}
