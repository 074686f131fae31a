#include "editor/window/startup_palettes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "common/palette_file.h"
#include "editor/model/palette_set.h"
#include "toolkit/message_box.h"
#include "toolkit/palette_folder.h"

std::string LoadPaletteSet(EditorState& s, const QString& user_folder, const QString& program_folder,
                           std::ostream& problems) {
  std::ostringstream lines;
  const QString folder = StartupPaletteFolder(user_folder, program_folder);
  if (QString reason = UnreadableFolderReason(user_folder); !reason.isEmpty()) {
    if (reason.endsWith("。") || reason.endsWith('.')) reason.chop(1);
    lines
        << QFile::encodeName(user_folder).toStdString()
        << QCoreApplication::translate("StartupPalettes", ": フォルダーを読めません（%1）").arg(reason).toStdString();
    if (folder != user_folder)
      lines << QCoreApplication::translate("StartupPalettes", "。読めるようになるまで同梱のパレットを使います")
                   .toStdString();
    lines << "\n";
  }
  LoadStartupPalettes(s, QFile::encodeName(folder).toStdString(), lines);
  problems << lines.str();
  return lines.str();
}

void ShowPaletteProblems(QWidget* window, const std::string& lines, bool at_start_up) {
  if (lines.empty()) return;
  // A file written later comes while the user works in another program: the
  // window comes up with its warning, as at start-up, and asks for attention.
  if (!at_start_up && window && !window->isActiveWindow()) {
    window->raise();
    QApplication::alert(window);
  }
  const QString what =
      at_start_up
          ? QCoreApplication::translate("StartupPalettes", "起動時に読み込んだパレットファイルに問題がありました。")
          : QCoreApplication::translate("StartupPalettes", "読み込んだパレットファイルに問題がありました。");
  ShowWarning(window, what + '\n' + QString::fromStdString(lines).trimmed());
}

std::vector<std::string> StampedProblems(const std::string& lines, const QString& user_folder,
                                         const QString& program_folder) {
  const std::filesystem::path folder =
      QFile::encodeName(StartupPaletteFolder(user_folder, program_folder)).toStdString();
  std::vector<std::string> stamped;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    std::string stamp = line;
    for (int n = 0; n < kPaletteSlots; ++n) {
      const std::string path = (folder / PaletteFileName(n)).string();
      if (line.rfind(path + ": ", 0) != 0) continue;
      const QFileInfo file(QFile::decodeName(QByteArray::fromStdString(path)));
      stamp += "\n" + std::to_string(file.size()) + " " + std::to_string(file.lastModified().toMSecsSinceEpoch());
      break;
    }
    stamped.push_back(stamp);
  }
  return stamped;
}

std::string UntoldProblems(const std::vector<std::string>& stamped, const std::vector<std::string>& told) {
  std::string untold;
  for (const std::string& key : stamped)
    if (std::find(told.begin(), told.end(), key) == told.end()) untold += key.substr(0, key.find('\n')) + "\n";
  return untold;
}
