#pragma once
// The selection's outline over the canvas: a black and white dashed line on
// the grid lines around the selected (or floating) cells. A transparent
// child of the canvas, so it never reaches the design or an exported picture.
// The keyboard cursor's outline is one of these around its cell.

#include <QWidget>
#include <functional>
#include <optional>

#include "editor/document/selection.h"
#include "toolkit/picture_surface.h"

class SelectionMark : public QWidget {
  Q_OBJECT
 public:
  SelectionMark(QWidget* canvas, const Selection& selection);
  // An outline around the cells `outline` gives; none while it gives nothing.
  SelectionMark(QWidget* canvas, std::function<std::optional<CellRect>()> outline, const QString& name);

  // Repaints when the outline differs from the one shown.
  void Show();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The outline in canvas picture pixels: the grid lines around the rectangle.
  static QRect Outline(const CellRect& rect);
  // The logical pixels to repaint so that every device pixel showing the
  // canvas picture pixels `lines` is painted again, at any scale.
  QRect Repainted(const QRect& lines) const;
  // The same for the four lines of the outline of `rect`.
  QRegion RepaintedLines(const CellRect& rect) const;

  std::function<std::optional<CellRect>()> outline_;
  // Whether the cells inside the outline stay as shown while it changes (a
  // selection drawn, not floating cells moved): then only its lines repaint.
  std::function<bool()> lines_only_;
  std::optional<CellRect> shown_;
  // The device pixels the canvas shows each picture pixel on (its layout),
  // so that the outline lies on exactly the grid lines' device pixels.
  DeviceCopy device_;
  // Where every picture pixel takes the same whole number of device pixels
  // each way from the drawn origin: the dashes as strips of device pixels,
  // made once for that number (0: not uniform, each edge then drawn from an
  // image made for the paint).
  struct Strips {
    bool made = false;
    DeviceGrid grid;
    int ratio = 0;
    QImage forward[2], backward[2];  // across and down
  } strips_;
  void FitStrips();
  // Draws `from` of an image with its top-left at a device pixel (from the drawn origin).
  using PutImage = std::function<void(QPoint at, const QImage& image, const QRect& from)>;
  bool DrawStrips(const PutImage& put, const QRect& outline);
};
