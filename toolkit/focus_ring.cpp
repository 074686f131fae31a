/*
 * Draws a two-tone frame around another widget from a sibling widget of its own. The constructor
 * fits it around the target and installs an event filter on it; from then on the target's focus
 * events show and hide the ring.
 */
#include "toolkit/focus_ring.h"

#include <QEvent>
#include <QPainter>

FocusRing::FocusRing(QWidget* target, int width) : QWidget(target->parentWidget()), width_(width) {
  setObjectName(target->objectName() + "FocusRing");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(target->geometry().adjusted(-width, -width, width, width));
  // Stacking works only between siblings, which is why the ring was created on the target's
  // parent.
  stackUnder(target);
  setVisible(target->hasFocus());
  target->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) show();
  if (event->type() == QEvent::FocusOut) hide();
  return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
  // A light ring outside a dark one, as the chosen swatch's, filled by
  // rectangles so that it lands on whole device pixels at any scale.
  QPainter painter(this);
  const QRect r = rect();
  const int w = width_;
  // The light part takes the odd pixel: width 3 gives 2 light and 1 dark, width 1 only light.
  const int half = (w + 1) / 2;
  auto ring = [&](const QRect& o, int thickness, const QColor& color) {
    painter.fillRect(QRect(o.left(), o.top(), o.width(), thickness), color);
    painter.fillRect(QRect(o.left(), o.bottom() - thickness + 1, o.width(), thickness), color);
    painter.fillRect(QRect(o.left(), o.top(), thickness, o.height()), color);
    painter.fillRect(QRect(o.right() - thickness + 1, o.top(), thickness, o.height()), color);
  };
  ring(r, half, Qt::white);
  if (w > half) ring(r.adjusted(half, half, -half, -half), w - half, Qt::black);
}
