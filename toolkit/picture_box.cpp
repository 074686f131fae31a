#include "toolkit/picture_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "toolkit/picture_surface.h"
#include "toolkit/qt_colors.h"

namespace {

// Fills the one-pixel ring just inside `r` with `color`.
void FillRing(QPainter& painter, const QRect& r, const QColor& color) {
  painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), color);
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), color);
  painter.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), color);
  painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), color);
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, QRect geometry) : QWidget(parent) {
  setGeometry(geometry);
  setFixedSize(geometry.size());
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetPicture(const QImage& p) {
  picture = p;
  update();
}

void PictureBox::SetBackColor(ColorValue c) {
  backColor = c;
  update();
}

void PictureBox::SetBorder(int b) {
  border = b;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(backColor));
  if (!picture.isNull()) painter.drawImage(QPoint(0, 0), picture);
  if (border == 1) {
    // A light ring around a dark one reads on every swatch colour and on the
    // dark window background. Filled, not stroked: a stroke straddles the
    // pixel's edge, which at scales above 1 lands a device pixel off.
    FillRing(painter, rect(), QColor(255, 255, 255));
    FillRing(painter, rect().adjusted(1, 1, -1, -1), QColor(0, 0, 0));
  }
  if (hasFocus()) {
    // Black and white pixels in turn, inside the border, read on every colour.
    const QRect r = rect().adjusted(2, 2, -2, -2);
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y : {r.top(), r.bottom()}) painter.fillRect(x, y, 1, 1, (x + y) % 2 ? Qt::white : Qt::black);
    for (int y = r.top() + 1; y < r.bottom(); ++y)
      for (int x : {r.left(), r.right()}) painter.fillRect(x, y, 1, 1, (x + y) % 2 ? Qt::white : Qt::black);
  }
}

void PictureBox::mousePressEvent(QMouseEvent* e) { e->accept(); }

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  const int button = ButtonCode(e->button());
  const bool inside = rect().contains(e->position().toPoint());
  if (onRelease) onRelease(button);
  if (inside && e->button() == Qt::LeftButton && onClick) onClick();
}

void PictureBox::keyPressEvent(QKeyEvent* e) {
  if (e->key() != Qt::Key_Space || e->modifiers() != Qt::NoModifier) return QWidget::keyPressEvent(e);
  e->accept();
  if (e->isAutoRepeat()) return;
  if (onRelease) onRelease(ButtonCode(Qt::LeftButton));
  if (onClick) onClick();
}

void PictureBox::focusInEvent(QFocusEvent*) { update(); }

void PictureBox::focusOutEvent(QFocusEvent*) { update(); }
