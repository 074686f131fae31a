#pragma once
// Pictures in and out of the editor: importing a picture as the design,
// exporting the design as an indexed PNG, and files dropped on the window.

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>

#include "editor/document/document.h"
#include "toolkit/long_work.h"

class FileDialog;
class QWidget;

// Filters "description|pattern": the dialog translates the descriptions (context "FileFilter").
inline const QString kPngFilter = QStringLiteral(QT_TRANSLATE_NOOP("FileFilter", "PNGファイル(*.png)")) + "|*.png|" +
                                  QT_TRANSLATE_NOOP("FileFilter", "ICOファイル(*.ico)") + "|*.ico";

// What an accepted import gives: its cells, and the palette derived from the
// picture when the user chose to make a new one (the cells are in it).
using ImportApply = std::function<void(const DesignCells& cells, const std::optional<Palette>& new_palette)>;

// Reads the picture at `path` and offers it over `parent` in the import
// dialog, in `palette`; an accepted import goes to `apply`. The decoding and
// scaling run on a worker thread while the window goes on: a busy cursor
// at once, and the cancellable progress dialog kLongWorkProgressName over
// `parent` once they have taken kLongWorkDelay. A cancel, or a picture
// that cannot be read (a warning then), changes nothing. While long work of
// the window is under way (RunLongWork) no import is started. `diffuse`, when given, is the
// dialog's first diffusion choice and takes the accepted one; it must
// outlive the dialog.
void ImportPictureFile(QWidget* parent, const Palette& palette, const QString& path, const ImportApply& apply,
                       bool* diffuse = nullptr);
// Asks for a picture file, then as ImportPictureFile.
void ImportPicture(QWidget* parent, FileDialog& dialog, const Palette& palette, const ImportApply& apply,
                   bool* diffuse = nullptr);

// Asks for the pixels per cell and whether the paper colour is transparent,
// then for a file, and writes the design of `d` as shown (ShownDesign; no
// grid) as an indexed PNG with the palette in use as its colour table, or,
// for a name ending in .ico, as an icon of DesignIcons. `d` is read when the
// user has answered, so it must outlive the dialog, as must `last_scale` and
// `last_transparent`, the dialog's first choices, which take those chosen.
void ExportPng(QWidget* parent, FileDialog& dialog, const Document& d, int* last_scale, bool* last_transparent);

// Whether `path` names an icon file: it ends in .ico, in either case.
bool IsIconName(const QString& path);

// Files dropped on `window`: a .tsm file goes to `load_design`, any other
// file to `import_picture`.
void AcceptDroppedFiles(QWidget& window, std::function<void(const QString&)> load_design,
                        std::function<void(const QString&)> import_picture);
