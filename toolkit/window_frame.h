#pragma once
// A fixed-size top-level window: a client area of an exact size, no maximise
// button, an optional background picture drawn from the top-left corner, and
// releases on the background reported to the program.

#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

class WindowFrame : public QWidget {
  Q_OBJECT
 public:
  WindowFrame(int width, int height, const QString& caption);

  void SetBackgroundPicture(const QImage& picture);
  // Places the window in the middle of its screen.
  void CenterOnScreen();

  // Draws the background picture's `part` (in the window's coordinates) with
  // the picture's top-left corner at `origin` of the painter: what drawing
  // the whole picture there under a clip to that part shows.
  void DrawBackground(QPainter& painter, QPoint origin, const QRect& part) const;

  // The picture as read: an 8-bit one (the program's own) stays 8-bit, and
  // is turned into full colour a drawn part at a time where device pixels
  // are its pixels, and whole, once, at other scales.
  QImage background;
  std::function<void(int button)> onBackgroundRelease;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Whether the picture is opaque 32-bit, or opaque 8-bit copied through its
  // colour table: copied straight where device pixels are its own.
  bool DirectCopied() const;
  // The picture in 32-bit colour, drawn scaled.
  const QImage& FullColour() const;
  mutable QImage fullColour_;
  mutable qint64 fullColourOf_ = 0;  // the cache key of the picture it was made from
};
