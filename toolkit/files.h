#pragma once
// The program folder, BMP pictures and whole-file saves.

#include <QByteArray>
#include <QImage>
#include <QString>

// The program's folder (the executable's), whatever the current folder is.
QString ProgramFolder();

// Loads a BMP picture; a null image when the file is missing or unreadable.
[[nodiscard]] QImage LoadBmp(const QString& path);

// Writes `picture` as a 24-bit BMP, replacing the file only once it is
// complete. On failure returns false, leaves any old file whole and sets
// `error` to the system's reason.
[[nodiscard]] bool SaveBmp(const QImage& picture, const QString& path, QString* error);

// Writes `bytes` to `path`, replacing the file only once it is complete.
[[nodiscard]] bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

class QWidget;
// Shows a short warning over `parent` without blocking the caller: the box is
// window-modal, named "warning", and deletes itself when closed.
void ShowWarning(QWidget* parent, const QString& text);
