#pragma once
// The set-up both programs run on their QApplication before any window.

#include <QString>

#include "toolkit/language.h"

class QApplication;

// Between these two calls (around the application object's construction),
// a failure to reach any display (no X server or Wayland compositor, no
// platform plugin), which Qt ends with an abort, instead writes `line`
// (NoDisplayText(program), worded before the application object exists) on
// standard error, and ends the program with exit code 1; Qt's platform
// messages meanwhile are held back and written only when the application starts.
void ExitWithoutDisplay(const QString& line);
void DisplayReached();
// "PROGRAM: ..." the line a start without a display writes.
QString NoDisplayText(const QString& program);

// Shows the texts in `language` (InstallTranslations from the program's
// folder), Qt's own ones (file dialog, message boxes) included; makes that
// language's locale the default one (sizes, dates, file type names), makes a
// write beyond the file size limit fail with EFBIG in place of killing the
// program, and sets the picture decoders' allocation limit.
void PrepareApplication(QApplication& app, Language language = Language::kJapanese);

// Installs Qt's Japanese translation from `folder` into `app`. Without one
// there (the package is missing) Qt's texts stay English and nothing is said.
bool InstallQtTranslation(QApplication& app, const QString& folder);
