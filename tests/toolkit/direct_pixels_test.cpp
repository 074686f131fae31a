/*
 * Tests when a painter on an image gives direct access to that image's pixels, and where pixels
 * copied that way land. The first test changes one painter setting per case on a fresh image. The
 * second asks for access while the painter is active, copies a rectangle that runs over the edge,
 * and compares the whole image with one built pixel by pixel.
 */
#include "toolkit/direct_pixels.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTransform>
#include <functional>

namespace {

// Whether a painter on a 40 x 30 image of `format`, set up by `set_up`, offers its image.
bool Offers(QImage::Format format, const std::function<void(QPainter&)>& set_up) {
  QImage image(40, 30, format);
  QPainter painter(&image);
  set_up(painter);
  const std::optional<DirectPixels> direct = DirectPixelsOf(painter);
  // The address is compared, so a result that points to a copy of the image counts as no offer.
  return direct && direct->image == &image;
}

TEST(DirectPixels, OfferedOnlyWhereACopyShowsWhatThePainterDraws) {
  const auto plain = [](QPainter&) {};
  EXPECT_TRUE(Offers(QImage::Format_RGB32, plain));
  EXPECT_TRUE(Offers(QImage::Format_ARGB32_Premultiplied, plain));
  EXPECT_TRUE(Offers(QImage::Format_RGB32, [](QPainter& p) { p.scale(1.5, 1.5); }));
  EXPECT_FALSE(Offers(QImage::Format_RGB888, plain));
  EXPECT_FALSE(Offers(QImage::Format_ARGB32, plain));
  EXPECT_FALSE(Offers(QImage::Format_RGB32, [](QPainter& p) { p.setOpacity(0.5); }));
  EXPECT_FALSE(Offers(QImage::Format_RGB32, [](QPainter& p) { p.setClipRect(0, 0, 5, 5); }));
  EXPECT_FALSE(Offers(QImage::Format_RGB32, [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Xor); }));
  EXPECT_FALSE(Offers(QImage::Format_RGB32, [](QPainter& p) { p.rotate(90); }));
  EXPECT_FALSE(Offers(QImage::Format_RGB32, [](QPainter& p) { p.scale(1, 2); }));
}

TEST(DirectPixels, CopiesTheRectangleFromTheDrawnOriginInsideTheImage) {
  QImage source(6, 5, QImage::Format_RGB32);
  // Each source pixel has its own colour, so a copy shifted by a single pixel shows.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) source.setPixel(x, y, qRgb(40 * x, 50 * y, 7));
  QImage image(10, 8, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QImage want = image.copy();
  {
    QPainter painter(&image);
    painter.translate(3.4, 2.6);  // drawn from the whole pixel (3, 3)
    const std::optional<DirectPixels> direct = DirectPixelsOf(painter);
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->origin, QPoint(3, 3));
    // Source pixels (1..5, 2..4) at (4, 3) from the origin: the image's
    // (7..11, 6..8), of which (7..9, 6..7) lie inside it.
    CopyPixels(*direct, source, QRect(1, 2, 5, 3), QPoint(4, 3));
  }
  // Image pixel (7, 6) takes source pixel (1, 2), the rectangle's corner. Everything else must
  // stay magenta.
  for (int y = 6; y <= 7; ++y)
    for (int x = 7; x <= 9; ++x) want.setPixel(x, y, source.pixel(x - 6, y - 4));
  EXPECT_EQ(image, want);
}

}  // namespace
