#include "editor/window/mirror_mark.h"

#include <QCoreApplication>
#include <QPainter>

#include "editor/canvas/canvas_geometry.h"
#include "editor/canvas/mirror.h"

QString MirrorText(Int16 mode) {
  return QCoreApplication::translate("MirrorMark", "ミラー描画: %1")
      .arg(QCoreApplication::translate("Mirror", MirrorModeName(mode)));
}

MirrorMark::MirrorMark(QWidget* canvas, QWidget* thumbnail, const EditorState& state)
    : QWidget(canvas), thumbnail_(thumbnail), s_(state) {
  setObjectName("picMirror");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(canvas->rect());
}

namespace {

// A source text of this file's context, translated.
QString Translated(const QString& source) {
  return QCoreApplication::translate("MirrorMark", source.toUtf8().constData());
}

// The canvas pixels the marks of `mode` cover.
QRegion AxisLines(Int16 mode) {
  QRegion lines;
  if (mode & kMirrorVertical) lines += QRect(kCentreLine - 1, 0, 2, kCanvasSize);
  if (mode & kMirrorHorizontal) lines += QRect(0, kCentreLine - 1, kCanvasSize, 2);
  return lines;
}

}  // namespace

void MirrorMark::Show() {
  const Int16 mode = s_.MirrorMode;
  thumbnail_->setToolTip(Translated(kCommandMenuHint) + "\n" + MirrorText(mode) +
                         (s_.Seamless ? "\n" + Translated(kSeamlessText) : QString()));
  if (QAction* entry = At(mnuMirror, mode)) entry->setChecked(true);
  if (mnuSeamless) mnuSeamless->setChecked(s_.Seamless);
  // Hidden while off, and masked to its lines while on: a canvas repaint
  // away from the axes paints no mark.
  const QRegion lines = AxisLines(mode);
  if (!lines.isEmpty() && lines != mask()) setMask(lines);
  setVisible(!lines.isEmpty());
  update();
}

void MirrorMark::paintEvent(QPaintEvent*) {
  const Int16 mode = s_.MirrorMode;
  if (mode == kMirrorOff) return;
  // Over the doubled centre line, canvas pixels 144 and 145.
  QPainter painter(this);
  const QColor axis = QColor::fromRgb(kMirrorAxisColor);
  for (const QRect& line : AxisLines(mode)) painter.fillRect(line, axis);
}
