#include "toolkit/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QStringList>
#include <cerrno>
#include <fstream>
#include <optional>
#include <utility>

#include "common/input_file.h"
#include "toolkit/bmp_read.h"
#include "toolkit/error_texts.h"
#include "toolkit/files.h"
#include "toolkit/picture_decoders.h"
#include "toolkit/qt_colors.h"

namespace {

PictureRead Fail(const QString& reason) { return {{}, reason}; }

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
// one of these is alive, such warnings are taken (and kept off standard error);
// every other message goes on to the handler that was there before. Pictures
// are decoded on the event thread alone, one at a time.
class DamageWarnings {
 public:
  DamageWarnings() {
    current_ = this;
    previous_ = qInstallMessageHandler(Catch);
  }
  ~DamageWarnings() {
    qInstallMessageHandler(previous_);
    current_ = nullptr;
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

  static inline DamageWarnings* current_ = nullptr;
  static inline QtMessageHandler previous_ = nullptr;
};

// The outcome of a direct decode, in the words of Qt's path below.
PictureRead ReadOutcome(const DirectRead& read) {
  if (read.read_error_at >= 0) return Fail(PictureReadErrorText(read.read_error_at));
  if (read.ended_early) return Fail(PictureFailure::kEndedEarly);
  if (read.too_large.isValid()) return FailTooLarge(read.too_large);
  if (read.out_of_memory) return Fail(PictureFailure::kOutOfMemory);
  if (read.image.isNull()) return Fail(PictureFailure::kDamaged);
  return {read.image, {}};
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
    if (picture = ReadPlainBmp(file.readAll()); !picture.isNull()) return picture;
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
    if (error) *error = QStringLiteral("画像を BMP 形式に変換できませんでした。");
    return false;
  }
  return SaveFileAtomically(path, bytes, error);
}

bool SavePng(const QImage& picture, const QString& path, QString* error) {
  const QByteArray bytes = EncodedImage(picture, "PNG");
  if (bytes.isEmpty()) {
    if (error) *error = QStringLiteral("PNG 画像を作れませんでした。");
    return false;
  }
  return SaveFileAtomically(path, bytes, error);
}

PictureRead DecodePicture(QIODevice& device, ColorValue paper) {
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
  return {OverPaper(std::move(image), paper), {}};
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

PictureRead ReadPicture(const QString& path, ColorValue paper) {
  {
    // Missing, not a regular file (a FIFO or device is never opened), or not openable.
    std::ifstream probe;
    const std::string problem = OpenInputFile(QFile::encodeName(path).toStdString(), probe);
    if (!problem.empty()) return Fail(QString::fromStdString(problem));
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return Fail(SystemErrorText(errno));
  if (file.size() == 0) return Fail(PictureFailure::kEmptyFile);
  return DecodePicture(file, paper);
}

QString PictureFilter() {
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    patterns << "*." + QString::fromLatin1(format);
  return "画像ファイル|" + patterns.join(';') + "|全てのﾌｧｲﾙ(*.*)|*.*";
}
