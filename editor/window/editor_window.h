#pragma once
// frmMain, the editor window: the widgets around its document and their
// wiring. Every change goes to the document (editor/document), which decides
// the history's steps; the window shows what the document answers. Layout and
// start-up here; the canvas events in canvas_mouse.cpp, its keyboard cursor
// in canvas_keys.cpp, the menu and keys in menu_commands.cpp.

#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/document/canvas_events.h"
#include "editor/document/commands.h"
#include "editor/document/document.h"
#include "editor/document/key_cursor.h"
#include "editor/model/shown_cells.h"
#include "editor/window/picture_commands.h"
#include "editor/window/side_controls.h"
#include "toolkit/controls.h"
#include "toolkit/file_dialog.h"
#include "toolkit/picture_surface.h"
#include "toolkit/settings.h"
#include "toolkit/window_frame.h"

class QKeyEvent;
class MirrorMark;
class SelectionMark;
class TiledView;

// The caption's Japanese source text, translated where it is shown.
inline const QString kEditorCaption = QStringLiteral(QT_TRANSLATE_NOOP("EditorWindow", "テッシモBMP作成支援。"));

// Where the editor's settings are kept.
inline const QString kEditorPositionSetting = QStringLiteral("editor/position");
inline const QString kTilesPositionSetting = QStringLiteral("tiles/position");
inline const QString kTilesOpenSetting = QStringLiteral("tiles/open");
inline const QString kTilesScaleSetting = QStringLiteral("tiles/scale");
inline const QString kPngScaleSetting = QStringLiteral("png/scale");
inline const QString kPngTransparentSetting = QStringLiteral("png/transparent");
inline const QString kDiffuseSetting = QStringLiteral("import/diffuse");
inline const QString kMirrorSetting = QStringLiteral("mirror/mode");
inline const QString kSeamlessSetting = QStringLiteral("seamless/on");
inline const QString kDesignFolderSetting = QStringLiteral("folders/designs");
inline const QString kPictureFolderSetting = QStringLiteral("folders/pictures");
inline const QString kBmpFolderSetting = QStringLiteral("folders/bmp");
inline const QString kPngFolderSetting = QStringLiteral("folders/png");
inline const QString kRecentDesignsSetting = QStringLiteral("recent/designs");

class EditorWindow : public WindowFrame {
  Q_OBJECT
 public:
  // `dialog` is the window's file dialog; pictures and palettes are looked up
  // in `program_folder`; start-up problems are written to `problems`. The
  // start-up palettes come from `user_folder` when it holds palette00.txt.
  // What the window remembers between runs is kept in `settings` (in memory
  // only when there are none).
  EditorWindow(FileDialog& dialog, const QString& program_folder, std::ostream& problems,
               const QString& user_folder = {}, Settings* settings = nullptr);

  // Shows the window where it was last (or in the middle of the screen), then
  // loads palettes and pictures, starts the document and renders, all before
  // the window's first frame; the tiled view opens as it was left.
  void StartUp();

  // The document the window shows; a change made to it from outside shows
  // at the next render (DrawPic, or Show).
  Document& document() { return document_; }

  // Renders the design: only the cells whose colour changed are redrawn.
  void DrawPic();
  // Brings the window up to the document after a change, its caption included.
  void Show(Shows shows);
  // Loads the design at `path` as the load command does, without the dialog.
  void LoadDesignFile(const QString& path);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // The canvas's keys while it has the keyboard focus (canvas_keys.cpp).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The canvas's mouse events.
  void CanvasMouseDown(const SurfaceMouse& m);
  void CanvasMouseMove(const SurfaceMouse& m);
  void CanvasMouseUp(const SurfaceMouse& m);
  // What a canvas move's answer shows, lblPos included, from the mouse or the keys.
  void ShowCanvasMove(const CanvasAnswer& answer);
  // The keyboard cursor's keys on the canvas: whether `event` was one.
  bool CanvasKey(const QKeyEvent& event);
  // The keyboard cursor's outline (while the canvas has the focus) and the
  // canvas's accessible description, its cell and colour.
  void ShowKeyCursor();
  // The tiled view's mouse events: drawing as on the canvas, seamlessly.
  void TilesMouseDown(const TilesPointer& p);
  void TilesMouseMove(const TilesPointer& p);
  void TilesMouseUp(const TilesPointer& p);
  // Does what a canvas event's answer asks: render, render a preview, or choose a colour.
  void ShowAnswer(const CanvasAnswer& answer);
  // The region tool's marks: lblPos's text (RegionToolText) and the menu's
  // check on its entry while it is chosen; the pointer's cell again after.
  void ShowRegionTool();

  // The caption: kEditorCaption alone while the design has no file, else
  // " - " and the file's name after it, with the modified mark while what a
  // save would write differs from its file (or, with no file, from a new design).
  void ShowCaption();
  // Opens the command menu below the thumbnail (the menu key, F10).
  void PopUpCommandMenu();
  // The menu and its shortcuts (active in the whole window), from the command table.
  void BuildMenu();
  // Adds the rows of a command table to `menu`, entries and submenus, each
  // followed by its separator.
  void AddTableRows(QMenu& menu, std::span<const Command> rows);
  // Fills the submenu `menu` of a row that holds `kind`.
  void FillSubmenu(Submenu kind, QMenu& menu);
  // What a command without an action in the table does here; empty for the
  // rows with one and for submenus.
  std::function<void()> WindowCommand(CommandId id);
  // What an accepted picture import does: its cells replace the design's as
  // one step of the history.
  ImportApply ImportAction();
  // Reads the palette set again and shows it (the design stays), warning of
  // faulty files not yet told of. While `may_be_writing`, a set with a
  // faulty file is left unshown: returns false then, else true.
  bool FollowPalettes(bool may_be_writing);
  // Opens the tiled view, or closes it when open.
  void ToggleTiledView();
  // Fills the recent designs' submenu afresh from the settings.
  void ShowRecentFiles();
  // Puts the design's file first in the recent designs (after a load or save).
  void AddRecentDesign();
  // Remembers the windows' places and the choices for the next run.
  void RememberWindows();
  // Saves with `save` (SaveDesign or SaveDesignAs of file_commands.h),
  // rendering after the dialog; whether the design reached its file.
  bool Save(bool (*save)(QWidget*, FileDialog&, Document&));

  Document document_;
  std::unique_ptr<Settings> ownSettings_;  // when the window was given none
  Settings& settings_;
  FolderPerKindDialog files_;  // the given dialog, opening in the folder of each kind of file
  FileDialog& fileDialog_;

  PictureSurface* picMain;
  PictureSurface* picSmall;
  // What both surfaces show; not valid: the next render draws them whole.
  ShownCells shownCells_;
  SideControls side_;
  Label* lblPos;
  QPushButton* cmdDataOpen;
  QPushButton* cmdDataSave;
  QPushButton* cmdSave;
  QMenu* mnuCommands;                // every command with its key: picSmall's context menu and the menu key
  QMenu* mnuRecent;                  // the recent designs
  TiledView* frmTiles = nullptr;     // the tiled view, made when first opened; follows every render
  MirrorMark* picMirror;             // the mirror mode's marks
  SelectionMark* picSelection;       // the selection's outline
  SelectionMark* picCursor;          // the keyboard cursor's outline
  KeyCursor keyCursor_;              // the canvas's keyboard cursor
  QAction* mnuRegionTool = nullptr;  // the region tool's menu entry, checked while it is chosen
  int pngScale_;                     // pixels per cell of the last PNG export, for a copy as a picture
  bool pngTransparent_ = false;      // whether the last PNG export wrote the paper colour transparent
  bool diffuse_ = false;             // the last accepted import's diffusion choice

  // What the last preview showed, and the renders so far: a move that would
  // draw the same preview again over an unchanged screen renders nothing.
  struct ShownPreview {
    Int16 x, y, tool, color, start_x, start_y, mirror;
    bool seamless;
    unsigned long long render;
    bool operator==(const ShownPreview&) const = default;
  };
  std::optional<ShownPreview> shownPreview_;
  std::optional<ShownPreview> shownStroke_;  // the same for a move's render of a stroke
  unsigned long long renders_ = 0;
  std::array<Int16, 2> shownPosition_{0, 0};  // the cell lblPos shows
  // While lblPos shows the region tool's mark: the size it gives ({0, 0}: none selected).
  std::optional<std::array<int, 2>> shownRegionSize_;

  QString folder_;
  QString userFolder_;
  std::vector<std::string> toldProblems_;  // the faulty palette files told of, as StampedProblems gives them
  std::ostream& problems_;
};
