#pragma once
// A picture button or colour swatch: a background colour, an optional picture
// shown from its top-left corner at its own size, and a border of 0 (none) or
// 1 (the selection mark). It takes its own presses for every mouse button;
// only the primary one clicks. Given a focus policy, it takes the keyboard
// focus (shown by a dotted ring inside the border while it has it) and Space
// then clicks it.

#include <QImage>
#include <QWidget>
#include <functional>

#include "common/color_value.h"

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  PictureBox(QWidget* parent, QRect geometry);

  void SetPicture(const QImage& picture);
  void SetBackColor(ColorValue c);
  void SetBorder(int border);

  ColorValue backColor = 0;
  int border = 0;
  QImage picture;

  // A release of any button that was pressed on this box, wherever the
  // pointer is now.
  std::function<void(int button)> onRelease;
  // A click of the primary button: pressed and released over the box.
  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};
