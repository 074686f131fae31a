#include "toolkit/picture_decoders.h"

#include <QIODevice>
#include <QtEndian>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include "toolkit/picture_limits.h"

// Both libraries report a fatal error by a long jump back to the function
// that set it up. So each decode runs in a function whose own locals are all
// plain values, and keeps every object with a destructor in a struct of its
// caller's: nothing is skipped or left undefined by the jump.

namespace {

// Reads exactly `length` bytes into `data`, or records why it could not.
// Unbuffered devices may hand over less than asked for; a read goes on
// until the data ends (0) or fails (-1).
qint64 ReadFully(QIODevice& device, char* data, qint64 length, qint64* error_at) {
  qint64 got = 0;
  while (got < length) {
    const qint64 at = device.pos();
    const qint64 n = device.read(data + got, length - got);
    if (n < 0) {
      *error_at = at;
      return -1;
    }
    if (n == 0) break;
    got += n;
  }
  return got;
}

// --- PNG ---

struct PngInput {
  QIODevice* device = nullptr;
  qint64 error_at = -1;
  bool ended = false;
};

void ReadPngData(png_structp png, png_bytep data, std::size_t length) {
  auto& input = *static_cast<PngInput*>(png_get_io_ptr(png));
  const auto want = static_cast<qint64>(length);
  const qint64 got = ReadFully(*input.device, reinterpret_cast<char*>(data), want, &input.error_at);
  if (got < 0) png_error(png, "read error");
  if (got < want) {
    input.ended = true;
    png_error(png, "data ended");
  }
}

[[noreturn]] void PngFailed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarned(png_structp, png_const_charp) {}  // ancillary matters the picture does without

struct PngRun {
  PngInput input;
  png_structp png = nullptr;
  png_infop info = nullptr;
  ColorValue paper = 0;
  std::vector<png_byte> row;  // an RGBA row, before it is laid over the paper
  DirectRead result;
};

// One RGBA row laid over the paper into an RGB row; whether a pixel of it
// was fully transparent.
bool LayOverPaper(const png_byte* rgba, uchar* rgb, int width, ColorValue paper) {
  const int under[3] = {RedOf(paper), GreenOf(paper), BlueOf(paper)};
  bool clear = false;
  for (int x = 0; x < width; ++x, rgba += 4, rgb += 3) {
    const int alpha = rgba[3];
    if (alpha == 255) {  // most pixels of most pictures
      rgb[0] = rgba[0];
      rgb[1] = rgba[1];
      rgb[2] = rgba[2];
      continue;
    }
    clear = clear || alpha == 0;
    for (int c = 0; c < 3; ++c) rgb[c] = static_cast<uchar>((rgba[c] * alpha + under[c] * (255 - alpha) + 127) / 255);
  }
  return clear;
}

// Marks the fully transparent pixels of an RGBA row in a Format_Mono row.
void MarkClear(const png_byte* rgba, uchar* bits, int width) {
  for (int x = 0; x < width; ++x)
    if (rgba[4 * x + 3] == 0) bits[x >> 3] = static_cast<uchar>(bits[x >> 3] | (0x80 >> (x & 7)));
}

bool RunPng(PngRun& run) {
  if (setjmp(png_jmpbuf(run.png))) return false;
  png_set_read_fn(run.png, &run.input, ReadPngData);
  png_read_info(run.png, run.info);
  png_uint_32 width = 0, height = 0;
  int depth = 0, color = 0, interlace = 0;
  png_get_IHDR(run.png, run.info, &width, &height, &depth, &color, &interlace, nullptr, nullptr);
  if (interlace != PNG_INTERLACE_NONE) {
    run.result.left_to_qt = true;  // its passes would need the whole picture in the decoder's form
    return false;
  }
  // Palettes, grey and low depths to 8-bit RGB, a transparent colour to alpha, 16 bits rounded to 8.
  png_set_expand(run.png);
  png_set_scale_16(run.png);
  png_set_gray_to_rgb(run.png);
  png_read_update_info(run.png, run.info);
  const int channels = png_get_channels(run.png, run.info);
  if (channels != 3 && channels != 4) {
    run.result.left_to_qt = true;
    return false;
  }
  QImage& image = run.result.image;
  image = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB888);
  if (image.isNull()) {
    run.result.out_of_memory = true;
    return false;
  }
  if (channels == 4) run.row.resize(4 * static_cast<std::size_t>(width));
  uchar* const bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  for (qsizetype y = 0; y < image.height(); ++y) {
    uchar* line = bits + y * stride;
    if (channels == 3) {
      png_read_row(run.png, line, nullptr);
    } else {
      png_read_row(run.png, run.row.data(), nullptr);
      if (!LayOverPaper(run.row.data(), line, image.width(), run.paper)) continue;
      QImage& clear = run.result.clear;
      if (clear.isNull()) {
        clear = QImage(image.size(), QImage::Format_Mono);
        if (clear.isNull()) {
          run.result.out_of_memory = true;
          return false;
        }
        clear.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        clear.fill(0);
      }
      MarkClear(run.row.data(), clear.scanLine(static_cast<int>(y)), image.width());
    }
  }
  png_read_end(run.png, nullptr);  // the chunks after the pixels, up to the end marker
  return true;
}

// --- JPEG ---

struct JpegSource {
  jpeg_source_mgr manager{};  // first, so libjpeg's pointer to it is this struct's
  QIODevice* device = nullptr;
  qint64 error_at = -1;
  bool ended = false;
  JOCTET buffer[65536];
};

struct JpegErrors {
  jpeg_error_mgr manager{};  // first, as above
  std::jmp_buf jump;
  bool warned = false;  // the decoder found damage it could go on past
};

void StartJpegSource(j_decompress_ptr) {}
void EndJpegSource(j_decompress_ptr) {}

boolean FillJpegSource(j_decompress_ptr info) {
  auto& source = *reinterpret_cast<JpegSource*>(info->src);
  qint64 n = ReadFully(*source.device, reinterpret_cast<char*>(source.buffer), sizeof source.buffer, &source.error_at);
  if (n < 0) ERREXIT(info, JERR_FILE_READ);
  if (n == 0) {
    // The data ended before the decoder was done: it is given an end marker
    // so that it stops, and the picture is refused.
    source.ended = true;
    source.buffer[0] = 0xFF;
    source.buffer[1] = JPEG_EOI;
    n = 2;
  }
  source.manager.next_input_byte = source.buffer;
  source.manager.bytes_in_buffer = static_cast<std::size_t>(n);
  return TRUE;
}

void SkipJpegSource(j_decompress_ptr info, long count) {
  auto& manager = *info->src;
  while (count > static_cast<long>(manager.bytes_in_buffer)) {
    count -= static_cast<long>(manager.bytes_in_buffer);
    FillJpegSource(info);
  }
  if (count > 0) {
    manager.next_input_byte += count;
    manager.bytes_in_buffer -= static_cast<std::size_t>(count);
  }
}

[[noreturn]] void JpegFailed(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }
void JpegMessage(j_common_ptr info, int level) {
  if (level < 0) reinterpret_cast<JpegErrors*>(info->err)->warned = true;
}
void JpegOutput(j_common_ptr) {}  // nothing goes to standard error

// Where each pixel of a decoded row goes in the turned picture, in bytes: the
// row's first pixel, the step to the next pixel and the step to the next row.
// The picture is mirrored or flipped first, then turned a quarter clockwise,
// as Qt turns pictures by their orientation.
struct Placement {
  qsizetype first = 0;
  qsizetype across = 0;
  qsizetype down = 0;
};

Placement PlacementOf(QImageIOHandler::Transformations t, int width, int height, qsizetype stride) {
  const auto offset = [&](int x, int y) -> qsizetype {
    const int mirrored = t & QImageIOHandler::TransformationMirror ? width - 1 - x : x;
    const int flipped = t & QImageIOHandler::TransformationFlip ? height - 1 - y : y;
    const bool turned = t & QImageIOHandler::TransformationRotate90;
    const int column = turned ? height - 1 - flipped : mirrored;
    const int row = turned ? mirrored : flipped;
    return row * stride + 3 * static_cast<qsizetype>(column);
  };
  const qsizetype first = offset(0, 0);
  return {first, offset(1, 0) - first, offset(0, 1) - first};
}

struct JpegRun {
  jpeg_decompress_struct info{};
  JpegErrors errors;
  std::unique_ptr<JpegSource> source = std::make_unique<JpegSource>();
  bool created = false;
  QImageIOHandler::Transformations transformation;
  std::vector<JSAMPLE> row;
  DirectRead result;
};

bool RunJpeg(JpegRun& run) {
  if (setjmp(run.errors.jump)) return false;
  jpeg_create_decompress(&run.info);
  run.created = true;
  run.info.src = &run.source->manager;
  jpeg_read_header(&run.info, TRUE);
  if (run.info.jpeg_color_space == JCS_CMYK || run.info.jpeg_color_space == JCS_YCCK) {
    run.result.left_to_qt = true;  // Qt knows the inverted forms such files use
    return false;
  }
  if (OverPixelLimit(run.info.image_width, run.info.image_height)) {
    run.result.too_large = QSize(static_cast<int>(run.info.image_width), static_cast<int>(run.info.image_height));
    return false;
  }
  run.info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&run.info);
  const auto width = static_cast<int>(run.info.output_width);
  const auto height = static_cast<int>(run.info.output_height);
  const bool turned = run.transformation & QImageIOHandler::TransformationRotate90;
  QImage& image = run.result.image;
  image = turned ? QImage(height, width, QImage::Format_RGB888) : QImage(width, height, QImage::Format_RGB888);
  if (image.isNull()) {
    run.result.out_of_memory = true;
    return false;
  }
  run.row.resize(3 * static_cast<std::size_t>(width));
  const Placement place = PlacementOf(run.transformation, width, height, image.bytesPerLine());
  uchar* const bits = image.bits();
  while (run.info.output_scanline < run.info.output_height) {
    const auto y = static_cast<qsizetype>(run.info.output_scanline);
    JSAMPROW row = run.row.data();
    if (jpeg_read_scanlines(&run.info, &row, 1) != 1) return false;  // never, with a source that always has data
    uchar* out = bits + place.first + y * place.down;
    for (int x = 0; x < width; ++x, out += place.across) {
      out[0] = row[3 * x];
      out[1] = row[3 * x + 1];
      out[2] = row[3 * x + 2];
    }
  }
  jpeg_finish_decompress(&run.info);
  return true;
}

// The outcome of a run: the picture only when it was read whole.
DirectRead Outcome(DirectRead result, bool read, qint64 error_at, bool ended) {
  result.read_error_at = error_at;
  result.ended_early = ended;
  if (!read || error_at >= 0 || ended) result.image = result.clear = QImage();
  return result;
}

}  // namespace

bool IsPng(const QByteArray& head) { return head.startsWith("\x89PNG\r\n\x1A\n"); }

bool IsJpeg(const QByteArray& head) { return head.startsWith("\xFF\xD8\xFF"); }

DirectRead DecodePng(QIODevice& device, ColorValue paper) {
  // The size first, from the header that follows the signature: the decoder
  // reads on to the pixels before it tells the size.
  if (const QByteArray head = device.peek(24); head.size() == 24 && head.mid(12, 4) == "IHDR") {
    const quint32 width = qFromBigEndian<quint32>(head.constData() + 16);
    const quint32 height = qFromBigEndian<quint32>(head.constData() + 20);
    // Sides past 2^31 - 1 break the format's own rule; the decoder refuses those as damaged.
    if (width <= INT_MAX && height <= INT_MAX && OverPixelLimit(width, height)) {
      DirectRead refused;
      refused.too_large = QSize(static_cast<int>(width), static_cast<int>(height));
      return refused;
    }
  }
  PngRun run;
  run.input.device = &device;
  run.paper = paper;
  run.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFailed, PngWarned);
  if (run.png) run.info = png_create_info_struct(run.png);
  bool read = false;
  if (run.info) {
    read = RunPng(run);
  } else {
    run.result.out_of_memory = true;
  }
  png_destroy_read_struct(&run.png, &run.info, nullptr);
  return Outcome(std::move(run.result), read, run.input.error_at, run.input.ended);
}

DirectRead DecodeJpeg(QIODevice& device, QImageIOHandler::Transformations transformation) {
  JpegRun run;
  run.transformation = transformation;
  run.info.err = jpeg_std_error(&run.errors.manager);
  run.errors.manager.error_exit = JpegFailed;
  run.errors.manager.emit_message = JpegMessage;
  run.errors.manager.output_message = JpegOutput;
  JpegSource& source = *run.source;
  source.device = &device;
  source.manager.init_source = StartJpegSource;
  source.manager.fill_input_buffer = FillJpegSource;
  source.manager.skip_input_data = SkipJpegSource;
  source.manager.resync_to_restart = jpeg_resync_to_restart;
  source.manager.term_source = EndJpegSource;
  const bool read = RunJpeg(run);
  if (run.created) jpeg_destroy_decompress(&run.info);
  // Damage the decoder went on past refuses the picture too.
  return Outcome(std::move(run.result), read && !run.errors.warned, source.error_at, source.ended);
}
