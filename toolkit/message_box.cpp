#include "toolkit/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <iterator>

namespace {
// What failed, by FileAction.
constexpr const char* kFileActionTexts[] = {
    QT_TRANSLATE_NOOP("MessageBox", "デザインファイルを読み込めませんでした。"),
    QT_TRANSLATE_NOOP("MessageBox", "デザインファイルを保存できませんでした。"),
    QT_TRANSLATE_NOOP("MessageBox", "BMPファイルを保存できませんでした。"),
    QT_TRANSLATE_NOOP("MessageBox", "パレットファイルを開けませんでした。"),
    QT_TRANSLATE_NOOP("MessageBox", "パレットファイルを保存できませんでした。"),
    QT_TRANSLATE_NOOP("MessageBox", "画像を読み込めませんでした。"),
    QT_TRANSLATE_NOOP("MessageBox", "PNGファイルを保存できませんでした。"),
    QT_TRANSLATE_NOOP("MessageBox", "ICOファイルを保存できませんでした。"),
};
static_assert(std::size(kFileActionTexts) == static_cast<std::size_t>(FileAction::kExportIco) + 1);
}  // namespace

QString FileWarningText(FileAction action, const QString& path, const QString& reason) {
  const QString what =
      QCoreApplication::translate("MessageBox", kFileActionTexts[static_cast<std::size_t>(action)]);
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
