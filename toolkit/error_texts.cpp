/*
 * Turns error numbers, picture failures and sizes into sentences for the user. The fixed sentences
 * are looked up through Qt's translation at each call, with the Japanese text as the key, which is
 * also what shows when no translation is found. The size limit is worded by CountText, which
 * follows the shown language itself because the grouping of digits differs, not just the words.
 */
#include "toolkit/error_texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <string>

#include "common/input_file.h"
#include "toolkit/language.h"

QString SystemErrorText(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("ErrorTexts", "このファイルまたはフォルダーを使う権限がありません。");
    case ENOSPC: return QCoreApplication::translate("ErrorTexts", "ディスクの空き容量が足りません。");
    case EDQUOT: return QCoreApplication::translate("ErrorTexts", "ディスクの使用量の上限を超えました。");
    case EROFS: return QCoreApplication::translate("ErrorTexts", "読み取り専用の場所です。");
    case EISDIR: return QCoreApplication::translate("ErrorTexts", "同じ名前のフォルダーがあります。");
    case ENOENT: return QCoreApplication::translate("ErrorTexts", "ファイルまたはフォルダーが見つかりません。");
    case ENOTDIR: return QCoreApplication::translate("ErrorTexts", "パスの途中にフォルダーでないものがあります。");
    case EFBIG: return QCoreApplication::translate("ErrorTexts", "ファイルの大きさの上限を超えます。");
    case ENAMETOOLONG: return QCoreApplication::translate("ErrorTexts", "ファイル名が長すぎます。");
    // Worded for the saves in files.cpp, which end with this value when the temporary's name is
    // held by something other than a regular file or link, or when no kept-copy name is free.
    case EEXIST: return QCoreApplication::translate("ErrorTexts", "作業用のファイル名が別のものに使われています。");
    case ELOOP: return QCoreApplication::translate("ErrorTexts", "シンボリックリンクが多すぎるか、循環しています。");
    // The saves set this value themselves when the wait for another save's lock runs out.
    case EBUSY: return QCoreApplication::translate("ErrorTexts", "同じファイルを別のところで保存しています。");
    case EIO: return QCoreApplication::translate("ErrorTexts", "読み書き中にエラーが起きました。");
    // The C library may reuse strerror's buffer, so the text is copied into a QString at once.
    default: return QString::fromLocal8Bit(std::strerror(error));
  }
}

// Saves also give this for files on kernel file systems such as /proc, although stat calls those
// regular.
QString SpecialFileText() {
  return QCoreApplication::translate("ErrorTexts", "通常のファイルではありません（デバイス、FIFO、ソケットなど）。");
}

QString PictureFailureText(PictureFailure failure) {
  switch (failure) {
    case PictureFailure::kEndedEarly:
      return QCoreApplication::translate("ErrorTexts", "画像のデータが途中で終わっています。");
    case PictureFailure::kDamaged: return QCoreApplication::translate("ErrorTexts", "画像のデータが壊れています。");
    case PictureFailure::kOutOfMemory:
      return QCoreApplication::translate("ErrorTexts", "画像を読むためのメモリが足りません。");
    case PictureFailure::kUnreadableFile: return QCoreApplication::translate("ErrorTexts", "ファイルを読めません。");
    case PictureFailure::kUnsupportedFormat:
      return QCoreApplication::translate("ErrorTexts", "この形式の画像は読めません。");
    case PictureFailure::kInvalidData:
      return QCoreApplication::translate("ErrorTexts", "画像のデータが壊れているか、大きすぎます。");
    case PictureFailure::kUnreadable: return QCoreApplication::translate("ErrorTexts", "画像を読めません。");
    case PictureFailure::kEmptyFile: return QCoreApplication::translate("ErrorTexts", "ファイルが空です。");
  }
  // Reached only by a value outside the enumerators, which gives an empty text. Without a default
  // case, compilers can warn when a new enumerator has no sentence.
  return {};
}

QString PictureReadErrorText(qint64 offset) {
  // Offsets count from 0 but are shown from 1, so offset 0 reads as byte 1. Both std::string
  // conversions use UTF-8, which keeps the Japanese intact.
  return QString::fromStdString(
      ReadErrorAt(QCoreApplication::translate("ErrorTexts", "%1 バイト目").arg(offset + 1).toStdString()));
}

namespace {

// A count in the Japanese way of grouping by ten thousands: "1 億", "2 億 5000 万", "640";
// in English grouped by thousands.
QString CountText(qint64 n) {
  if (ShownLanguage() == Language::kEnglish) return QLocale(QLocale::English).toString(n);
  QStringList parts;
  if (const qint64 oku = n / 100'000'000) parts << QCoreApplication::translate("ErrorTexts", "%1 億").arg(oku);
  // The remainder drops what the line above counted: 250000000 gives 2 there, then 25000 % 10000 =
  // 5000 here.
  if (const qint64 man = n / 10'000 % 10'000) parts << QCoreApplication::translate("ErrorTexts", "%1 万").arg(man);
  // A zero remainder is left out unless nothing came before it, so 0 still shows as "0".
  if (const qint64 rest = n % 10'000; rest != 0 || parts.isEmpty()) parts << QString::number(rest);
  return parts.join(' ');
}

}  // namespace

QString PictureTooLargeText(qint64 width, qint64 height, qint64 limit) {
  // Each arg fills the lowest-numbered marker left, so the calls must stay in the order width,
  // height, limit.
  return QCoreApplication::translate("ErrorTexts", "画像が大きすぎます（%1 × %2 ピクセル、%3ピクセルまで）。")
      .arg(width)
      .arg(height)
      .arg(CountText(limit));
}
