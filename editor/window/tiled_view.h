#pragma once
// The tiled view: a window of its own showing the design repeated 3 x 3
// without grid, so the seams show while one draws, and below the tiles the
// colour count with a copy button. It follows every render of the canvas,
// previews included, and rewrites only the cells whose colour changed.

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <array>

#include "editor/draw/color_count.h"
#include "editor/model/editor_state.h"
#include "toolkit/picture_surface.h"

inline const QString kTiledViewCaption = QStringLiteral("タイル表示");
inline constexpr std::array<int, 3> kTileCellSizes = {2, 4, 8};  // screen pixels per cell
inline constexpr int kTileRepeat = 3;                            // repeats each way

// One repeat of the design in `tile`, painted 3 x 3 times side by side, each
// image pixel a square of whole device pixels as on the canvas.
class TileSurface : public QWidget {
  Q_OBJECT
 public:
  explicit TileSurface(QWidget* parent);

  // A tile of `cell_size` pixels per cell (contents undefined until drawn)
  // and the widget sized to nine of them.
  void SetCellSize(int cell_size);
  // Schedules a repaint of `r` (tile pixels) in each of the nine repeats.
  void UpdateTileRect(const QRect& r);

  SurfaceImage tile;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TiledView : public QWidget {
  Q_OBJECT
 public:
  // A window of `owner` (closed with it, never modal) over the state it shows.
  TiledView(QWidget* owner, const EditorState& state);

  // Brings the tiles and the count up to date with the state; nothing while hidden.
  void Render();
  // Pixels per cell: one of kTileCellSizes (any other value is ignored).
  void SetCellSize(int size);
  // One step up (+1) or down (-1) through kTileCellSizes, stopping at the ends.
  void StepCellSize(int step);
  // Puts the colour count of the design (ColorCountText) on the clipboard.
  void CopyCounts();

  int CellSize = 4;
  TileSurface* picTiles;
  std::array<QPushButton*, kTileCellSizes.size()> cmdSize{};
  std::array<QLabel*, kPaletteSize> picSwatch{};
  std::array<QLabel*, kPaletteSize> lblCount{};
  QPushButton* cmdCopy;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void RenderTiles(const Palette& colors);
  void RenderCounts(const Palette& colors);

  const EditorState& s_;
  // What the view shows now; `shown_` is false until the first render.
  bool shown_ = false;
  std::array<std::array<ColorValue, kDesignSize>, kDesignSize> shownColors_{};
  ColorCounts shownCounts_{};
  Palette shownPalette_{};
};
