// Saves killed with SIGKILL at many moments: the file is never torn by an
// atomic replace, a rewrite in place always leaves a whole copy of the old
// bytes, and the only things ever left beside the file are its one fixed
// temporary, which the next save clears, and whole kept copies, which wait
// for the user. Then a rewrite in place killed at each of its points:
// wherever the file may be torn, the whole old bytes are in the kept copy a
// load finds, and the next save keeps that copy.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>
#include <tuple>

#include "tests/hardening/save_targets.h"
#include "tests/support/test_support.h"
#include "toolkit/files.h"

namespace {

constexpr int kSize = 1 << 20;

bool Whole(const QByteArray& bytes) { return bytes == QByteArray(kSize, 'a') || bytes == QByteArray(kSize, 'b'); }

// Starts the writer on `path` `kills` times and kills it after a growing
// delay, and goes on (up to kMostKills) while no kill has fallen inside a save,
// as on a loaded machine, where the writer may take longer to reach its save;
// returns how often its temporary was left.
constexpr int kMostKills = 300;
int KillWriters(const QString& path, int kills, bool linked) {
  const QString folder = QFileInfo(path).absolutePath();
  const QString temp = QDir(folder).filePath(QString::fromUtf8(TemporaryName("design.tsm", 255)));
  int left = 0;
  for (int i = 0; i < kills || (left == 0 && i < kMostKills); ++i) {
    QProcess writer;
    writer.start(SAVE_WRITER, {path, QString::number(kSize)});
    EXPECT_TRUE(writer.waitForStarted());
    QThread::usleep(static_cast<unsigned long>(2000 + 700 * i));
    writer.kill();
    writer.waitForFinished();
    EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit)
        << "the writer stopped by itself: " << writer.readAllStandardError().toStdString();
    QStringList allowed{"design.tsm", QFileInfo(temp).fileName()};
    if (linked) allowed << "other name";
    const QStringList copies = LeftCopies(path);
    for (const QString& copy : copies) allowed << QFileInfo(copy).fileName();
    for (const QString& name : Names(folder)) EXPECT_TRUE(allowed.contains(name)) << name.toStdString();
    const bool temp_left = QFile::exists(temp);
    left += temp_left;
    // A rewrite in place may be cut; its whole old bytes are then in the
    // newest kept copy, and every kept copy is whole.
    for (const QString& copy : copies) EXPECT_TRUE(Whole(ReadAll(copy))) << copy.toStdString();
    if (!Whole(ReadAll(path))) {
      EXPECT_TRUE(linked) << "kill " << i << ": an atomic replace left a torn file";
      EXPECT_FALSE(copies.isEmpty()) << "kill " << i << ": the old bytes are lost";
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
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(dir.filePath("other name")).constData()),
              0);
  }
  const int left = KillWriters(path, 40, linked);
  RecordProperty("temporaries_left", left);
  EXPECT_GT(left, 0) << "no kill fell inside a save; the test proved nothing";
  QString error;
  ASSERT_TRUE(SaveFileAtomically(path, "final", &error)) << error.toStdString();
  EXPECT_EQ(ReadAll(path), "final");
  // Kept copies stay for the user to decide on; nothing else is left.
  QStringList expected = linked ? QStringList({"design.tsm", "other name"}) : QStringList{"design.tsm"};
  for (const QString& copy : LeftCopies(path)) expected << QFileInfo(copy).fileName();
  expected.sort();
  EXPECT_EQ(Names(dir.path()), expected);
  if (!linked) {
    EXPECT_EQ(LeftCopies(path), QStringList());
  }
}

INSTANTIATE_TEST_SUITE_P(Writes, KilledSaves, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "InPlace" : "AtomicReplace";
                         });

// Where a rewrite in place is stopped: by the writer killing itself at one of
// its points, or by a write past the file size limit (SIGXFSZ), which stops it
// in the middle of writing the copy or the file. The old file has kOld bytes.
constexpr int kOld = 64 << 10;
struct KillPoint {
  const char* name;
  QStringList how;  // the writer's arguments after PATH SIZE LETTER
  int size;         // the new bytes' length
  bool copy_kept;   // whether the old bytes are kept by then
};

const KillPoint kKillPoints[] = {
    {"WhileKeepingTheCopy", {"limit", QString::number(kOld / 2)}, kOld / 2, false},
    {"CopyKept", {"kill", "copy-kept"}, kOld / 2, true},
    {"WhileWriting", {"limit", QString::number(kOld + kOld / 4)}, 2 * kOld, true},
    {"Written", {"kill", "written"}, kOld / 2, true},  // the old tail still after the new bytes
    {"Truncated", {"kill", "truncated"}, kOld / 2, true},
    {"Synced", {"kill", "synced"}, kOld / 2, true},
};

// A second hard link makes the rewrite keep its copy beside the file; a
// folder that may not be written, in the user's state folder.
enum class CopyPlace { kBeside, kStateFolder };

class KilledInPlace : public ::testing::TestWithParam<std::tuple<KillPoint, CopyPlace>> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = dir.filePath("files");
    path = folder + "/design.tsm";
    state = dir.filePath("state");
    ASSERT_TRUE(QDir(dir.path()).mkdir("files") && QDir(dir.path()).mkdir("state"));
    ASSERT_TRUE(WriteAll(path, old));
    before = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    if (place() == CopyPlace::kBeside) {
      ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(folder + "/other name").constData()), 0);
      return;
    }
    // As root the writer runs as nobody, who owns the file and the state folder.
    if (root) {
      ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
      ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
      ASSERT_EQ(::chown(QFile::encodeName(state).constData(), kNobody, kNobody), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
  }
  void TearDown() override {
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    if (before.isNull())
      qunsetenv("XDG_STATE_HOME");
    else
      qputenv("XDG_STATE_HOME", before);
  }
  CopyPlace place() const { return std::get<1>(GetParam()); }
  // Runs the writer with `arguments` after PATH; it must end by a signal.
  void RunWriter(const QStringList& arguments) {
    QProcess writer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_STATE_HOME", state);
    if (root && place() == CopyPlace::kStateFolder) env.insert("SAVE_WRITER_USER", QString::number(kNobody));
    writer.setProcessEnvironment(env);
    writer.start(SAVE_WRITER, QStringList{path} + arguments);
    ASSERT_TRUE(writer.waitForFinished(30000));
    ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit)
        << "the writer was not stopped: " << writer.readAllStandardError().toStdString();
  }

  QTemporaryDir dir;
  QString folder, path, state;
  QByteArray before;
  const QByteArray old = QByteArray(kOld, 'a');
  const bool root = ::geteuid() == 0;
};

TEST_P(KilledInPlace, TheOldBytesAreWholeInTheCopyALoadFinds) {
  const KillPoint& point = std::get<0>(GetParam());
  const QByteArray fresh(point.size, 'b');
  RunWriter(QStringList{QString::number(point.size), "b"} + point.how);
  if (HasFatalFailure()) return;
  const QByteArray bytes = ReadAll(path);
  const QStringList copies = LeftCopies(path);
  ASSERT_LE(copies.size(), 1);
  const QString copy = copies.isEmpty() ? QString() : copies.front();
  if (point.copy_kept) {
    ASSERT_FALSE(copy.isEmpty()) << "the old bytes are not kept where a load looks";
    EXPECT_EQ(QFileInfo(copy).absolutePath(), place() == CopyPlace::kBeside ? folder : state + "/tessimo");
    EXPECT_EQ(ReadAll(copy), old);
  } else {
    EXPECT_EQ(copy, "");
    EXPECT_EQ(bytes, old);
  }
  if (!point.copy_kept || place() == CopyPlace::kStateFolder) {
    EXPECT_TRUE(bytes == old || bytes == fresh || point.copy_kept) << "torn with no copy kept";
  }
  if (place() == CopyPlace::kBeside) {
    EXPECT_EQ(ReadAll(folder + "/other name"), bytes);
  }

  // The next save clears its temporary but keeps the copy for the user.
  {
    const EffectiveUser user(place() == CopyPlace::kStateFolder ? kNobody : ::geteuid());
    QString error;
    ASSERT_TRUE(SaveFileAtomically(path, "final", &error)) << error.toStdString();
  }
  EXPECT_EQ(ReadAll(path), "final");
  EXPECT_EQ(LeftCopies(path), copies);
  if (!copy.isEmpty()) {
    EXPECT_EQ(ReadAll(copy), old);
  }
  QStringList beside{"design.tsm"};
  if (place() == CopyPlace::kBeside) beside << "other name";
  if (!copy.isEmpty() && place() == CopyPlace::kBeside) beside << QFileInfo(copy).fileName();
  beside.sort();
  EXPECT_EQ(Names(folder), beside);
  QStringList kept = Names(state + "/tessimo");
  kept.removeOne("left-copies");  // where each kept copy is recorded by its file's identity
  EXPECT_EQ(kept,
            copy.isEmpty() || place() == CopyPlace::kBeside ? QStringList() : QStringList{QFileInfo(copy).fileName()});
  EXPECT_EQ(Names(state + "/tessimo/left-copies").size(), copy.isEmpty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Points, KilledInPlace,
                         ::testing::Combine(::testing::ValuesIn(kKillPoints),
                                            ::testing::Values(CopyPlace::kBeside, CopyPlace::kStateFolder)),
                         [](const ::testing::TestParamInfo<std::tuple<KillPoint, CopyPlace>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == CopyPlace::kBeside ? "Beside" : "InStateFolder");
                         });

}  // namespace
