#pragma once
// The commands for designs that repeat: the tiled view, the shifts, flips and
// turns of the whole design, and mirror drawing with its marks.

#include <QAction>
#include <QWidget>
#include <array>

#include "editor/model/editor_state.h"

class EditorWindow;

// The mirror mode as the user sees it: a thin line on each mirror axis over
// the canvas (never in the design or an exported picture), the thumbnail's
// tooltip, and the checked menu entry. A transparent child of picMain.
class MirrorMark : public QWidget {
  Q_OBJECT
 public:
  explicit MirrorMark(EditorWindow& window);

  // Shows the state's mirror mode.
  void Show();

  std::array<QAction*, kMirrorModeCount> mnuMirror{};  // the menu entries, one per mode

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  EditorWindow& w_;
};

inline constexpr QRgb kMirrorAxisColor = 0xFF1E78FF;  // a blue apart from the grey grid

// Adds the commands to the editor's menu with their keys: Ctrl+T the tiled
// view, Ctrl+arrows shift, Shift+H / Shift+V flip, Shift+R / Shift+L turn,
// Ctrl+M steps the mirror mode, and one checkable entry per mirror mode,
// Alt+0 (off) to Alt+3 (both axes).
void AddRepeatCommands(EditorWindow& w);

// Opens the tiled view, or closes it when open.
void ToggleTiledView(EditorWindow& w);

// Sets the mirror mode (kMirrorOff..kMirrorBoth) and shows it.
void SetMirrorMode(EditorWindow& w, Int16 mode);
