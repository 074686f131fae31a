// The installed thumbnailer, run through its .thumbnailer file's Exec line
// with the file manager's codes filled in; its PNG is read back with Qt.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <fstream>

#include "common/palette_file.h"
#include "tests/support/test_support.h"

namespace {

struct Design {
  int palette = 0;
  int cells[32][32] = {};  // [y][x]
};

QByteArray DesignText(const Design& d) {
  QByteArray text = QByteArray::number(d.palette) + "\r\n";
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) text += (x ? "," : "") + QByteArray::number(d.cells[y][x]);
    text += "\r\n";
  }
  return text;
}

// A design with every index in every row and column: cell (x, y) = (x + 3y) % 16.
Design Ramp(int palette) {
  Design d;
  d.palette = palette;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) d.cells[y][x] = (x + 3 * y) % 16;
  return d;
}

// Palette p of the user's folder: colour (p * 16 + i) * 4099 at index i, every entry different.
ColorValue UserColor(int p, int i) { return (p * 16 + i) * 4099; }

class Thumbnailer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix_ = new QTemporaryDir;
    QProcess install;
    install.start(TESSIMO_CMAKE, {"--install", TESSIMO_BUILD_DIR, "--prefix", prefix_->path()});
    ASSERT_TRUE(install.waitForFinished(60000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
  }
  static void TearDownTestSuite() {
    delete prefix_;
    prefix_ = nullptr;
  }
  static QString Prefix(const QString& path) { return QDir(prefix_->path()).filePath(path); }

  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(data.filePath("tessimo")));
    const QByteArray entry = ReadAll(Prefix("share/thumbnailers/tessimo.thumbnailer"));
    ASSERT_TRUE(entry.startsWith("[Thumbnailer Entry]\n")) << entry.toStdString();
    for (const QByteArray& line : entry.split('\n')) {
      if (line.startsWith("Exec=")) exec = QString::fromUtf8(line.mid(5)).split(' ', Qt::SkipEmptyParts);
      if (line.startsWith("MimeType=")) mime = line.mid(9);
    }
  }
  // The user's palette folder holds `count` palettes of UserColor.
  void WriteUserPalettes(int count) {
    for (int p = 0; p < count; ++p) {
      Palette values{};
      for (int i = 0; i < 16; ++i) values[static_cast<std::size_t>(i)] = UserColor(p, i);
      ASSERT_TRUE(WriteAll(QDir(data.filePath("tessimo")).filePath(QString::fromStdString(PaletteFileName(p))),
                           QByteArray::fromStdString(PaletteFileText(values))));
    }
  }
  QString WriteDesign(const QString& name, const QByteArray& bytes) {
    const QString path = files.filePath(name);
    EXPECT_TRUE(WriteAll(path, bytes));
    return path;
  }
  // Runs the Exec line with %s, %i (or %u) and %o filled in, as a file manager
  // does, the program looked up on the PATH of the prefix; its exit code.
  int Run(int size, const QString& input, const QString& output, bool as_uri = false) {
    QStringList args;
    for (const QString& word : exec) {
      if (word == "%s")
        args << QString::number(size);
      else if (word == "%i" || word == "%u")
        args << (as_uri ? QUrl::fromLocalFile(input).toString(QUrl::FullyEncoded) : input);
      else if (word == "%o")
        args << output;
      else
        args << word;
    }
    if (args.isEmpty()) return -1;
    const QString program = QDir(Prefix("bin")).filePath(args.takeFirst());
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", data.path());
    env.insert("PATH", Prefix("bin") + ":" + env.value("PATH"));
    run.setProcessEnvironment(env);
    run.start(program, args);
    if (!run.waitForFinished(10000)) return -2;
    return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -3;
  }
  // Every pixel of the PNG at `path` is the colour of the cell under it.
  void ExpectPixels(const QString& path, int side, const Design& d, const Palette& palette) {
    const QImage png(path, "PNG");
    ASSERT_EQ(png.size(), QSize(side, side)) << path.toStdString();
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const ColorValue c = palette[static_cast<std::size_t>(d.cells[y * 32 / side][x * 32 / side])];
        ASSERT_EQ(png.pixel(x, y), qRgb(RedOf(c), GreenOf(c), BlueOf(c))) << side << ": " << x << "," << y;
      }
  }

  static inline QTemporaryDir* prefix_ = nullptr;
  QTemporaryDir data;  // XDG_DATA_HOME
  QTemporaryDir files;
  QStringList exec;
  QByteArray mime;
};

TEST_F(Thumbnailer, TheEntryNamesTheDesignTypeAndAProgramOnThePath) {
  EXPECT_EQ(mime, "application/x-tessimo-design;");
  ASSERT_GE(exec.size(), 4);
  EXPECT_TRUE(exec.contains("%s") && exec.contains("%o") && (exec.contains("%i") || exec.contains("%u")));
  EXPECT_TRUE(QFileInfo(QDir(Prefix("bin")).filePath(exec.front())).isExecutable());
}

// Each size asked for gives whole square cells up to it (sampled below 32 pixels, at most 1024).
TEST_F(Thumbnailer, TheDesignShowsInItsPaletteOfTheUserFolderAtEachSize) {
  WriteUserPalettes(3);
  Palette second{};
  for (int i = 0; i < 16; ++i) second[static_cast<std::size_t>(i)] = UserColor(1, i);
  const Design d = Ramp(1);
  const QString input = WriteDesign("ramp.tsm", DesignText(d));
  const struct { int size, side; } cases[] = {{128, 128}, {256, 256}, {100, 96}, {16, 16}, {32, 32}, {5000, 1024}};
  for (const auto& c : cases) {
    const QString output = files.filePath(QString("ramp%1.png").arg(c.size));
    ASSERT_EQ(Run(c.size, input, output), 0) << c.size;
    ExpectPixels(output, c.side, d, second);
  }
}

TEST_F(Thumbnailer, AUriOfANameWithSpacesIsRead) {
  WriteUserPalettes(1);
  Palette first{};
  for (int i = 0; i < 16; ++i) first[static_cast<std::size_t>(i)] = UserColor(0, i);
  const Design d = Ramp(0);
  const QString output = files.filePath("uri.png");
  ASSERT_EQ(Run(64, WriteDesign("a design %1 ã.tsm", DesignText(d)), output, true), 0);
  ExpectPixels(output, 64, d, first);
}

// Without palette00.txt in the user's folder the bundled palettes are used; a
// palette number beyond the set shows black, as in the editor.
TEST_F(Thumbnailer, TheBundledPalettesAndANumberBeyondTheSet) {
  std::ifstream bundled(Prefix("lib/tessimo/palette02.txt").toStdString());
  const PaletteReadResult third = ReadPalette(bundled);
  ASSERT_TRUE(third.Complete());
  const Design d = Ramp(2);
  QString output = files.filePath("bundled.png");
  ASSERT_EQ(Run(128, WriteDesign("bundled.tsm", DesignText(d)), output), 0);
  ExpectPixels(output, 128, d, third.values);

  WriteUserPalettes(3);
  output = files.filePath("beyond.png");
  ASSERT_EQ(Run(128, WriteDesign("beyond.tsm", DesignText(Ramp(9))), output), 0);
  ExpectPixels(output, 128, Ramp(9), Palette{});
}

TEST_F(Thumbnailer, ADamagedOrHugeFileGivesNoThumbnailAndExitCode1) {
  QByteArray cut = DesignText(Ramp(0));
  cut.chop(200);
  QByteArray bad = DesignText(Ramp(0));
  bad.replace(3, 1, "16");  // the first cell out of range
  const QString huge = files.filePath("huge.tsm");
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("0\r\n") == 3 && f.resize(qint64{1} << 32));
  }
  const QString inputs[] = {WriteDesign("cut.tsm", cut),
                            WriteDesign("bad.tsm", bad),
                            WriteDesign("picture.tsm", QByteArray("\x89PNG\r\n\x1a\n", 8)),
                            huge,
                            files.filePath("missing.tsm"),
                            files.path()};
  for (const QString& input : inputs) {
    const QString output = files.filePath("none.png");
    EXPECT_EQ(Run(128, input, output), 1) << input.toStdString();
    EXPECT_FALSE(QFileInfo::exists(output)) << input.toStdString();
  }
  EXPECT_EQ(Run(0, files.filePath("cut.tsm"), files.filePath("none.png")), 1);  // no size
}

}  // namespace
