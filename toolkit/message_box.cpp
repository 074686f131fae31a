#include "toolkit/message_box.h"

#include <QMessageBox>
#include <cerrno>
#include <cstring>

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
  }
  QString text = what + '\n' + path;
  if (!reason.isEmpty()) text += '\n' + reason;
  return text;
}

QString SystemErrorText(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return QStringLiteral("このファイルまたはフォルダーを使う権限がありません。");
    case ENOSPC: return QStringLiteral("ディスクの空き容量が足りません。");
    case EDQUOT: return QStringLiteral("ディスクの使用量の上限を超えました。");
    case EROFS: return QStringLiteral("読み取り専用の場所です。");
    case EISDIR: return QStringLiteral("同じ名前のフォルダーがあります。");
    case ENOENT: return QStringLiteral("ファイルまたはフォルダーが見つかりません。");
    case ENOTDIR: return QStringLiteral("パスの途中にフォルダーでないものがあります。");
    case EFBIG: return QStringLiteral("ファイルの大きさの上限を超えます。");
    case ENAMETOOLONG: return QStringLiteral("ファイル名が長すぎます。");
    case EEXIST: return QStringLiteral("作業用のファイル名が別のものに使われています。");
    case ELOOP: return QStringLiteral("シンボリックリンクが多すぎるか、循環しています。");
    case EBUSY: return QStringLiteral("同じファイルを別のところで保存しています。");
    case EIO: return QStringLiteral("読み書き中にエラーが起きました。");
    default: return QString::fromLocal8Bit(std::strerror(error));
  }
}

QString SpecialFileText() { return QStringLiteral("通常のファイルではありません（デバイス、FIFO、ソケットなど）。"); }

void ShowWarning(QWidget* parent, const QString& text) {
  auto* box = new QMessageBox(QMessageBox::Warning, parent ? parent->windowTitle() : QString(), text,
                              QMessageBox::Ok, parent);
  box->setObjectName("warning");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void ShowFileWarning(QWidget* parent, FileAction action, const QString& path, const QString& reason) {
  ShowWarning(parent, FileWarningText(action, path, reason));
}
