#pragma once
// The plain BMP form read straight into an image, without the image reader
// and its plugins: the program's own pictures are read this way at start-up.

#include <QByteArray>
#include <QIODevice>
#include <QImage>

// The picture of an uncompressed 24-bit or 8-bit BMP with the 40-byte header
// (rows bottom-up or top-down), as QImage reads it (Format_RGB32, or
// Format_Indexed8 with the file's colour table; its resolution); a null image
// for any other form, a file too short for its pixels or an index past its
// colour table.
QImage ReadPlainBmp(const QByteArray& bytes);
// The same, read from `device` (whole rows at a time, in the file's order).
QImage ReadPlainBmp(QIODevice& device);
