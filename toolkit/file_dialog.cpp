#include "toolkit/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

QStringList QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& p : patterns) {
      p = p.trimmed();
      if (p == "*.*") p = "*";
    }
    // Qt shows the text before the last parenthesised pattern list when the
    // dialog hides filter details, so the description appears as written.
    filters << parts[i] + " (" + patterns.join(' ') + ")";
  }
  return filters;
}

std::optional<QString> QtFileDialog::Show(FileDialogMode mode, const QString& filter) {
  QFileDialog dialog(parent);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setWindowTitle(mode == FileDialogMode::kOpen ? QStringLiteral("ファイルを開く") : QStringLiteral("名前を付けて保存"));
  dialog.setAcceptMode(mode == FileDialogMode::kOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(mode == FileDialogMode::kOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setNameFilters(QtNameFilters(filter));
  if (!folder.isEmpty()) dialog.setDirectory(folder);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
  folder = QFileInfo(chosen.front()).absolutePath();
  return chosen.front();
}
