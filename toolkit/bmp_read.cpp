#include "toolkit/bmp_read.h"

#include <cstdint>
#include <cstdlib>

namespace {

std::uint32_t U32(const QByteArray& b, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t U16(const QByteArray& b, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

QImage ReadPlainBmp(const QByteArray& bytes) {
  constexpr qsizetype kHeaders = 14 + 40;
  if (bytes.size() < kHeaders || bytes[0] != 'B' || bytes[1] != 'M' || U32(bytes, 14) != 40) return {};
  const auto width = static_cast<std::int32_t>(U32(bytes, 18)), height = static_cast<std::int32_t>(U32(bytes, 22));
  if (U16(bytes, 26) != 1 || U16(bytes, 28) != 24 || U32(bytes, 30) != 0) return {};
  if (width <= 0 || width > 32768 || height == 0 || height < -32768 || height > 32768) return {};
  const qsizetype rows = std::abs(height), stride = (static_cast<qsizetype>(width) * 3 + 3) / 4 * 4;
  const qsizetype offset = U32(bytes, 10);
  if (offset < kHeaders || offset > bytes.size() || (bytes.size() - offset) / stride < rows) return {};
  // The rows' bytes are blue, green, red: read as red, green, blue by Qt's
  // quick conversion, then swapped back, and turned upright when bottom-up.
  const QImage rows_as_stored(reinterpret_cast<const uchar*>(bytes.constData() + offset), width,
                              static_cast<int>(rows), stride, QImage::Format_RGB888);
  QImage image = rows_as_stored.convertToFormat(QImage::Format_RGB32).rgbSwapped();
  if (height > 0) image = std::move(image).mirrored(false, true);
  if (image.isNull()) return {};
  if (const auto dpm = static_cast<std::int32_t>(U32(bytes, 38)); dpm > 0) image.setDotsPerMeterX(dpm);
  if (const auto dpm = static_cast<std::int32_t>(U32(bytes, 42)); dpm > 0) image.setDotsPerMeterY(dpm);
  return image;
}
