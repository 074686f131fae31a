#include "toolkit/files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QImage LoadBmp(const QString& path) {
  QImage picture;
  if (!QFileInfo(path).isFile() || !picture.load(path, "BMP")) return {};
  return picture;
}

bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  if (QFileInfo(path).isDir()) {
    if (error) *error = QCoreApplication::translate("toolkit", "Is a directory");
    return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    if (error) *error = file.errorString();
    file.cancelWriting();
    return false;
  }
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
