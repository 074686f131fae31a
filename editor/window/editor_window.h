#pragma once
// frmMain, the editor window: its widgets, the editor state it owns, and the
// handlers of every event. The handlers live in side_controls.cpp,
// canvas_mouse.cpp and file_commands.cpp; layout and start-up here.

#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <array>
#include <functional>
#include <iosfwd>
#include <optional>

#include "editor/canvas/canvas_controller.h"
#include "editor/canvas/history.h"
#include "editor/model/editor_state.h"
#include "editor/model/shown_cells.h"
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
  // in `program_folder`; start-up problems are written to `problems`. The
  // start-up palettes come from `user_folder` when it holds palette00.txt.
  EditorWindow(FileDialog& dialog, const QString& program_folder, std::ostream& problems,
               const QString& user_folder = {});

  // Fills the design, loads palettes and pictures, shows the window, renders.
  void StartUp();

  EditorState s;
  History history;     // the undo history of the design, and what was saved
  QString designPath;  // the design file last loaded or saved, where Ctrl+S saves

  PictureSurface* picMain;
  PictureSurface* picSmall;
  // What both surfaces show; not valid: the next render draws them whole.
  ShownCells shownCells;
  std::array<PictureBox*, kToolCount> picPen{};
  std::array<PictureBox*, kPaletteSize> picPalette{};
  PictureBox* picPChange;
  Label* lblPos;
  Label* lblPalette;
  QPushButton* cmdDataOpen;
  QPushButton* cmdDataSave;
  QPushButton* cmdSave;
  FileDialog& CMD;
  QMenu* mnuCommands;  // every command with its key: picSmall's context menu and the menu key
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

  // File commands. The saves return whether the design reached its file.
  void LoadDesign();
  void LoadDesignFile(const QString& path);  // as LoadDesign, without the dialog
  bool SaveDesign();         // always asks for the file
  bool SaveDesignToFile();   // to designPath, asking only when there is none yet
  void ExportPicture();

  // Adds a command to the editor's menu with its shortcut (active in the whole window);
  // the menu shows the shortcut beside the text.
  QAction* AddCommand(const QString& text, const QKeySequence& key, std::function<void()> run);
  // Runs `change` over the state as one step of the undo history: no step when the design
  // (cells and palette number) did not change; UndoMap takes the design from before it, as a
  // canvas press does; renders once (DrawPic) and shows the palette.
  void ChangeDesign(const std::function<void(EditorState&)>& change);
  // The history commands: one step back or forward.
  void StepBackCommand();
  void StepForwardCommand();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // Records the design as it is, then takes one step through the history with `step`.
  void StepCommand(bool (*step)(History&, EditorState&));
  // Does what a canvas event's answer asks: render, render a preview, or choose a colour.
  void Show(const CanvasAnswer& answer);
  void AddEditingCommands();
  bool WriteDesign(const QString& path);

  // What the last preview showed, and the renders so far: a move that would
  // draw the same preview again over an unchanged screen renders nothing.
  struct ShownPreview {
    Int16 x, y, tool, color, start_x, start_y, mirror;
    unsigned long long render;
    bool operator==(const ShownPreview&) const = default;
  };
  std::optional<ShownPreview> shownPreview_;
  unsigned long long renders_ = 0;
  std::array<Int16, 2> shownPosition_{0, 0};  // the cell lblPos shows

  QString folder_;
  QString userFolder_;
  std::ostream& problems_;
};
