// Tintsmith, the palette maker.
#include <QApplication>

#include "palettemaker/palette_window.h"
#include "toolkit/command_line.h"
#include "toolkit/application.h"
#include "toolkit/files.h"
#include "toolkit/palette_folder.h"

int main(int argc, char** argv) {
  const CommandLine line{"tintsmith", "パレット値算出: テッシモで使う 16 色のパレットを赤・緑・青から作ります。",
                        "開くパレットファイル"};
  AnswerHelpAndVersion(argc, argv, line);
  QApplication app(argc, argv);
  PrepareApplication(app);
  const std::optional<QString> palette = FileArgument(app, line);
  QtFileDialog dialog;
  PaletteWindow window(dialog, ProgramFolder(), UserPaletteFolder());
  dialog.parent = &window;
  window.show();
  if (palette) window.OpenPaletteFile(*palette);
  return app.exec();
}
