#include "toolkit/controls.h"

#include <cmath>

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>

#include "toolkit/picture_surface.h"
#include "toolkit/window_frame.h"

namespace {
// At most this many texts keep their line and pixels; past it the store starts again.
constexpr std::size_t kLaidOutTexts = 256;
// And at most this many bytes of kept pixels; past it the pixels start again.
constexpr qsizetype kKeptLookBytes = 1024 * 1024;
}  // namespace

TextLabel::TextLabel(QWidget* parent, bool over_window_background) : QLabel(parent) {
  if (over_window_background || qobject_cast<WindowFrame*>(parent) != nullptr) setAttribute(Qt::WA_OpaquePaintEvent);
}

Label::Label(QWidget* parent, QRect geometry, const QString& text) : TextLabel(parent) {
  setText(text);
  setGeometry(geometry);
}

void Label::mousePressEvent(QMouseEvent* e) { e->accept(); }

void Label::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (onRelease) onRelease(ButtonCode(e->button()));
}

void TextLabel::paintEvent(QPaintEvent* event) {
  const bool opaque = testAttribute(Qt::WA_OpaquePaintEvent) && parentWidget() != nullptr;
  const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
  if (!plain || !isEnabled() || !pixmap().isNull() || wordWrap() || margin() != 0 || indent() > 0 ||
      frameWidth() != 0 || text().contains('&') || text().contains('\n')) {
    if (opaque) {
      QPainter painter(this);
      PaintBackground(painter);
    }
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  const int dpi = painter.device()->logicalDpiY();
  if (painter.font() != laidOutFont_ || dpi != laidOutDpi_ || laidOut_.size() >= kLaidOutTexts) {
    laidOut_.clear();
    lookBytes_ = 0;
    laidOutFont_ = painter.font();
    laidOutDpi_ = dpi;
  }
  Shown& shown = laidOut_[text()];
  if (shown.layout == nullptr) {
    // The line as QPainter::drawText lays out one that is not wrapped.
    shown.layout = std::make_unique<QTextLayout>(text(), painter.font(), painter.device());
    shown.layout->setCacheEnabled(true);
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(layoutDirection());
    shown.layout->setTextOption(option);
    shown.layout->beginLayout();
    QTextLine line = shown.layout->createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    shown.layout->endLayout();
  }
  // On an image, at a scale with the label on whole device pixels, its look
  // is kept per text and copied pixel for pixel.
  const QTransform to_device = painter.deviceTransform();
  const QPaintDevice* target = painter.paintEngine() != nullptr ? painter.paintEngine()->paintDevice() : nullptr;
  const auto whole = [](qreal v) { return std::abs(v - std::round(v)) < 1e-9; };
  if (!opaque || target == nullptr || target->devType() != QInternal::Image ||
      to_device.type() > QTransform::TxScale || to_device.m11() != to_device.m22() || !whole(to_device.dx()) ||
      !whole(to_device.dy())) {
    if (opaque) PaintBackground(painter);
    PaintText(painter, *shown.layout);
    return;
  }
  const auto* frame = qobject_cast<const WindowFrame*>(parentWidget());
  const LookKey key{to_device.m11(),
                    static_cast<const QImage*>(target)->format(),
                    frame != nullptr ? frame->background.cacheKey() : 0,
                    parentWidget()->palette().cacheKey(),
                    palette().cacheKey(),
                    pos(),
                    size()};
  const qreal ratio = key.ratio;
  const QSize device(static_cast<int>(std::ceil(width() * ratio - 1e-9)),
                     static_cast<int>(std::ceil(height() * ratio - 1e-9)));
  if (shown.look.isNull() && lookBytes_ + qsizetype{4} * device.width() * device.height() > kKeptLookBytes)
    lookKey_ = {};
  if (!(key == lookKey_)) {
    for (auto& [text, kept] : laidOut_) kept.look = QImage();
    lookKey_ = key;
    lookBytes_ = 0;
  }
  if (shown.look.isNull()) {
    shown.look = QImage(device, key.format);
    lookBytes_ += shown.look.sizeInBytes();
    shown.look.setDevicePixelRatio(ratio);
    QPainter look(&shown.look);
    PaintBackground(look);
    PaintText(look, *shown.layout);
  }
  painter.drawImage(QPointF(0, 0), shown.look);
}

void TextLabel::PaintBackground(QPainter& painter) const {
  // What lies beneath: the window's background, and a frame's picture, as they are painted.
  const QWidget& under = *parentWidget();
  painter.fillRect(rect(), under.palette().brush(under.backgroundRole()));
  if (const auto* frame = qobject_cast<const WindowFrame*>(&under); frame != nullptr)
    frame->DrawBackground(painter, -pos(), geometry());
}

void TextLabel::PaintText(QPainter& painter, const QTextLayout& layout) const {
  // Placed and clipped as QPainter::drawText places one line in the contents.
  const QTextLine line = layout.lineAt(0);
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
  painter.save();
  if (!box.contains(bounds)) painter.setClipRect(box, Qt::IntersectClip);
  painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
  line.draw(&painter, QPointF(box.x() + x, box.y() + y));
  painter.restore();
}

QFont LabelFont() {
  // The first of the families the font database has, found once: Qt looks for
  // a missing first family through the system's fallbacks on every load.
  static const QStringList families = [] {
    const QStringList wanted{"Tahoma", "Verdana", "DejaVu Sans", "IPAGothic"};
    for (const QString& family : wanted)
      if (!QFontDatabase::styles(family).isEmpty()) return QStringList{family};
    return wanted;
  }();
  QFont font;
  font.setFamilies(families);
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
