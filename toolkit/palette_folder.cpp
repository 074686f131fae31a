#include "toolkit/palette_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>

#include "common/palette_file.h"
#include "toolkit/error_texts.h"
#include "toolkit/files.h"
#include "toolkit/user_folders.h"

namespace {

constexpr int kStartupPaletteFiles = 16;  // palette00.txt .. palette15.txt

}  // namespace

QString UserPaletteFolder() { return UserDataFolder(); }

QString StartupPaletteFolder(const QString& user_folder, const QString& program_folder) {
  const QString first = QString::fromStdString(PaletteFileName(0));
  if (!user_folder.isEmpty() && QFileInfo(QDir(user_folder).filePath(first)).isFile()) return user_folder;
  return program_folder;
}

QString UnreadableFolderReason(const QString& folder) {
  if (folder.isEmpty()) return {};
  const QByteArray path = QFile::encodeName(folder);
  struct stat st {};
  if (::stat(path.constData(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? QString() : SystemErrorText(errno);
  if (!S_ISDIR(st.st_mode)) return {};
  // Checked with the effective user's rights, as the reads are.
  if (::faccessat(AT_FDCWD, path.constData(), R_OK | X_OK, AT_EACCESS) != 0) return SystemErrorText(errno);
  return {};
}

QString BundledPaletteFolder(const QString& palette_maker_folder) {
  return QDir::cleanPath(QDir(palette_maker_folder).filePath("../tessimo"));
}

bool MakeUserPaletteFolder(const QString& user_folder, const QString& bundled_folder, QString* error) {
  const QFileInfo user(user_folder);
  if (user.isDir()) return true;
  const QString parent = user.absolutePath();
  if (!QDir().mkpath(parent)) {
    *error = QCoreApplication::translate("PaletteFolder", "フォルダーを作れませんでした。");
    return false;
  }
  // The copies are made in a hidden folder beside it, which then takes the
  // folder's name: an editor following the folder never sees it half filled.
  QTemporaryDir made(QDir(parent).filePath("." + user.fileName() + "-XXXXXX"));
  if (!made.isValid()) {
    *error = QCoreApplication::translate("PaletteFolder", "フォルダーを作れませんでした。");
    return false;
  }
  for (int n = 0; !bundled_folder.isEmpty() && n < kStartupPaletteFiles; ++n) {
    const QString name = QString::fromStdString(PaletteFileName(n));
    QFile bundled(QDir(bundled_folder).filePath(name));
    if (!QFileInfo(bundled).isFile()) break;
    if (!bundled.open(QIODevice::ReadOnly) ||
        !SaveFileAtomically(QDir(made.path()).filePath(name), bundled.read(kPaletteByteLimit + 1), error)) {
      if (error->isEmpty())
        *error = QCoreApplication::translate("PaletteFolder", "同梱のパレットを写せませんでした。");
      return false;
    }
  }
  // As a folder made by mkdir would be, for a usual umask.
  QFile::setPermissions(made.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  if (renameat2(AT_FDCWD, QFile::encodeName(made.path()).constData(), AT_FDCWD,
                QFile::encodeName(user_folder).constData(), RENAME_NOREPLACE) != 0) {
    const int failure = errno;
    // Someone else may have made it meanwhile: theirs stays.
    if (QFileInfo(user_folder).isDir()) return true;
    *error = SystemErrorText(failure);
    return false;
  }
  made.setAutoRemove(false);
  return true;
}

int NextFreePaletteNumber(const QString& folder) {
  for (int n = 0; n < kStartupPaletteFiles; ++n)
    if (!QFileInfo::exists(QDir(folder).filePath(QString::fromStdString(PaletteFileName(n))))) return n;
  return -1;
}

QString PaletteSaveCaption() {
  return QCoreApplication::translate(
      "PaletteFolder",
      "パレットを保存 — このフォルダーの palette00.txt〜palette15.txt をテッシモが番号順に表示します");
}

int SaveNewPalette(const QString& user_folder, const QString& bundled_folder, const Palette& values, QString* error) {
  if (!MakeUserPaletteFolder(user_folder, bundled_folder, error)) return -1;
  const int n = NextFreePaletteNumber(user_folder);
  if (n < 0) {
    *error = QCoreApplication::translate("PaletteFolder",
                                         "パレットは %1 個までです。このフォルダーには palette%2.txt まであります。")
                 .arg(kStartupPaletteFiles)
                 .arg(kStartupPaletteFiles - 1);
    return -1;
  }
  const QString path = QDir(user_folder).filePath(QString::fromStdString(PaletteFileName(n)));
  if (!SaveFileAtomically(path, QByteArray::fromStdString(PaletteFileText(values)), error)) return -1;
  return n;
}
