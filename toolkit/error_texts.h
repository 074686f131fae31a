#pragma once
// The reasons, in Japanese, that the file saves and the picture decoding give
// when they fail; the warnings (message_box.h) show them after the file name.

#include <QString>
#include <QtGlobal>

// The system's reason for `error` (an errno value) as a Japanese sentence,
// or the system's own text for a value without one.
QString SystemErrorText(int error);

// The reason given when a save target exists but is a device, FIFO or socket.
QString SpecialFileText();

// Why a picture could not be decoded, for the reasons that name nothing of it.
enum class PictureFailure {
  kEndedEarly,         // its data stopped before the picture did
  kDamaged,            // the decoder found its data broken
  kOutOfMemory,        // its pixels could not be allocated
  kUnreadableFile,     // Qt's reader could not read the device
  kUnsupportedFormat,  // no reader takes its format
  kInvalidData,        // Qt's reader found the data broken or too large
  kUnreadable,         // Qt's reader failed for another reason
  kEmptyFile,          // the file holds no bytes
};
QString PictureFailureText(PictureFailure failure);

// A read of the picture's file failed at the byte `offset` (counted from 0).
QString PictureReadErrorText(qint64 offset);

// A picture of `width` x `height` over `limit` pixels.
QString PictureTooLargeText(qint64 width, qint64 height, qint64 limit);
