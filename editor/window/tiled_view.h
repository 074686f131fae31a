#pragma once
// The tiled view: a window of its own showing the design repeated 3 x 3
// without grid, so the seams show while one draws, and below the tiles the
// colour count with a copy button. It follows every render of the canvas,
// previews included, and rewrites only the cells whose colour changed.

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "editor/canvas/canvas_controller.h"
#include "editor/document/document.h"
#include "editor/model/color_count.h"
#include "editor/model/editor_state.h"
#include "editor/model/shown_cells.h"
#include "toolkit/frame_coalescer.h"
#include "toolkit/picture_surface.h"

// The caption's Japanese source text, translated where it is shown.
inline const QString kTiledViewCaption = QStringLiteral(QT_TRANSLATE_NOOP("TiledView", "タイル表示"));
inline constexpr std::array<int, 3> kTileCellSizes = {2, 4, 8};  // screen pixels per cell
inline constexpr int kTileRepeat = 3;                            // repeats each way
// The count list follows the renders at most this often (milliseconds): its
// sixteen texts are costly to lay out and paint.
inline constexpr int kCountListDelayMs = 100;

// The design at one pixel per cell in `tile`, painted 3 x 3 times side by
// side, each cell a square of `cellSize` screen pixels: every device pixel
// shows the cell at its centre, unblended, so the tiles are crisp at any
// screen scale.
class TileSurface : public QWidget {
  Q_OBJECT
 public:
  explicit TileSurface(QWidget* parent);

  // Sizes the widget to nine repeats of `cell_size` screen pixels per cell.
  void SetCellSize(int cell_size);
  // Schedules a repaint of the cells in `cells` (tile pixels) in each of the nine repeats.
  void UpdateCells(const QRect& cells);
  // The cell, counted across the repeats, that the screen shows under logical
  // position `at`: the one at the centre of the device pixel there, as the
  // paint samples them; beyond the edges the cells go on.
  QPoint CellAt(QPointF at) const;

  SurfaceImage tile;  // 32 x 32, one pixel per cell
  int cellSize = 4;   // screen pixels per cell: one of kTileCellSizes
  // The pointer's press, moves (with or without a button) and release, at
  // the cell under it (CellAt); the secondary button reports kSecondaryButton.
  std::function<void(const TilesPointer&)> onMouseDown, onMouseMove, onMouseUp;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The tiles in device pixels: one repeat, shared by all nine where a
  // repeat spans whole device pixels, else all nine as one.
  DeviceCopy device_;
};

// Where a window whose frame is `frame` big opens by the editor's frame
// `editor`, wholly inside `available`: right of the editor, else left of it,
// below or above it (each slid along that side) where it fits there beside
// the editor; else where it covers the least of `keep` (the editor's canvas
// and swatches), then the least of the editor, then lies nearest the right
// of the editor; from `available`'s top-left corner on when it is too big.
// The result is the frame's top-left corner.
QPoint PlaceBeside(const QRect& editor, const QSize& frame, const QRect& available, const std::vector<QRect>& keep);
// The top-left corner of `frame` moved the least to lie wholly inside
// `available` (its top-left corner inside when it is too big).
QPoint KeepInside(const QRect& frame, const QRect& available);

class TiledView : public QWidget {
  Q_OBJECT
 public:
  // A window of `owner` (closed with it, never modal) over the document whose
  // design it shows as the canvas does (ShownDesign).
  TiledView(QWidget* owner, const Document& document);

  // Shows the view wholly inside the available area of the screen: beside
  // `editor` on its screen the first time, then where the user left it. Only
  // the sizes whose window fits that area are offered; the size in use
  // steps down to the largest that fits.
  // `keep` (the editor's canvas and swatches, screen coordinates) is what the
  // view covers the least of where it fits nowhere beside the editor.
  void Open(const QWidget& editor, const std::vector<QRect>& keep);
  // Takes the design as shown (ShownDesign, as the canvas renders it:
  // floating cells and a preview included) and its colours as they are now,
  // and shows them: at once unless the tiles were repainted in the
  // last screen frame, else at that frame's end, so that many renders within
  // one frame cost one update. The count list follows kCountListDelayMs later.
  // Nothing while hidden.
  void Render(const CellStore& shown);
  // Whether the count list shows the last render.
  bool CountsCurrent() const { return !counts_.Pending(); }
  // Updates the tiles at most once every `ms` milliseconds from now on; 0
  // (as made) once a frame of the view's screen.
  void SetFrameMs(int ms) { frameMs_ = ms; }
  // Pixels per cell: one of kTileCellSizes whose window fits the screen
  // (any other value is ignored). An open view is kept inside the screen.
  void SetCellSize(int size);
  // One step up (+1) or down (-1) through the sizes offered, stopping at the ends.
  void StepCellSize(int step);
  // The view's size (without the window frame) at `size` pixels per cell.
  QSize SizeAt(int size) const;
  // Puts the colour count of the design as shown (ColorCountText), floating
  // cells included, on the clipboard.
  void CopyCounts();

  TileSurface* picTiles;
  std::array<QPushButton*, kTileCellSizes.size()> cmdSize{};
  std::array<QLabel*, kPaletteSize> picSwatch{};
  std::array<QLabel*, kPaletteSize> lblCount{};
  QPushButton* cmdCopy;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Brings the tiles and the count list's due counts up to the last render;
  // whether a cell changed on the tiles.
  bool ShowRendered();
  // Writes the cells whose colour differs from the one shown (TakeChangedCells).
  void ShowChangedCells(const std::vector<CellAt>& changed);
  // Sets the count list's labels to the counts of the last render.
  void ShowCounts();
  // Offers the sizes whose window, in a window-manager frame of `frame`
  // margins, fits `available`; returns the largest
  // offered size not above the one in use (the smallest when none fits).
  int OfferSizes(const QRect& available, const QMargins& frame);

  const Document& d_;
  int frameMs_ = 0;  // the shortest time between two updates; 0: a frame of the view's screen
  // The design and the colours in use at the last render: a preview leaves
  // the state once drawn.
  CellStore renderedCells_{};
  Palette renderedColors_{};
  ShownCells shownTiles_;  // what the tiles show
  // The colour count of the cells the tiles show, when known; and their
  // indices before a render, kept to move the count by the changed cells.
  ColorCounts tileCounts_{};
  bool tileCountsKnown_ = false;
  DesignCells indicesBefore_{};
  FrameCoalescer tiles_;   // the tiles take the renders at most once a frame
  // The count list: what its labels show, and the counts and colours of the
  // last render, which they take kCountListDelayMs after the first render
  // that changed them (many renders then cost one update).
  bool listShown_ = false;
  ColorCounts listCounts_{};
  Palette listPalette_{};
  ColorCounts dueCounts_{};
  Palette duePalette_{};
  FrameCoalescer counts_;
};
