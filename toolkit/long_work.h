#pragma once
// Long work off the window's thread: a job on a worker thread behind the busy
// cursor, with a cancellable progress dialog once it has taken half a second,
// one job at a time per window.

#include <QString>
#include <atomic>
#include <functional>

class QWidget;

// The progress dialog of a window's long work (its object name), the worker
// thread's (a child of the application), the time before the dialog shows
// and how often its bar follows the work, in milliseconds.
inline const QString kLongWorkProgressName = QStringLiteral("longWorkProgress");
inline const QString kLongWorkerName = QStringLiteral("longWorker");
inline constexpr int kLongWorkDelay = 500;
inline constexpr int kLongWorkPollInterval = 50;
inline constexpr int kLongWorkSteps = 100;  // the bar's end

// What a job and the window share while it runs: the job looks at
// `cancelled` between its steps and stops early once it is set, and moves
// `step` (0..kLongWorkSteps) for the bar.
struct WorkProgress {
  std::atomic<bool> cancelled = false;
  std::atomic<int> step = 0;
};

// The progress dialog's title and line: Japanese source texts marked with
// QT_TRANSLATE_NOOP("LongWork", ...), translated where the dialog shows them.
struct LongWorkTexts {
  QString title;
  QString label;
};

// Runs `job` on a worker thread while the window goes on: the busy cursor at
// once, and a window-modal progress dialog kLongWorkProgressName over
// `parent` with `texts` and "キャンセル" once the job has taken
// kLongWorkDelay. Once the job has ended, `done` runs on the window's
// thread, the dialog and cursor gone. A cancel (the button or Esc) takes
// them away at once and tells the job; `done` never runs then, nor once
// `parent` is gone. While a job of `parent`'s window is under way another is
// not started (false). The worker ends before the program quits; a job
// must touch no widget.
bool RunLongWork(QWidget* parent, const LongWorkTexts& texts, std::function<void(WorkProgress&)> job,
                 std::function<void()> done);

// A read's `go_on` (ReadPicture, DecodePicture) for a job: the bar goes to
// `last` as the bytes come, and the read ends once the job is cancelled.
// `progress` must outlive the read.
std::function<bool(qint64 done, qint64 size)> ReadSteps(WorkProgress& progress, int last);
