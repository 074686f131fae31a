#pragma once
// PNG files in the forms Qt's writer never gives, written by libpng for the
// picture tests: Adam7 interlacing, a header with no pixels after it, and a
// file of rows of grey as large as the import takes.

#include <png.h>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

namespace png_writer {

inline void Append(png_structp png, png_bytep data, std::size_t length) {
  static_cast<QByteArray*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}
inline void Flush(png_structp) {}

// Writes the header of a `width` x `height` RGB picture of `depth` bits per
// channel, then the rows `picture` gives (interlaced), or none when it is null.
// Locals are plain values only: libpng's errors jump back here.
inline bool Write(QByteArray* out, int width, int height, int depth, bool interlaced, const QImage* picture) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, Append, Flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), depth,
               picture ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  if (picture) {
    if (depth == 16) png_set_swap(png);  // Qt keeps 16-bit channels in the machine's order
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
      for (int y = 0; y < height; ++y) png_write_row(png, picture->constScanLine(y));
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace png_writer

// `picture` as an interlaced RGBA PNG of 8 or 16 bits per channel.
inline QByteArray InterlacedPng(const QImage& picture, int depth) {
  const QImage rows = picture.convertToFormat(depth == 16 ? QImage::Format_RGBA64 : QImage::Format_RGBA8888);
  QByteArray bytes;
  return png_writer::Write(&bytes, rows.width(), rows.height(), depth, true, &rows) ? bytes : QByteArray();
}

// The signature and header of a `width` x `height` PNG, and nothing after them.
inline QByteArray PngHeaderOnly(int width, int height) {
  QByteArray bytes;
  return png_writer::Write(&bytes, width, height, 8, false, nullptr) ? bytes : QByteArray();
}

// A `width` x `height` RGB PNG of rows of grey, written a row at a time so
// that the test needs no picture of that size in memory. Locals are plain
// values only: libpng's errors jump back here.
inline bool WriteGreyPng(const QString& path, int width, int height) {
  std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte>* row = new std::vector<png_byte>(3 * static_cast<std::size_t>(width));
  bool written = false;
  if (info && !setjmp(png_jmpbuf(png))) {
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
      std::fill(row->begin(), row->end(), static_cast<png_byte>(y % 251));
      png_write_row(png, row->data());
    }
    png_write_end(png, nullptr);
    written = true;
  }
  png_destroy_write_struct(&png, &info);
  delete row;
  return std::fclose(file) == 0 && written;
}
