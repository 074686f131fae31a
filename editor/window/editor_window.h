#pragma once
// frmMain, the editor window: its widgets, the editor state it owns, and the
// handlers of every event. The handlers live in side_controls.cpp,
// canvas_mouse.cpp and file_commands.cpp; layout and start-up here.

#include <QPushButton>
#include <QString>
#include <array>
#include <iosfwd>

#include "editor/canvas/canvas_controller.h"
#include "editor/model/editor_state.h"
#include "toolkit/controls.h"
#include "toolkit/file_dialog.h"
#include "toolkit/picture_box.h"
#include "toolkit/picture_surface.h"
#include "toolkit/window_frame.h"

class MirrorMark;
class TiledView;

inline const QString kEditorCaption = QStringLiteral("テッシモBMP作成支援。");
inline const QString kDesignFilter = QStringLiteral("ﾃｯｼﾓﾌｧｲﾙ(*.tsm)|*.tsm|全てのﾌｧｲﾙ(*.*)|*.*");
inline const QString kBmpFilter = QStringLiteral("BMPファイル(*.bmp)|*.bmp");

class EditorWindow : public WindowFrame {
  Q_OBJECT
 public:
  // `dialog` is the window's file dialog; pictures and palettes are looked up
  // in `program_folder`; start-up problems are written to `problems`.
  EditorWindow(FileDialog& dialog, const QString& program_folder, std::ostream& problems);

  // Fills the design, loads palettes and pictures, shows the window, renders.
  void StartUp();

  EditorState s;

  PictureSurface* picMain;
  PictureSurface* picSmall;
  std::array<PictureBox*, kToolCount> picPen{};
  std::array<PictureBox*, kPaletteSize> picPalette{};
  PictureBox* picPChange;
  Label* lblPos;
  Label* lblPalette;
  QPushButton* cmdDataOpen;
  QPushButton* cmdDataSave;
  QPushButton* cmdSave;
  FileDialog& CMD;
  TiledView* frmTiles = nullptr;     // the tiled view; follows every render
  MirrorMark* picMirror = nullptr;  // the mirror mode's marks

  // Rendering and the side controls.
  void DrawPic();
  void ShowPalette();  // label and swatch colours of the palette in use
  void SwitchPalette();
  void ChooseColor(Int16 i);
  void ChooseTool(Int16 i);

  // Canvas mouse handling.
  void CanvasMouseDown(const SurfaceMouse& m);
  void CanvasMouseMove(const SurfaceMouse& m);
  void CanvasMouseUp(const SurfaceMouse& m);

  // File commands.
  void LoadDesign();
  void SaveDesign();
  void ExportPicture();

 private:
  // Does what a canvas event's answer asks: render, render a preview, or choose a colour.
  void Show(const CanvasAnswer& answer);

  QString folder_;
  std::ostream& problems_;
};
