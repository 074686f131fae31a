// Tessimo, the design editor.
#include <QApplication>
#include <iostream>

#include "editor/window/editor_window.h"
#include "toolkit/command_line.h"
#include "toolkit/application.h"
#include "toolkit/files.h"
#include "toolkit/palette_folder.h"

int main(int argc, char** argv) {
  const CommandLine line{"tessimo", "テッシモ: 16 色のパレットで 32 × 32 マスのドット絵を描きます。",
                        "開くデザインファイル (.tsm)"};
  AnswerHelpAndVersion(argc, argv, line);
  QApplication app(argc, argv);
  PrepareApplication(app);
  const std::optional<QString> design = FileArgument(app, line);
  QtFileDialog dialog;
  EditorWindow window(dialog, ProgramFolder(), std::cerr, UserPaletteFolder());
  dialog.parent = &window;
  window.StartUp();
  if (design) window.LoadDesignFile(*design);
  return app.exec();
}
