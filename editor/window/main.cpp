// Tessimo, the design editor.
#include <QApplication>
#include <iostream>

#include "editor/window/editor_window.h"
#include "toolkit/application.h"
#include "toolkit/command_line.h"
#include "toolkit/files.h"
#include "toolkit/message_box.h"
#include "toolkit/palette_folder.h"
#include "toolkit/settings.h"
#include "toolkit/user_folders.h"

int main(int argc, char** argv) {
  const CommandLine line{
      "tessimo", QT_TRANSLATE_NOOP("CommandLine", "テッシモ: 16 色のパレットで 32 × 32 マスのドット絵を描きます。"),
      QT_TRANSLATE_NOOP("CommandLine", "開くデザインファイル (.tsm)")};
  const StartArguments start = ReadCommandLine(argc, argv, line, [] { IgnoreRelativeUserFolders(); });
  const std::optional<FileArgument>& design = start.file;
  ExitWithoutDisplay(start.no_display);
  QApplication app(argc, argv);
  DisplayReached();
  QCoreApplication::setApplicationName(line.name);
  PrepareApplication(app, start.language);
  Settings settings(SettingsPath(line.name), std::cerr);
  QtFileDialog dialog;
  EditorWindow window(dialog, ProgramFolder(), std::cerr, UserPaletteFolder(), &settings);
  dialog.parent = &window;
  window.StartUp();
  if (design && design->name_fault)
    ShowFileWarning(&window, FileAction::kLoadDesign, design->shown, FileNameFaultText());
  else if (design)
    window.LoadDesignFile(design->path);
  return app.exec();
}
