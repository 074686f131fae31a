// The canvas's keyboard cursor: arrows move it (Shift+arrows by 8 cells),
// Space presses and releases
// the primary button at it, Shift+Space picks its cell's colour. The keys
// are mapped here; the document's key_cursor does the rest.
#include <QKeyEvent>

#include "editor/window/editor_window.h"
#include "editor/window/selection_mark.h"

namespace {

// The cursor's step for an arrow key: one cell, or 8 with Shift (as the
// selection moves); none for any other key or with Ctrl or Alt.
std::optional<std::array<int, 2>> ArrowStep(const QKeyEvent& e) {
  const Qt::KeyboardModifiers held = e.modifiers() & ~Qt::KeypadModifier;
  if (held & ~Qt::ShiftModifier) return std::nullopt;
  const int n = held ? 8 : 1;
  switch (e.key()) {
    case Qt::Key_Left: return std::array{-n, 0};
    case Qt::Key_Right: return std::array{n, 0};
    case Qt::Key_Up: return std::array{0, -n};
    case Qt::Key_Down: return std::array{0, n};
    default: return std::nullopt;
  }
}

bool IsSpace(const QKeyEvent& e) {
  return e.key() == Qt::Key_Space && (e.modifiers() == Qt::NoModifier || e.modifiers() == Qt::ShiftModifier);
}

}  // namespace

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != picMain) return WindowFrame::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      // The arrows move the cursor, not the selection, while it takes them;
      // Ctrl+arrows keep shifting the design.
      auto& key = static_cast<QKeyEvent&>(*event);
      if (IsSpace(key) || (ArrowStep(key) && CursorTakesArrows(document_, keyCursor_))) {
        key.accept();
        return true;
      }
      break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (CanvasKey(static_cast<QKeyEvent&>(*event))) return true;
      break;
    case QEvent::FocusIn:
      ShowCanvasMove(MoveKeyCursor(document_, keyCursor_, 0, 0));
      ShowKeyCursor();
      break;
    case QEvent::FocusOut:
      // A stroke held from the keys ends where the cursor is.
      ShowAnswer(ReleaseKeyCursor(document_, keyCursor_));
      ShowCaption();
      ShowKeyCursor();
      break;
    default: break;
  }
  return WindowFrame::eventFilter(watched, event);
}

bool EditorWindow::CanvasKey(const QKeyEvent& e) {
  const bool press = e.type() == QEvent::KeyPress;
  if (IsSpace(e)) {
    // Space's own repeat neither presses nor releases.
    if (e.isAutoRepeat()) return true;
    if (press && e.modifiers() == Qt::ShiftModifier)
      ShowAnswer(PickAtKeyCursor(document_, keyCursor_));
    else if (press)
      ShowAnswer(PressKeyCursor(document_, keyCursor_));
    else
      ShowAnswer(ReleaseKeyCursor(document_, keyCursor_));
    if (document_.selection.tool) {
      picSelection->Show();
      ShowRegionTool();
    }
    ShowCaption();
    ShowKeyCursor();
    return true;
  }
  const std::optional<std::array<int, 2>> step = ArrowStep(e);
  if (!step || !CursorTakesArrows(document_, keyCursor_)) return false;
  if (press) {
    ShowCanvasMove(MoveKeyCursor(document_, keyCursor_, (*step)[0], (*step)[1]));
    ShowKeyCursor();
  }
  return true;
}

void EditorWindow::ShowKeyCursor() {
  picCursor->Show();
  const QString text = QString::fromStdString(KeyCursorText(document_, keyCursor_));
  if (picMain->accessibleDescription() != text) picMain->setAccessibleDescription(text);
}
