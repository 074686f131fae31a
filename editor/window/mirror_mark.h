#pragma once
// The mirror mode as the user sees it: a thin line on each mirror axis over
// the canvas (never in the design or an exported picture), the thumbnail's
// tooltip, and the checked entry of the mirror menu; seamless drawing's
// line of the tooltip and checked entry likewise.

#include <QAction>
#include <QCoreApplication>
#include <QWidget>
#include <array>

#include "editor/model/editor_state.h"

// The first line of the thumbnail's tooltip: where the command menu is.
// The Japanese source text, translated where it is shown.
inline const QString kCommandMenuHint = QStringLiteral(
    QT_TRANSLATE_NOOP("MirrorMark", "右クリック、F10 またはメニューキーでコマンドメニューを開きます。"));

inline constexpr QRgb kMirrorAxisColor = 0xFF1E78FF;  // a blue apart from the grey grid

// A transparent child of the canvas, over the whole of it.
class MirrorMark : public QWidget {
  Q_OBJECT
 public:
  // Marks the mirror mode of `state` over `canvas`; `thumbnail` takes the
  // tooltip: kCommandMenuHint, then the mode.
  MirrorMark(QWidget* canvas, QWidget* thumbnail, const EditorState& state);

  // Shows the state's mirror mode and whether it draws seamlessly.
  void Show();

  std::array<QAction*, kMirrorModeCount> mnuMirror{};  // the menu entries, one per mode
  QAction* mnuSeamless = nullptr;                      // seamless drawing's entry

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* thumbnail_;
  const EditorState& s_;
};

// The mode's menu text, "ミラー描画: " and its name.
QString MirrorText(Int16 mode);

// The tooltip's line while drawing seamlessly.
inline const QString kSeamlessText = QStringLiteral(QT_TRANSLATE_NOOP("MirrorMark", "つなぎ目なしで描く"));
