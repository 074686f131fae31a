#pragma once
// frmMain, the palette maker's window: one palette of 16 colours edited
// through red, green and blue boxes and bars, opened from and saved to a
// palette file. The window owns the state and handles every event.

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <array>

#include "common/color_value.h"
#include "common/numeric.h"
#include "toolkit/file_dialog.h"
#include "toolkit/picture_box.h"
#include "toolkit/window_frame.h"

inline const QString kPaletteMakerCaption = QStringLiteral("パレット値算出");
inline const QString kPaletteFilter = QStringLiteral("txtファイル(*.txt)|*.txt|全てのファイル(*.*)|*.*");

struct PaletteMakerState {
  Palette PalValue{};  // the palette being edited; entry i is the colour of swatch i
  Int16 SelIndex = 0;  // the selected swatch, 0..15
  Int16 ColR = 0;      // components of the colour being edited, 0..255
  Int16 ColG = 0;
  Int16 ColB = 0;
};

class PaletteWindow : public WindowFrame {
  Q_OBJECT
 public:
  // `dialog` is the window's file dialog; the window icon is looked up in
  // `program_folder`; the save dialog opens in `user_folder` (made when
  // needed), the user's palette folder, unless it is empty.
  PaletteWindow(FileDialog& dialog, const QString& program_folder, const QString& user_folder = {});

  PaletteMakerState s;
  Palette SavedValue{};  // the palette last opened or saved; black, as at start-up, before either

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
  FileDialog& CMD;
  QString userFolder;

  void SelectSwatch(Int16 i);
  // Shows the selected swatch's colour in the preview and the three boxes,
  // blue first, each box running its component change.
  void SetColor();
  // The text of `box` changed: `component` takes its reading and the colour
  // rebuilt from all three goes to the preview, the swatch, PalValue and
  // txtValue; `bar` follows the component.
  void ComponentChange(QLineEdit& box, Int16& component, QScrollBar& bar);
  // The position of `bar` changed: `box` shows it.
  void ScrollChange(QScrollBar& bar, QLineEdit& box);
  void OpenPalette();
  void OpenPaletteFile(const QString& path);  // as OpenPalette, without the dialog
  bool SavePalette();  // whether the palette reached its file

 protected:
  // Closing with a palette that differs from the one last opened or saved asks first.
  void closeEvent(QCloseEvent* event) override;
};
