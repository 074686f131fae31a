#pragma once
// A fixed-size top-level window: a client area of an exact size, no maximise
// button, an optional background picture drawn from the top-left corner, and
// releases on the background reported to the program.

#include <QImage>
#include <QWidget>
#include <functional>

class WindowFrame : public QWidget {
  Q_OBJECT
 public:
  WindowFrame(int width, int height, const QString& caption);

  void SetBackgroundPicture(const QImage& picture);
  // Places the window in the middle of its screen.
  void CenterOnScreen();

  QImage background;
  std::function<void(int button)> onBackgroundRelease;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
