#pragma once
// PNG and JPEG pictures decoded straight into 8-bit RGB, a row at a time, so
// that the largest picture the import takes needs three bytes a pixel and
// nothing more: Qt's readers decode into 32 or 64 bits a pixel first.

#include <QImage>
#include <QImageIOHandler>

#include "common/color_value.h"

class QIODevice;

// How a direct decode ended: read (the picture in Format_RGB888), refused
// (a null picture; the fields below say why, and none of them that the
// decoder found the data broken), or left to Qt's readers (`left_to_qt`: a
// form these decoders do not take).
struct DirectRead {
  QImage image;
  QImage clear;  // Format_Mono, 1 where a pixel was fully transparent; null when none was
  bool left_to_qt = false;
  bool ended_early = false;    // the data stopped before the picture did
  qint64 read_error_at = -1;   // the offset of a failed read
  QSize too_large;             // the size of a picture over the pixel limit
  bool out_of_memory = false;  // the picture's pixels could not be allocated
};

// Whether `head` (a file's first bytes) starts a PNG or a JPEG picture.
bool IsPng(const QByteArray& head);
bool IsJpeg(const QByteArray& head);

// Decodes the PNG on `device` from its current position. Transparent parts
// are laid over `paper`, the fully transparent pixels marked in `clear`;
// 16-bit channels are rounded to 8. An interlaced
// PNG is left to Qt.
DirectRead DecodePng(QIODevice& device, ColorValue paper);

// Decodes the JPEG on `device` from its current position and turns it by
// `transformation` (its orientation as Qt reads it). A CMYK JPEG is left to Qt.
DirectRead DecodeJpeg(QIODevice& device, QImageIOHandler::Transformations transformation);
