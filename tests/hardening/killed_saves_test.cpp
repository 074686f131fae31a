// Saves killed with SIGKILL at many moments: the file is never torn by an
// atomic replace, a rewrite in place always leaves a whole copy of the old
// bytes, and the only thing ever left beside the file is its one fixed
// temporary, which the next save clears.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <unistd.h>

#include "tests/support/test_support.h"
#include "toolkit/files.h"

namespace {

constexpr int kSize = 1 << 20;

bool Whole(const QByteArray& bytes) {
  return bytes == QByteArray(kSize, 'a') || bytes == QByteArray(kSize, 'b');
}

QStringList Names(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Starts the writer on `path` `kills` times and kills it after a growing
// delay; returns how often its temporary was left.
int KillWriters(const QString& path, int kills, bool linked) {
  const QString folder = QFileInfo(path).absolutePath();
  const QString temp = QDir(folder).filePath(QString::fromUtf8(TemporaryName("design.tsm", 255)));
  int left = 0;
  for (int i = 0; i < kills; ++i) {
    QProcess writer;
    writer.start(SAVE_WRITER, {path, QString::number(kSize)});
    EXPECT_TRUE(writer.waitForStarted());
    QThread::usleep(static_cast<unsigned long>(2000 + 700 * i));
    writer.kill();
    writer.waitForFinished();
    EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit) << "the writer stopped by itself: "
                                                        << writer.readAllStandardError().toStdString();
    QStringList allowed{"design.tsm", QFileInfo(temp).fileName()};
    if (linked) allowed << "other name";
    for (const QString& name : Names(folder)) EXPECT_TRUE(allowed.contains(name)) << name.toStdString();
    const bool temp_left = QFile::exists(temp);
    left += temp_left;
    const QByteArray bytes = ReadAll(path);
    // A rewrite in place may be cut; its whole old copy is then beside it.
    if (!Whole(bytes)) {
      EXPECT_TRUE(linked) << "kill " << i << ": an atomic replace left a torn file";
      EXPECT_TRUE(temp_left && Whole(ReadAll(temp))) << "kill " << i << ": the old bytes are lost";
    }
  }
  return left;
}

class KilledSaves : public ::testing::TestWithParam<bool> {};

TEST_P(KilledSaves, LeaveNoTemporaryTheNextSaveDoesNotClear) {
  const bool linked = GetParam();  // a hard link makes every save a rewrite in place
  QTemporaryDir dir;
  const QString path = dir.filePath("design.tsm");
  ASSERT_TRUE(WriteAll(path, QByteArray(kSize, 'a')));
  if (linked) {
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(dir.filePath("other name")).constData()), 0);
  }
  const int left = KillWriters(path, 40, linked);
  RecordProperty("temporaries_left", left);
  EXPECT_GT(left, 0) << "no kill fell inside a save; the test proved nothing";
  QString error;
  ASSERT_TRUE(SaveFileAtomically(path, "final", &error)) << error.toStdString();
  EXPECT_EQ(ReadAll(path), "final");
  EXPECT_EQ(Names(dir.path()), linked ? QStringList({"design.tsm", "other name"}) : QStringList{"design.tsm"});
}

INSTANTIATE_TEST_SUITE_P(Writes, KilledSaves, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "InPlace" : "AtomicReplace";
                         });

}  // namespace
