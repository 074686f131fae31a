#include "toolkit/user_folders.h"

#include <QDir>

namespace {

// $`variable`/tessimo when the variable holds an absolute path, else
// ~/`fallback`/tessimo.
QString UserFolder(const char* variable, const char* fallback) {
  const QString set = qEnvironmentVariable(variable);
  const QString base = set.startsWith('/') ? set : QDir::home().filePath(QString::fromLatin1(fallback));
  return QDir(base).filePath("tessimo");
}

}  // namespace

void IgnoreRelativeUserFolders() {
  for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
    if (qEnvironmentVariableIsSet(variable) && !qEnvironmentVariable(variable).startsWith('/')) qunsetenv(variable);
}

QString UserDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

QString UserStateFolder() { return UserFolder("XDG_STATE_HOME", ".local/state"); }

QString UserConfigFolder() { return UserFolder("XDG_CONFIG_HOME", ".config"); }
