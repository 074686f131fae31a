// The canvas's three mouse events: the document answers, the window shows.
#include "editor/document/canvas_events.h"
#include "editor/window/editor_window.h"
#include "editor/window/selection_mark.h"

namespace {

CanvasPointer Pointer(const SurfaceMouse& m) { return {m.button, m.x, m.y}; }

}  // namespace

void EditorWindow::ShowAnswer(const CanvasAnswer& answer) {
  EditorState& s = document_.s;
  switch (answer.action) {
    case CanvasAction::kNothing: break;
    case CanvasAction::kRender: DrawPic(); break;
    case CanvasAction::kPreview: {
      // The same frame as the one on the screen, with nothing rendered since,
      // needs no second drawing.
      ShownPreview shown{answer.x, answer.y,     s.PenMode,        s.PenColor, s.StartX,
                         s.StartY, s.MirrorMode, DrawsSeamless(s), renders_};
      if (shownPreview_ == shown) break;
      {
        const PreviewFrame frame(s, answer.x, answer.y);
        DrawPic();
      }
      shown.render = renders_;
      shownPreview_ = shown;
      break;
    }
    case CanvasAction::kChooseColor: Show(ChooseColor(document_, answer.color)); break;
  }
}

void EditorWindow::CanvasMouseDown(const SurfaceMouse& m) {
  // Ctrl held at the press copies the selection's cells instead of moving
  // them (window managers take Alt+drag); Alt still does too.
  keyCursor_.held = false;  // the mouse takes over a press held from the keys
  ShowAnswer(PressCanvas(document_, Pointer(m), (m.shift & (kCtrlKey | kAltKey)) != 0));
  if (document_.selection.tool) picSelection->Show();
}

void EditorWindow::CanvasMouseMove(const SurfaceMouse& m) { ShowCanvasMove(MoveCanvas(document_, Pointer(m))); }

void EditorWindow::ShowCanvasMove(const CanvasAnswer& answer) {
  if (document_.selection.tool) {
    // The label marks the region tool: the selection's size while there is one.
    picSelection->Show();
    ShowRegionTool();
    return ShowAnswer(answer);
  }
  // The label is rewritten only when the cell under the pointer changes.
  if (answer.x != shownPosition_[0] || answer.y != shownPosition_[1]) {
    shownPosition_ = {answer.x, answer.y};
    lblPos->setText(QString::fromStdString(PositionText(answer.x, answer.y)));
  }
  // A stroke that stays in the cell it last rendered in, with the same pen and
  // nothing rendered since, painted only what the screen shows already.
  const EditorState& s = document_.s;
  if (answer.action == CanvasAction::kRender) {
    ShownPreview stroke{answer.x,   answer.y,   s.PenMode,        s.PenColor, s.StartX,
                        s.StartY,   s.MirrorMode, DrawsSeamless(s), renders_};
    if (shownStroke_ == stroke) return;
    ShowAnswer(answer);
    stroke.render = renders_;
    shownStroke_ = stroke;
    return;
  }
  ShowAnswer(answer);
}

void EditorWindow::CanvasMouseUp(const SurfaceMouse& m) {
  ShowAnswer(ReleaseCanvas(document_, Pointer(m)));
  if (document_.selection.tool) {
    picSelection->Show();
    ShowRegionTool();
  }
  ShowCaption();
  ShowKeyCursor();  // the cell under the cursor may have changed colour
}

void EditorWindow::TilesMouseDown(const TilesPointer& p) { ShowAnswer(PressTiles(document_, p)); }

void EditorWindow::TilesMouseMove(const TilesPointer& p) { ShowAnswer(MoveTiles(document_, p)); }

void EditorWindow::TilesMouseUp(const TilesPointer& p) {
  ShowAnswer(ReleaseTiles(document_, p));
  ShowCaption();
}

void EditorWindow::ShowRegionTool() {
  const Selection& sel = document_.selection;
  if (mnuRegionTool) mnuRegionTool->setChecked(sel.tool);
  if (sel.tool) {
    // A move that keeps the selection's size writes nothing.
    const std::array<int, 2> size =
        sel.selected ? std::array<int, 2>{sel.rect.Width(), sel.rect.Height()} : std::array<int, 2>{0, 0};
    if (shownRegionSize_ == size) return;
    shownRegionSize_ = size;
    lblPos->setText(QString::fromStdString(RegionToolText(sel)));
    shownPosition_ = {-1, -1};
  } else if (shownPosition_[0] < 0) {
    shownRegionSize_.reset();
    // The drawing tools give the pointer's cell again from its next move.
    shownPosition_ = {0, 0};
    lblPos->setText(QString::fromStdString(PositionText(0, 0)));
  }
}
