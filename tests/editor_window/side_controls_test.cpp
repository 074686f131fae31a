// The side controls' selection mark at each screen scale: the white outer ring
// and the black ring inside it cover exactly the pixels of the swatch or tool
// button they frame, as the controls' own pixels scaled.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "editor/window/side_controls.h"
#include "toolkit/qt_colors.h"
#include "toolkit/window_frame.h"

namespace {

// The box rendered as a screen of `scale` shows it, over a colour it never uses.
QImage Rendered(PictureBox& box, double scale) {
  QImage image(QSize(box.width(), box.height()) * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(qRgb(255, 0, 255));
  box.render(&image);
  return image;
}

// The logical pixel a fill paints device pixel `p` with at `scale`: the
// painter's rule takes a pixel whose centre lies on an edge into the pixel
// before it.
int Logical(int p, double scale) { return static_cast<int>(std::ceil((p + 0.5) / scale)) - 1; }

// Empty when every device pixel of `shown` whose centre lies on the box's
// outer logical ring is white, on the ring inside it black, and (with
// `inside`) every other one `inside`; else the first that differs.
std::string CheckRings(const QImage& shown, QSize box, double scale, std::optional<QRgb> inside) {
  for (int py = 0; py < shown.height(); ++py) {
    for (int px = 0; px < shown.width(); ++px) {
      const int x = Logical(px, scale), y = Logical(py, scale);
      if (x >= box.width() || y >= box.height()) continue;
      const int ring = std::min({x, y, box.width() - 1 - x, box.height() - 1 - y});
      std::optional<QRgb> want = ring == 0 ? qRgb(255, 255, 255) : ring == 1 ? qRgb(0, 0, 0) : inside;
      if (want && (shown.pixel(px, py) | 0xFF000000) != *want)
        return "device pixel " + std::to_string(px) + "," + std::to_string(py) + " (ring " + std::to_string(ring) +
               ") is " + QColor(shown.pixel(px, py)).name().toStdString();
    }
  }
  return "";
}

TEST(SideControlsMark, TheSelectedSwatchAndToolButtonRingsAreExactAtEveryScale) {
  WindowFrame window(677, 379, "t");
  SideControls c = MakeSideControls(&window, {});
  PictureBox& swatch = *c.picPalette[0];
  const ColorValue blue = MakeColorValue(0x33, 0x66, 0xCC);
  swatch.SetBackColor(blue);
  PictureBox& tool = *c.picPen[0];
  QImage picture(32, 32, QImage::Format_RGB32);
  picture.fill(qRgb(200, 40, 40));
  tool.SetPicture(picture);
  ASSERT_EQ(swatch.border, 1);
  ASSERT_EQ(tool.border, 1);
  for (double scale : {1.0, 1.25, 1.5, 2.0}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    const QImage shown = Rendered(swatch, scale);
    EXPECT_EQ(CheckRings(shown, swatch.size(), scale, ToRgb(blue)), "");
    EXPECT_EQ(CheckRings(Rendered(tool, scale), tool.size(), scale, qRgb(200, 40, 40)), "");
  }
}

}  // namespace
