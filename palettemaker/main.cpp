// Tintsmith, the palette maker.
#include <QApplication>
#include <iostream>

#include "palettemaker/palette_window.h"
#include "toolkit/application.h"
#include "toolkit/command_line.h"
#include "toolkit/files.h"
#include "toolkit/message_box.h"
#include "toolkit/palette_folder.h"
#include "toolkit/settings.h"
#include "toolkit/user_folders.h"

int main(int argc, char** argv) {
  const CommandLine line{
      "tintsmith",
      QT_TRANSLATE_NOOP("CommandLine", "パレット値算出: テッシモで使う 16 色のパレットを赤・緑・青から作ります。"),
      QT_TRANSLATE_NOOP("CommandLine", "開くパレットファイル")};
  const StartArguments start = ReadCommandLine(argc, argv, line, [] { IgnoreRelativeUserFolders(); });
  const std::optional<FileArgument>& palette = start.file;
  ExitWithoutDisplay(start.no_display);
  QApplication app(argc, argv);
  DisplayReached();
  QCoreApplication::setApplicationName(line.name);
  PrepareApplication(app, start.language);
  Settings settings(SettingsPath(line.name), std::cerr);
  QtFileDialog dialog;
  PaletteWindow window(dialog, ProgramFolder(), UserPaletteFolder(), BundledPaletteFolder(ProgramFolder()), &settings);
  dialog.parent = &window;
  window.show();
  if (palette && palette->name_fault)
    ShowFileWarning(&window, FileAction::kOpenPalette, palette->shown, FileNameFaultText());
  else if (palette)
    window.OpenPaletteFile(palette->path);
  return app.exec();
}
