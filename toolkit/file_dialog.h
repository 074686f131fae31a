#pragma once
// The file dialog the commands use, with a filter written as
// "description|pattern|description|pattern|...". It returns the chosen path as
// chosen (no extension is ever added), or nothing when the user cancelled.

#include <QString>
#include <QStringList>
#include <optional>

class QFileDialog;
class QWidget;

enum class FileDialogMode { kOpen, kSave };

class FileDialog {
 public:
  virtual ~FileDialog() = default;
  virtual std::optional<QString> Show(FileDialogMode mode, const QString& filter) = 0;

  QString folder;  // the folder the dialog opens in: the last chosen file's, or as set
  // For the next Show only (it clears them): the file name a save dialog
  // offers, and a caption in place of the usual one. Empty: none.
  QString name;
  QString caption;
};

// Qt's name filters for a "description|pattern|..." filter. Each entry keeps
// its description for display; "*.*" becomes "*" so that it also lists files
// without a dot.
QStringList QtNameFilters(const QString& filter);

// Sets up Qt's own dialog as the commands show it: Japanese caption (or
// `caption` when set), the filter, opening in `folder` (when set) with `name`
// offered (when set), and wide enough that the file view shows name, size,
// type and date whole once the folder is read or the detail view is shown;
// the dialog cannot then be made narrower than that.
void PrepareQtFileDialog(QFileDialog& dialog, FileDialogMode mode, const QString& filter, const QString& folder,
                         const QString& name = {}, const QString& caption = {});

// The system's dialog, modal over `parent`.
class QtFileDialog : public FileDialog {
 public:
  explicit QtFileDialog(QWidget* parent = nullptr) : parent(parent) {}
  std::optional<QString> Show(FileDialogMode mode, const QString& filter) override;

  QWidget* parent;  // the window the dialog is modal over
};
