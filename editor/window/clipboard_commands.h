#pragma once
// Cells on the desktop clipboard: the program's own form (exact indices with
// their palette) beside a PNG picture that other programs paste, and what a
// paste finds there.

#include <QCoreApplication>
#include <QImage>
#include <functional>

#include "editor/document/clipboard_cells.h"

class QWidget;

inline constexpr int kClipboardPictureScale = 8;  // pixels per cell of the picture form
inline const char* const kNothingToPaste =
    QT_TRANSLATE_NOOP("ClipboardCommands", "貼り付けられるものがクリップボードにありません。");
inline const char* const kClipboardNoAnswer = QT_TRANSLATE_NOOP(
    "ClipboardCommands", "クリップボードのデータが届きませんでした。クリップボードを持つプログラムが答えません。");

// The warning of a pasted picture refused for `reason` (the import's reasons).
QString PastedPictureWarningText(const QString& reason);
// The warning of data under the own form's name longer than any own form.
QString CellsTooLargeText();

// The cells as a picture of `scale` pixels per cell in `palette`, no grid;
// cells left out are transparent.
QImage CellsPicture(const CellPatch& patch, const Palette& palette, int scale);

// Puts the cells on the clipboard in both forms (the picture at kClipboardPictureScale).
void CopyCells(const ClipboardCells& cells);
// Puts a picture alone on the clipboard, as PNG, and as an icon file's
// bytes (image/vnd.microsoft.icon) when `icon` holds any.
void CopyPicture(const QImage& picture, const QByteArray& icon = {});

// What Ctrl+V pastes, from one transfer of the clipboard (ReadClipboard): the
// own form as it is; a picture of at most 32 x 32 pixels one pixel a cell in
// `palette` (transparent pixels left out); a larger one through the import
// dialog over `parent`, the fitted picture alone (its margin left out).
// Pictures are decoded as the import decodes a file (DecodePicture): one over
// the pixel limit, cut short or damaged is refused with the import's reason.
// A larger one is decoded and scaled as the window's long work
// (RunLongWork: the busy cursor, the import's progress dialog, a cancel
// pastes nothing).
// `paste` receives the cells (when the data comes, or when the dialog is
// accepted); with nothing usable on the clipboard (text alone) a warning over
// `parent` says kNothingToPaste, an owner that does not answer
// kClipboardNoAnswer, and nothing is pasted.
void PasteClipboard(QWidget* parent, const Palette& palette, const std::function<void(const CellPatch&)>& paste);
