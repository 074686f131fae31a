#include "toolkit/long_work.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>

bool RunLongWork(QWidget* parent, const LongWorkTexts& texts, std::function<void(WorkProgress&)> job,
                 std::function<void()> done) {
  if (parent->window()->findChild<QProgressDialog*>(kLongWorkProgressName)) return false;  // one at a time
  auto work = std::make_shared<WorkProgress>();
  // Shown once the work has taken kLongWorkDelay, a step of the bar every
  // poll; the busy cursor from the start until it goes.
  auto shown = [](const QString& text) { return QCoreApplication::translate("LongWork", text.toUtf8().constData()); };
  auto* progress = new QProgressDialog(shown(texts.label), QCoreApplication::translate("LongWork", "キャンセル"), 0,
                                       kLongWorkSteps, parent);
  progress->setObjectName(kLongWorkProgressName);
  progress->setWindowTitle(shown(texts.title));
  progress->setWindowModality(Qt::WindowModal);
  progress->setAutoClose(false);
  progress->setAutoReset(false);
  progress->setMinimumDuration(kLongWorkDelay);
  progress->setValue(0);
  QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
  QObject::connect(progress, &QObject::destroyed, [work] {
    work->cancelled = true;  // the worker stops at its next look
    QGuiApplication::restoreOverrideCursor();
  });
  // The bar follows once the dialog shows (a step before then would show it
  // as soon as Qt guesses the rest will take long).
  auto* poll = new QTimer(progress);
  QObject::connect(poll, &QTimer::timeout, progress, [progress, work] {
    if (progress->wasCanceled()) return progress->deleteLater();
    if (progress->isVisible()) progress->setValue(work->step);
  });
  poll->start(kLongWorkPollInterval);
  // Cancelled at once: a job that ends before the dialog is gone is dropped too.
  const auto cancel = [progress, work] {
    work->cancelled = true;
    progress->deleteLater();
  };
  QObject::connect(progress, &QProgressDialog::canceled, progress, cancel);
  QObject::connect(progress, &QDialog::rejected, progress, cancel);  // Esc

  // The worker outlives a window that goes first, never the program.
  QThread* worker = QThread::create([job = std::move(job), work] { job(*work); });
  worker->setObjectName(kLongWorkerName);
  worker->setParent(QCoreApplication::instance());
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, worker, [worker, work] {
    work->cancelled = true;
    worker->wait();
  });
  QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
  QObject::connect(worker, &QThread::finished, parent, [done = std::move(done), work, progress] {
    if (work->cancelled) return;  // nothing of the outcome reaches the window
    delete progress;
    done();
  });
  worker->start();
  return true;
}

std::function<bool(qint64, qint64)> ReadSteps(WorkProgress& progress, int last) {
  return [&progress, last](qint64 done, qint64 size) {
    if (size > 0) progress.step = static_cast<int>(last * std::min(done, size) / size);
    return !progress.cancelled;
  };
}
