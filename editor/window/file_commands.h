#pragma once
// Loading and saving design files, and exporting the canvas as a BMP
// picture: the dialogs and warnings around the document's load and save.

#include <QCoreApplication>
#include <QString>

#include "editor/document/document.h"

class FileDialog;
class QWidget;

// Filters "description|pattern": the dialog translates the descriptions (context "FileFilter").
inline const QString kDesignFilter = QStringLiteral(QT_TRANSLATE_NOOP("FileFilter", "ﾃｯｼﾓﾌｧｲﾙ(*.tsm)")) + "|*.tsm|" +
                                     QT_TRANSLATE_NOOP("FileFilter", "全てのﾌｧｲﾙ(*.*)") + "|*.*";
inline const QString kBmpFilter = QStringLiteral(QT_TRANSLATE_NOOP("FileFilter", "BMPファイル(*.bmp)")) + "|*.bmp";

// The design's file as a QString, and a QString path as the document keeps it.
QString DesignPath(const Document& d);
std::string DocumentPath(const QString& path);

// Reads the design at `path` whole and loads it into the document; a file
// that cannot be read gives a warning over `parent` and changes nothing.
// Returns what to show (kShowNothing when nothing was loaded).
Shows LoadDesignFile(QWidget* parent, Document& d, const QString& path);
// Asks for a design file, then as LoadDesignFile.
Shows LoadDesign(QWidget* parent, FileDialog& dialog, Document& d);

// The saves return whether the design reached its file; a failed write gives
// a warning over `parent`.
bool SaveDesignAs(QWidget* parent, FileDialog& dialog, Document& d);  // always asks for the file
bool SaveDesign(QWidget* parent, FileDialog& dialog, Document& d);    // to its file, asking when there is none

// Asks for a file and writes the canvas picture of the design as shown
// (ShownDesign) there, rendered afresh (so a preview left on the screen never
// reaches the file).
void ExportBmp(QWidget* parent, FileDialog& dialog, const Document& d);
