#include "toolkit/bmp_read.h"

#include <QBuffer>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

QImage ReadPlainBmp(QIODevice& device) {
  constexpr qsizetype kHeaders = 14 + 40;
  const QByteArray head = device.read(kHeaders);
  if (head.size() < kHeaders || head[0] != 'B' || head[1] != 'M' || U32(head, 14) != 40) return {};
  const auto width = static_cast<std::int32_t>(U32(head, 18)), height = static_cast<std::int32_t>(U32(head, 22));
  if (U16(head, 26) != 1 || U16(head, 28) != 24 || U32(head, 30) != 0) return {};
  if (width <= 0 || width > 32768 || height == 0 || height < -32768 || height > 32768) return {};
  const qsizetype rows = std::abs(height), stride = (static_cast<qsizetype>(width) * 3 + 3) / 4 * 4;
  const qsizetype offset = U32(head, 10), size = device.size();
  if (offset < kHeaders || offset > size || (size - offset) / stride < rows) return {};
  QImage image(width, static_cast<int>(rows), QImage::Format_RGB32);
  if (image.isNull()) return {};
  // A row at a time, in the file's order so that the reads need no seek: the
  // file's bytes are never held whole beside the image.
  if (!device.seek(offset)) return {};
  QByteArray row(stride, Qt::Uninitialized);
  for (qsizetype y = 0; y < rows; ++y) {
    if (device.read(row.data(), stride) != stride) return {};
    const char* from = row.constData();
    // Bottom-up unless the height is negative.
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(height > 0 ? rows - 1 - y : y)));
    // Blue, green, red, read as one little-endian word, is the pixel's
    // 0xRRGGBB; the last pixel of a row is read by bytes, not past the row.
    for (int x = 0; x + 1 < width; ++x, from += 3) {
      std::uint32_t word;
      std::memcpy(&word, from, sizeof word);
      to[x] = 0xff000000u | (word & 0x00ffffffu);
    }
    const auto* last = reinterpret_cast<const unsigned char*>(from);
    to[width - 1] = qRgb(last[2], last[1], last[0]);
  }
  if (const auto dpm = static_cast<std::int32_t>(U32(head, 38)); dpm > 0) image.setDotsPerMeterX(dpm);
  if (const auto dpm = static_cast<std::int32_t>(U32(head, 42)); dpm > 0) image.setDotsPerMeterY(dpm);
  return image;
}

QImage ReadPlainBmp(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return ReadPlainBmp(buffer);
}
