/*
 * Finds the old bytes that stopped saves left, asks the user about them and, on a yes, turns the
 * copies into ordinary files. OfferLeftCopy lists the copies and opens the question without
 * waiting for the answer; its finished handler passes them one by one to KeepLeftCopy, with a name
 * from LeftCopyKeepName. A copy is unlinked only after its bytes have been saved under the new
 * name.
 */
#include "toolkit/left_copy_offer.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <cerrno>
#include <string>

#include "common/input_file.h"
#include "toolkit/error_texts.h"
#include "toolkit/files.h"
#include "toolkit/message_box.h"

QString LeftCopyKeepName(const QString& path) {
  const QFileInfo file(path);
  // Only the last extension is split off: photo.tar.gz has the stem photo.tar and becomes
  // photo.tar (保存前).gz.
  const QString suffix = file.suffix().isEmpty() ? QString() : '.' + file.suffix();
  const QString stem = file.suffix().isEmpty() ? file.fileName() : file.completeBaseName();
  for (int n = 1;; ++n) {
    const QString mark = n == 1 ? QCoreApplication::translate("LeftCopyOffer", "保存前")
                                : QCoreApplication::translate("LeftCopyOffer", "保存前 %1").arg(n);
    const QString name = QDir(file.absolutePath()).filePath(QStringLiteral("%1 (%2)%3").arg(stem, mark, suffix));
    // exists() follows symbolic links and is false for a dangling one, so the link itself is
    // checked too.
    if (!QFileInfo(name).exists() && !QFileInfo(name).isSymLink()) return name;
  }
}

namespace {

// Copies the left copy's bytes to `keep` and then removes the copy.
void KeepLeftCopy(QWidget* parent, const QString& copy, const QString& keep) {
  QFile in;
  QString error;
  std::string problem;
  const int fd = OpenRegularFile(QFile::encodeName(copy).constData(), problem);
  if (fd < 0 || !in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    error = fd < 0 ? QCoreApplication::translate("LeftCopyOffer", "%1。").arg(QString::fromStdString(problem))
                   : SystemErrorText(errno);
    if (fd >= 0) ::close(fd);
  } else if (const QByteArray bytes = in.readAll(); in.error() != QFileDevice::NoError) {
    // readAll returns whatever it got before a failure; without this branch a short read would be
    // saved and the full copy removed.
    error = SystemErrorText(EIO);
  } else if (SaveFileAtomically(keep, bytes, &error)) {
    ::unlink(QFile::encodeName(copy).constData());
    // Only success leaves here; the other outcomes reach the warning below with the copy not
    // removed.
    return;
  }
  ShowWarning(parent, QCoreApplication::translate(
                          "LeftCopyOffer",
                          "保存前の内容を別のファイルにできませんでした。\n%1\n%2\n保存前の内容は %3 にあります。")
                          .arg(keep, error, copy));
}

}  // namespace

void OfferLeftCopy(QWidget* parent, const QString& path) {
  const QStringList copies = LeftCopies(path);
  if (copies.isEmpty()) return;
  const QString keep = QFileInfo(LeftCopyKeepName(path)).fileName();
  const QString text =
      QCoreApplication::translate("LeftCopyOffer",
                                  "このファイルの前の保存は途中で止まりました。保存前の内容が残っています。\n%1\n"
                                  "保存前の内容を%2として残しますか?")
          .arg(path, copies.size() == 1 ? QCoreApplication::translate("LeftCopyOffer", "「%1」").arg(keep)
                                        : QCoreApplication::translate("LeftCopyOffer", "「%1」など %2 個のファイル")
                                              .arg(keep)
                                              .arg(copies.size()));
  auto* box = new QMessageBox(QMessageBox::Question, parent ? parent->windowTitle() : QString(), text,
                              QMessageBox::Yes | QMessageBox::No, parent);
  box->setObjectName("leftCopy");
  box->button(QMessageBox::Yes)->setText(QCoreApplication::translate("LeftCopyOffer", "別のファイルとして残す"));
  box->button(QMessageBox::No)->setText(QCoreApplication::translate("LeftCopyOffer", "今は残さない"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(box, &QMessageBox::finished, box, [parent, path, copies](int answer) {
    if (answer != QMessageBox::Yes) return;
    // The name is looked up afresh for each copy: once the first is saved its name is taken, so
    // the second gets 保存前 2.
    for (const QString& copy : copies) KeepLeftCopy(parent, copy, LeftCopyKeepName(path));
  });
  box->open();
}
