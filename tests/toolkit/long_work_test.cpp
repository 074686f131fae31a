// Long work on a worker thread: one job at a time per window, its outcome on
// the window's thread, and nothing of it once cancelled or the window gone.
#include "toolkit/long_work.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <memory>

namespace {

// A job that runs until `release` is set or it is cancelled, saying which;
// shared with the job, so that a test that stops early leaves it nothing dangling.
struct HeldJob {
  std::atomic<bool> release = false;
  std::atomic<bool> saw_cancel = false;
};
std::function<void(WorkProgress&)> Job(const std::shared_ptr<HeldJob>& held) {
  return [held](WorkProgress& progress) {
    while (!held->release && !progress.cancelled) QThread::msleep(1);
    held->saw_cancel = progress.cancelled.load();
  };
}

bool WorkerGone() { return !qApp->findChild<QThread*>(kLongWorkerName); }

TEST(LongWork, OneJobAtATimePerWindowAndItsOutcomeOnTheWindowsThread) {
  QWidget window, other;
  window.show();
  other.show();
  const auto held = std::make_shared<HeldJob>();
  int done = 0;
  QThread* done_on = nullptr;
  ASSERT_TRUE(RunLongWork(&window, {"題", "行"}, Job(held), [&] {
    ++done;
    done_on = QThread::currentThread();
  }));
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
  bool second = false;
  EXPECT_FALSE(RunLongWork(
      &window, {"題", "行"}, [](WorkProgress&) {}, [&] { second = true; }));
  bool elsewhere = false;
  EXPECT_TRUE(RunLongWork(
      &other, {"題", "行"}, [](WorkProgress&) {}, [&] { elsewhere = true; }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return elsewhere; }));
  EXPECT_EQ(done, 0);
  held->release = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return done == 1; }));
  EXPECT_EQ(done_on, qApp->thread());
  EXPECT_FALSE(held->saw_cancel);
  EXPECT_EQ(window.findChild<QProgressDialog*>(kLongWorkProgressName), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  ASSERT_TRUE(QTest::qWaitFor(WorkerGone));
  EXPECT_FALSE(second);
  EXPECT_EQ(done, 1);
}

// A cancel, and a window that goes first, tell the job and drop its outcome.
TEST(LongWork, ACancelOrAWindowGoneTellsTheJobAndDropsItsOutcome) {
  for (const bool close_window : {false, true}) {
    SCOPED_TRACE(close_window ? "window gone" : "cancelled");
    auto window = std::make_unique<QWidget>();
    window->show();
    const auto held = std::make_shared<HeldJob>();
    bool done = false;
    ASSERT_TRUE(RunLongWork(window.get(), {"題", "行"}, Job(held), [&] { done = true; }));
    const QPointer<QProgressDialog> progress = window->findChild<QProgressDialog*>(kLongWorkProgressName);
    ASSERT_FALSE(progress.isNull());
    if (close_window)
      window.reset();
    else
      progress->cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress.isNull(); }));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor(WorkerGone));
    QCoreApplication::processEvents();
    EXPECT_TRUE(held->saw_cancel);
    EXPECT_FALSE(done);
  }
}

}  // namespace
