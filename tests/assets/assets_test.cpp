// Checks the generated pictures, icons, default palettes and desktop entries as the
// build leaves them in the program folders.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/color_value.h"
#include "common/palette_file.h"

namespace {

const QString kTessimoDir = QStringLiteral(TESSIMO_DIR);
const QString kTintsmithDir = QStringLiteral(TINTSMITH_DIR);

QString Picture(const QString& name) { return kTessimoDir + "/pic/" + name + ".bmp"; }

std::vector<QString> ButtonPictures() {
  std::vector<QString> names;
  for (int i = 0; i <= 18; ++i) names.push_back(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
  names.push_back(QStringLiteral("ch"));
  return names;
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QImage LoadBmp(const QString& path) {
  QImage image;
  image.load(path, "BMP");
  return image.convertToFormat(QImage::Format_RGB32);
}

// WCAG relative luminance of an sRGB colour.
double Luminance(QRgb c) {
  auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb FromColorValue(ColorValue v) { return qRgb(RedOf(v), GreenOf(v), BlueOf(v)); }

// The button pictures are 24-bit; the background, of few colours, is 8-bit
// so that the program keeps it small.
TEST(AssetPictures, EveryPictureIsABmpOfItsOwnSizeAndDepth) {
  struct Case {
    QString name;
    int width, height, bits;
  };
  std::vector<Case> cases;
  for (const QString& name : ButtonPictures()) cases.push_back({name, 32, 32, 24});
  cases.push_back({"bg", 677, 379, 8});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const QByteArray bytes = ReadBytes(Picture(c.name));
    ASSERT_GE(bytes.size(), 30);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]) | static_cast<unsigned char>(bytes[29]) << 8, c.bits)
        << "bits per pixel";
    QImageReader reader(Picture(c.name), "BMP");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(c.width, c.height));
  }
}

// The selection mark covers the outermost pixel ring, so every button keeps its symbol
// inside the common face: the two outer rings are the same on every button picture.
TEST(AssetPictures, ButtonsShareTheirOuterRingsAndDifferInside) {
  const QImage first = LoadBmp(Picture("00"));
  ASSERT_EQ(first.size(), QSize(32, 32));
  auto on_outer_rings = [](int x, int y) { return std::min({x, y, 31 - x, 31 - y}) <= 1; };
  std::vector<QImage> seen;
  for (const QString& name : ButtonPictures()) {
    SCOPED_TRACE(name.toStdString());
    const QImage image = LoadBmp(Picture(name));
    ASSERT_EQ(image.size(), QSize(32, 32));
    int differing_ring_pixels = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (on_outer_rings(x, y) && image.pixel(x, y) != first.pixel(x, y)) ++differing_ring_pixels;
    EXPECT_EQ(differing_ring_pixels, 0);
    for (std::size_t i = 0; i < seen.size(); ++i)
      EXPECT_NE(image, seen[i]) << "same picture as " << ButtonPictures()[i].toStdString();
    seen.push_back(image);
  }
}

// The three pens must read as small, medium and large.
TEST(AssetPictures, PenPicturesGrowWithThePenSize) {
  std::vector<int> dark;
  for (const char* name : {"00", "01", "02"}) {
    const QImage image = LoadBmp(Picture(name));
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (Luminance(image.pixel(x, y)) < 0.05) ++count;
    dark.push_back(count);
  }
  ASSERT_EQ(dark.size(), 3u);
  EXPECT_GT(dark[0], 0);
  EXPECT_GT(dark[1], 2 * dark[0]);
  EXPECT_GT(dark[2], dark[1] * 3 / 2);
}

// The light-grey labels sit on the background picture; they must read on every pixel
// of it (contrast ratio at least 4.5), and at least as well where the two labels are.
TEST(AssetBackground, LightGreyLabelTextReadsEverywhere) {
  const QImage bg = LoadBmp(Picture("bg"));
  ASSERT_EQ(bg.size(), QSize(677, 379));
  const QRgb label_text = qRgb(224, 224, 224);
  struct Area {
    const char* name;
    QRect rect;
  } areas[] = {
      {"whole background", bg.rect()},
      {"lblPos", QRect(244, 336, 49, 13)},
      {"lblPalette", QRect(544, 8, 49, 21)},
  };
  for (const Area& area : areas) {
    double worst = 100;
    QPoint at;
    for (int y = area.rect.top(); y <= area.rect.bottom(); ++y)
      for (int x = area.rect.left(); x <= area.rect.right(); ++x) {
        const double c = Contrast(label_text, bg.pixel(x, y));
        if (c < worst) {
          worst = c;
          at = {x, y};
        }
      }
    EXPECT_GE(worst, 4.5) << area.name << ", worst at (" << at.x() << ", " << at.y() << ")";
  }
}

TEST(AssetIcons, IconsAreDoubledPixelGridsWithTransparentCorners) {
  for (const QString& path : {kTessimoDir + "/tessimo.png", kTintsmithDir + "/tintsmith.png"}) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_EQ(ReadBytes(path).mid(1, 3), QByteArray("PNG"));
    QImage icon;
    ASSERT_TRUE(icon.load(path, "PNG"));
    icon = icon.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(64, 64));
    int uneven_blocks = 0;
    int opaque = 0;
    for (int y = 0; y < 64; y += 2)
      for (int x = 0; x < 64; x += 2) {
        const QRgb c = icon.pixel(x, y);
        if (icon.pixel(x + 1, y) != c || icon.pixel(x, y + 1) != c || icon.pixel(x + 1, y + 1) != c) ++uneven_blocks;
        if (qAlpha(c) == 255) ++opaque;
      }
    EXPECT_EQ(uneven_blocks, 0);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(63, 63)), 0);
    EXPECT_GT(opaque, 32 * 32 / 2) << "the figure fills most of the icon";
  }
}

// The icon theme's sizes: whole multiples of the 32-pixel grid, and the SVG
// drawing exactly the same grid, one rectangle per run of pixels.
TEST(AssetIcons, ThemeSizesAndTheSvgShowTheSameGrid) {
  const QString theme = QStringLiteral(TESSIMO_ICONS);
  for (const QString program : {"tessimo", "tintsmith"}) {
    SCOPED_TRACE(program.toStdString());
    QImage grid(QString("%1/32x32/apps/%2.png").arg(theme, program));
    ASSERT_FALSE(grid.isNull());
    grid = grid.convertToFormat(QImage::Format_ARGB32);
    // The window icon in the program folder is the same picture.
    const QString folder = program == "tessimo" ? kTessimoDir : kTintsmithDir;
    EXPECT_EQ(QImage(folder + "/" + program + ".png").convertToFormat(QImage::Format_ARGB32), grid.scaled(64, 64));
    for (int size : {16, 48, 64, 128, 256}) {
      QImage icon(QString("%1/%2x%2/apps/%3.png").arg(theme).arg(size).arg(program));
      ASSERT_EQ(icon.size(), QSize(size, size)) << size;
      if (size % 32 == 0) {
        EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32), grid.scaled(size, size)) << size;
      }
    }
    QFile file(QString("%1/scalable/apps/%2.svg").arg(theme, program));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    QImage drawn(32, 32, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    while (!svg.atEnd()) {
      if (svg.readNext() != QXmlStreamReader::StartElement) continue;
      const QXmlStreamAttributes a = svg.attributes();
      if (svg.name() == u"svg") {
        EXPECT_EQ(a.value("viewBox"), u"0 0 32 32");
      }
      if (svg.name() != u"rect") continue;
      const QRgb fill = QColor(a.value("fill").toString()).rgba();
      const int x = a.value("x").toInt(), y = a.value("y").toInt();
      for (int i = 0; i < a.value("width").toInt(); ++i) drawn.setPixel(x + i, y, fill);
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_EQ(drawn, grid);
  }
}

struct LoadedPalette {
  QString name;
  QByteArray bytes;
  PaletteReadResult read;
};

// The start-up palettes as the editor finds them: palette00.txt upwards to the first gap.
std::vector<LoadedPalette> StartUpPalettes() {
  std::vector<LoadedPalette> palettes;
  for (int n = 0; n < 16; ++n) {
    const QString name = QString::fromStdString(PaletteFileName(n));
    if (!QFile::exists(kTessimoDir + "/" + name)) break;
    const QByteArray bytes = ReadBytes(kTessimoDir + "/" + name);
    std::istringstream in(bytes.toStdString());
    palettes.push_back({name, bytes, ReadPalette(in)});
  }
  return palettes;
}

TEST(AssetPalettes, AtLeastFourWrittenFormPalettesFromDarkToPaper) {
  const std::vector<LoadedPalette> palettes = StartUpPalettes();
  ASSERT_GE(palettes.size(), 4u);
  for (std::size_t n = 0; n < palettes.size(); ++n) {
    const LoadedPalette& p = palettes[n];
    SCOPED_TRACE(p.name.toStdString());
    ASSERT_TRUE(p.read.Complete()) << DescribeStop(p.read);
    for (ColorValue v : p.read.values) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, kMaxColorValue);
    }
    EXPECT_EQ(p.bytes.toStdString(), PaletteFileText(p.read.values)) << "not in the written form";
    std::vector<double> luminance;
    for (ColorValue v : p.read.values) luminance.push_back(Luminance(FromColorValue(v)));
    EXPECT_EQ(std::min_element(luminance.begin(), luminance.end()) - luminance.begin(), 0)
        << "index 0 is the darkest colour";
    EXPECT_EQ(std::max_element(luminance.begin(), luminance.end()) - luminance.begin(), 15)
        << "index 15 is the lightest colour";
    EXPECT_LT(luminance[0], luminance[15]);
    for (std::size_t m = 0; m < n; ++m)
      EXPECT_NE(p.read.values, palettes[m].read.values) << "same colours as " << palettes[m].name.toStdString();
  }
}

// Red is the low byte: the classic PC set puts pure blue at 1, green at 2, red at 4
// and brown (red 170, green 85) at 6.
TEST(AssetPalettes, FirstPaletteIsTheClassicPcSetWithRedInTheLowByte) {
  const std::vector<LoadedPalette> palettes = StartUpPalettes();
  ASSERT_FALSE(palettes.empty());
  const Palette& p = palettes[0].read.values;
  EXPECT_EQ(p[0], 0);
  EXPECT_EQ(p[1], 11141120);
  EXPECT_EQ(p[2], 43520);
  EXPECT_EQ(p[4], 170);
  EXPECT_EQ(p[6], 170 + 85 * 256);
  EXPECT_EQ(p[15], kMaxColorValue);
}

const QString kAssetSources = QStringLiteral(TESSIMO_ASSET_SOURCES);

// Runs `program` with `arguments`; its exit code, or -1 when it did not run.
int RunProgram(const QString& program, const QStringList& arguments, QString* output = nullptr) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return -1;
  if (output) *output = QString::fromUtf8(process.readAll());
  return process.exitCode();
}

// The MimeType= list of a desktop entry.
QStringList DesktopMimeTypes(const QString& entry) {
  QFile file(entry);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
    if (line.startsWith("MimeType=")) return line.mid(9).split(';', Qt::SkipEmptyParts);
  return {};
}

TEST(AssetDesktopEntries, BothPassTheValidator) {
  const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
  if (validator.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
  for (const QString entry : {"tessimo.desktop", "tintsmith.desktop"}) {
    QString output;
    EXPECT_EQ(RunProgram(validator, {kAssetSources + "/" + entry}, &output), 0) << entry.toStdString();
    EXPECT_EQ(output, "") << output.toStdString();
  }
}

// The MIME package compiled into the test's own data folder (which Qt's MIME
// database reads before the system's): each program's desktop entry claims the
// types it opens, and every one of them is told apart from plain text by name,
// and the imported forms also by content.
TEST(AssetMime, EachProgramClaimsOnlyTheFilesItOpens) {
  const QString compiler = QStandardPaths::findExecutable("update-mime-database");
  ASSERT_FALSE(compiler.isEmpty()) << "update-mime-database is not installed";
  const QString mime = QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath("mime");
  ASSERT_TRUE(QDir().mkpath(mime + "/packages"));
  ASSERT_TRUE(QFile::copy(kAssetSources + "/tessimo.xml", mime + "/packages/tessimo.xml"));
  QString output;
  ASSERT_EQ(RunProgram(compiler, {mime}, &output), 0) << output.toStdString();

  EXPECT_EQ(DesktopMimeTypes(kAssetSources + "/tessimo.desktop"), QStringList{"application/x-tessimo-design"});
  const QStringList palettes{"application/x-tessimo-palette", "application/x-gimp-palette",
                             "application/x-jasc-palette", "application/x-hex-palette"};
  EXPECT_EQ(DesktopMimeTypes(kAssetSources + "/tintsmith.desktop"), palettes);

  const QMimeDatabase db;
  struct Case {
    const char* name;
    const char* type;
  };
  // clang-format off
  const Case by_name[] = {
      {"palette00.txt", "application/x-tessimo-palette"}, {"palette15.txt", "application/x-tessimo-palette"},
      {"palette7.txt", "text/plain"},                     {"palette100.txt", "text/plain"},
      {"notes.txt", "text/plain"},                        {"sunset.gpl", "application/x-gimp-palette"},
      {"sunset.pal", "application/x-jasc-palette"},       {"sunset.hex", "application/x-hex-palette"},
      {"heart.tsm", "application/x-tessimo-design"},
  };
  // clang-format on
  for (const Case& c : by_name) {
    const QMimeType type = db.mimeTypeForFile(c.name, QMimeDatabase::MatchExtension);
    EXPECT_EQ(type.name(), c.type) << c.name;
    EXPECT_TRUE(type.inherits("text/plain")) << c.name;
    EXPECT_FALSE(type.comment().isEmpty()) << c.name;
  }
  const Case by_content[] = {
      {"GIMP Palette\nName: sunset\n255 0 0 red\n", "application/x-gimp-palette"},
      {"JASC-PAL\r\n0100\r\n1\r\n255 0 0\r\n", "application/x-jasc-palette"},
      {"3\n15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15\n", "application/x-tessimo-design"},
  };
  for (const Case& c : by_content) EXPECT_EQ(db.mimeTypeForData(QByteArray(c.name)).name(), c.type) << c.name;
}

}  // namespace
