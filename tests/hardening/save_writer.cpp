// Saves one file again and again until it is killed, alternating SIZE bytes
// of 'a' and of 'b': the writer that the killed-save tests stop mid-save.
// Usage: save_writer PATH SIZE
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "toolkit/files.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const QString path = QFile::decodeName(argv[1]);
  const auto size = static_cast<qsizetype>(std::atol(argv[2]));
  for (char c = 'a';; c = c == 'a' ? 'b' : 'a') {
    QString error;
    if (!SaveFileAtomically(path, QByteArray(size, c), &error)) {
      std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
      return 1;
    }
  }
}
