#pragma once
// Warnings over a window, and the one way both programs word a file that
// could not be read or written: what failed, the file, and why.

#include <QString>

#include "toolkit/error_texts.h"  // the reasons a warning gives

class QWidget;

// What the user asked for when a file failed.
enum class FileAction {
  kLoadDesign,
  kSaveDesign,
  kExportBmp,
  kOpenPalette,
  kSavePalette,
  kImportPicture,
  kExportPng,
  kExportIco
};

// "<what failed>\n<path>\n<reason>"; the reason line is left out when `reason` is empty.
QString FileWarningText(FileAction action, const QString& path, const QString& reason);

// Shows a short warning over `parent` without blocking the caller: the box is
// window-modal, named "warning", and deletes itself when closed.
void ShowWarning(QWidget* parent, const QString& text);
// ShowWarning with the FileWarningText of a file command that failed.
void ShowFileWarning(QWidget* parent, FileAction action, const QString& path, const QString& reason);
