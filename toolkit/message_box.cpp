#include "toolkit/message_box.h"

#include <QMessageBox>

QString FileWarningText(FileAction action, const QString& path, const QString& reason) {
  QString what;
  switch (action) {
    case FileAction::kLoadDesign: what = QStringLiteral("デザインファイルを読み込めませんでした。"); break;
    case FileAction::kSaveDesign: what = QStringLiteral("デザインファイルを保存できませんでした。"); break;
    case FileAction::kExportBmp: what = QStringLiteral("BMPファイルを保存できませんでした。"); break;
    case FileAction::kOpenPalette: what = QStringLiteral("パレットファイルを開けませんでした。"); break;
    case FileAction::kSavePalette: what = QStringLiteral("パレットファイルを保存できませんでした。"); break;
    case FileAction::kImportPicture: what = QStringLiteral("画像を読み込めませんでした。"); break;
    case FileAction::kExportPng: what = QStringLiteral("PNGファイルを保存できませんでした。"); break;
    case FileAction::kExportIco: what = QStringLiteral("ICOファイルを保存できませんでした。"); break;
  }
  QString text = what + '\n' + path;
  if (!reason.isEmpty()) text += '\n' + reason;
  return text;
}

void ShowWarning(QWidget* parent, const QString& text) {
  auto* box =
      new QMessageBox(QMessageBox::Warning, parent ? parent->windowTitle() : QString(), text, QMessageBox::Ok, parent);
  box->setObjectName("warning");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void ShowFileWarning(QWidget* parent, FileAction action, const QString& path, const QString& reason) {
  ShowWarning(parent, FileWarningText(action, path, reason));
}
