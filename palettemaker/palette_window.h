#pragma once
// frmMain, the palette maker's window: one palette of 16 colours edited
// through red, green and blue boxes and bars, opened from and saved to a
// palette file. The palette maker's core (palette_maker.h) holds the state
// and works out every change; the window passes the user's edits to it,
// shows what it reports and runs the file commands.

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "common/color_value.h"
#include "palettemaker/palette_commands.h"
#include "palettemaker/palette_maker.h"
#include "toolkit/file_dialog.h"
#include "toolkit/picture_box.h"
#include "toolkit/settings.h"
#include "toolkit/window_frame.h"

// The caption's Japanese source text, translated where it is shown.
inline const QString kPaletteMakerCaption = QStringLiteral(QT_TRANSLATE_NOOP("PaletteWindow", "パレット値算出"));
// "description|pattern": the dialog translates the descriptions (context "FileFilter").
inline const QString kPaletteFilter = QStringLiteral(QT_TRANSLATE_NOOP("FileFilter", "txtファイル(*.txt)")) +
                                      "|*.txt|" + QT_TRANSLATE_NOOP("FileFilter", "全てのファイル(*.*)") + "|*.*";

// Where the palette maker's settings are kept.
inline const QString kPaletteWindowSetting = QStringLiteral("window/position");
inline const QString kPaletteFolderSetting = QStringLiteral("folders/palettes");
inline const QString kRecentPalettesSetting = QStringLiteral("recent/palettes");

class PaletteWindow : public WindowFrame {
  Q_OBJECT
 public:
  // `dialog` is the window's file dialog; the window icon is looked up in
  // `program_folder`; the save dialog opens in `user_folder`, the user's
  // palette folder, unless it is empty; a user folder made by the save
  // starts with the bundled palettes of `bundled_folder`. The window's
  // place, the palettes' folder and the recent palettes are kept in
  // `settings` (in memory only when there are none); the window stands
  // where it was left when that is on a screen.
  PaletteWindow(FileDialog& dialog, const QString& program_folder, const QString& user_folder = {},
                const QString& bundled_folder = {}, Settings* settings = nullptr);

  PaletteMaker maker;
  // The palette's own file, once one has been opened or saved; empty before
  // and after an import.
  QString file;
  // The file of another program's palette (GIMP, JASC, hex) the palette was
  // imported from, until it is saved; such a file is never the palette's own.
  QString importedFrom;

  PictureBox* picDisp;
  QLineEdit* txtR;
  QScrollBar* SCR;
  QLineEdit* txtG;
  QScrollBar* SCG;
  QLineEdit* txtB;
  QScrollBar* SCB;
  QLineEdit* txtValue;
  QPushButton* cmdOpen;
  QPushButton* cmdSave;
  std::array<PictureBox*, kPaletteSize> picPalette{};
  FileDialog& fileDialog_;  // the dialog the commands show: files_
  QString userFolder_;
  QString bundledFolder_;

  // The palette's menu (a secondary click on the window, the menu key, F10):
  // undo and redo, the colours of a picture, the well-known palettes, open
  // (with the recent palettes in mnuRecent) and save.
  QMenu* mnuPalette;
  QMenu* mnuRecent;

  void OpenPalette();
  // As OpenPalette, without the dialog. A palette of another form is an
  // import (importedFrom); one of more than 16 colours says how many were
  // left out.
  void OpenPaletteFile(const QString& path);
  bool SavePalette();  // whether the palette reached its file
  // "画像から色を取る…": asks for a picture; the swatches take its colours,
  // read as the window's long work (RunLongWork: the busy cursor, a progress
  // dialog after half a second, a cancel changes nothing).
  void TakePictureColors();
  void TakePictureColorsFile(const QString& path);  // as TakePictureColors, without the dialog

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  // The boxes and bars leave undo, redo and the menu key to the window.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closing with a palette that differs from the one last opened or saved asks first.
  void closeEvent(QCloseEvent* event) override;

 private:
  // Sets the control that the core reports changed to what the core shows.
  void ShowControl(ControlChange change);
  // The swatches' accessible names, "色 3: #AA0000" numbered from 1, with
  // " 選択中" on the selected one, and their checked state.
  void NameSwatches();
  // Once the palette has a file, the caption is the program's name, " - " and
  // the file's name, marked while the palette differs from the file; for an
  // import, the imported file's name with "（取り込み）", marked while the
  // palette differs from what was imported; before, the program's name alone.
  void ShowCaption();
  void ShowModified();
  // The menu and its shortcuts (active in the whole window), from the command table.
  void BuildMenu();
  // `run` followed by the caption's modified mark; empty when `run` is.
  std::function<void()> ThenShowModified(std::function<void()> run);
  // What a command without an action in the table does here; empty for the
  // rows with one and for submenus.
  std::function<void()> WindowCommand(PaletteCommandId id);
  // Fills the submenu `menu` of a row that holds `kind`.
  void FillSubmenu(PaletteSubmenu kind, QMenu& menu);
  void PopUpMenu();
  // The file just opened or saved: first of the recent palettes, its folder the palettes' folder.
  void RememberFile(const QString& path);
  std::unique_ptr<Settings> ownSettings_;  // when the window was given none
  Settings& settings_;
  // The given dialog, opening in the palettes' folder for palettes (where it
  // last opened while there is none).
  FolderPerKindDialog files_;
  std::array<QLineEdit*, 3> boxes_{};  // txtR, txtG, txtB, by Component
  std::array<QScrollBar*, 3> bars_{};  // SCR, SCG, SCB
  bool showing_ = false;               // a control is being set to what the core shows
};
