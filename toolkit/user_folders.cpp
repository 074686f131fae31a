#include "toolkit/user_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <ostream>

namespace {

// Whether `bytes` read as a file name give the same bytes back.
bool IsFileName(const QByteArray& bytes) { return QFile::encodeName(QFile::decodeName(bytes)) == bytes; }

// $`variable`/tessimo when the variable holds an absolute path that reads as
// a file name, else ~/`fallback`/tessimo.
QString UserFolder(const char* variable, const char* fallback) {
  const QByteArray set = qgetenv(variable);
  const QString base = set.startsWith('/') && IsFileName(set) ? QFile::decodeName(set)
                                                              : QDir::home().filePath(QString::fromLatin1(fallback));
  return QDir(base).filePath("tessimo");
}

}  // namespace

void IgnoreRelativeUserFolders(std::ostream& problems) {
  for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) {
    if (!qEnvironmentVariableIsSet(variable)) continue;
    const QByteArray set = qgetenv(variable);
    if (!set.startsWith('/')) {
      qunsetenv(variable);
    } else if (!IsFileName(set)) {
      problems << variable << ": "
               << QCoreApplication::translate("UserFolders", "ファイル名として読めないバイトを含むため、使いません")
                      .toStdString()
               << "\n";
      qunsetenv(variable);
    }
  }
}

QString UserDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

QString UserStateFolder() { return UserFolder("XDG_STATE_HOME", ".local/state"); }

QString UserConfigFolder() { return UserFolder("XDG_CONFIG_HOME", ".config"); }
