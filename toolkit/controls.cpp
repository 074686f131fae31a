#include "toolkit/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "toolkit/picture_surface.h"
#include "toolkit/window_frame.h"

namespace {
// At most this many texts keep their glyphs; past it the store starts again.
constexpr qsizetype kLaidOutTexts = 2048;
}  // namespace

Label::Label(QWidget* parent, QRect geometry, const QString& text) : QLabel(text, parent) {
  setGeometry(geometry);
  if (qobject_cast<WindowFrame*>(parent) != nullptr) setAttribute(Qt::WA_OpaquePaintEvent);
}

void Label::mousePressEvent(QMouseEvent* e) { e->accept(); }

void Label::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (onRelease) onRelease(ButtonCode(e->button()));
}

void Label::paintEvent(QPaintEvent* event) {
  auto* frame = qobject_cast<WindowFrame*>(parentWidget());
  if (frame != nullptr) {
    // What lies beneath: the frame's background as the frame paints it.
    QPainter painter(this);
    painter.fillRect(rect(), frame->palette().brush(frame->backgroundRole()));
    if (!frame->background.isNull()) painter.drawImage(-pos(), frame->background);
  }
  const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
  if (!plain || !isEnabled() || !pixmap().isNull() || wordWrap() || margin() != 0 || indent() > 0 ||
      frameWidth() != 0 || text().contains('&') || text().contains('\n')) {
    QLabel::paintEvent(event);
    return;
  }
  if (text().isEmpty()) return;
  QPainter painter(this);
  const int dpi = painter.device()->logicalDpiY();
  if (painter.font() != laidOutFont_ || dpi != laidOutDpi_ || laidOut_.size() >= kLaidOutTexts) {
    laidOut_.clear();
    laidOutFont_ = painter.font();
    laidOutDpi_ = dpi;
  }
  std::unique_ptr<QTextLayout>& layout = laidOut_[text()];
  if (layout == nullptr) {
    // The line as QPainter::drawText lays out one that is not wrapped.
    layout = std::make_unique<QTextLayout>(text(), painter.font(), painter.device());
    layout->setCacheEnabled(true);
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(layoutDirection());
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
  }
  // Placed and clipped as QPainter::drawText places one line in the contents.
  const QTextLine line = layout->lineAt(0);
  const QRectF box = contentsRect();
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  const qreal height = line.ascent() + line.descent(), advance = line.horizontalAdvance();
  qreal x = 0, y = 0;
  if (align & Qt::AlignRight)
    x = box.width() - advance;
  else if (align & Qt::AlignHCenter)
    x = (box.width() - advance) / 2;
  if (align & Qt::AlignBottom)
    y = box.height() - height;
  else if (align & Qt::AlignVCenter)
    y = (box.height() - height) / 2;
  const QRectF bounds(box.x() + x, box.y() + y, line.naturalTextWidth(), height);
  if (!box.contains(bounds)) painter.setClipRect(box, Qt::IntersectClip);
  painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
  line.draw(&painter, QPointF(box.x() + x, box.y() + y));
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
  // A label that paints its background itself stays opaque.
  if (!label.testAttribute(Qt::WA_OpaquePaintEvent)) label.setAttribute(Qt::WA_TranslucentBackground);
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
