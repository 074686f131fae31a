#include "toolkit/palette_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString UserPaletteFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("tessimo");
}

QString StartupPaletteFolder(const QString& user_folder, const QString& program_folder) {
  if (!user_folder.isEmpty() && QFileInfo(QDir(user_folder).filePath("palette00.txt")).isFile()) return user_folder;
  return program_folder;
}
