#include "toolkit/files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QImage LoadBmp(const QString& path) {
  QImage picture;
  if (!QFileInfo(path).isFile() || !picture.load(path, "BMP")) return {};
  return picture;
}

bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  auto fail = [error](const QString& reason) {
    if (error) *error = reason;
    return false;
  };
  if (QFileInfo(path).isDir()) return fail(QString::fromLocal8Bit(std::strerror(EISDIR)));
  // Unbuffered: a buffered save file can report a full disk as success and
  // leave an empty file in place of the old one.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(file.errorString());
  errno = 0;
  if (file.write(bytes) != bytes.size()) {
    const int cause = errno;
    const QString reason = cause != 0 ? QString::fromLocal8Bit(std::strerror(cause)) : file.errorString();
    file.cancelWriting();
    return fail(reason);
  }
  if (!file.commit()) return fail(file.errorString());
  return true;
}

bool SaveBmp(const QImage& picture, const QString& path, QString* error) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) {
    if (error) *error = QCoreApplication::translate("toolkit", "The picture could not be encoded");
    return false;
  }
  return SaveFileAtomically(path, bytes, error);
}

void ShowWarning(QWidget* parent, const QString& text) {
  auto* box = new QMessageBox(QMessageBox::Warning, parent ? parent->windowTitle() : QString(), text,
                              QMessageBox::Ok, parent);
  box->setObjectName("warning");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}
