#include "toolkit/error_texts.h"

#include <QStringList>
#include <cerrno>
#include <cstring>
#include <string>

#include "common/input_file.h"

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

QString PictureFailureText(PictureFailure failure) {
  switch (failure) {
    case PictureFailure::kEndedEarly: return "画像のデータが途中で終わっています。";
    case PictureFailure::kDamaged: return "画像のデータが壊れています。";
    case PictureFailure::kOutOfMemory: return "画像を読むためのメモリが足りません。";
    case PictureFailure::kUnreadableFile: return "ファイルを読めません。";
    case PictureFailure::kUnsupportedFormat: return "この形式の画像は読めません。";
    case PictureFailure::kInvalidData: return "画像のデータが壊れているか、大きすぎます。";
    case PictureFailure::kUnreadable: return "画像を読めません。";
    case PictureFailure::kEmptyFile: return "ファイルが空です。";
  }
  return {};
}

QString PictureReadErrorText(qint64 offset) {
  return QString::fromStdString(ReadErrorAt(std::to_string(offset + 1) + " バイト目"));
}

namespace {

// A count in the Japanese way of grouping by ten thousands: "1 億", "2 億 5000 万", "640".
QString CountText(qint64 n) {
  QStringList parts;
  if (const qint64 oku = n / 100'000'000) parts << QString("%1 億").arg(oku);
  if (const qint64 man = n / 10'000 % 10'000) parts << QString("%1 万").arg(man);
  if (const qint64 rest = n % 10'000; rest != 0 || parts.isEmpty()) parts << QString::number(rest);
  return parts.join(' ');
}

}  // namespace

QString PictureTooLargeText(qint64 width, qint64 height, qint64 limit) {
  return QString("画像が大きすぎます（%1 × %2 ピクセル、%3ピクセルまで）。")
      .arg(width)
      .arg(height)
      .arg(CountText(limit));
}
