// Two saves of the same file at once, in threads and in processes, onto an
// ordinary file (replaced by a rename) and a hard-linked one (rewritten in
// place): the file always ends whole as one of the two saves wrote it, a
// reader of an ordinary file only ever sees whole contents, and a save that
// finds the other one holding the file too long refuses with its reason.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/file.h>
#include <unistd.h>
#include <atomic>
#include <latch>
#include <thread>

#include "tests/hardening/save_targets.h"
#include "tests/support/test_support.h"
#include "toolkit/files.h"
#include "toolkit/message_box.h"

namespace {

const QByteArray kFirst(256 << 10, 'a');
const QByteArray kSecond(384 << 10, 'b');
const QByteArray kStart = "the first bytes";

bool Whole(const QByteArray& bytes) { return bytes == kFirst || bytes == kSecond || bytes == kStart; }

// Reads `path` again and again until `stop`; counts the reads that were not whole.
struct Reader {
  explicit Reader(const QString& path)
      : thread([this, path] {
          while (!stop) {
            const QByteArray bytes = ReadAll(path);
            ++reads;
            if (!Whole(bytes)) ++torn;
          }
        }) {}
  ~Reader() {
    stop = true;
    thread.join();
  }
  std::atomic<bool> stop = false;
  std::atomic<int> reads = 0, torn = 0;
  std::thread thread;
};

class ConcurrentSaves : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WriteAll(path, kStart));
    if (linked()) {
      ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(dir.filePath("other name")).constData()),
                0);
    }
  }
  bool linked() const { return GetParam(); }  // a hard link makes every save a rewrite in place
  // The file is one save's whole bytes, and nothing but it (and its link) is left.
  void ExpectWholeAndAlone(int round) {
    const QByteArray bytes = ReadAll(path);
    EXPECT_TRUE(bytes == kFirst || bytes == kSecond) << "round " << round << ": " << bytes.size() << " bytes";
    if (linked()) {
      EXPECT_EQ(ReadAll(dir.filePath("other name")), bytes) << round;
    }
    EXPECT_EQ(Names(dir.path()), linked() ? QStringList({"design.tsm", "other name"}) : QStringList{"design.tsm"})
        << round;
  }

  QTemporaryDir dir;
  const QString path = dir.filePath("design.tsm");
};

TEST_P(ConcurrentSaves, TwoThreadsNeverTearTheFile) {
  constexpr int kRounds = 300;
  const Reader reader(path);
  int refused = 0;
  for (int round = 0; round < kRounds; ++round) {
    std::latch start(2);
    bool saved[2] = {};
    QString errors[2];
    auto save = [&](int i) {
      start.arrive_and_wait();
      saved[i] = SaveFileAtomically(path, i == 0 ? kFirst : kSecond, &errors[i]);
    };
    std::thread first(save, 0), second(save, 1);
    first.join();
    second.join();
    for (int i = 0; i < 2; ++i) {
      if (!saved[i]) {
        ++refused;
        EXPECT_EQ(errors[i], SystemErrorText(EBUSY)) << round;
      }
    }
    EXPECT_TRUE(saved[0] || saved[1]) << round;
    // A refused save leaves the file as the other one wrote it.
    if (saved[0] != saved[1]) {
      EXPECT_EQ(ReadAll(path), saved[0] ? kFirst : kSecond) << round;
    }
    ExpectWholeAndAlone(round);
  }
  RecordProperty("rounds", kRounds);
  RecordProperty("refused", refused);
  RecordProperty("reads", reader.reads.load());
  if (!linked()) {
    EXPECT_EQ(reader.torn.load(), 0) << "a reader saw a torn file";
  }
}

TEST_P(ConcurrentSaves, TwoProcessesNeverTearTheFile) {
  constexpr int kRounds = 200;
  const Reader reader(path);
  QProcess writers[2];
  for (int i = 0; i < 2; ++i) {
    const QByteArray& bytes = i == 0 ? kFirst : kSecond;
    writers[i].start(SAVE_WRITER, {path, QString::number(bytes.size()), QString(bytes[0]), QString::number(kRounds)});
  }
  for (QProcess& writer : writers) {
    ASSERT_TRUE(writer.waitForFinished(120000));
    EXPECT_EQ(writer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(writer.exitCode(), 0);
    // Every refusal gives the reason of a save held off by the other.
    const QStringList reasons = QString::fromLocal8Bit(writer.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    for (const QString& reason : reasons) EXPECT_EQ(reason, SystemErrorText(EBUSY));
    EXPECT_EQ(QString::fromLatin1(writer.readAllStandardOutput()).trimmed().toInt(), reasons.size());
  }
  ExpectWholeAndAlone(kRounds);
  RecordProperty("rounds", kRounds);
  RecordProperty("reads", reader.reads.load());
  if (!linked()) {
    EXPECT_EQ(reader.torn.load(), 0) << "a reader saw a torn file";
  }
}

// The lock another save of the file holds: on its temporary beside the file
// and, for a rewrite in place, on the file itself.
struct HeldLock {
  explicit HeldLock(const QString& file) : fd(::open(QFile::encodeName(file).constData(), O_RDWR | O_CREAT, 0644)) {
    locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  }
  ~HeldLock() {
    if (fd >= 0) ::close(fd);
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  int fd;
  bool locked;
};

TEST_P(ConcurrentSaves, ASaveHeldOffTooLongRefusesAndLeavesTheFile) {
  const QString temp = dir.filePath(QString::fromUtf8(TemporaryName("design.tsm", 255)));
  for (const QString& held : {temp, path}) {
    if (held == path && !linked()) continue;  // the file's own lock only matters to a rewrite in place
    SCOPED_TRACE(held.toStdString());
    QStringList names = Names(dir.path());
    {
      const HeldLock other(held);
      ASSERT_TRUE(other.locked);
      names = Names(dir.path());
      QString error;
      EXPECT_FALSE(SaveFileAtomically(path, kFirst, &error));
      EXPECT_EQ(error, SystemErrorText(EBUSY));
      EXPECT_EQ(ReadAll(path), kStart);
      EXPECT_EQ(Names(dir.path()), names);  // the other save's temporary is left to it
    }
    if (held == temp) {
      ASSERT_TRUE(QFile::remove(temp));
    }  // as the other save ends
  }
  // A save that ends within the wait is waited for.
  std::latch locked(1);
  std::thread other([&] {
    const HeldLock lock(temp);
    locked.count_down();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the other save's work
    ::unlink(QFile::encodeName(temp).constData());
  });
  locked.wait();
  QString error;
  EXPECT_TRUE(SaveFileAtomically(path, kSecond, &error)) << error.toStdString();
  other.join();
  EXPECT_EQ(ReadAll(path), kSecond);
  ExpectWholeAndAlone(0);
}

INSTANTIATE_TEST_SUITE_P(Targets, ConcurrentSaves, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "HardLinked" : "Ordinary";
                         });

}  // namespace
