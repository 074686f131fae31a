#pragma once
// Pictures in and out: the BMP pictures beside the program and the BMP export,
// PNG and BMP encoding, and decoding any picture Qt reads for the import.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

#include "common/color_value.h"
#include "toolkit/picture_limits.h"

class QIODevice;

// Sets Qt's process-wide decoder allocation limit so that every picture of up
// to kMaxPicturePixels at up to 16 bits per channel fits, and no larger one.
// Called once at start-up.
void SetPictureAllocationLimit();

// Loads a BMP picture; a null image when the file is missing or unreadable.
[[nodiscard]] QImage LoadBmp(const QString& path);

// The window icon in the PNG file at `path` (null when it cannot be read as
// PNG), read as PNG without probing Qt's image plugins for its format.
[[nodiscard]] QIcon PngIcon(const QString& path);

// The file bytes of `picture` in `format` ("BMP", "PNG"); empty when Qt cannot encode it.
[[nodiscard]] QByteArray EncodedImage(const QImage& picture, const char* format);

// Writes `picture` as a 24-bit BMP through SaveFileAtomically.
[[nodiscard]] bool SaveBmp(const QImage& picture, const QString& path, QString* error);
// Writes `picture` (an indexed picture stays indexed) as a PNG through SaveFileAtomically.
[[nodiscard]] bool SavePng(const QImage& picture, const QString& path, QString* error);

// The bytes of an icon file (.ico) holding `pictures`, each at most 256
// pixels a side, as 32-bit BMP images with their transparency (alpha and
// the AND mask of fully transparent pixels).
[[nodiscard]] QByteArray IcoBytes(const QList<QImage>& pictures);
// Writes IcoBytes of `pictures` through SaveFileAtomically.
[[nodiscard]] bool SaveIco(const QList<QImage>& pictures, const QString& path, QString* error);

struct PictureRead {
  QImage image;   // Format_RGB888; null when the picture could not be read
  QString error;  // why, for the warning; empty when read
  QImage clear;   // Format_Mono, 1 where a pixel was fully transparent (ClearPixels); null when none was
};

// Decodes the picture on `device` (open for reading, positioned at its start)
// as RGB, transparent parts laid over `paper` and the fully transparent
// pixels marked in `clear`; its content tells the format.
// PNG and JPEG go straight into RGB (picture_decoders.h), other formats
// through Qt's readers. A picture of more than
// kMaxPicturePixels is refused before it is decoded where its header tells the
// size; a picture whose data ends early or that the decoder reports as
// damaged, and a read error, are refused with their reason. `go_on`, when
// given, is asked as ReadPicture asks it.
PictureRead DecodePicture(QIODevice& device, ColorValue paper,
                          const std::function<bool(qint64 done, qint64 size)>& go_on = {});

// `picture` in Format_RGB888, its transparent parts laid over `paper`.
QImage OverPaper(QImage picture, ColorValue paper);

// The fully transparent pixels of `picture` as a Format_Mono picture of its
// size, 1 where a pixel's alpha is 0; null when no pixel is.
QImage ClearPixels(const QImage& picture);

// DecodePicture of the file at `path`: a missing file, one that is not a
// regular file (never opened then: a FIFO or a device is not read) and an
// empty one are refused with the design loader's reasons. `go_on`, when
// given, is asked before each read with the bytes read so far and the
// file's size; a false answer ends the decode as a failed read. Decodes may
// run on any thread, several at once.
PictureRead ReadPicture(const QString& path, ColorValue paper,
                        const std::function<bool(qint64 done, qint64 size)>& go_on = {});

// The busy cursor over the program's windows while one of these is alive.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// The file dialog's filter for every picture format Qt reads here, the
// formats listed on the first call (which loads Qt's image plugins) and kept.
QString PictureFilter();
