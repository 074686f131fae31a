#pragma once
// What every long job's tests check of its progress dialog: hidden at first,
// shown after the delay while the window still repaints, its bar moving; and
// a cancel by its button or by Esc that takes the dialog, the busy cursor and
// the worker away.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include "tests/support/test_support.h"
#include "toolkit/long_work.h"

// The window's progress dialog, just after its job began at `since`, until it
// shows with `title` and `label`; `widget` must repaint meanwhile.
inline void AwaitProgressShown(const QPointer<QProgressDialog>& progress, QWidget& widget, PaintLog& painted,
                               const QElapsedTimer& since, const QString& title, const QString& label) {
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
  ASSERT_FALSE(progress.isNull());
  EXPECT_FALSE(progress->isVisible());
  painted.regions.clear();
  widget.update();
  ASSERT_TRUE(QTest::qWaitFor([&] { return progress->isVisible(); }, 10000));
  EXPECT_GE(since.elapsed(), kLongWorkDelay - 50);
  EXPECT_FALSE(painted.regions.empty());
  EXPECT_EQ(progress->windowModality(), Qt::WindowModal);
  EXPECT_EQ(progress->windowTitle(), title);
  EXPECT_EQ(progress->labelText(), label);
  EXPECT_TRUE(QTest::qWaitFor([&] { return progress->value() > 0; }, 10000));
}

// Cancels the shown dialog by Esc or by its button, then waits until the
// dialog, the busy cursor and the worker are gone.
inline void CancelProgress(const QPointer<QProgressDialog>& progress, bool by_key) {
  ASSERT_FALSE(progress.isNull());
  if (by_key) {
    QTest::keyClick(progress, Qt::Key_Escape);
  } else {
    auto* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "キャンセル");
    QTest::mouseClick(cancel, Qt::LeftButton);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return progress.isNull(); }, 5000));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([] { return !qApp->findChild<QThread*>(kLongWorkerName); }, 30000));
  QCoreApplication::processEvents();
}
