#pragma once
// A ring just outside a widget, on its parent, shown while the widget has
// the keyboard focus: the widget's own pixels stay as they are.

#include <QWidget>

class FocusRing : public QWidget {
  Q_OBJECT
 public:
  // A ring of `width` pixels around `target`, below it among its siblings.
  explicit FocusRing(QWidget* target, int width = 2);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int width_;
};
