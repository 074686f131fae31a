// The editor's menu and keys, built from the command table and the tool
// table, and the question before unsaved work is lost.
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>

#include "editor/canvas/tool_buttons.h"
#include "editor/document/region_tool.h"
#include "editor/window/editor_window.h"
#include "editor/window/clipboard_commands.h"
#include "editor/window/file_commands.h"
#include "editor/window/mirror_mark.h"
#include "editor/window/picture_dialogs.h"
#include "editor/window/picture_commands.h"
#include "editor/window/tiled_view.h"
#include "toolkit/message_box.h"
#include "toolkit/palette_folder.h"
#include "toolkit/save_question.h"

QAction* EditorWindow::AddCommand(QMenu* menu, const QString& text, const QKeySequence& key, std::function<void()> run) {
  auto* action = menu->addAction(text);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setShortcutVisibleInContextMenu(true);
  addAction(action);
  connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
  return action;
}

ImportApply EditorWindow::ImportAction() {
  return [this](const DesignCells& cells, const std::optional<Palette>& new_palette) {
    if (!new_palette) return Show(ImportDesign(document_, cells));
    // The new palette is the user folder's next one; the design shows in it.
    QString error = "パレットを保存するフォルダーがありません。";
    const int n = userFolder_.isEmpty() ? -1 : SaveNewPalette(userFolder_, folder_, *new_palette, &error);
    if (n < 0) return ShowFileWarning(this, FileAction::kSavePalette, userFolder_, error);
    FollowPalettes(false);
    Show(ImportDesign(document_, cells, static_cast<Int16>(n)));
  };
}

bool EditorWindow::Save(bool (*save)(QWidget*, FileDialog&, Document&)) {
  Show(PutDownBeforeWrite(document_));
  const bool saved = save(this, CMD, document_);
  if (saved) AddRecentDesign();
  Show(kShowDesign);
  return saved;
}

void EditorWindow::ToggleTiledView() {
  // Made when first opened, at the scale and place it was left with: the
  // first frame of the editor does without it.
  if (!frmTiles) {
    frmTiles = new TiledView(this, document_);
    if (const std::optional<int> scale = IntSetting(settings_, kTilesScaleSetting)) frmTiles->SetCellSize(*scale);
    RestorePosition(settings_, kTilesPositionSetting, *frmTiles);
  }
  TiledView& view = *frmTiles;
  if (view.isVisible()) {
    view.close();
    return;
  }
  view.Open(*this);
}

std::function<void()> EditorWindow::WindowCommand(CommandId id) {
  switch (id) {
    case CommandId::kOpenDesign:
      return [this] {
        const Shows shows = LoadDesign(this, CMD, document_);
        if (shows != kShowNothing) AddRecentDesign();
        Show(shows);
      };
    case CommandId::kSaveDesign:
      return [this] { Save(::SaveDesign); };
    case CommandId::kSaveDesignAs:
      return [this] { Save(::SaveDesignAs); };
    case CommandId::kExportBmp:
      return [this] {
        Show(PutDownBeforeWrite(document_));
        ExportBmp(this, CMD, document_);
        DrawPic();
      };
    case CommandId::kTiledView:
      return [this] { ToggleTiledView(); };
    case CommandId::kImportPicture:
      return [this] { ImportPicture(this, CMD, PaletteInUse(document_.s), ImportAction(), &diffuse_); };
    case CommandId::kExportPng:
      return [this] {
        Show(PutDownBeforeWrite(document_));
        ExportPng(this, CMD, document_, &pngScale_);
      };
    case CommandId::kCopy:
      return [this] { CopyCells({CopiedCells(document_), PaletteInUse(document_.s)}); };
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
        CopyPicture(DesignImage(cells, PaletteInUse(document_.s), pngScale_));
      };
    default:
      return [] {};
  }
}

void EditorWindow::AddTableCommand(QMenu* menu, const Command& c) {
  std::function<void()> run =
      c.run ? std::function<void()>([this, run = c.run] { Show(run(document_)); }) : WindowCommand(c.id);
  QAction* action = AddCommand(menu, QString::fromUtf8(c.name), QKeySequence(QString::fromUtf8(c.key)), std::move(run));
  if (c.other_key)
    action->setShortcuts({QKeySequence(QString::fromUtf8(c.key)), QKeySequence(QString::fromUtf8(c.other_key))});
  if (c.separator_after && menu != mnuCommands) menu->addSeparator();
}

void EditorWindow::BuildMenu() {
  for (const Command& c : Commands()) {
    const QString name = QString::fromUtf8(c.name);
    if (c.id == CommandId::kToolMenu) {
      // The tools in a submenu of their own, each with its key.
      QMenu* tools = mnuCommands->addMenu(name);
      tools->setObjectName("mnuTools");
      for (std::size_t i = 0; i < kToolButtons.size(); ++i)
        AddCommand(tools, QString::fromUtf8(kToolButtons[i].name), QKeySequence(QString::fromUtf8(kToolButtons[i].key)),
                   [this, i] { Show(ChooseTool(document_, static_cast<Int16>(i))); });
    } else if (c.id == CommandId::kRecentMenu) {
      // Filled afresh each time it opens, so a file gone since shows so.
      mnuRecent = mnuCommands->addMenu(name);
      mnuRecent->setObjectName("mnuRecent");
      connect(mnuRecent, &QMenu::aboutToShow, this, [this] { ShowRecentFiles(); });
      ShowRecentFiles();
    } else if (c.id == CommandId::kSelectionMenu) {
      QMenu* selection = mnuCommands->addMenu(name);
      selection->setObjectName("mnuSelection");
      for (const Command& sc : SelectionCommands()) AddTableCommand(selection, sc);
    } else if (c.id == CommandId::kMirrorMenu) {
      // The modes themselves, one checked.
      QMenu* modes = mnuCommands->addMenu(name);
      modes->setObjectName("mnuMirror");
      auto* group = new QActionGroup(modes);
      for (Int16 mode = 0; mode < kMirrorModeCount; ++mode) {
        QAction* entry = AddCommand(modes, MirrorText(mode), QKeySequence(MirrorModeKey(mode)),
                                    [this, mode] { Show(SetMirrorMode(document_, mode)); });
        entry->setCheckable(true);
        group->addAction(entry);
        picMirror->mnuMirror[static_cast<std::size_t>(mode)] = entry;
      }
    } else {
      AddTableCommand(mnuCommands, c);
    }
    if (c.separator_after) mnuCommands->addSeparator();
  }
  // F10 opens the menu, as the menu bar key of most desktop programs does.
  auto* open_menu = new QAction(this);
  open_menu->setObjectName("openCommandMenu");
  open_menu->setShortcut(QKeySequence(Qt::Key_F10));
  open_menu->setShortcutContext(Qt::WindowShortcut);
  connect(open_menu, &QAction::triggered, this, [this] { PopUpCommandMenu(); });
  addAction(open_menu);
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
  const bool close = !IsModified(document_) ||
                     MayCloseUnsaved(this, "デザインは保存されていません。保存しますか？", [this] { return Save(::SaveDesign); });
  event->setAccepted(close);
  if (close) RememberWindows();
}
