#pragma once
// The tiled view: a window of its own showing the design repeated 3 x 3
// without grid, so the seams show while one draws, and below the tiles the
// colour count with a copy button. It follows every render of the canvas,
// previews included, and rewrites only the cells whose colour changed.

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <vector>

#include "editor/draw/color_count.h"
#include "editor/model/editor_state.h"
#include "editor/model/shown_cells.h"
#include "toolkit/picture_surface.h"

inline const QString kTiledViewCaption = QStringLiteral("タイル表示");
inline constexpr std::array<int, 3> kTileCellSizes = {2, 4, 8};  // screen pixels per cell
inline constexpr int kTileRepeat = 3;                            // repeats each way
// The count list follows the renders at most this often (milliseconds): its
// sixteen texts are costly to lay out and paint.
inline constexpr int kCountListDelayMs = 100;

// The design at one pixel per cell in `tile`, painted 3 x 3 times side by
// side, each cell a square of `cellSize` screen pixels: every device pixel
// shows the cell at its centre, unblended, so the tiles are crisp at any
// screen scale. Changed cells show at the next screen frame: many renders
// within one frame cost one repaint.
class TileSurface : public QWidget {
  Q_OBJECT
 public:
  explicit TileSurface(QWidget* parent);

  // Sizes the widget to nine repeats of `cell_size` screen pixels per cell.
  void SetCellSize(int cell_size);
  // The cells in `cells` (tile pixels) changed: repaints them in each of the
  // nine repeats now, or at the end of the frame if one was shown in it.
  void UpdateCells(const QRect& cells);

  SurfaceImage tile;  // 32 x 32, one pixel per cell
  int cellSize = 4;  // screen pixels per cell: one of kTileCellSizes
  int frameMs = 0;    // the shortest time between two repaints; 0: a frame of the view's screen

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Asks for the repaint of the cells in due_.
  void ShowDue();

  // The surface in device pixels: the cell each device column and row shows,
  // for the grid and cell size they were made for, and the pixels of the
  // last paint, sampled from the tile where a paint needs them.
  struct DeviceCopy {
    DeviceGrid grid;
    int cell_size = 0;
    std::vector<int> from_x, from_y;
    QImage pixels;
  };
  DeviceCopy device_;
  QRect due_;             // cells changed and not yet asked to repaint
  QElapsedTimer shown_;   // since the last repaint was asked for
  QTimer frame_;          // the end of the frame, while cells wait for it
};

class TiledView : public QWidget {
  Q_OBJECT
 public:
  // A window of `owner` (closed with it, never modal) over the state it shows.
  TiledView(QWidget* owner, const EditorState& state);

  // Brings the tiles up to date with the state, and the count list shortly
  // after (kCountListDelayMs); nothing while hidden.
  void Render();
  // Pixels per cell: one of kTileCellSizes (any other value is ignored).
  void SetCellSize(int size);
  // One step up (+1) or down (-1) through kTileCellSizes, stopping at the ends.
  void StepCellSize(int step);
  // Puts the colour count of the design (ColorCountText) on the clipboard.
  void CopyCounts();

  TileSurface* picTiles;
  std::array<QPushButton*, kTileCellSizes.size()> cmdSize{};
  std::array<QLabel*, kPaletteSize> picSwatch{};
  std::array<QLabel*, kPaletteSize> lblCount{};
  QPushButton* cmdCopy;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Writes the cells whose colour differs from the one shown (TakeChangedCells).
  void ShowChangedCells(const std::vector<CellAt>& changed, const Palette& colors);
  // Sets the count list's labels to the counts of the last render.
  void ShowCounts();

  const EditorState& s_;
  ShownCells shownTiles_;  // what the tiles show
  // The count list: what its labels show, and the counts and colours of the
  // last render, which they take kCountListDelayMs after the first render
  // that changed them (many renders then cost one update).
  bool listShown_ = false;
  ColorCounts listCounts_{};
  Palette listPalette_{};
  bool countsDue_ = false;
  ColorCounts dueCounts_{};
  Palette duePalette_{};
};
