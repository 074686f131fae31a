#include "toolkit/controls.h"

#include <QMouseEvent>

#include "toolkit/picture_surface.h"

Label::Label(QWidget* parent, QRect geometry, const QString& text) : QLabel(text, parent) { setGeometry(geometry); }

void Label::mousePressEvent(QMouseEvent* e) { e->accept(); }

void Label::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (onRelease) onRelease(ButtonCode(e->button()));
}

QFont LabelFont() {
  QFont font;
  font.setFamilies({"Tahoma", "Verdana", "DejaVu Sans", "IPAGothic"});
  font.setPointSizeF(9.75);
  font.setBold(true);
  return font;
}

void StyleLightLabel(QLabel& label) {
  label.setFont(LabelFont());
  label.setAlignment(Qt::AlignCenter);
  label.setAttribute(Qt::WA_TranslucentBackground);
  label.setAutoFillBackground(false);
  QPalette p = label.palette();
  p.setColor(QPalette::WindowText, QColor(224, 224, 224));
  label.setPalette(p);
}

QPushButton* MakeCommandButton(QWidget* parent, QRect geometry, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(geometry);
  button->setAutoDefault(false);
  return button;
}

QLineEdit* MakeTextBox(QWidget* parent, QRect geometry, const QString& text) {
  auto* box = new QLineEdit(text, parent);
  box->setGeometry(geometry);
  box->setAlignment(Qt::AlignRight);
  box->setTextMargins(0, 0, 0, 0);
  return box;
}

void SetText(QLineEdit& box, const QString& text) {
  // QLineEdit emits textChanged synchronously for a different text only.
  if (box.text() != text) box.setText(text);
}

QScrollBar* MakeScrollBar(QWidget* parent, QRect geometry, int minimum, int maximum, int small_step, int large_step) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setGeometry(geometry);
  bar->setRange(minimum, maximum);
  bar->setSingleStep(small_step);
  bar->setPageStep(large_step);
  // QScrollBar turns its keys round for vertical scrolling, which makes Right
  // lower a horizontal bar; and it takes no focus, so keys never reach it.
  bar->setInvertedControls(false);
  bar->setFocusPolicy(Qt::StrongFocus);
  return bar;
}

void SetValue(QScrollBar& bar, int value) {
  // QScrollBar emits valueChanged synchronously for a different value only.
  if (bar.value() != value) bar.setValue(value);
}
