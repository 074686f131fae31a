// The editor's menu and keys, built from the command table and the tool
// table, and the question before unsaved work is lost.
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>

#include "editor/canvas/tool_buttons.h"
#include "editor/document/region_tool.h"
#include "editor/window/clipboard_commands.h"
#include "editor/window/editor_window.h"
#include "editor/window/file_commands.h"
#include "editor/window/mirror_mark.h"
#include "editor/window/picture_commands.h"
#include "editor/window/picture_dialogs.h"
#include "editor/window/tiled_view.h"
#include "toolkit/command_menu.h"
#include "toolkit/message_box.h"
#include "toolkit/palette_folder.h"
#include "toolkit/pictures.h"
#include "toolkit/save_question.h"

ImportApply EditorWindow::ImportAction() {
  return [this](const DesignCells& cells, const std::optional<Palette>& new_palette) {
    if (!new_palette) return Show(ImportDesign(document_, cells));
    // The new palette is the user folder's next one; the design shows in it.
    QString error = QCoreApplication::translate("MenuCommands", "パレットを保存するフォルダーがありません。");
    const int n = userFolder_.isEmpty() ? -1 : SaveNewPalette(userFolder_, folder_, *new_palette, &error);
    if (n < 0) return ShowFileWarning(this, FileAction::kSavePalette, userFolder_, error);
    FollowPalettes(false);
    Show(ImportDesign(document_, cells, static_cast<Int16>(n)));
  };
}

bool EditorWindow::Save(bool (*save)(QWidget*, FileDialog&, Document&)) {
  Show(PutDownBeforeWrite(document_));
  const bool saved = save(this, fileDialog_, document_);
  if (saved) AddRecentDesign();
  Show(kShowDesign);
  return saved;
}

void EditorWindow::ToggleTiledView() {
  // Made when first opened, at the scale and place it was left with: the
  // first frame of the editor does without it.
  if (!frmTiles) {
    frmTiles = new TiledView(this, document_);
    // Painting on the view is drawing on the design.
    TileSurface& tiles = *frmTiles->picTiles;
    tiles.onMouseDown = [this](const TilesPointer& p) { TilesMouseDown(p); };
    tiles.onMouseMove = [this](const TilesPointer& p) { TilesMouseMove(p); };
    tiles.onMouseUp = [this](const TilesPointer& p) { TilesMouseUp(p); };
    if (const std::optional<int> scale = IntSetting(settings_, kTilesScaleSetting)) frmTiles->SetCellSize(*scale);
    RestorePosition(settings_, kTilesPositionSetting, *frmTiles);
  }
  TiledView& view = *frmTiles;
  if (view.isVisible()) {
    view.close();
    return;
  }
  // Where it must cover the editor, the view covers the least of the canvas and the swatches.
  const auto on_screen = [](const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); };
  view.Open(*this, {on_screen(*picMain), on_screen(*side_.picPalette.front()) | on_screen(*side_.picPalette.back())});
}

std::function<void()> EditorWindow::WindowCommand(CommandId id) {
  switch (id) {
    case CommandId::kOpenDesign:
      return [this] {
        const Shows shows = LoadDesign(this, fileDialog_, document_);
        if (shows != kShowNothing) AddRecentDesign();
        Show(shows);
      };
    case CommandId::kSaveDesign: return [this] { Save(::SaveDesign); };
    case CommandId::kSaveDesignAs: return [this] { Save(::SaveDesignAs); };
    case CommandId::kExportBmp:
      return [this] {
        Show(PutDownBeforeWrite(document_));
        ExportBmp(this, fileDialog_, document_);
        DrawPic();
      };
    case CommandId::kTiledView: return [this] { ToggleTiledView(); };
    case CommandId::kImportPicture:
      return [this] { ImportPicture(this, fileDialog_, PaletteInUse(document_.s), ImportAction(), &diffuse_); };
    case CommandId::kExportPng:
      return [this] {
        Show(PutDownBeforeWrite(document_));
        ExportPng(this, fileDialog_, document_, &pngScale_, &pngTransparent_);
      };
    case CommandId::kCopy: return [this] { CopyCells({CopiedCells(document_), PaletteInUse(document_.s)}); };
    case CommandId::kCut:
      return [this] {
        CopyCells({CopiedCells(document_), PaletteInUse(document_.s)});
        Show(Cut(document_));
      };
    case CommandId::kPaste:
      return [this] {
        PasteClipboard(this, PaletteInUse(document_.s),
                       [this](const CellPatch& patch) { Show(Paste(document_, patch)); });
      };
    case CommandId::kCopyPicture:
      return [this] {
        CellStore laid;
        DesignCells cells;
        CopyDesign(ShownDesign(document_, laid), cells);
        const Palette& palette = PaletteInUse(document_.s);
        CopyPicture(DesignImage(cells, palette, pngScale_, pngTransparent_),
                    IcoBytes(DesignIcons(cells, palette, pngTransparent_)));
      };
    // Carried out by the document through the table's action, or submenus.
    case CommandId::kUndo:
    case CommandId::kRedo:
    case CommandId::kNewDesign:
    case CommandId::kRecentMenu:
    case CommandId::kNextColor:
    case CommandId::kPreviousColor:
    case CommandId::kSwitchPalette:
    case CommandId::kToolMenu:
    case CommandId::kShiftRight:
    case CommandId::kShiftLeft:
    case CommandId::kShiftUp:
    case CommandId::kShiftDown:
    case CommandId::kFlipHorizontal:
    case CommandId::kFlipVertical:
    case CommandId::kTurnRight:
    case CommandId::kTurnLeft:
    case CommandId::kMirrorStep:
    case CommandId::kMirrorMenu:
    case CommandId::kSeamless:
    case CommandId::kSelectionMenu:
    case CommandId::kRegionTool:
    case CommandId::kSelectAll:
    case CommandId::kDropSelection:
    case CommandId::kPutDown:
    case CommandId::kDeleteSelection:
    case CommandId::kMoveRight:
    case CommandId::kMoveLeft:
    case CommandId::kMoveUp:
    case CommandId::kMoveDown:
    case CommandId::kMoveRight8:
    case CommandId::kMoveLeft8:
    case CommandId::kMoveUp8:
    case CommandId::kMoveDown8: break;
  }
  return {};  // a row without an action here stops the program as the menu is built (AddMenuCommand)
}

void EditorWindow::AddTableRows(QMenu& menu, std::span<const Command> rows) {
  ::AddTableRows(
      *this, menu, rows,
      [this](const Command& c) {
        return RowAction(
            c.name, c.run != nullptr, [this, run = c.run] { Show(run(document_)); }, WindowCommand(c.id));
      },
      [this](Submenu kind, QMenu& submenu) { FillSubmenu(kind, submenu); });
}

void EditorWindow::FillSubmenu(Submenu kind, QMenu& menu) {
  switch (kind) {
    case Submenu::kNone: break;
    case Submenu::kRecent:
      // Filled afresh each time it opens, so a file gone since shows so.
      mnuRecent = &menu;
      mnuRecent->setObjectName("mnuRecent");
      connect(mnuRecent, &QMenu::aboutToShow, this, [this] { ShowRecentFiles(); });
      ShowRecentFiles();
      break;
    case Submenu::kTools:
      // The tools, each with its key.
      menu.setObjectName("mnuTools");
      for (std::size_t i = 0; i < kToolButtons.size(); ++i)
        AddMenuCommand(*this, menu, QCoreApplication::translate("Tool", kToolButtons[i].name),
                       KeysOf(kToolButtons[i].key), [this, i] { Show(ChooseTool(document_, static_cast<Int16>(i))); });
      break;
    case Submenu::kMirror: {
      // The modes themselves, one checked.
      menu.setObjectName("mnuMirror");
      auto* group = new QActionGroup(&menu);
      for (Int16 mode = 0; mode < kMirrorModeCount; ++mode) {
        QAction* entry = AddMenuCommand(*this, menu, MirrorText(mode), KeysOf(MirrorModeKey(mode)),
                                        [this, mode] { Show(SetMirrorMode(document_, mode)); });
        entry->setCheckable(true);
        group->addAction(entry);
        At(picMirror->mnuMirror, mode) = entry;
      }
      break;
    }
    case Submenu::kSelection:
      menu.setObjectName("mnuSelection");
      AddTableRows(menu, SelectionCommands());
      // The region tool's entry is checked while it is chosen.
      for (const Command& row : SelectionCommands())
        for (QAction* entry : menu.actions())
          if (row.id == CommandId::kRegionTool && entry->text() == QCoreApplication::translate("Command", row.name))
            mnuRegionTool = entry;
      mnuRegionTool->setCheckable(true);
      break;
  }
}

void EditorWindow::BuildMenu() {
  AddTableRows(*mnuCommands, Commands());
  // Seamless drawing's entry is checked while it is on.
  for (const Command& row : Commands())
    for (QAction* entry : mnuCommands->actions())
      if (row.id == CommandId::kSeamless && entry->text() == QCoreApplication::translate("Command", row.name))
        picMirror->mnuSeamless = entry;
  picMirror->mnuSeamless->setCheckable(true);
  AddMenuKey(*this, "openCommandMenu", [this] { PopUpCommandMenu(); });
}

void EditorWindow::contextMenuEvent(QContextMenuEvent* event) {
  // The menu key opens the menu at the thumbnail; a secondary click keeps its
  // own meaning everywhere but on the thumbnail.
  if (event->reason() != QContextMenuEvent::Keyboard) return event->ignore();
  PopUpCommandMenu();
  event->accept();
}

void EditorWindow::PopUpCommandMenu() { mnuCommands->popup(picSmall->mapToGlobal(QPoint(0, picSmall->height()))); }

void EditorWindow::closeEvent(QCloseEvent* event) {
  Show(PutDownBeforeWrite(document_));  // pasted cells still floating count as unsaved work
  const bool close =
      !IsModified(document_) ||
      MayCloseUnsaved(this,
                      QCoreApplication::translate("MenuCommands", "デザインは保存されていません。保存しますか？"),
                      [this] { return Save(::SaveDesign); });
  event->setAccepted(close);
  if (close) RememberWindows();
}
