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
  // it goes straight into the image painted on (an 8-bit one through its
  // colour table), the region's rectangles met in one pass.
  if (copied && DirectCopied())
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
      DrawBackground(painter, QPoint(0, 0), r);
      continue;
    }
    painter.setClipRect(r);
    painter.drawImage(QPoint(0, 0), FullColour());
  }
}

void WindowFrame::DrawBackground(QPainter& painter, QPoint origin, const QRect& part) const {
  if (background.isNull()) return;
  if (painter.deviceTransform().type() > QTransform::TxTranslate) {
    painter.save();
    painter.setClipRect(part.translated(origin), Qt::IntersectClip);
    painter.drawImage(origin, FullColour());
    painter.restore();
    return;
  }
  const QRect shown = part & background.rect();
  if (shown.isEmpty()) return;
  // An opaque picture straight into the painted image where that shows the
  // same pixels.
  if (DirectCopied())
    if (const std::optional<DirectPixels> direct = DirectPixelsOf(painter)) {
      CopyPixels(*direct, background, shown, shown.topLeft() + origin);
      return;
    }
  if (background.depth() == 32) {
    painter.drawImage(shown.topLeft() + origin, background, shown);
    return;
  }
  painter.drawImage(shown.topLeft() + origin, background.copy(shown).convertToFormat(QImage::Format_RGB32));
}

bool WindowFrame::DirectCopied() const {
  return background.format() == QImage::Format_RGB32 ||
         (background.format() == QImage::Format_Indexed8 && !background.hasAlphaChannel());
}

const QImage& WindowFrame::FullColour() const {
  if (background.depth() == 32) return background;
  if (fullColourOf_ != background.cacheKey()) {
    fullColour_ = background.convertToFormat(QImage::Format_RGB32);
    fullColourOf_ = background.cacheKey();
  }
  return fullColour_;
}

void WindowFrame::mousePressEvent(QMouseEvent* e) { e->accept(); }

void WindowFrame::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (onBackgroundRelease) onBackgroundRelease(ButtonCode(e->button()));
}
