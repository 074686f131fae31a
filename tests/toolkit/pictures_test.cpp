/*
 * Tests that a picture is either decoded whole to 24-bit pixels over a paper colour or refused
 * with a reason, and that BMP files and PNG icons keep their pixels. Inputs are built as bytes,
 * some then cut, damaged or given a false size in their header. Bytes in memory go through Decoded
 * to DecodePicture, and cases that need a real path go to ReadPicture. The decoders' allocation
 * limit and Qt's message handler are shared by the whole process, so a test that changes one puts
 * it back.
 */
#include "toolkit/pictures.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstring>

#include "tests/support/gif_writer.h"
#include "tests/support/png_writer.h"
#include "tests/support/test_support.h"

namespace {

constexpr ColorValue kPaper = MakeColorValue(0, 255, 0);

// A 160 x 120 picture of colour sweeps.
QImage Sweep() {
  // Red reaches 159 and green 238, so both stay inside a byte without wrapping; only blue needs
  // the remainder. Red and green alone tell every pixel from every other, so a shifted, turned or
  // missing part shows.
  QImage picture(160, 120, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x, y * 2, (x * y) % 256));
  return picture;
}

// The decoders' allocation limit of the programs' start-up while it lives.
struct StartUpLimit {
  // A member's initializer runs before the constructor's body, so this holds the limit from before
  // the change. The destructor puts it back even when a failed ASSERT leaves the test early.
  int before = QImageReader::allocationLimit();
  StartUpLimit() { SetPictureAllocationLimit(); }
  ~StartUpLimit() { QImageReader::setAllocationLimit(before); }
};

// The check is an EXPECT because an ASSERT can't be used in a function that returns a value. After
// a failed write the caller gets whatever bytes there are.
QByteArray Written(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  EXPECT_TRUE(writer.write(picture)) << format << ": " << writer.errorString().toStdString();
  return bytes;
}

// `bytes` decoded as the import decodes a file's content.
PictureRead Decoded(const QByteArray& bytes) {
  QBuffer buffer;
  // setData has no effect on an open buffer, so it comes before open.
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return DecodePicture(buffer, kPaper);
}

QByteArray WholePicture(const char* format) {
  // Qt reads GIF but has no writer for it, so those bytes come from the tests' own writer.
  return QByteArray(format) == "gif" ? Gif(160, 120) : Written(Sweep(), format);
}

// A device whose reads fail from byte `fail_at` on.
class FailingDevice : public QIODevice {
 public:
  FailingDevice(QByteArray bytes, qint64 fail_at) : bytes_(std::move(bytes)), fail_at_(fail_at) {
    // Unbuffered keeps QIODevice from reading ahead, so the failure is met at the byte asked for
    // and not earlier.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  }
  qint64 size() const override { return bytes_.size(); }

 protected:
  // A read that starts before the failing byte is cut short there, and the next one fails. With
  // fail_at 100, a request for 4096 bytes at 0 gives 100 bytes and the request at 100 gives -1.
  // The early return also keeps the length from going negative.
  qint64 readData(char* data, qint64 max) override {
    const qint64 at = pos();
    if (at >= fail_at_) return -1;
    const qint64 n = std::min({max, fail_at_ - at, bytes_.size() - at});
    std::memcpy(data, bytes_.constData() + at, static_cast<std::size_t>(n));
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray bytes_;
  qint64 fail_at_;
};

TEST(Pictures, EveryFormatReadsWholeAndIsRefusedCutShort) {
  for (const char* format : {"jpeg", "png", "gif", "bmp"}) {
    const QByteArray whole = WholePicture(format);
    const PictureRead read = Decoded(whole);
    ASSERT_FALSE(read.image.isNull()) << format << ": " << read.error.toStdString();
    EXPECT_EQ(read.image.size(), QSize(160, 120)) << format;
    EXPECT_EQ(read.image.format(), QImage::Format_RGB888) << format;
    // JPEG loses detail, so its pixels can't be compared with the source exactly.
    if (QByteArray(format) != "jpeg") {
      // GIF pixel (159, 119) holds index (159 + 119) % 128 = 22.
      EXPECT_EQ(read.image.pixel(159, 119),
                QByteArray(format) == "gif" ? qRgb(2 * 22, 255 - 2 * 22, 22) : Sweep().pixel(159, 119))
          << format;
    }
    // Cut at two thirds and at nineteen twentieths: a picture missing its last rows.
    for (const qsizetype length : {whole.size() * 2 / 3, whole.size() * 19 / 20}) {
      const PictureRead refused = Decoded(whole.left(length));
      EXPECT_TRUE(refused.image.isNull()) << format << " of " << length << " bytes";
      EXPECT_EQ(refused.error, "画像のデータが途中で終わっています。") << format << " of " << length << " bytes";
    }
  }
}

// The truncation checks must not refuse a whole picture in any form Qt or
// libpng writes, and every form gives the pixels Qt's own reader gives.
TEST(Pictures, EveryFormOfWholePictureReadsAsQtReadsIt) {
  struct Case {
    const char* name;
    const char* format;
    QImage::Format pixels;
    bool progressive = false;
    bool optimized = false;
  } cases[] = {
      {"png rgb", "png", QImage::Format_RGB32},
      {"png alpha", "png", QImage::Format_ARGB32},
      {"png 16-bit", "png", QImage::Format_RGBA64},
      {"png grey", "png", QImage::Format_Grayscale8},
      {"png grey 16-bit", "png", QImage::Format_Grayscale16},
      {"png indexed", "png", QImage::Format_Indexed8},
      {"png mono", "png", QImage::Format_Mono},
      {"jpeg", "jpeg", QImage::Format_RGB32},
      {"jpeg grey", "jpeg", QImage::Format_Grayscale8},
      {"jpeg progressive", "jpeg", QImage::Format_RGB32, true},
      {"jpeg optimized", "jpeg", QImage::Format_RGB32, false, true},
      {"bmp indexed", "bmp", QImage::Format_Indexed8},
      {"bmp mono", "bmp", QImage::Format_Mono},
      {"bmp alpha", "bmp", QImage::Format_ARGB32},
      {"ico", "ico", QImage::Format_ARGB32},
  };
  // The expected picture is Qt's decoding of the same bytes, not the sweep. That allows an exact
  // comparison even for JPEG and for the forms that drop colours, such as mono and indexed.
  auto check = [](const char* name, const QByteArray& bytes) {
    const PictureRead read = Decoded(bytes);
    EXPECT_EQ(read.error, QString()) << name;
    EXPECT_EQ(read.image.size(), QSize(160, 120)) << name;
    // The sweep is opaque, so no paper shows.
    EXPECT_TRUE(read.image == QImage::fromData(bytes).convertToFormat(QImage::Format_RGB888)) << name;
  };
  for (const Case& c : cases) {
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, c.format);
    // A format without such an option ignores it, so both can be set for each case.
    writer.setProgressiveScanWrite(c.progressive);
    writer.setOptimizedWrite(c.optimized);
    ASSERT_TRUE(writer.write(Sweep().convertToFormat(c.pixels))) << c.name;
    check(c.name, bytes);
  }
  check("png interlaced", InterlacedPng(Sweep(), 8));
  check("png interlaced 16-bit", InterlacedPng(Sweep(), 16));
}

// A JPEG's orientation turns the picture as Qt turns it, for all eight.
TEST(Pictures, AJpegIsTurnedByItsOrientation) {
  const QByteArray plain = Written(Sweep(), "jpeg");
  for (char orientation = 1; orientation <= 8; ++orientation) {
    // An Exif block right after the start marker: one entry, the orientation.
    QByteArray exif(
        "\xFF\xE1\x00\x22"
        "Exif\0\0"
        "MM\x00\x2A\x00\x00\x00\x08"
        "\x00\x01"
        "\x01\x12\x00\x03\x00\x00\x00\x01\x00",
        29);
    // The literal's length is given because it holds zero bytes. Its 29 bytes, the orientation and
    // six zeros make 36: the two-byte marker and the 0x22 = 34 bytes that the length field claims.
    // The first two zeros fill up the entry's four-byte value, and the last four say that no
    // further directory follows.
    exif.append(orientation).append(QByteArray(6, '\0'));
    // The first two bytes of a JPEG are its start marker, so the block goes in right behind them.
    const QByteArray bytes = plain.left(2) + exif + plain.mid(2);
    const PictureRead read = Decoded(bytes);
    QBuffer again;
    again.setData(bytes);
    again.open(QIODevice::ReadOnly);
    QImageReader reader(&again);
    // QImageReader ignores the orientation unless told otherwise.
    reader.setAutoTransform(true);
    const QImage turned = reader.read().convertToFormat(QImage::Format_RGB888);
    // Orientations 5 to 8 include a quarter turn, which swaps width and height.
    EXPECT_EQ(read.image.size(), orientation >= 5 ? QSize(120, 160) : QSize(160, 120)) << int(orientation);
    EXPECT_TRUE(read.image == turned) << int(orientation);
  }
}

// The file keeps its full length and its own end marker, so it isn't cut short: the reason must be
// damage, not the one given for missing data.
TEST(Pictures, AJpegTheDecoderReportsDamagedIsRefused) {
  QByteArray bytes = Written(Sweep(), "jpeg");
  // An end marker in the middle of the coded data.
  bytes.replace(bytes.size() * 3 / 4, 2, "\xFF\xD9");
  const PictureRead read = Decoded(bytes);
  EXPECT_TRUE(read.image.isNull());
  EXPECT_EQ(read.error, "画像のデータが壊れています。");
}

// Kept outside the test because Qt's message handler is a plain function pointer, which can't
// carry captured state.
QStringList messages;
void Collect(QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; }

TEST(Pictures, OnlyTheJpegDamageWarningsAreTakenWhileDecoding) {
  messages.clear();
  // The call returns the handler it replaces, which is put back before the checks. Left in place,
  // this one would swallow the messages of later tests.
  const QtMessageHandler before = qInstallMessageHandler(Collect);
  QByteArray bytes = Written(Sweep(), "jpeg");
  bytes.replace(bytes.size() * 3 / 4, 2, "\xFF\xD9");
  const PictureRead read = Decoded(bytes);
  // A picture over a lowered allocation limit: Qt warns of it in its own words.
  const int limit = QImageReader::allocationLimit();
  // The limit counts megabytes, and 1000 x 1000 pixels need at least 3 million bytes, so this
  // picture is over it.
  QImageReader::setAllocationLimit(1);
  const PictureRead large_read = Decoded(Written(Sweep().scaled(1000, 1000), "bmp"));
  QImageReader::setAllocationLimit(limit);
  // Sent after the decoding, it arrives in the list only if decoding has put the test's handler
  // back.
  qWarning("after");
  qInstallMessageHandler(before);
  EXPECT_EQ(read.error, "画像のデータが壊れています。");
  EXPECT_TRUE(large_read.image.isNull());
  // The JPEG decoder's warning was taken; the other went on, and the handler is back.
  ASSERT_EQ(messages.size(), 2) << messages.join('\n').toStdString();
  EXPECT_TRUE(messages[0].contains("allocation limit")) << messages[0].toStdString();
  EXPECT_EQ(messages[1], "after");
}

TEST(Pictures, EachRefusedFileGivesItsReason) {
  QTemporaryDir dir;
  auto file = [&dir](const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(WriteAll(path, bytes));
    return path;
  };
  // BMPs whose headers claim a size.
  auto bmp_claiming = [](qint32 width, qint32 height) {
    QByteArray bytes = Written(QImage(4, 4, QImage::Format_RGB888), "bmp");
    // A BMP header holds the width at byte 18 and the height at byte 22, four bytes each with the
    // low byte first. The number is copied as it lies in memory, so this needs a little-endian
    // machine.
    bytes.replace(18, 4, QByteArray(reinterpret_cast<const char*>(&width), 4));
    bytes.replace(22, 4, QByteArray(reinterpret_cast<const char*>(&height), 4));
    return bytes;
  };
  // A JPEG whose frame header claims a size.
  auto jpeg_claiming = [](int width, int height) {
    QByteArray bytes = Written(Sweep(), "jpeg");
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    // Behind the frame marker come two bytes of length and one of precision, hence the 5 below;
    // then the height and the width, high byte first. A width of 10001 is 0x2711 and becomes 27
    // 11.
    const char size[] = {char(height >> 8), char(height & 0xFF), char(width >> 8), char(width & 0xFF)};
    bytes.replace(frame + 5, 4, QByteArray(size, 4));
    return bytes;
  };
  // A PNG header claiming a size (its check sum no longer matches).
  auto png_claiming = [](quint32 width, quint32 height) {
    QByteArray bytes = PngHeaderOnly(1, 1);
    // The signature takes 8 bytes, the chunk's length 4 and its type 4, which puts the width at 16
    // and the height at 20.
    qToBigEndian(width, bytes.data() + 16);
    qToBigEndian(height, bytes.data() + 20);
    return bytes;
  };
  // A PNG with one byte of its pixel data changed: the chunk's check sum fails.
  auto png_damaged = [] {
    QByteArray bytes = Written(Sweep(), "png");
    const qsizetype at = bytes.indexOf("IDAT") + 40;
    // The position is 36 bytes into the chunk's data, past the four letters of its type. An XOR
    // with a value other than zero is sure to change the byte.
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
    return bytes;
  };
  const QString fifo = dir.filePath("fifo.png");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
  struct Case {
    QString path;
    QString reason;
  } cases[] = {
      {dir.filePath("missing.png"), "ファイルがありません"},
      {dir.filePath("folder.png"), "通常のファイルではありません"},
      {fifo, "通常のファイルではありません"},  // never opened: opening would wait for a writer
      {"/dev/zero", "通常のファイルではありません"},
      {file("empty.png", {}), "ファイルが空です。"},
      {"/proc/self/mem", "1 バイト目で読み取りエラーが起きました"},  // a size of 0, and reads that fail
      {file("garbage.png", QByteArray("\x00\x01\xff not a picture", 18)), "この形式の画像は読めません。"},
      {file("cut.gif", Gif(160, 120).left(5000)), "画像のデータが途中で終わっています。"},
      {file("huge.bmp", bmp_claiming(10001, 10000)),
       "画像が大きすぎます（10001 × 10000 ピクセル、1 億ピクセルまで）。"},
      // At the limit the size passes; the claimed rows are missing.
      {file("limit.bmp", bmp_claiming(10000, 10000)), "画像のデータが途中で終わっています。"},
      {file("huge.png", PngHeaderOnly(10001, 10000)),
       "画像が大きすぎます（10001 × 10000 ピクセル、1 億ピクセルまで）。"},
      {file("limit.png", PngHeaderOnly(10000, 10000)), "画像のデータが途中で終わっています。"},
      {file("huge.jpg", jpeg_claiming(10001, 10000)),
       "画像が大きすぎます（10001 × 10000 ピクセル、1 億ピクセルまで）。"},
      {file("crc.png", png_damaged()), "画像のデータが壊れています。"},
      // Sides past the format's 2^31 - 1, whose product would not fit in 64 bits.
      {file("wide.png", png_claiming(4'000'000'000u, 4'000'000'000u)), "画像のデータが壊れています。"},
  };
  // Set only after the files are written, so it covers just the reading. The size rule counts
  // pixels: 10000 x 10000 is exactly 100 million and passes, while 10001 x 10000 is 100,010,000
  // and is refused.
  const StartUpLimit limit;
  for (const Case& c : cases) {
    const PictureRead read = ReadPicture(c.path, kPaper);
    EXPECT_TRUE(read.image.isNull()) << c.path.toStdString();
    EXPECT_EQ(read.error, c.reason) << c.path.toStdString();
  }
}

TEST(Pictures, AReadErrorGivesTheByteWhereItHappened) {
  const QByteArray png = Written(Sweep(), "png");
  for (const qint64 at : {0, 100}) {
    FailingDevice device(png, at);
    const PictureRead read = DecodePicture(device, kPaper);
    EXPECT_TRUE(read.image.isNull()) << at;
    // The message counts bytes from 1: a device failing at offset 0 reports byte 1, and one
    // failing at 100 reports byte 101.
    EXPECT_EQ(read.error, QString("%1 バイト目で読み取りエラーが起きました").arg(at + 1)) << at;
  }
}

TEST(Pictures, TransparentPartsTakeThePaperColour) {
  QImage picture(3, 1, QImage::Format_ARGB32);
  picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
  picture.setPixel(1, 0, qRgba(200, 10, 20, 255));
  picture.setPixel(2, 0, qRgba(200, 10, 20, 128));  // half over the paper's (0, 255, 0)
  const PictureRead read = Decoded(Written(picture, "png"));
  ASSERT_FALSE(read.image.isNull()) << read.error.toStdString();
  EXPECT_EQ(read.image.pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(read.image.pixel(1, 0), qRgb(200, 10, 20));
  // Alpha 128 leaves 127 / 255 of the paper: red 200 * 128 / 255 = 100, green 10 * 128 / 255 + 127
  // = 132, blue 20 * 128 / 255 = 10.
  EXPECT_EQ(read.image.pixel(2, 0), qRgb(100, 132, 10));
}

// The fully transparent pixels are marked, whichever decoder reads them (the
// direct one for a plain PNG, Qt's for an interlaced one); a picture with
// none has no mark.
TEST(Pictures, FullyTransparentPixelsAreMarkedClear) {
  QImage picture(11, 3, QImage::Format_ARGB32);
  picture.fill(qRgba(200, 10, 20, 255));
  // One point in each row, among them the first and the last column, so a mark that is mirrored or
  // off by one row or column is noticed.
  const QPoint clear[] = {{0, 0}, {9, 1}, {10, 2}};
  for (const QPoint at : clear) picture.setPixel(at, qRgba(0, 0, 0, 0));
  picture.setPixel(4, 1, qRgba(200, 10, 20, 1));  // nearly, not fully
  const QByteArray forms[] = {Written(picture, "png"), InterlacedPng(picture, 8), InterlacedPng(picture, 16)};
  for (const QByteArray& bytes : forms) {
    const PictureRead read = Decoded(bytes);
    ASSERT_FALSE(read.image.isNull()) << read.error.toStdString();
    // The mark has the picture's size, with index 1 for a fully transparent pixel and 0 for the
    // others. The three points differ, so std::count below gives just those two values.
    ASSERT_EQ(read.clear.size(), QSize(11, 3));
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 11; ++x)
        EXPECT_EQ(read.clear.pixelIndex(x, y), std::count(std::begin(clear), std::end(clear), QPoint(x, y)))
            << bytes.left(4).toStdString() << " " << x << "," << y;
  }
  picture.setPixel(0, 0, qRgba(0, 0, 0, 1));
  for (const QPoint at : clear) picture.setPixel(at, qRgba(0, 0, 0, 1));
  // Without a fully transparent pixel the mark is a null image, not one full of zeros, so code
  // that uses it has to check for null first.
  EXPECT_TRUE(Decoded(Written(picture, "png")).clear.isNull());
}

TEST(Pictures, A16BitPictureOf64MegapixelsReadsUnderTheStartUpLimit) {
  QTemporaryDir dir;
  const QString path = dir.filePath("deep.png");
  {
    // Decoded, 8000 x 8000 pixels of 8 bytes take 512,000,000 bytes, about 488 MiB. The inner
    // block frees this image before the file is read again.
    QImage deep(8000, 8000, QImage::Format_RGBX64);
    deep.fill(QColor::fromRgba64(qRgba64(0x1234, 0x8000, 0xFFFF, 0xFFFF)));
    // The last pixel differs from the rest, so a read that stops early can't pass.
    deep.setPixelColor(7999, 7999, QColor(255, 0, 0));
    QImageWriter writer(path, "png");
    ASSERT_TRUE(writer.write(deep)) << writer.errorString().toStdString();
  }
  QImageReader probe(path);
  // Makes sure the file really is 16 bits deep. With fewer bits it would decode to a smaller image
  // and the limit would not be put to the test.
  ASSERT_EQ(probe.imageFormat(), QImage::Format_RGBX64);  // 8 bytes per pixel when decoded
  const StartUpLimit limit;
  const PictureRead read = ReadPicture(path, kPaper);
  ASSERT_FALSE(read.image.isNull()) << read.error.toStdString();
  EXPECT_EQ(read.image.size(), QSize(8000, 8000));
  // Each 16-bit channel keeps its high byte: 0x1234 becomes 0x12 and 0x8000 becomes 0x80.
  EXPECT_EQ(read.image.pixel(0, 0), qRgb(0x12, 0x80, 0xFF));
  EXPECT_EQ(read.image.pixel(7999, 7999), qRgb(255, 0, 0));
}

TEST(Pictures, BmpRoundTripIs24Bit) {
  QTemporaryDir dir;
  QImage picture(3, 2, QImage::Format_RGB32);
  picture.fill(qRgb(10, 20, 30));
  // The odd pixel is in the last column of the last row. BMP rows usually lie bottom up and are
  // padded, here from 9 to 12 bytes, so a mistake in either would move it.
  picture.setPixel(2, 1, qRgb(200, 100, 0));
  const QString path = dir.filePath("x.bmp");
  QString error;
  ASSERT_TRUE(SaveBmp(picture, path, &error));
  const QByteArray bytes = ReadAll(path);
  // Guards the read of byte 28 below, the low byte of the header's bit count.
  ASSERT_GE(bytes.size(), 30);
  EXPECT_EQ(bytes.left(2), "BM");
  EXPECT_EQ(static_cast<int>(bytes[28]), 24);  // bits per pixel
  const QImage back = LoadBmp(path);
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back.pixel(0, 0), qRgb(10, 20, 30));
  EXPECT_EQ(back.pixel(2, 1), qRgb(200, 100, 0));
  // A missing file and a folder both give a null image.
  EXPECT_TRUE(LoadBmp(dir.filePath("missing.bmp")).isNull());
  EXPECT_TRUE(LoadBmp(dir.path()).isNull());
}

TEST(Pictures, APngIconHasTheFilesPixelsAndOtherFilesNone) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage picture(4, 3, QImage::Format_ARGB32);
  picture.fill(qRgba(10, 20, 30, 255));
  picture.setPixel(2, 1, qRgba(0, 0, 0, 0));
  const QString png = dir.filePath("icon.png"), bmp = dir.filePath("bmp.png");
  ASSERT_TRUE(picture.save(png, "PNG"));
  ASSERT_TRUE(picture.save(bmp, "BMP"));
  const QIcon icon = PngIcon(png);
  ASSERT_FALSE(icon.isNull());
  const QImage back = icon.pixmap(QSize(4, 3)).toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(back.size(), QSize(4, 3));
  EXPECT_EQ(back.pixel(0, 0), qRgba(10, 20, 30, 255));
  // Only the alpha is compared, as a fully transparent pixel can lose its colour on the way
  // through a pixmap.
  EXPECT_EQ(qAlpha(back.pixel(2, 1)), 0);
  EXPECT_TRUE(PngIcon(dir.filePath("missing.png")).isNull());
  EXPECT_TRUE(PngIcon(bmp).isNull());  // not a PNG whatever its name
}

}  // namespace
