#pragma once
// Labels, command buttons, text boxes and scroll bars.
//
// Setting a text or a scroll bar position from the program runs the control's
// change handling at once, nested inside the caller, exactly as a user edit
// does; setting the text or position it already has runs nothing.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextLayout>
#include <functional>
#include <map>
#include <memory>

#include "common/color_value.h"

// What TextLabel composes texts of numbers from, shared by the labels of a font.
struct TextLabelGlyphs;

// A QLabel that keeps each plain text's laid-out line, drawn as
// QPainter::drawText draws it, so a text shown before is not shaped again. A
// text of numbers in a font that shapes their characters alike in any company
// is not shaped at all: its glyphs are put together from ones shaped once.
// Opaque over a background it paints itself (a WindowFrame's, or a window's
// plain background when made with `over_window_background`), it repaints
// alone on a new text and, on whole device pixels, keeps each text's pixels
// and copies them back. Its pixels are those a QLabel shows.
class TextLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TextLabel(QWidget* parent = nullptr, bool over_window_background = false);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Shown {
    std::unique_ptr<QTextLayout> layout;  // in laidOutFont_ at laidOutDpi_
    bool composed = false;                // drawn from glyphs_ instead
    QImage look;                          // the label's pixels, for lookKey_
  };
  void PaintBackground(QPainter& painter) const;
  // Leaves the painter's clip and pen set for the text.
  void PaintText(QPainter& painter, const Shown& shown, const QString& text) const;

  // What the kept pixels depend on besides the text and the font.
  struct LookKey {
    qreal ratio = 0;
    QImage::Format format = QImage::Format_Invalid;
    qint64 background = 0, parentPalette = 0, palette = 0;
    QPoint place;
    QSize size;
    bool operator==(const LookKey&) const = default;
  };
  std::map<QString, Shown> laidOut_;
  QFont laidOutFont_;
  int laidOutDpi_ = 0;
  Qt::LayoutDirection laidOutDirection_ = Qt::LeftToRight;
  // The glyphs of texts of numbers in laidOutFont_, once one is shown.
  std::shared_ptr<TextLabelGlyphs> glyphs_;
  LookKey lookKey_;
  qsizetype lookBytes_ = 0;  // of the kept pixels
};

// A label that takes its own presses, so a release on it is never taken for a
// release on the window behind it; on a WindowFrame, opaque over its picture.
class Label : public TextLabel {
  Q_OBJECT
 public:
  Label(QWidget* parent, QRect geometry, const QString& text);
  std::function<void(int button)> onRelease;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// The labels' look: light text, transparent background (a Label paints its
// frame's own), centred, bold.
void StyleLightLabel(QLabel& label);
// Tahoma 9.75 pt bold, or the nearest font the system has.
QFont LabelFont();

// A command button; "&" in the caption marks the access key (Alt + key).
QPushButton* MakeCommandButton(QWidget* parent, QRect geometry, const QString& caption);

// A text box whose change handler runs for user edits and program changes.
QLineEdit* MakeTextBox(QWidget* parent, QRect geometry, const QString& text);
// Sets the text; a different text runs the change handler before this returns.
void SetText(QLineEdit& box, const QString& text);

// A horizontal scroll bar.
QScrollBar* MakeScrollBar(QWidget* parent, QRect geometry, int minimum, int maximum, int small_step, int large_step);
// Sets the position; a different position runs the change handler before this returns.
void SetValue(QScrollBar& bar, int value);
