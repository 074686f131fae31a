#include "toolkit/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "toolkit/picture_surface.h"
#include "toolkit/qt_colors.h"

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
    // A light line around a dark one reads on every swatch colour and on the
    // dark window background.
    painter.setPen(QColor(255, 255, 255));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QColor(0, 0, 0));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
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
