#include "editor/window/tiled_view.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "toolkit/qt_colors.h"

namespace {

constexpr int kCountColumns = 2;  // the count list: 2 entries a row, index order

// One frame of `screen` in milliseconds; 60 frames a second where it tells none.
int ScreenFrameMs(const QScreen* screen) {
  const double rate = screen && screen->refreshRate() >= 1 ? screen->refreshRate() : 60.0;
  return std::max(1, static_cast<int>(std::lround(1000.0 / rate)));
}

QString CountLabel(int index, int count) {
  return QString::number(index + 1) + ": " + QString::number(count) + " (" + QString::fromStdString(ShareText(count)) +
         ")";
}

}  // namespace

TileSurface::TileSurface(QWidget* parent)
    : QWidget(parent), tile(MakeSurfaceImage(kDesignSize, kDesignSize, 0)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TileSurface::SetCellSize(int cell_size) {
  cellSize = cell_size;
  setFixedSize(kTileRepeat * kDesignSize * cell_size, kTileRepeat * kDesignSize * cell_size);
  update();
}

void TileSurface::UpdateCells(const QRect& cells) {
  for (int ty = 0; ty < kTileRepeat; ++ty)
    for (int tx = 0; tx < kTileRepeat; ++tx)
      update(QRect((tx * kDesignSize + cells.x()) * cellSize, (ty * kDesignSize + cells.y()) * cellSize,
                   cells.width() * cellSize, cells.height() * cellSize));
}

void TileSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const DeviceGrid grid = DeviceGridOf(painter);
  if (grid != device_.grid || cellSize != device_.cell_size || device_.from_x.empty()) PrepareDeviceCopy(grid);
  const int span = kDesignSize * cellSize * kTileRepeat / device_.repeats;  // logical pixels a copy covers
  // Each piece of the region, cut at the repeats: the device pixels it needs
  // from the copy, and where they go.
  struct Part {
    QRect from;
    QPoint at;
  };
  std::vector<Part> parts;
  QRect needed;
  for (const QRect& piece : event->region()) {
    for (int ty = 0; ty < device_.repeats; ++ty) {
      for (int tx = 0; tx < device_.repeats; ++tx) {
        const QRect local = (piece & QRect(tx * span, ty * span, span, span)).translated(-tx * span, -ty * span);
        if (local.isEmpty()) continue;
        // A repeat's device pixels end where the next one's begin; the last takes the copy's edge.
        const QRect limit(0, 0, tx == device_.repeats - 1 ? device_.pixels.width() : device_.step,
                          ty == device_.repeats - 1 ? device_.pixels.height() : device_.step);
        const QRect from = DeviceRectOf(local, grid) & limit;
        if (from.isEmpty()) continue;
        parts.push_back({from, from.topLeft() + QPoint(tx, ty) * device_.step});
        needed |= from;
      }
    }
  }
  SampleDevicePixels(tile.image, device_.from_x, device_.from_y, device_.pixels, needed);
  for (const Part& part : parts) DrawDevicePixels(painter, grid, device_.pixels, part.from, part.at);
}

void TileSurface::PrepareDeviceCopy(const DeviceGrid& grid) {
  // Where a repeat spans a whole number of device pixels the nine repeats
  // look the same on the device and share a copy of one; else the copy is
  // of the whole surface.
  const int side = kDesignSize * cellSize;
  const double device_side = side * grid.ratio;
  const bool shared = std::abs(device_side - std::round(device_side)) < 1e-6;
  const int repeats = shared ? kTileRepeat : 1;
  const int span = side * kTileRepeat / repeats, span_cells = kDesignSize * kTileRepeat / repeats;
  // The cell a logical position in the copy shows: its column in its repeat.
  const int cell = cellSize;
  const PixelLayout cell_at = [cell, span_cells](double at) {
    return std::clamp(static_cast<int>(std::floor(at / cell)), 0, span_cells - 1) % kDesignSize;
  };
  const double r = grid.ratio, px = grid.phase.x(), py = grid.phase.y();
  device_ = {grid,
             cellSize,
             repeats,
             static_cast<int>(std::lround(device_side)),
             DevicePixelSources(kDesignSize, DevicePixelCount(span, r, px), r, px, cell_at),
             DevicePixelSources(kDesignSize, DevicePixelCount(span, r, py), r, py, cell_at),
             QImage()};
  device_.pixels =
      QImage(static_cast<int>(device_.from_x.size()), static_cast<int>(device_.from_y.size()), QImage::Format_RGB32);
}

TiledView::TiledView(QWidget* owner, const EditorState& state) : QWidget(owner, Qt::Window), s_(state) {
  setObjectName("frmTiles");
  setWindowTitle(kTiledViewCaption);
  // Closing the editor ends the program even while the view is open.
  setAttribute(Qt::WA_QuitOnClose, false);

  auto* sizes = new QHBoxLayout;
  sizes->addWidget(new QLabel("1マスの大きさ:"));
  for (std::size_t i = 0; i < kTileCellSizes.size(); ++i) {
    const int size = kTileCellSizes[i];
    auto* b = new QPushButton(QString::number(size));
    b->setObjectName(QString("cmdSize%1").arg(size));
    b->setCheckable(true);
    b->setMaximumWidth(40);
    b->setAutoExclusive(true);
    b->setToolTip(QString("1マス %1 ピクセル (+ / - キー)").arg(size));
    connect(b, &QPushButton::clicked, this, [this, size] { SetCellSize(size); });
    sizes->addWidget(b);
    cmdSize[i] = b;
  }
  sizes->addStretch();

  picTiles = new TileSurface(this);
  picTiles->setObjectName("picTiles");
  picTiles->setAccessibleName(kTiledViewCaption);

  auto* counts = new QGridLayout;
  for (int i = 0; i < kPaletteSize; ++i) {
    auto* swatch = new QLabel;
    swatch->setObjectName(QString("picSwatch%1").arg(i));
    swatch->setFixedSize(14, 14);
    swatch->setAutoFillBackground(true);
    auto* count = new QLabel;
    count->setObjectName(QString("lblCount%1").arg(i));
    count->setTextFormat(Qt::PlainText);
    // Room for the longest text, fixed, so a new count never lays out the window again.
    count->setFixedSize(count->fontMetrics().boundingRect(CountLabel(15, 1024)).size() + QSize(8, 4));
    const int row = i / kCountColumns, column = 2 * (i % kCountColumns);
    counts->addWidget(swatch, row, column);
    counts->addWidget(count, row, column + 1);
    picSwatch[static_cast<std::size_t>(i)] = swatch;
    lblCount[static_cast<std::size_t>(i)] = count;
  }

  cmdCopy = new QPushButton("色数をコピー(&C)");
  cmdCopy->setObjectName("cmdCopy");
  cmdCopy->setToolTip("番号, 色, マス数 を1行に1色ずつクリップボードへ");
  connect(cmdCopy, &QPushButton::clicked, this, [this] { CopyCounts(); });

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(sizes);
  layout->addWidget(picTiles);
  layout->addLayout(counts);
  layout->addWidget(cmdCopy, 0, Qt::AlignRight);

  // Ctrl+T closes the view from inside it as from the editor.
  connect(new QShortcut(QKeySequence("Ctrl+T"), this), &QShortcut::activated, this, [this] { close(); });
  for (const char* key : {"+", "="})
    connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, [this] { StepCellSize(1); });
  connect(new QShortcut(QKeySequence("-"), this), &QShortcut::activated, this, [this] { StepCellSize(-1); });
  connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, [this] { CopyCounts(); });

  frame_.setSingleShot(true);
  frame_.setTimerType(Qt::PreciseTimer);
  connect(&frame_, &QTimer::timeout, this, [this] { ShowRendered(); });

  SetCellSize(picTiles->cellSize);
}

void TiledView::SetCellSize(int size) {
  const auto at = std::find(kTileCellSizes.begin(), kTileCellSizes.end(), size);
  if (at == kTileCellSizes.end()) return;
  cmdSize[static_cast<std::size_t>(at - kTileCellSizes.begin())]->setChecked(true);
  picTiles->SetCellSize(size);
}

void TiledView::StepCellSize(int step) {
  const auto at = std::find(kTileCellSizes.begin(), kTileCellSizes.end(), picTiles->cellSize);
  const auto i = std::clamp<std::ptrdiff_t>(at - kTileCellSizes.begin() + step, 0,
                                            static_cast<std::ptrdiff_t>(kTileCellSizes.size()) - 1);
  SetCellSize(kTileCellSizes[static_cast<std::size_t>(i)]);
}

void TiledView::Render() {
  if (!isVisible()) return;
  rendered_.CellMap = s_.CellMap;
  rendered_.PalColor[0] = s_.PalColor[static_cast<std::size_t>(s_.NowPalette)];
  if (frame_.isActive()) return;
  const int frame = frameMs > 0 ? frameMs : ScreenFrameMs(screen());
  const qint64 left = shown_.isValid() ? frame - shown_.elapsed() : 0;
  if (left > 0)
    frame_.start(static_cast<int>(left));
  else
    ShowRendered();
}

void TiledView::ShowRendered() {
  if (!isVisible()) return;
  const std::vector<CellAt> changed = TakeChangedCells(shownTiles_, rendered_);
  const Palette& colors = rendered_.PalColor[0];
  if (!changed.empty()) {
    // A repaint: the next one waits for the end of this frame.
    shown_.start();
    ShowChangedCells(changed, colors);
  }
  // The counts change only with the cells, the swatches with the palette.
  if (changed.empty() && listShown_ && colors == (countsDue_ ? duePalette_ : listPalette_)) return;
  dueCounts_ = CountColors(rendered_);
  duePalette_ = colors;
  if (countsDue_ || (listShown_ && dueCounts_ == listCounts_ && duePalette_ == listPalette_)) return;
  countsDue_ = true;
  QTimer::singleShot(kCountListDelayMs, this, [this] { ShowCounts(); });
}

void TiledView::ShowChangedCells(const std::vector<CellAt>& changed, const Palette& colors) {
  // One pixel of the tile per cell; the repaint covers their bounding box in each repeat.
  QImage& tile = picTiles->tile.image;
  uchar* bits = tile.bits();
  const qsizetype stride = tile.bytesPerLine();
  int left = kDesignSize, top = kDesignSize, right = -1, bottom = -1;
  for (const CellAt c : changed) {
    reinterpret_cast<QRgb*>(bits + stride * c.y)[c.x] =
        ToRgb(colors[static_cast<std::size_t>(rendered_.CellMap[c.x][c.y])]);
    left = std::min<int>(left, c.x);
    top = std::min<int>(top, c.y);
    right = std::max<int>(right, c.x);
    bottom = std::max<int>(bottom, c.y);
  }
  picTiles->UpdateCells(QRect(left, top, right - left + 1, bottom - top + 1));
}

void TiledView::ShowCounts() {
  countsDue_ = false;
  for (std::size_t i = 0; i < kPaletteSize; ++i) {
    if (!listShown_ || dueCounts_[i] != listCounts_[i])
      lblCount[i]->setText(CountLabel(static_cast<int>(i), dueCounts_[i]));
    if (!listShown_ || duePalette_[i] != listPalette_[i]) {
      QPalette p = picSwatch[i]->palette();
      p.setColor(QPalette::Window, ToQColor(duePalette_[i]));
      picSwatch[i]->setPalette(p);
      picSwatch[i]->setToolTip(QString::fromStdString(ColorHex(duePalette_[i])));
    }
  }
  listShown_ = true;
  listCounts_ = dueCounts_;
  listPalette_ = duePalette_;
}

void TiledView::CopyCounts() {
  // The design itself, never a preview still on the screen.
  const Palette& colors = s_.PalColor[static_cast<std::size_t>(s_.NowPalette)];
  QGuiApplication::clipboard()->setText(QString::fromStdString(ColorCountText(CountColors(s_), colors)));
}

void TiledView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Opened, the view catches up at once.
  frame_.stop();
  shown_.invalidate();
  Render();
}
