#include "toolkit/picture_box.h"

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
}

void PictureBox::mousePressEvent(QMouseEvent* e) { e->accept(); }

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  const int button = ButtonCode(e->button());
  const bool inside = rect().contains(e->position().toPoint());
  if (onRelease) onRelease(button);
  if (inside && e->button() == Qt::LeftButton && onClick) onClick();
}
