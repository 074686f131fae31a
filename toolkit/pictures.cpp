#include "toolkit/pictures.h"

#include <unistd.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <cerrno>
#include <fstream>
#include <mutex>
#include <optional>
#include <utility>

#include <png.h>

#include "common/input_file.h"
#include "toolkit/bmp_read.h"
#include "toolkit/error_texts.h"
#include "toolkit/files.h"
#include "toolkit/picture_decoders.h"
#include "toolkit/qt_colors.h"

namespace {

PictureRead Fail(const QString& reason) { return {{}, reason, {}}; }

// Qt's reader's reason for failing.
PictureFailure ReaderFailure(QImageReader::ImageReaderError error) {
  switch (error) {
    case QImageReader::DeviceError: return PictureFailure::kUnreadableFile;
    case QImageReader::UnsupportedFormatError: return PictureFailure::kUnsupportedFormat;
    case QImageReader::InvalidDataError: return PictureFailure::kInvalidData;
    default: return PictureFailure::kUnreadable;
  }
}

PictureRead Fail(PictureFailure failure) { return Fail(PictureFailureText(failure)); }

bool TooLarge(QSize size) { return OverPixelLimit(size.width(), size.height()); }

PictureRead FailTooLarge(QSize size) {
  return Fail(PictureTooLargeText(size.width(), size.height(), kMaxPicturePixels));
}

// The device a decoder reads, passing every read on to `source` unbuffered so
// that it sees what the decoder asks for: whether the decoder asked again
// after the data had ended, whether a read came back short, and where a read
// failed.
class WatchedDevice final : public QIODevice {
 public:
  explicit WatchedDevice(QIODevice& source) : source_(source) {
    if (!source_.isSequential()) source_.seek(0);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  }
  bool isSequential() const override { return source_.isSequential(); }
  qint64 size() const override { return source_.size(); }
  bool seek(qint64 pos) override { return QIODevice::seek(pos) && source_.seek(pos); }

  qint64 error_at = -1;      // the offset of the first failed read
  bool short_read = false;   // a read got less than it asked for
  bool read_at_end = false;  // a read was asked for with nothing left

 protected:
  qint64 readData(char* data, qint64 max) override {
    const qint64 at = source_.pos();
    const qint64 n = source_.read(data, max);
    if (n < 0) {
      if (error_at < 0) error_at = at;
      return -1;
    }
    if (n < max) short_read = true;
    if (n == 0 && max > 0) read_at_end = true;
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QIODevice& source_;
};

// Whether the decoder of `format` wanted data past the end of the file. The
// JPEG and GIF decoders read ahead in blocks and stop at their end marker, so
// only a read asked for after the end means data was missing (the JPEG decoder
// then makes up an end marker, the GIF decoder leaves the rest black); the BMP
// decoder reads each row exactly, so a short read is a missing row. The PNG
// decoder fails by itself; other decoders are left to their own checks.
bool EndedEarly(const QByteArray& format, const WatchedDevice& device) {
  if (format == "bmp") return device.short_read;
  if (format == "jpeg" || format == "gif" || format == "png") return device.read_at_end;
  return false;
}

// The JPEG decoder reports damage only as a warning of its own category. While
// one of these is alive, such warnings of its thread are taken (and kept off
// standard error); every other message goes on to the handler that was there
// before. Decodes may run on several threads at once: the handler is put in
// by the first of them and taken out by the last.
class DamageWarnings {
 public:
  DamageWarnings() : outer_(current_) {
    current_ = this;
    const std::lock_guard lock(mutex_);
    if (active_++ == 0) previous_ = qInstallMessageHandler(Catch);
  }
  ~DamageWarnings() {
    {
      const std::lock_guard lock(mutex_);
      if (--active_ == 0) qInstallMessageHandler(previous_);
    }
    current_ = outer_;
  }
  DamageWarnings(const DamageWarnings&) = delete;
  DamageWarnings& operator=(const DamageWarnings&) = delete;

  bool damaged = false;

 private:
  static void Catch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (current_ && type == QtWarningMsg && qstrcmp(context.category, "qt.gui.imageio.jpeg") == 0 &&
        (text.startsWith("Corrupt JPEG data") || text.startsWith("Premature end of JPEG file"))) {
      current_->damaged = true;
      return;
    }
    if (previous_) previous_(type, context, text);
  }

  DamageWarnings* outer_;
  static thread_local inline DamageWarnings* current_ = nullptr;
  static inline std::mutex mutex_;
  static inline int active_ = 0;
  static inline QtMessageHandler previous_ = nullptr;
};

// A device read for a decode, passing each read on unbuffered and asking
// `go_on` with the bytes read so far and the device's size; once it answers
// false every read fails, which ends the decode.
class ProgressDevice final : public QIODevice {
 public:
  ProgressDevice(QIODevice& source, const std::function<bool(qint64, qint64)>& go_on)
      : source_(source), go_on_(go_on) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  }
  bool isSequential() const override { return source_.isSequential(); }
  qint64 size() const override { return source_.size(); }
  bool seek(qint64 pos) override { return QIODevice::seek(pos) && source_.seek(pos); }

 protected:
  qint64 readData(char* data, qint64 max) override {
    if (!go_on_(source_.pos(), source_.size())) return -1;
    return source_.read(data, max);
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QIODevice& source_;
  const std::function<bool(qint64, qint64)>& go_on_;
};

// The outcome of a direct decode, in the words of Qt's path below.
PictureRead ReadOutcome(const DirectRead& read) {
  if (read.read_error_at >= 0) return Fail(PictureReadErrorText(read.read_error_at));
  if (read.ended_early) return Fail(PictureFailure::kEndedEarly);
  if (read.too_large.isValid()) return FailTooLarge(read.too_large);
  if (read.out_of_memory) return Fail(PictureFailure::kOutOfMemory);
  if (read.image.isNull()) return Fail(PictureFailure::kDamaged);
  return {read.image, {}, read.clear};
}

// A PNG or a JPEG on a device that can go back, decoded straight into RGB;
// nothing for every other picture, and for the forms the direct decoders
// leave to Qt.
std::optional<PictureRead> DecodeDirectly(QIODevice& device, ColorValue paper) {
  if (device.isSequential() || !device.seek(0)) return std::nullopt;
  const QByteArray head = device.peek(8);
  DirectRead read;
  if (IsPng(head)) {
    read = DecodePng(device, paper);
  } else if (IsJpeg(head)) {
    QImageIOHandler::Transformations orientation;
    {
      const DamageWarnings taken;  // a damaged header is the decode's to report
      orientation = QImageReader(&device, "jpeg").transformation();
    }
    if (!device.seek(0)) return std::nullopt;
    read = DecodeJpeg(device, orientation);
  } else {
    return std::nullopt;
  }
  if (read.left_to_qt) return std::nullopt;
  return ReadOutcome(read);
}

}  // namespace

void SetPictureAllocationLimit() {
  constexpr qint64 kMiB = 1 << 20;
  QImageReader::setAllocationLimit(static_cast<int>((kMaxPicturePixels * kMaxPictureBytesPerPixel + kMiB - 1) / kMiB));
}

QImage LoadBmp(const QString& path) {
  QImage picture;
  if (!QFileInfo(path).isFile()) return {};
  // The plain form straight, sparing the image reader's set-up; others through it.
  if (QFile file(path); file.open(QIODevice::ReadOnly))
    if (picture = ReadPlainBmp(file); !picture.isNull()) return picture;
  if (!picture.load(path, "BMP")) return {};
  return picture;
}

QByteArray EncodedImage(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, format)) return {};
  return bytes;
}

bool SaveBmp(const QImage& picture, const QString& path, QString* error) {
  const QByteArray bytes = EncodedImage(picture.convertToFormat(QImage::Format_RGB888), "BMP");
  if (bytes.isEmpty()) {
    if (error) *error = QCoreApplication::translate("Pictures", "画像を BMP 形式に変換できませんでした。");
    return false;
  }
  return SaveFileAtomically(path, bytes, error);
}

bool SavePng(const QImage& picture, const QString& path, QString* error) {
  const QByteArray bytes = EncodedImage(picture, "PNG");
  if (bytes.isEmpty()) {
    if (error) *error = QCoreApplication::translate("Pictures", "PNG 画像を作れませんでした。");
    return false;
  }
  return SaveFileAtomically(path, bytes, error);
}

namespace {

// `value`'s lowest `size` (at most 4) bytes, least significant first.
void AppendLittle(QByteArray& bytes, quint32 value, int size) {
  for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// One icon image: a BITMAPINFOHEADER of twice the height (the colours and
// the mask), the BGRA rows bottom up, then the AND mask's rows of 1 bit a
// pixel, each padded to 4 bytes.
QByteArray IconImage(const QImage& picture) {
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  const int w = argb.width(), h = argb.height();
  const int mask_row = (w + 31) / 32 * 4;
  QByteArray bytes;
  AppendLittle(bytes, 40, 4);
  AppendLittle(bytes, static_cast<quint32>(w), 4);
  AppendLittle(bytes, static_cast<quint32>(2 * h), 4);
  AppendLittle(bytes, 1, 2);   // planes
  AppendLittle(bytes, 32, 2);  // bits a pixel
  AppendLittle(bytes, 0, 4);   // no compression
  AppendLittle(bytes, static_cast<quint32>(4 * w * h + mask_row * h), 4);
  bytes.append(16, '\0');      // resolution and colour counts
  for (int y = h - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < w; ++x) AppendLittle(bytes, line[x], 4);  // B, G, R, A in memory order
  }
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(mask_row, '\0');
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < w; ++x)
      if (qAlpha(line[x]) == 0) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    bytes += row;
  }
  return bytes;
}

}  // namespace

QByteArray IcoBytes(const QList<QImage>& pictures) {
  QByteArray bytes;
  AppendLittle(bytes, 0, 2);
  AppendLittle(bytes, 1, 2);  // an icon
  AppendLittle(bytes, static_cast<quint32>(pictures.size()), 2);
  QList<QByteArray> images;
  for (const QImage& picture : pictures) images.push_back(IconImage(picture));
  quint32 offset = static_cast<quint32>(6 + 16 * pictures.size());
  for (qsizetype i = 0; i < pictures.size(); ++i) {
    const QImage& picture = pictures[i];
    bytes.append(static_cast<char>(picture.width() & 0xFF));  // 0 for 256
    bytes.append(static_cast<char>(picture.height() & 0xFF));
    AppendLittle(bytes, 0, 2);  // no colour table, reserved
    AppendLittle(bytes, 1, 2);
    AppendLittle(bytes, 32, 2);
    AppendLittle(bytes, static_cast<quint32>(images[i].size()), 4);
    AppendLittle(bytes, offset, 4);
    offset += static_cast<quint32>(images[i].size());
  }
  for (const QByteArray& image : images) bytes += image;
  return bytes;
}

bool SaveIco(const QList<QImage>& pictures, const QString& path, QString* error) {
  return SaveFileAtomically(path, IcoBytes(pictures), error);
}

PictureRead DecodePicture(QIODevice& device, ColorValue paper, const std::function<bool(qint64, qint64)>& go_on) {
  if (go_on) {
    ProgressDevice watched(device, go_on);
    return DecodePicture(watched, paper);
  }
  if (std::optional<PictureRead> direct = DecodeDirectly(device, paper)) return std::move(*direct);
  WatchedDevice watched(device);
  QImage image;
  QByteArray decoded_as;
  QImageReader::ImageReaderError error = QImageReader::UnknownError;
  bool damaged = false;
  {
    const DamageWarnings warnings;
    QImageReader reader(&watched);
    reader.setAutoTransform(true);
    const QSize size = reader.size();  // from the header, where the format has one
    if (size.isValid() && TooLarge(size) && watched.error_at < 0) return FailTooLarge(size);
    decoded_as = reader.format();
    watched.short_read = watched.read_at_end = false;  // what finding the format read is no matter
    image = reader.read();
    error = reader.error();
    damaged = warnings.damaged;
  }
  if (watched.error_at >= 0) return Fail(PictureReadErrorText(watched.error_at));
  if (EndedEarly(decoded_as, watched)) return Fail(PictureFailure::kEndedEarly);
  if (image.isNull()) return Fail(ReaderFailure(error));
  if (damaged) return Fail(PictureFailure::kDamaged);
  if (TooLarge(image.size())) return FailTooLarge(image.size());
  QImage clear = ClearPixels(image);
  return {OverPaper(std::move(image), paper), {}, std::move(clear)};
}

QImage OverPaper(QImage picture, ColorValue paper) {
  if (!picture.hasAlphaChannel()) {
    picture.convertTo(QImage::Format_RGB888);
    return picture;
  }
  QImage laid(picture.size(), QImage::Format_RGB888);
  laid.fill(ToQColor(paper));
  QPainter painter(&laid);
  painter.drawImage(0, 0, picture);
  painter.end();
  return laid;
}

QImage ClearPixels(const QImage& picture) {
  if (!picture.hasAlphaChannel()) return {};
  // Other forms a row at a time in 32 bits, so that a large picture needs no second copy.
  const bool argb =
      picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_ARGB32_Premultiplied;
  QImage clear;
  for (int y = 0; y < picture.height(); ++y) {
    const QImage row = argb ? QImage() : picture.copy(0, y, picture.width(), 1).convertToFormat(QImage::Format_ARGB32);
    const auto* pixels = reinterpret_cast<const QRgb*>(argb ? picture.constScanLine(y) : row.constScanLine(0));
    for (int x = 0; x < picture.width(); ++x) {
      if (qAlpha(pixels[x]) != 0) continue;
      if (clear.isNull()) {
        clear = QImage(picture.size(), QImage::Format_Mono);
        clear.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        clear.fill(0);
      }
      clear.setPixel(x, y, 1);
    }
  }
  return clear;
}

PictureRead ReadPicture(const QString& path, ColorValue paper, const std::function<bool(qint64, qint64)>& go_on) {
  // Missing, not a regular file (a FIFO or device is never waited on), or not openable.
  std::string problem;
  const int fd = OpenRegularFile(QFile::encodeName(path).constData(), problem);
  if (fd < 0) return Fail(QString::fromStdString(problem));
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
    const int cause = errno;
    ::close(fd);
    return Fail(SystemErrorText(cause));
  }
  if (file.size() == 0) {
    // Empty only when a read finds nothing: a file of the system's (in /proc)
    // tells a size of 0 and then holds bytes or fails to be read.
    char first = 0;
    const qint64 read = file.read(&first, 1);
    if (read < 0) return Fail(PictureReadErrorText(0));
    if (read == 0) return Fail(PictureFailure::kEmptyFile);
    if (!file.seek(0)) return Fail(PictureReadErrorText(0));  // the decode reads from the first byte
  }
  return DecodePicture(file, paper, go_on);
}

BusyCursor::BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor)); }
BusyCursor::~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

QIcon PngIcon(const QString& path) {
  // Straight through libpng: Qt's reader would first look through the image
  // plugins for a PNG handler.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, QFile::encodeName(path).constData())) return {};
  // Format_ARGB32's bytes, a pixel being one 0xAARRGGBB word.
  png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
  if (image.isNull() ||
      !png_image_finish_read(&png, nullptr, image.bits(), static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
    png_image_free(&png);
    return {};
  }
  return QIcon(QPixmap::fromImage(image));
}

QString PictureFilter() {
  static const QString patterns = [] {
    QStringList each;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) each << "*." + QString::fromLatin1(format);
    return each.join(';');
  }();
  return QStringLiteral(QT_TRANSLATE_NOOP("FileFilter", "画像ファイル")) + '|' + patterns + '|' +
         QT_TRANSLATE_NOOP("FileFilter", "全てのﾌｧｲﾙ(*.*)") + "|*.*";
}
