// The editor's menu and keys: the undo history, the file commands, the tools
// and colours, and the question before unsaved work is lost.
#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>

#include "editor/canvas/tools.h"
#include "editor/window/editor_window.h"
#include "toolkit/save_question.h"

QAction* EditorWindow::AddCommand(const QString& text, const QKeySequence& key, std::function<void()> run) {
  auto* action = mnuCommands->addAction(text);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setShortcutVisibleInContextMenu(true);
  addAction(action);
  connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
  return action;
}

void EditorWindow::ChangeDesign(const std::function<void(EditorState&)>& change) {
  // A stroke still under way counts as a step of its own.
  RecordStep(history, s);
  DesignCells before;
  CopyDesign(s.CellMap, before);
  change(s);
  if (RecordStep(history, s)) s.UndoMap = before;
  ShowPalette();
  DrawPic();
}

void EditorWindow::StepCommand(bool (*step)(History&, EditorState&)) {
  RecordStep(history, s);
  if (!step(history, s)) return;
  ShowPalette();
  DrawPic();
}

void EditorWindow::StepBackCommand() { StepCommand(StepBack); }

void EditorWindow::StepForwardCommand() { StepCommand(StepForward); }

void EditorWindow::AddEditingCommands() {
  AddCommand("取り消し", QKeySequence::Undo, [this] { StepBackCommand(); });
  AddCommand("やり直し", QKeySequence("Ctrl+Shift+Z"), [this] { StepForwardCommand(); })
      ->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
  mnuCommands->addSeparator();
  AddCommand("新しいデザイン", QKeySequence::New, [this] { ChangeDesign([](EditorState& e) { NewDesign(e.CellMap); }); });
  AddCommand("データ読込…", QKeySequence::Open, [this] { LoadDesign(); });
  AddCommand("データ保存", QKeySequence::Save, [this] { SaveDesignToFile(); });
  AddCommand("名前を付けてデータ保存…", QKeySequence("Ctrl+Shift+S"), [this] { SaveDesign(); });
  AddCommand("BMP保存…", QKeySequence("Ctrl+E"), [this] { ExportPicture(); });
  mnuCommands->addSeparator();
  AddCommand("次の色", QKeySequence("]"), [this] { ChooseColor(static_cast<Int16>((s.PenColor + 1) % kPaletteSize)); });
  AddCommand("前の色", QKeySequence("["),
             [this] { ChooseColor(static_cast<Int16>((s.PenColor + kPaletteSize - 1) % kPaletteSize)); });
  AddCommand("パレット切り替え", QKeySequence("P"), [this] { SwitchPalette(); });
  // The tools in a submenu of their own, each with its key.
  QMenu* tools = mnuCommands->addMenu("ツール");
  tools->setObjectName("mnuTools");
  for (std::size_t i = 0; i < kTools.size(); ++i) {
    QAction* action = AddCommand(QString::fromUtf8(kTools[i].name), QKeySequence(QString::fromUtf8(kTools[i].key)),
                                 [this, i] { ChooseTool(static_cast<Int16>(i)); });
    mnuCommands->removeAction(action);
    tools->addAction(action);
  }
  mnuCommands->addSeparator();
}

void EditorWindow::contextMenuEvent(QContextMenuEvent* event) {
  // The menu key opens the menu at the thumbnail; a secondary click keeps its
  // own meaning everywhere but on the thumbnail.
  if (event->reason() != QContextMenuEvent::Keyboard) return event->ignore();
  mnuCommands->popup(picSmall->mapToGlobal(QPoint(0, picSmall->height())));
  event->accept();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  RecordStep(history, s);
  const bool close = !IsModified(history, s) ||
                     MayCloseUnsaved(this, "デザインは保存されていません。保存しますか？", [this] { return SaveDesignToFile(); });
  event->setAccepted(close);
}
