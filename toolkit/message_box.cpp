#include "toolkit/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

QString FileWarningText(FileAction action, const QString& path, const QString& reason) {
  QString what;
  switch (action) {
    case FileAction::kLoadDesign:
      what = QCoreApplication::translate("MessageBox", "デザインファイルを読み込めませんでした。");
      break;
    case FileAction::kSaveDesign:
      what = QCoreApplication::translate("MessageBox", "デザインファイルを保存できませんでした。");
      break;
    case FileAction::kExportBmp:
      what = QCoreApplication::translate("MessageBox", "BMPファイルを保存できませんでした。");
      break;
    case FileAction::kOpenPalette:
      what = QCoreApplication::translate("MessageBox", "パレットファイルを開けませんでした。");
      break;
    case FileAction::kSavePalette:
      what = QCoreApplication::translate("MessageBox", "パレットファイルを保存できませんでした。");
      break;
    case FileAction::kImportPicture:
      what = QCoreApplication::translate("MessageBox", "画像を読み込めませんでした。");
      break;
    case FileAction::kExportPng:
      what = QCoreApplication::translate("MessageBox", "PNGファイルを保存できませんでした。");
      break;
    case FileAction::kExportIco:
      what = QCoreApplication::translate("MessageBox", "ICOファイルを保存できませんでした。");
      break;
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
