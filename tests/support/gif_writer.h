#pragma once
// A GIF picture written by the tests themselves.

#include <QByteArray>

// Qt writes no GIF, so the test writes one: 128 colours, 8-bit codes, a clear
// code every 120 pixels so the code size never grows.
inline QByteArray Gif(int width, int height) {
  QByteArray gif("GIF89a");
  auto word = [&gif](int v) {
    gif.append(static_cast<char>(v & 0xFF));
    gif.append(static_cast<char>(v >> 8));
  };
  word(width);
  word(height);
  gif.append("\xF6\x00\x00", 3);  // a global table of 128 colours
  for (int i = 0; i < 128; ++i) {
    gif.append(static_cast<char>(i * 2));
    gif.append(static_cast<char>(255 - i * 2));
    gif.append(static_cast<char>(i));
  }
  gif.append('\x2C');
  word(0);
  word(0);
  word(width);
  word(height);
  gif.append("\x00\x07", 2);  // not interlaced; 7-bit pixels
  QByteArray codes(1, '\x80');
  int run = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (run++ == 120) {
        codes.append('\x80');
        run = 1;
      }
      codes.append(static_cast<char>((x + y) % 128));
    }
  codes.append('\x81');
  for (qsizetype i = 0; i < codes.size(); i += 255) {
    const QByteArray block = codes.mid(i, 255);
    gif.append(static_cast<char>(block.size()));
    gif.append(block);
  }
  gif.append("\x00\x3B", 2);
  return gif;
}
