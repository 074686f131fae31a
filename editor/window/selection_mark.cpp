#include "editor/window/selection_mark.h"

#include <QPainter>

#include "editor/canvas/canvas_geometry.h"

SelectionMark::SelectionMark(QWidget* canvas, const Selection& selection) : QWidget(canvas), selection_(selection) {
  setObjectName("picSelection");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(canvas->rect());
  hide();
}

QRect SelectionMark::Outline(const CellRect& r) const {
  // From the grid line before the first box to the one after the last.
  return QRect(QPoint(CellBoxStart(r.x1) - 1, CellBoxStart(r.y1) - 1),
               QPoint(CellBoxStart(r.x2) + kCellBox, CellBoxStart(r.y2) + kCellBox));
}

void SelectionMark::Show() {
  const std::optional<CellRect> now = selection_.selected ? std::optional(selection_.rect) : std::nullopt;
  if (now == shown_) return;
  // Only the old and the new outline repaint. The mark is hidden while there
  // is no outline, so that a canvas repaint then paints no mark.
  if (shown_ && now) update(Outline(*shown_));
  shown_ = now;
  if (!now)
    hide();
  else if (isHidden())
    show();
  else
    update(Outline(*now));
}

void SelectionMark::paintEvent(QPaintEvent*) {
  if (!shown_) return;
  QPainter painter(this);
  const QRect outline = Outline(*shown_);
  // White under black dashes: the line reads on every colour.
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(outline.adjusted(0, 0, -1, -1));
  QPen dashes(Qt::black, 1, Qt::CustomDashLine);
  dashes.setDashPattern({3, 3});
  painter.setPen(dashes);
  painter.drawRect(outline.adjusted(0, 0, -1, -1));
}
