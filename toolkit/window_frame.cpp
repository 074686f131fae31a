#include "toolkit/window_frame.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <optional>

#include "toolkit/direct_pixels.h"
#include "toolkit/picture_surface.h"

WindowFrame::WindowFrame(int width, int height, const QString& caption)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(caption);
  setFixedSize(width, height);
}

void WindowFrame::SetBackgroundPicture(const QImage& picture) {
  background = picture;
  update();
}

void WindowFrame::CenterOnScreen() {
  const QScreen* s = screen();
  if (s == nullptr) return;
  QRect r = frameGeometry();
  r.moveCenter(s->availableGeometry().center());
  move(r.topLeft());
}

void WindowFrame::paintEvent(QPaintEvent* e) {
  if (background.isNull()) return;
  QPainter painter(this);
  const bool copied = painter.deviceTransform().type() <= QTransform::TxTranslate;
  // Where the picture's pixels are the device's and the picture is opaque,
  // it goes straight into the image painted on, the region's rectangles met
  // in one pass.
  if (copied && background.format() == QImage::Format_RGB32)
    if (const std::optional<DirectPixels> direct = DirectPixelsOf(painter)) {
      CopyPixels(*direct, background, background.rect(), QPoint(0, 0));
      return;
    }
  // Else a rectangle of the region (the part left between the child widgets)
  // at a time. Where the picture's pixels are the device's, each rectangle's
  // part is copied under the region as it is; elsewhere the whole picture is
  // drawn under each rectangle as the clip, which costs a pass over all the
  // region's rectangles for each of them (150 at start-up).
  for (const QRect& r : e->region()) {
    if (copied) {
      painter.drawImage(r.topLeft(), background, r);
      continue;
    }
    painter.setClipRect(r);
    painter.drawImage(QPoint(0, 0), background);
  }
}

void WindowFrame::mousePressEvent(QMouseEvent* e) { e->accept(); }

void WindowFrame::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (onBackgroundRelease) onBackgroundRelease(ButtonCode(e->button()));
}
