#pragma once
// The file dialog the widget tests and benchmarks give the windows.

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "toolkit/file_dialog.h"

// A dialog for tests: answers from a queue (an empty answer, or none queued,
// means cancel) and records what it was asked.
class ScriptedFileDialog : public FileDialog {
 public:
  struct Call {
    FileDialogMode mode;
    QString filter;
    QString folder;
    QString name;
    QString caption;
  };
  std::deque<QString> answers;
  std::vector<Call> calls;

  std::optional<QString> Show(FileDialogMode mode, const QString& filter) override {
    calls.push_back({mode, filter, folder, name, caption});
    name.clear();
    caption.clear();
    if (answers.empty()) return std::nullopt;
    const QString answer = answers.front();
    answers.pop_front();
    if (answer.isEmpty()) return std::nullopt;
    return answer;
  }
};
