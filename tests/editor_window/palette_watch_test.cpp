// A running editor follows its palette folder: palette files written, changed
// or removed by another program show in the swatches and the design, whole,
// while the design and its history stay.
#include <sys/stat.h>
#include <unistd.h>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

#include "editor/window/palette_watch.h"
#include "tests/editor_window/window_fixture.h"
#include "tests/support/tool_numbers.h"

namespace {

class FollowedPalettes : public EditorWindowTest {
 protected:
  void StartIn(const QString& user_folder, int palettes) {
    WritePalettes(palettes);
    window = std::make_unique<EditorWindow>(dialog, folder.path(), problems, user_folder);
    window->StartUp();
    watch = window->findChild<PaletteWatch*>();
    ASSERT_NE(watch, nullptr);
    settle = watch->findChild<QTimer*>("settle");
    ASSERT_NE(settle, nullptr);
  }
  // Palette p of the folder: colour (p + 40) * 100 + i at index i.
  static Palette Other(int p) {
    Palette values{};
    for (int i = 0; i < 16; ++i) values[static_cast<std::size_t>(i)] = (p + 40) * 100 + i;
    return values;
  }
  // Writes `bytes` to `path` from another process, as a second program would.
  static void WriteElsewhere(const QString& path, const QByteArray& bytes) {
    QProcess writer;
    writer.start("/bin/sh", {"-c", "cat > \"$0\"", path});
    ASSERT_TRUE(writer.waitForStarted());
    writer.write(bytes);
    writer.closeWriteChannel();
    ASSERT_TRUE(writer.waitForFinished());
    ASSERT_EQ(writer.exitCode(), 0);
  }
  QString PaletteIn(const QString& dir, int n) {
    return QDir(dir).filePath(QString::fromStdString(PaletteFileName(n)));
  }
  Palette SwatchColors() {
    Palette shown{};
    for (int i = 0; i < 16; ++i) shown[static_cast<std::size_t>(i)] = picPalette(i)->backColor;
    return shown;
  }
  int Warnings() {
    int n = 0;
    for (auto* box : window->findChildren<QWidget*>("warning")) n += box->isVisible();
    return n;
  }

  // Waits, handling events, until `done` holds; false when it still does
  // not after `ms` milliseconds.
  template <class Done>
  static bool Until(Done done, int ms = 5000) {
    return QTest::qWaitFor(done, ms);
  }

  PaletteWatch* watch = nullptr;
  QTimer* settle = nullptr;  // the watch's quiet time: each timeout is a look at the folder
};

TEST_F(FollowedPalettes, APaletteWrittenByAnotherProgramShowsAtOnce) {
  StartIn({}, 3);
  ChooseTool(kToolDotPen);
  ChooseColor(5);
  Click(3, 4);
  const CellStore design = s().CellMap;
  const std::size_t steps = window->document().history.states.size();
  QTest::mouseClick(lblPalette(), Qt::LeftButton);  // palette 2 of 3
  QTest::mouseClick(lblPalette(), Qt::LeftButton);  // palette 3 of 3

  WriteElsewhere(PaletteIn(folder.path(), 3), QByteArray::fromStdString(PaletteFileText(Other(3))));
  ASSERT_TRUE(Until([&] { return lblPalette()->text() == QString("3 / 4"); }));
  EXPECT_EQ(s().PalColor[3], Other(3));
  EXPECT_EQ(s().NowPalette, 2);

  // A change of the palette in use recolours the swatches and the design.
  WriteElsewhere(PaletteIn(folder.path(), 2), QByteArray::fromStdString(PaletteFileText(Other(2))));
  ASSERT_TRUE(Until([&] { return SwatchColors() == Other(2); }));
  EXPECT_EQ(Shown(3, 4), ToRgb(Other(2)[5]));
  EXPECT_TRUE(CanvasShowsDesign());
  EXPECT_EQ(s().CellMap, design);
  EXPECT_EQ(window->document().history.states.size(), steps + 2);  // the two palette steps, no more
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(FollowedPalettes, ARemovedPaletteLowersTheCountAndTheDesignKeepsItsNumber) {
  StartIn({}, 3);
  QTest::mouseClick(lblPalette(), Qt::LeftButton);
  QTest::mouseClick(lblPalette(), Qt::LeftButton);  // palette 3 of 3
  const std::size_t steps = window->document().history.states.size();
  ASSERT_TRUE(QFile::remove(PaletteIn(folder.path(), 2)));
  ASSERT_TRUE(Until([&] { return lblPalette()->text() == QString("3 / 2"); }));
  EXPECT_EQ(s().PaletteCount, 2);
  EXPECT_EQ(s().NowPalette, 2);
  EXPECT_EQ(s().PalColor[2], Palette{});
  EXPECT_EQ(SwatchColors(), Palette{});  // black, as a loaded design beyond the set

  // A gap ends the set there, as at start-up.
  ASSERT_TRUE(QFile::remove(PaletteIn(folder.path(), 0)));
  ASSERT_TRUE(Until([&] { return lblPalette()->text() == QString("3 / 0"); }));
  EXPECT_EQ(SwatchColors(), Palette{});

  // The palettes written again show again, in the palette the design had.
  WriteElsewhere(PaletteIn(folder.path(), 0), QByteArray::fromStdString(PaletteFileText(Other(0))));
  WriteElsewhere(PaletteIn(folder.path(), 2), QByteArray::fromStdString(PaletteFileText(Other(2))));
  ASSERT_TRUE(Until([&] { return lblPalette()->text() == QString("3 / 3"); }));
  EXPECT_EQ(SwatchColors(), Other(2));
  EXPECT_EQ(window->document().history.states.size(), steps);
}

TEST_F(FollowedPalettes, AHalfWrittenFileIsNeverShownAndTheWholeOneIs) {
  StartIn({}, 2);
  const std::string whole = PaletteFileText(Other(1));
  std::vector<Palette> shown;  // the swatches after every look at the folder
  std::vector<bool> applied;   // whether each look was final (not to be repeated)
  QObject::connect(settle, &QTimer::timeout, window.get(), [&] {
    shown.push_back(SwatchColors());
    applied.push_back(!settle->isActive());
  });
  QSignalSpy looks(settle, &QTimer::timeout);

  QFile file(PaletteIn(folder.path(), 1));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_TRUE(file.write(whole.substr(0, whole.size() / 2).c_str()) > 0);
  ASSERT_TRUE(file.flush());
  ASSERT_TRUE(looks.wait(5000));
  EXPECT_FALSE(applied.back());  // looked at, not shown
  EXPECT_EQ(s().PalColor[1][0], TestColor(1, 0));
  ASSERT_TRUE(file.write(whole.substr(whole.size() / 2).c_str()) > 0);
  file.close();

  QTest::mouseClick(lblPalette(), Qt::LeftButton);  // palette 2 of 2
  ASSERT_TRUE(Until([&] { return SwatchColors() == Other(1); }));
  for (const Palette& p : shown) EXPECT_NE(p[15], 0);  // never the first half with black after it
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(FollowedPalettes, AFaultyFileIsToldOnceAndShowsBlackEntries) {
  StartIn({}, 2);
  QSignalSpy looks(settle, &QTimer::timeout);
  WriteElsewhere(PaletteIn(folder.path(), 2), "1\r\n2\r\nred\r\n");
  // It is shown once it has stopped changing for a while, with one warning.
  ASSERT_TRUE(Until([&] { return lblPalette()->text() == QString("1 / 3"); }, 10000));
  EXPECT_EQ(s().PalColor[2], (Palette{1, 2}));
  EXPECT_EQ(Warnings(), 1);
  const QString text = WarningText();
  EXPECT_TRUE(text.startsWith("読み込んだパレットファイルに問題がありました。\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("palette02.txt"));

  // Changes elsewhere in the folder bring no new box.
  CloseWarnings();
  looks.clear();
  ASSERT_TRUE(WriteAll(folder.filePath("notes.txt"), "x"));
  ASSERT_TRUE(looks.wait(5000));
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(FollowedPalettes, AFaultyFileIsToldAgainOnlyWhenItChanges) {
  StartIn({}, 2);
  WriteElsewhere(PaletteIn(folder.path(), 2), "1\r\n2\r\nred\r\n");
  ASSERT_TRUE(Until([&] { return Warnings() == 1; }, 10000));
  CloseWarnings();
  // Another palette saved beside it brings no second word of the same fault.
  WriteElsewhere(PaletteIn(folder.path(), 3), QByteArray::fromStdString(PaletteFileText(Other(3))));
  ASSERT_TRUE(Until([&] { return lblPalette()->text() == QString("1 / 4"); }, 10000));
  QTest::qWait(PaletteWatch::kSettleMs * 2);  // room for a box that should not come
  EXPECT_EQ(Warnings(), 0);
  // The faulty file written again is told of again, alone.
  WriteElsewhere(PaletteIn(folder.path(), 2), "1\r\nblue\r\n");
  ASSERT_TRUE(Until([&] { return Warnings() == 1; }, 10000));
  EXPECT_TRUE(WarningText().contains("palette02.txt"));
  EXPECT_EQ(WarningText().count("palette0"), 1);
  EXPECT_EQ(s().PalColor[2], (Palette{1}));
}

// A faulty file whose change time lies in the future looks recent for ever:
// it is told of once it has been watched for the grace, and the folder is
// not looked at again after that.
TEST_F(FollowedPalettes, AFaultyFileStampedInTheFutureIsToldAfterTheGraceAndLeftAlone) {
  StartIn({}, 2);
  const QString path = PaletteIn(folder.path(), 2);
  WriteElsewhere(path, "1\r\n2\r\nred\r\n");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
  file.close();
  QElapsedTimer waited;
  waited.start();
  ASSERT_TRUE(Until([&] { return Warnings() == 1; }, 10000));
  EXPECT_GE(waited.elapsed(), PaletteWatch::kWritingMs);
  EXPECT_TRUE(WarningText().contains("palette02.txt"));
  EXPECT_EQ(lblPalette()->text(), QString("1 / 3"));

  QSignalSpy looks(settle, &QTimer::timeout);
  EXPECT_FALSE(settle->isActive());
  EXPECT_FALSE(looks.wait(PaletteWatch::kSettleMs * 3));  // room for looks that should not come
  EXPECT_EQ(Warnings(), 1);
}

TEST_F(FollowedPalettes, AUserFolderMadeLaterTakesOverFromTheProgramFolder) {
  const QString user = folder.filePath("share/tessimo");
  StartIn(user, 3);
  ASSERT_TRUE(QDir().mkpath(user));
  WriteElsewhere(PaletteIn(user, 0), QByteArray::fromStdString(PaletteFileText(Other(0))));
  ASSERT_TRUE(Until([&] { return lblPalette()->text() == QString("1 / 1"); }));
  EXPECT_EQ(SwatchColors(), Other(0));
  // And its palettes are followed from then on.
  WriteElsewhere(PaletteIn(user, 1), QByteArray::fromStdString(PaletteFileText(Other(1))));
  ASSERT_TRUE(Until([&] { return lblPalette()->text() == QString("1 / 2"); }));
}

// The process's effective user and group become nobody's for the scope when
// it runs as root (whom no folder mode keeps out), so that a folder's mode
// applies as to an ordinary user; run as such a user it changes nothing.
struct OrdinaryUser {
  static constexpr uid_t kNobody = 65534;
  OrdinaryUser() : changed(::geteuid() == 0 && ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0) {}
  ~OrdinaryUser() {
    if (changed) {
      EXPECT_EQ(::seteuid(0), 0);
      EXPECT_EQ(::setegid(0), 0);
    }
  }
  const bool changed;
};

// The user's palette folder made unreadable (mode 000) while the editor
// follows it: a warning names the folder and the reason, the bundled
// palettes show meanwhile, and once the folder is readable again its
// palettes show and are followed as before.
TEST_F(FollowedPalettes, AnUnreadableUserFolderIsWarnedOfAndFollowedOnceReadableAgain) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString user = home.filePath("tessimo");
  ASSERT_TRUE(QDir().mkpath(user));
  for (int n = 0; n < 2; ++n) WriteElsewhere(PaletteIn(user, n), QByteArray::fromStdString(PaletteFileText(Other(n))));
  if (::geteuid() == 0) {
    // Nobody's own folder, reached through folders anyone may enter.
    for (const QString& path : {home.path(), folder.path()}) ASSERT_EQ(::chmod(QFile::encodeName(path), 0755), 0);
    for (const QString& path : {user, PaletteIn(user, 0), PaletteIn(user, 1)})
      ASSERT_EQ(::chown(QFile::encodeName(path), OrdinaryUser::kNobody, OrdinaryUser::kNobody), 0);
  }
  const QByteArray user_path = QFile::encodeName(user);
  StartIn(user, 3);
  ASSERT_EQ(lblPalette()->text(), QString("1 / 2"));
  {
    const OrdinaryUser ordinary;
    ASSERT_EQ(::chmod(user_path, 0), 0);
    if (QFileInfo(PaletteIn(user, 0)).isFile()) {
      ::chmod(user_path, 0755);
      GTEST_SKIP() << "the folder stays readable here (a user who reads any folder); skipped";
    }
    ASSERT_TRUE(Until([&] { return Warnings() == 1; }));
    const QString text = WarningText();
    EXPECT_TRUE(text.contains(user + ": フォルダーを読めません（")) << text.toStdString();
    EXPECT_TRUE(text.contains("権限がありません")) << text.toStdString();
    EXPECT_TRUE(text.contains("同梱のパレットを使います")) << text.toStdString();
    EXPECT_EQ(lblPalette()->text(), QString("1 / 3"));
    EXPECT_EQ(SwatchColors()[5], TestColor(0, 5));
    CloseWarnings();

    ASSERT_EQ(::chmod(user_path, 0755), 0);
    ASSERT_TRUE(Until([&] { return lblPalette()->text() == QString("1 / 2"); }));
    EXPECT_EQ(SwatchColors(), Other(0));
    // Followed again: a palette saved there shows.
    WriteElsewhere(PaletteIn(user, 2), QByteArray::fromStdString(PaletteFileText(Other(2))));
    ASSERT_TRUE(Until([&] { return lblPalette()->text() == QString("1 / 3"); }));
    EXPECT_EQ(s().PalColor[2], Other(2));
    EXPECT_EQ(Warnings(), 0);  // told once
  }
  // And one line on standard error.
  EXPECT_EQ(QString::fromStdString(problems.str()).count(user + ": フォルダーを読めません"), 1);
}

}  // namespace
