#include "editor/window/tiled_view.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "editor/document/document.h"
#include "editor/window/side_controls.h"
#include "toolkit/command_menu.h"
#include "toolkit/controls.h"
#include "toolkit/direct_pixels.h"
#include "toolkit/qt_colors.h"

namespace {

constexpr int kCountColumns = 2;  // the count list: 2 entries a row, index order

// One frame of `screen` in milliseconds; 60 frames a second where it tells none.
int ScreenFrameMs(const QScreen* screen) {
  const double rate = screen && screen->refreshRate() >= 1 ? screen->refreshRate() : 60.0;
  return std::max(1, static_cast<int>(std::lround(1000.0 / rate)));
}

// The available area of the screen `w` is on.
QRect AvailableArea(const QWidget& w) {
  const QScreen* on = w.screen();
  return on ? on->availableGeometry() : w.frameGeometry();
}

QString CountLabel(int index, int count) {
  // Made as one plain string and taken in one step: a count changes it at every move.
  const std::string text = std::to_string(index + 1) + ": " + std::to_string(count) + " (" + ShareText(count) + ")";
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The tiles' layout at `cell` pixels per cell: the cell a logical position
// shows, its column in its repeat.
PixelLayout TileLayout(int cell) {
  return [cell](int image_size, int logical_size, double ratio, double phase) {
    const int cells = logical_size / cell;
    return DevicePixelSources(image_size, logical_size, ratio, phase, [cell, cells](double at) {
      return std::clamp(static_cast<int>(std::floor(at / cell)), 0, cells - 1) % kDesignSize;
    });
  };
}

// Whether no two entries of `colors` are the same colour.
bool EachColorOnce(Palette colors) {
  std::sort(colors.begin(), colors.end());
  return std::adjacent_find(colors.begin(), colors.end()) == colors.end();
}

// The view's own keys, each row a shortcut of the view's window: its keys
// (the platform's for a standard key, else one or two texts) and what it does.
struct ViewKey {
  const char* key;        // a QKeySequence text, or nullptr for the standard key
  const char* other_key;  // a second key, or nullptr
  QKeySequence::StandardKey standard;
  void (*run)(TiledView&);
};

constexpr ViewKey kViewKeys[] = {
    // Ctrl+T closes the view from inside it as from the editor.
    {"Ctrl+T", nullptr, QKeySequence::UnknownKey, [](TiledView& v) { v.close(); }},
    {"+", "=", QKeySequence::UnknownKey, [](TiledView& v) { v.StepCellSize(1); }},
    {"-", nullptr, QKeySequence::UnknownKey, [](TiledView& v) { v.StepCellSize(-1); }},
    {nullptr, nullptr, QKeySequence::Copy, [](TiledView& v) { v.CopyCounts(); }},
};

}  // namespace

TileSurface::TileSurface(QWidget* parent) : QWidget(parent), tile(MakeSurfaceImage(kDesignSize, kDesignSize, 0)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves without a button too: a stamp's preview follows the pointer.
  setMouseTracking(true);
}

QPoint TileSurface::CellAt(QPointF at) const {
  const DeviceGrid& g = device_.grid;
  const auto cell = [&](double v, double phase) {
    v = std::clamp(v, -1e6, 1e6);  // far off, still well inside int range
    // Before the first paint the grid is unknown: the logical position's cell.
    const double centre = g.ratio > 0 ? (std::floor(v * g.ratio - phase) + 0.5 + phase) / g.ratio : v;
    return static_cast<int>(std::floor(centre / cellSize));
  };
  return {cell(at.x(), g.phase.x()), cell(at.y(), g.phase.y())};
}

namespace {

TilesPointer TilesEvent(const TileSurface& surface, const QMouseEvent& e, Qt::MouseButton button) {
  const QPoint cell = surface.CellAt(e.position());
  return {ButtonCode(button), cell.x(), cell.y()};
}

}  // namespace

void TileSurface::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (onMouseDown) onMouseDown(TilesEvent(*this, *e, e->button()));
}

void TileSurface::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  const Qt::MouseButton held = e->buttons() & Qt::RightButton ? Qt::RightButton : Qt::LeftButton;
  if (onMouseMove) onMouseMove(TilesEvent(*this, *e, held));
}

void TileSurface::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (onMouseUp) onMouseUp(TilesEvent(*this, *e, e->button()));
}

void TileSurface::SetCellSize(int cell_size) {
  cellSize = cell_size;
  device_ = {};
  setFixedSize(kTileRepeat * kDesignSize * cell_size, kTileRepeat * kDesignSize * cell_size);
  update();
}

void TileSurface::UpdateCells(const QRect& cells) {
  // The nine rectangles in rows of three, top to bottom, as one region and
  // one update; rectangles that meet side by side (the whole width) as one.
  const bool whole_rows = cells.width() == kDesignSize;
  std::array<QRect, kTileRepeat * kTileRepeat> pieces;
  std::size_t count = 0;
  for (int ty = 0; ty < kTileRepeat; ++ty)
    for (int tx = 0; tx < (whole_rows ? 1 : kTileRepeat); ++tx)
      pieces[count++] = QRect((tx * kDesignSize + cells.x()) * cellSize, (ty * kDesignSize + cells.y()) * cellSize,
                              cells.width() * cellSize * (whole_rows ? kTileRepeat : 1), cells.height() * cellSize);
  QRegion region;
  region.setRects(pieces.data(), static_cast<int>(count));
  update(region);
}

void TileSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const DeviceGrid grid = DeviceGridOf(painter);
  // Where a repeat spans a whole number of device pixels the nine repeats
  // look the same on the device and share a copy of one; else the copy is
  // of the whole surface.
  const int side = kDesignSize * cellSize;
  const double device_side = side * grid.ratio;
  const bool shared = std::abs(device_side - std::round(device_side)) < 1e-6;
  const int repeats = shared ? kTileRepeat : 1;
  const int step = static_cast<int>(std::lround(device_side));  // device pixels from one repeat to the next
  const int span = side * kTileRepeat / repeats;                // logical pixels the copy covers
  FitDeviceCopy(device_, grid, QSize(span, span), tile.image.size(), TileLayout(cellSize));
  const QSize copy_size(static_cast<int>(device_.from_x.size()), static_cast<int>(device_.from_y.size()));
  // Each piece of the region, cut at the repeats: the device pixels it needs
  // from the copy, and where they go.
  struct Part {
    QRect from;
    QPoint at;
  };
  std::vector<Part> parts;
  QRect needed;
  const auto repeat_of = [&](int at) { return std::clamp(at / span, 0, repeats - 1); };
  for (const QRect& piece : event->region()) {
    // Only the repeats the piece reaches.
    for (int ty = repeat_of(piece.top()); ty <= repeat_of(piece.bottom()); ++ty) {
      for (int tx = repeat_of(piece.left()); tx <= repeat_of(piece.right()); ++tx) {
        const QRect local = (piece & QRect(tx * span, ty * span, span, span)).translated(-tx * span, -ty * span);
        if (local.isEmpty()) continue;
        // A repeat's device pixels end where the next one's begin; the last takes the copy's edge.
        const QRect limit(0, 0, tx == repeats - 1 ? copy_size.width() : step,
                          ty == repeats - 1 ? copy_size.height() : step);
        const QRect from = DeviceRectOf(local, grid) & limit;
        if (from.isEmpty()) continue;
        parts.push_back({from, from.topLeft() + QPoint(tx, ty) * step});
        needed |= from;
      }
    }
  }
  SampleDevicePixels(device_, tile.image, needed);
  // Straight into the image the painter paints on where that shows the same.
  if (const std::optional<DirectPixels> direct = DirectPixelsOf(painter)) {
    const QImage& from = device_.one_to_one ? tile.image : device_.pixels;
    for (const Part& part : parts) CopyPixels(*direct, from, part.from, part.at);
    return;
  }
  for (const Part& part : parts) DrawDevicePixels(painter, device_, tile.image, part.from, part.at);
}

QPoint KeepInside(const QRect& frame, const QRect& available) {
  const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
  const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
  return {x, y};
}

namespace {

// The area two rectangles share, in square pixels.
long long Shared(const QRect& a, const QRect& b) {
  const QRect both = a & b;
  return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

// The window-manager frame around `w`'s client area; none before it is framed.
QMargins FrameMargins(const QWidget& w) {
  const QRect frame = w.frameGeometry(), client = w.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

}  // namespace

QPoint PlaceBeside(const QRect& editor, const QSize& frame, const QRect& available, const std::vector<QRect>& keep) {
  constexpr int kGap = 8;
  // Right, left, below and above the editor, each slid along the editor's side into the area.
  const QPoint sides[] = {{editor.right() + 1 + kGap, editor.top()},
                          {editor.left() - kGap - frame.width(), editor.top()},
                          {editor.left(), editor.bottom() + 1 + kGap},
                          {editor.left(), editor.top() - kGap - frame.height()}};
  for (std::size_t i = 0; i < std::size(sides); ++i) {
    const bool across = i < 2;  // beside: slides up or down; below or above: left or right
    QPoint at = sides[i];
    const QPoint inside = KeepInside(QRect(at, frame), available);
    (across ? at.ry() : at.rx()) = across ? inside.y() : inside.x();
    if (available.contains(QRect(at, frame)) && !QRect(at, frame).intersects(editor)) return at;
  }
  // Nowhere beside: the covered area of each rectangle is bilinear between
  // the places where the frame's edges meet its edges, so the least lies at
  // one of those (or at the area's ends), tried each way.
  std::vector<QRect> edges = keep;
  edges.push_back(editor);
  std::vector<int> xs, ys;
  for (const QPoint& side : sides) {
    xs.push_back(side.x());
    ys.push_back(side.y());
  }
  for (const QRect& r : edges) {
    xs.insert(xs.end(), {r.left() - frame.width(), r.left(), r.right() + 1 - frame.width(), r.right() + 1});
    ys.insert(ys.end(), {r.top() - frame.height(), r.top(), r.bottom() + 1 - frame.height(), r.bottom() + 1});
  }
  const QPoint near = KeepInside(QRect(sides[0], frame), available);
  QPoint best = near;
  std::array<long long, 3> least{-1, 0, 0};
  for (const int x : xs) {
    for (const int y : ys) {
      const QPoint at = KeepInside(QRect(QPoint(x, y), frame), available);
      const QRect placed(at, frame);
      long long covered = 0;
      for (const QRect& r : keep) covered += Shared(placed, r);
      const QPoint off = at - near;
      const std::array<long long, 3> cost{covered, Shared(placed, editor),
                                          static_cast<long long>(off.x()) * off.x() +
                                              static_cast<long long>(off.y()) * off.y()};
      if (least[0] < 0 || cost < least) {
        least = cost;
        best = at;
      }
    }
  }
  return best;
}

TiledView::TiledView(QWidget* owner, const Document& document)
    : QWidget(owner, Qt::Window),
      d_(document),
      tiles_(
          FrameCoalescer::Start::kAtOnce, [this] { return frameMs_ > 0 ? frameMs_ : ScreenFrameMs(screen()); },
          [this] { return ShowRendered(); }),
      counts_(
          FrameCoalescer::Start::kAfterFrame, [] { return kCountListDelayMs; },
          [this] {
            ShowCounts();
            return true;
          }) {
  setObjectName("frmTiles");
  setWindowTitle(QCoreApplication::translate("TiledView", kTiledViewCaption.toUtf8().constData()));
  // Closing the editor ends the program even while the view is open.
  setAttribute(Qt::WA_QuitOnClose, false);

  auto* sizes = new QHBoxLayout;
  sizes->addWidget(new QLabel(QCoreApplication::translate("TiledView", "1マスの大きさ:")));
  for (std::size_t i = 0; i < kTileCellSizes.size(); ++i) {
    const int size = kTileCellSizes[i];
    auto* b = new QPushButton(QString::number(size));
    b->setObjectName(QString("cmdSize%1").arg(size));
    b->setCheckable(true);
    b->setMaximumWidth(40);
    b->setAutoExclusive(true);
    b->setToolTip(QCoreApplication::translate("TiledView", "1マス %1 ピクセル (+ / - キー)").arg(size));
    b->setAccessibleName(QCoreApplication::translate("TiledView", "1マス %1 ピクセル").arg(size));
    connect(b, &QPushButton::clicked, this, [this, size] { SetCellSize(size); });
    sizes->addWidget(b);
    cmdSize[i] = b;
  }
  sizes->addStretch();

  picTiles = new TileSurface(this);
  picTiles->setObjectName("picTiles");
  picTiles->setAccessibleName(windowTitle());

  auto* counts = new QGridLayout;
  for (int i = 0; i < kPaletteSize; ++i) {
    auto* swatch = new QLabel;
    swatch->setObjectName(QString("picSwatch%1").arg(i));
    swatch->setFixedSize(14, 14);
    swatch->setAutoFillBackground(true);
    // Opaque over the window's plain background, so a new count repaints its label alone.
    auto* count = new TextLabel(nullptr, true);
    count->setObjectName(QString("lblCount%1").arg(i));
    count->setTextFormat(Qt::PlainText);
    // Room for the longest text, fixed, so a new count never lays out the window again.
    count->setFixedSize(count->fontMetrics().boundingRect(CountLabel(15, 1024)).size() + QSize(8, 4));
    const int row = i / kCountColumns, column = 2 * (i % kCountColumns);
    counts->addWidget(swatch, row, column);
    counts->addWidget(count, row, column + 1);
    At(picSwatch, i) = swatch;
    At(lblCount, i) = count;
  }

  cmdCopy = new QPushButton(QCoreApplication::translate("TiledView", "色数をコピー(&C)"));
  cmdCopy->setObjectName("cmdCopy");
  cmdCopy->setAccessibleName(QCoreApplication::translate("TiledView", "色数をコピー"));
  cmdCopy->setToolTip(QCoreApplication::translate("TiledView", "番号, 色, マス数 を1行に1色ずつクリップボードへ"));
  connect(cmdCopy, &QPushButton::clicked, this, [this] { CopyCounts(); });

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(sizes);
  layout->addWidget(picTiles);
  layout->addLayout(counts);
  layout->addWidget(cmdCopy, 0, Qt::AlignRight);

  for (const ViewKey& k : kViewKeys) {
    auto* shortcut = new QShortcut(this);
    shortcut->setKeys(k.key ? KeysOf(k.key, k.other_key) : QKeySequence::keyBindings(k.standard));
    connect(shortcut, &QShortcut::activated, this, [this, run = k.run] { run(*this); });
  }

  SetCellSize(picTiles->cellSize);
}

void TiledView::SetCellSize(int size) {
  const auto at = std::find(kTileCellSizes.begin(), kTileCellSizes.end(), size);
  if (at == kTileCellSizes.end()) return;
  QPushButton* button = At(cmdSize, at - kTileCellSizes.begin());
  if (!button->isEnabled()) return;
  button->setChecked(true);
  picTiles->SetCellSize(size);
  if (!isVisible()) return;
  // The frame grows or shrinks from its top-left corner; it stays on the screen.
  layout()->activate();
  move(KeepInside(frameGeometry(), AvailableArea(*this)));
}

void TiledView::StepCellSize(int step) {
  const auto at = std::find(kTileCellSizes.begin(), kTileCellSizes.end(), picTiles->cellSize);
  const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(kTileCellSizes.size());
  for (std::ptrdiff_t i = at - kTileCellSizes.begin() + step; i >= 0 && i < count; i += step) {
    if (At(cmdSize, i)->isEnabled()) {
      SetCellSize(At(kTileCellSizes, i));
      return;
    }
  }
}

QSize TiledView::SizeAt(int size) const {
  // The tiles are the one part of the layout that changes with the size:
  // its height adds up, its width is the widest part's.
  const QLayout& box = *layout();
  const int tiles = kTileRepeat * kDesignSize * size;
  int width = tiles;
  for (int i = 0; i < box.count(); ++i) {
    const QLayoutItem* item = box.itemAt(i);
    if (item->widget() != picTiles) width = std::max(width, item->sizeHint().width());
  }
  const QMargins m = box.contentsMargins();
  const int height = box.sizeHint().height() - picTiles->height() + tiles;
  return {width + m.left() + m.right(), height};
}

int TiledView::OfferSizes(const QRect& available, const QMargins& margins) {
  const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
  int chosen = kTileCellSizes.front();
  for (std::size_t i = 0; i < kTileCellSizes.size(); ++i) {
    const QSize whole = SizeAt(kTileCellSizes[i]) + frame;
    const bool fits = whole.width() <= available.width() && whole.height() <= available.height();
    cmdSize[i]->setEnabled(fits);
    if (fits && kTileCellSizes[i] <= picTiles->cellSize) chosen = kTileCellSizes[i];
  }
  return chosen;
}

void TiledView::Open(const QWidget& editor, const std::vector<QRect>& keep) {
  // The first time beside the editor on its screen; afterwards where the user left the view.
  const bool first = !testAttribute(Qt::WA_Moved);
  const QRect available = AvailableArea(first ? editor : *this);
  // The window manager frames the view only once it is shown: till then the
  // editor's frame tells how big the view's will be.
  const QMargins own = FrameMargins(*this);
  const QMargins margins = own.isNull() ? FrameMargins(editor) : own;
  const int size = OfferSizes(available, margins);
  if (size != picTiles->cellSize) {
    const auto at = std::find(kTileCellSizes.begin(), kTileCellSizes.end(), size);
    At(cmdSize, at - kTileCellSizes.begin())->setChecked(true);
    picTiles->SetCellSize(size);
  }
  layout()->activate();
  const QSize frame = this->size().grownBy(margins);
  const QPoint corner = first ? PlaceBeside(editor.frameGeometry(), frame, available, keep)
                              : KeepInside(QRect(frameGeometry().topLeft(), frame), available);
  move(corner);
  show();
  // Where the window system gives the frame its size only now.
  const QMargins shown = FrameMargins(*this);
  if (!shown.isNull()) move(KeepInside(QRect(frameGeometry().topLeft(), this->size().grownBy(shown)), available));
  raise();
  activateWindow();
}

void TiledView::Render(const CellStore& shown) {
  if (!isVisible()) return;
  renderedCells_ = shown;
  renderedColors_ = PaletteInUse(d_.s);
  tiles_.Request();
}

bool TiledView::ShowRendered() {
  if (!isVisible()) return false;
  // Where each colour shows once in the palette and the palette stays, the
  // cells whose colour changed are those whose index did: the counts move by
  // them alone.
  const bool by_changes =
      tileCountsKnown_ && shownTiles_.valid && shownTiles_.colors == renderedColors_ && EachColorOnce(renderedColors_);
  if (by_changes) indicesBefore_ = shownTiles_.index;
  const std::vector<CellAt> changed = TakeChangedCells(shownTiles_, renderedCells_, renderedColors_);
  if (by_changes) {
    for (const CellAt c : changed) {
      --At(tileCounts_, Cell(indicesBefore_, c.x, c.y));
      ++At(tileCounts_, Cell(renderedCells_, c.x, c.y));
    }
  }
  tileCountsKnown_ = by_changes;
  // A repaint: the next one waits for the end of this frame.
  if (!changed.empty()) ShowChangedCells(changed);
  // The counts change only with the cells, the swatches with the palette.
  const bool due = counts_.Pending();
  if (changed.empty() && listShown_ && renderedColors_ == (due ? duePalette_ : listPalette_)) return false;
  if (!tileCountsKnown_) {
    tileCounts_ = CountColors(renderedCells_);
    tileCountsKnown_ = true;
  }
  dueCounts_ = tileCounts_;
  duePalette_ = renderedColors_;
  if (!due && !(listShown_ && dueCounts_ == listCounts_ && duePalette_ == listPalette_)) counts_.Request();
  return !changed.empty();
}

void TiledView::ShowChangedCells(const std::vector<CellAt>& changed) {
  // One pixel of the tile per cell; the repaint covers their bounding box in each repeat.
  QImage& tile = picTiles->tile.image;
  uchar* bits = tile.bits();
  const qsizetype stride = tile.bytesPerLine();
  int left = kDesignSize, top = kDesignSize, right = -1, bottom = -1;
  for (const CellAt c : changed) {
    reinterpret_cast<QRgb*>(bits + stride * c.y)[c.x] = ToRgb(At(renderedColors_, renderedCells_[c.x][c.y]));
    left = std::min<int>(left, c.x);
    top = std::min<int>(top, c.y);
    right = std::max<int>(right, c.x);
    bottom = std::max<int>(bottom, c.y);
  }
  picTiles->UpdateCells(QRect(left, top, right - left + 1, bottom - top + 1));
}

void TiledView::ShowCounts() {
  for (std::size_t i = 0; i < kPaletteSize; ++i) {
    if (!listShown_ || dueCounts_[i] != listCounts_[i])
      lblCount[i]->setText(CountLabel(static_cast<int>(i), dueCounts_[i]));
    if (!listShown_ || duePalette_[i] != listPalette_[i]) {
      QPalette p = picSwatch[i]->palette();
      p.setColor(QPalette::Window, ToQColor(duePalette_[i]));
      picSwatch[i]->setPalette(p);
      picSwatch[i]->setToolTip(QString::fromStdString(ColorHex(duePalette_[i])));
      picSwatch[i]->setAccessibleName(SwatchName(static_cast<int>(i), duePalette_[i], false));
    }
  }
  listShown_ = true;
  listCounts_ = dueCounts_;
  listPalette_ = duePalette_;
}

void TiledView::CopyCounts() {
  // The design as shown, as the list counts it; never a preview still on the screen.
  CellStore laid;
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(ColorCountText(CountColors(ShownDesign(d_, laid)), PaletteInUse(d_.s))));
}

void TiledView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Opened, the view catches up at once.
  tiles_.Reset();
  CellStore laid;
  Render(ShownDesign(d_, laid));
}
