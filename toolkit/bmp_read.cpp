#include "toolkit/bmp_read.h"

#include <QBuffer>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TESSIMO_SSSE3_ROWS 1
#endif

namespace {

std::uint32_t U32(const QByteArray& b, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t U16(const QByteArray& b, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// The most bytes of rows read at once.
constexpr qsizetype kChunkBytes = 64 * 1024;

// Two words of two pixels 0xffRRGGBB each (little-endian), from two words
// that hold blue, green, red, blue, green, red in their six low bytes.
using WordPair = std::uint64_t __attribute__((vector_size(16)));
WordPair PixelPairs(WordPair q) { return (q & 0x00ffffffu) | ((q << 8) & 0x00ffffff00000000u) | 0xff000000ff000000u; }

// A row of blue, green, red bytes as 0xffRRGGBB pixels: four pixels at a time
// from twelve bytes, the rest by bytes, never reading past the row's pixels.
void PutRow(const unsigned char* from, QRgb* to, int width) {
  int x = 0;
  for (; x + 4 <= width; x += 4, from += 12) {
    std::uint64_t low, high;
    std::memcpy(&low, from, sizeof low);
    std::memcpy(&high, from + 4, sizeof high);
    const WordPair pairs = PixelPairs(WordPair{low, high >> 16});
    std::memcpy(to + x, &pairs, sizeof pairs);
  }
  for (; x < width; ++x, from += 3) to[x] = qRgb(from[2], from[1], from[0]);
}

#ifdef TESSIMO_SSSE3_ROWS
// PutRow with one byte shuffle per four pixels, sixteen pixels from each 48
// bytes; the rest of the row as PutRow does it.
__attribute__((target("ssse3"))) void PutRowSsse3(const unsigned char* from, QRgb* to, int width) {
  const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
  int x = 0;
  for (; x + 16 <= width; x += 16, from += 48) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 32));
    auto* out = reinterpret_cast<__m128i*>(to + x);
    _mm_storeu_si128(out, _mm_or_si128(_mm_shuffle_epi8(a, spread), opaque));
    _mm_storeu_si128(out + 1, _mm_or_si128(_mm_shuffle_epi8(_mm_alignr_epi8(b, a, 12), spread), opaque));
    _mm_storeu_si128(out + 2, _mm_or_si128(_mm_shuffle_epi8(_mm_alignr_epi8(c, b, 8), spread), opaque));
    _mm_storeu_si128(out + 3, _mm_or_si128(_mm_shuffle_epi8(_mm_srli_si128(c, 4), spread), opaque));
  }
  PutRow(from, to + x, width - x);
}
#endif

// PutRow, by the processor's byte shuffle where it has one.
void PutPixels(const unsigned char* from, QRgb* to, int width) {
#ifdef TESSIMO_SSSE3_ROWS
  if (__builtin_cpu_supports("ssse3")) return PutRowSsse3(from, to, width);
#endif
  PutRow(from, to, width);
}

}  // namespace

QImage ReadPlainBmp(QIODevice& device) {
  constexpr qsizetype kHeaders = 14 + 40;
  const QByteArray head = device.read(kHeaders);
  if (head.size() < kHeaders || head[0] != 'B' || head[1] != 'M' || U32(head, 14) != 40) return {};
  const auto width = static_cast<std::int32_t>(U32(head, 18)), height = static_cast<std::int32_t>(U32(head, 22));
  const int bits = U16(head, 28);
  if (U16(head, 26) != 1 || (bits != 24 && bits != 8) || U32(head, 30) != 0) return {};
  if (width <= 0 || width > 32768 || height == 0 || height < -32768 || height > 32768) return {};
  const qsizetype rows = std::abs(height), stride = (static_cast<qsizetype>(width) * (bits / 8) + 3) / 4 * 4;
  const qsizetype offset = U32(head, 10), size = device.size();
  // An 8-bit picture's colour table follows the header: blue, green, red and
  // a spare byte for each colour.
  const std::uint32_t colours = bits == 8 ? (U32(head, 46) == 0 ? 256 : U32(head, 46)) : 0;
  if (colours > 256 || offset < kHeaders + 4 * static_cast<qsizetype>(colours) || offset > size ||
      (size - offset) / stride < rows)
    return {};
  QList<QRgb> table;
  if (bits == 8) {
    const QByteArray entries = device.read(4 * static_cast<qsizetype>(colours));
    if (entries.size() != 4 * static_cast<qsizetype>(colours)) return {};
    table.reserve(colours);
    for (qsizetype i = 0; i < entries.size(); i += 4)
      table.append(qRgb(static_cast<uchar>(entries[i + 2]), static_cast<uchar>(entries[i + 1]),
                        static_cast<uchar>(entries[i])));
  }
  QImage image(width, static_cast<int>(rows), bits == 8 ? QImage::Format_Indexed8 : QImage::Format_RGB32);
  if (image.isNull()) return {};
  image.setColorTable(table);
  // Whole rows, up to kChunkBytes of them a read, in the file's order so that
  // the reads need no seek: the file's bytes are never held whole beside the image.
  if (!device.seek(offset)) return {};
  const qsizetype rows_a_read = std::max<qsizetype>(1, kChunkBytes / stride);
  QByteArray chunk(std::min(rows, rows_a_read) * stride, Qt::Uninitialized);
  for (qsizetype y = 0; y < rows;) {
    const qsizetype n = std::min(rows - y, rows_a_read);
    if (device.read(chunk.data(), n * stride) != n * stride) return {};
    for (qsizetype i = 0; i < n; ++i, ++y) {
      // Bottom-up unless the height is negative.
      uchar* to = image.scanLine(static_cast<int>(height > 0 ? rows - 1 - y : y));
      const auto* from = reinterpret_cast<const unsigned char*>(chunk.constData()) + i * stride;
      if (bits == 24) {
        PutPixels(from, reinterpret_cast<QRgb*>(to), width);
        continue;
      }
      // An index past the colour table is left to the image reader.
      if (colours < 256 && *std::max_element(from, from + width) >= colours) return {};
      std::memcpy(to, from, static_cast<std::size_t>(width));
    }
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
