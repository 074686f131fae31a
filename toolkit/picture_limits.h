#pragma once
// The largest picture the import reads, which both its decoding paths hold to.

#include <QtGlobal>

// The largest picture the import reads, and the most bytes per pixel a decoder
// may need for it (four channels of 16 bits).
inline constexpr qint64 kMaxPicturePixels = 100'000'000;
inline constexpr qint64 kMaxPictureBytesPerPixel = 8;

// Whether a picture of `width` x `height` is over kMaxPicturePixels. Either
// side may be near 2^32 in a header, so the product is taken only when it fits.
constexpr bool OverPixelLimit(qint64 width, qint64 height) {
  return width > kMaxPicturePixels || height > kMaxPicturePixels || width * height > kMaxPicturePixels;
}
