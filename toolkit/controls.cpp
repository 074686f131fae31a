#include "toolkit/controls.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include <QFontDatabase>
#include <QGlyphRun>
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

// The characters of numbers, positions, sizes and shares, whose glyphs a
// text can be put together from when the font shapes each of them alike in
// any company.
constexpr char16_t kSimpleCharacters[] = u"0123456789 ,:().%-\u00d7";
constexpr int kSimpleCount = static_cast<int>(std::size(kSimpleCharacters)) - 1;
// The longest text put together from them; a longer one is laid out.
constexpr int kLongestComposed = 64;

// The place of `c` in kSimpleCharacters, or -1.
int SimpleIndex(QChar c) {
  static const auto places = [] {
    std::array<signed char, 256> p;
    p.fill(-1);
    for (int i = 0; i < kSimpleCount; ++i) p[kSimpleCharacters[i]] = static_cast<signed char>(i);
    return p;
  }();
  return c.unicode() < places.size() ? places[c.unicode()] : -1;
}

// A coordinate in 64ths, truncated as the text layout stores one.
int ToFixed(qreal v) { return static_cast<int>(v * 64); }
}  // namespace

// The simple characters' glyphs and advances (in 64ths) in one font at one
// resolution, learnt a few characters at a time from shapings that hold every
// ordered pair of a new character and a known one: a character is known when
// every pair came out as its characters do alone (no kerning, ligatures or
// other glyphs among them, one font for all), refused for good otherwise.
struct TextLabelGlyphs {
  QFont font;
  int dpi = 0;
  std::uint32_t known = 0, refused = 0;  // a bit per character of kSimpleCharacters
  QRawFont raw;
  std::array<quint32, kSimpleCount> glyph{};
  std::array<int, kSimpleCount> advance{};
  qreal ascent = -1, descent = -1;
};

namespace {
// A single line laid out as QPainter::drawText lays out one that is not wrapped.
std::unique_ptr<QTextLayout> LayOutLine(const QString& text, const QFont& font, const QPaintDevice* device,
                                        Qt::LayoutDirection direction) {
  auto layout = std::make_unique<QTextLayout>(text, font, device);
  layout->setCacheEnabled(true);
  QTextOption option;
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  option.setTextDirection(direction);
  layout->setTextOption(option);
  layout->beginLayout();
  QTextLine line = layout->createLine();
  line.setLineWidth(0x01000000);
  line.setPosition(QPointF(0, 0));
  layout->endLayout();
  return layout;
}

// The characters of `text` as bits of kSimpleCharacters, or nothing when it
// is not to be composed: another character, a trailing space (its line's
// width would leave it out), not from left to right, or too long.
std::optional<std::uint32_t> SimpleCharacters(const QString& text, Qt::LayoutDirection direction) {
  if (direction != Qt::LeftToRight || text.isEmpty() || text.size() > kLongestComposed || text.back() == ' ')
    return std::nullopt;
  std::uint32_t bits = 0;
  for (QChar c : text) {
    const int i = SimpleIndex(c);
    if (i < 0) return std::nullopt;
    bits |= std::uint32_t{1} << i;
  }
  return bits;
}

// Learns the glyphs of the characters `wanted` not yet known: shapes each new
// one next to itself and to every known one, on both sides, and checks that
// each character kept its glyph and advance; else refuses the new ones.
void Learn(TextLabelGlyphs& g, std::uint32_t wanted, const QPaintDevice* device) {
  std::vector<int> order;
  std::uint32_t all = g.known;
  for (int n = 0; n < kSimpleCount; ++n) {
    if (!(wanted & ~g.known & (std::uint32_t{1} << n))) continue;
    all |= std::uint32_t{1} << n;
    order.push_back(n);
    for (int x = 0; x < kSimpleCount; ++x)
      if (all & (std::uint32_t{1} << x)) order.insert(order.end(), {x, n});
  }
  QString text;
  for (int i : order) text += QChar(kSimpleCharacters[i]);
  const auto layout = LayOutLine(text, g.font, device, Qt::LeftToRight);
  const QTextLine line = layout->lineAt(0);
  const QList<QGlyphRun> runs = layout->glyphRuns();
  const std::uint32_t fresh = all & ~g.known;
  g.refused |= fresh;  // until they pass
  if (runs.size() != 1 || runs[0].glyphIndexes().size() != text.size()) return;
  if (g.ascent >= 0 && (line.ascent() != g.ascent || line.descent() != g.descent)) return;
  const QList<quint32> glyphs = runs[0].glyphIndexes();
  const QList<QPointF> at = runs[0].positions();
  std::uint32_t seen = g.known;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const int c = order[static_cast<std::size_t>(i)];
    const qreal next = i + 1 < text.size() ? at[i + 1].x() : line.horizontalAdvance();
    const int advance = ToFixed(next) - ToFixed(at[i].x());
    if (at[i].y() != line.ascent() || (i == 0 && at[i].x() != 0)) return;
    if (!(seen & (std::uint32_t{1} << c))) {
      seen |= std::uint32_t{1} << c;
      g.glyph[c] = glyphs[i];
      g.advance[c] = advance;
    } else if (g.glyph[c] != glyphs[i] || g.advance[c] != advance) {
      return;
    }
  }
  if (g.known == 0) g.raw = runs[0].rawFont();
  g.ascent = line.ascent();
  g.descent = line.descent();
  g.known = all;
  g.refused &= ~fresh;
}

// What is known of the simple glyphs of `font` on `device`, shared by every label.
std::shared_ptr<TextLabelGlyphs> SimpleGlyphsOf(const QFont& font, const QPaintDevice* device) {
  static std::vector<std::shared_ptr<TextLabelGlyphs>> fonts;
  const int dpi = device->logicalDpiY();
  for (const auto& g : fonts)
    if (g->dpi == dpi && g->font == font) return g;
  // A few fonts at most; past that the oldest goes.
  if (fonts.size() >= 8) fonts.erase(fonts.begin());
  auto g = std::make_shared<TextLabelGlyphs>();
  g->font = font;
  g->dpi = dpi;
  fonts.push_back(g);
  return g;
}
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
  if (painter.font() != laidOutFont_ || dpi != laidOutDpi_ || layoutDirection() != laidOutDirection_ ||
      laidOut_.size() >= kLaidOutTexts) {
    laidOut_.clear();
    lookBytes_ = 0;
    laidOutFont_ = painter.font();
    laidOutDpi_ = dpi;
    laidOutDirection_ = layoutDirection();
    glyphs_ = nullptr;
  }
  const QString shown_text = text();
  Shown& shown = laidOut_[shown_text];
  if (shown.layout == nullptr && !shown.composed) {
    if (const auto characters = SimpleCharacters(shown_text, laidOutDirection_)) {
      if (glyphs_ == nullptr) glyphs_ = SimpleGlyphsOf(laidOutFont_, painter.device());
      if ((*characters & glyphs_->refused) == 0 && (*characters & ~glyphs_->known) != 0)
        Learn(*glyphs_, *characters, painter.device());
      shown.composed = (*characters & ~glyphs_->known) == 0;
    }
    if (!shown.composed) shown.layout = LayOutLine(shown_text, laidOutFont_, painter.device(), laidOutDirection_);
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
    PaintText(painter, shown, shown_text);
    return;
  }
  const auto* frame = qobject_cast<const WindowFrame*>(parentWidget());
  const auto* image = static_cast<const QImage*>(target);
  const LookKey key{to_device.m11(),
                    image->format(),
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
  if (!shown.look.isNull()) {
    painter.drawImage(QPointF(0, 0), shown.look);
    return;
  }
  PaintBackground(painter);
  PaintText(painter, shown, shown_text);
  // With the whole label painted, its pixels as they now lie on the image are its look.
  const QRegion& region = event->region();
  if (region.rectCount() == 1 && region.boundingRect().contains(rect())) {
    shown.look = image->copy(QRect(
        QPoint(static_cast<int>(std::round(to_device.dx())), static_cast<int>(std::round(to_device.dy()))), device));
    shown.look.setDevicePixelRatio(ratio);
    lookBytes_ += shown.look.sizeInBytes();
  }
}

void TextLabel::PaintBackground(QPainter& painter) const {
  // What lies beneath: the window's background, and a frame's picture, as they are painted.
  const QWidget& under = *parentWidget();
  painter.fillRect(rect(), under.palette().brush(under.backgroundRole()));
  if (const auto* frame = qobject_cast<const WindowFrame*>(&under); frame != nullptr)
    frame->DrawBackground(painter, -pos(), geometry());
}

void TextLabel::PaintText(QPainter& painter, const Shown& shown, const QString& text) const {
  // A composed text's glyphs, each at the advances before it, as its line would place them.
  std::array<quint32, kLongestComposed> glyphs;
  std::array<QPointF, kLongestComposed> at;
  qreal ascent = 0, descent = 0, advance = 0, natural = 0;
  QTextLine line;
  if (shown.composed) {
    int x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const int c = SimpleIndex(text[i]);
      glyphs[static_cast<std::size_t>(i)] = glyphs_->glyph[c];
      at[static_cast<std::size_t>(i)] = QPointF(x / 64.0, 0);
      x += glyphs_->advance[c];
    }
    ascent = glyphs_->ascent;
    descent = glyphs_->descent;
    advance = natural = x / 64.0;
  } else {
    line = shown.layout->lineAt(0);
    ascent = line.ascent();
    descent = line.descent();
    advance = line.horizontalAdvance();
    natural = line.naturalTextWidth();
  }
  // Placed and clipped as QPainter::drawText places one line in the contents.
  const QRectF box = contentsRect();
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  const qreal height = ascent + descent;
  qreal x = 0, y = 0;
  if (align & Qt::AlignRight)
    x = box.width() - advance;
  else if (align & Qt::AlignHCenter)
    x = (box.width() - advance) / 2;
  if (align & Qt::AlignBottom)
    y = box.height() - height;
  else if (align & Qt::AlignVCenter)
    y = (box.height() - height) / 2;
  const QRectF bounds(box.x() + x, box.y() + y, natural, height);
  // The painter ends after the text, so its clip and pen are left as set. A
  // painter on the label is clipped to the label's device pixels already, the
  // ones the contents would clip to when they fill it.
  if (!box.contains(bounds) && box != QRectF(rect())) painter.setClipRect(box, Qt::IntersectClip);
  painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
  if (!shown.composed) {
    line.draw(&painter, QPointF(box.x() + x, box.y() + y));
    return;
  }
  // The line draws its glyphs from its origin in 64ths, on its baseline.
  QGlyphRun run;
  run.setRawFont(glyphs_->raw);
  run.setRawData(glyphs.data(), at.data(), static_cast<int>(text.size()));
  painter.drawGlyphRun(QPointF(ToFixed(box.x() + x) / 64.0, (ToFixed(box.y() + y) + ToFixed(ascent)) / 64.0), run);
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
