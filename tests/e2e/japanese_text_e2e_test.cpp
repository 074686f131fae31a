// The Japanese user-interface texts on a real X server: a Japanese font is
// installed, the windows carry their Japanese captions, and the button texts
// are drawn as glyphs rather than the boxes of a font that lacks them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>

#include "tests/e2e/programs.h"

namespace {

struct Caption {
  const char* text;
  QRect button;
  int characters;  // as drawn, without the "&"; no two alike
};

constexpr std::array<Caption, 3> kTessimoButtons = {{
    {"データ読込(&O)", kDataOpenButton, 8},
    {"データ保存(&D)", kDataSaveButton, 8},
    {"BMP保存(&S)", kBmpSaveButton, 8},
}};
constexpr std::array<Caption, 2> kTintsmithButtons = {{
    {"開く(&O)", kOpenButton, 5},
    {"保存(&S)", kSaveButton, 5},
}};

QStringList Lines(const QByteArray& out) { return QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts); }

// The different ink shapes on a button's face, its frame left out.
int ButtonShapes(const QImage& shot, QPoint origin, QRect button) {
  return DistinctInkShapes(Crop(shot, origin, button.adjusted(3, 3, -3, -3)));
}

class JapaneseTextE2E : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(x.display.isEmpty()) << x.error.toStdString(); }

  // Environment under which fontconfig knows one font only, one that has no
  // Japanese glyphs; empty when the system has no such font.
  QProcessEnvironment LatinOnlyFonts() {
    const QStringList japanese = Lines(RunTool(x, "fc-list", {"-f", "%{file}\n", ":lang=ja"}).out);
    QStringList latin = Lines(RunTool(x, "fc-list", {"-f", "%{file}\n", ":lang=en"}).out);
    std::stable_partition(latin.begin(), latin.end(),
                          [](const QString& f) { return QFileInfo(f).fileName() == "DejaVuSans.ttf"; });
    QString font;
    for (const QString& f : latin)
      if (!japanese.contains(f) && (f.endsWith(".ttf") || f.endsWith(".otf"))) {
        font = f;
        break;
      }
    if (font.isEmpty()) return {};
    const QDir root(fonts.path());
    root.mkpath("fonts");
    root.mkpath("cache");
    if (!QFile::copy(font, root.filePath("fonts/" + QFileInfo(font).fileName()))) return {};
    const QString config = root.filePath("fonts.conf");
    // clang-format off
    const QString text = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                         "<fontconfig><dir>" + root.filePath("fonts") + "</dir><cachedir>" + root.filePath("cache") +
                         "</cachedir></fontconfig>\n";
    // clang-format on
    if (!WriteFile(config, text.toUtf8())) return {};
    QProcessEnvironment env;
    env.insert("FONTCONFIG_FILE", config);
    return env;
  }

  // The shapes on each of Tessimo's buttons, read once the start-up render
  // is on the screen.
  std::vector<int> TessimoShapes(const QProcessEnvironment& env) {
    Program tessimo;
    const std::vector<Palette> palettes = {TestPalette(0)};
    if (!StartTessimo(tessimo, x, PaletteFiles(palettes), env)) return {};
    QImage shot;
    EXPECT_EQ(WaitForScreen(x, tessimo.origin, {CanvasArea(StartState(palettes))}, &shot), "");
    EXPECT_EQ(RunTool(x, "xdotool", {"getwindowname", tessimo.window}).out, (kTessimoCaption + "\n").toUtf8());
    std::vector<int> shapes;
    for (const Caption& c : kTessimoButtons) shapes.push_back(ButtonShapes(shot, tessimo.origin, c.button));
    return shapes;
  }

  std::vector<int> TintsmithShapes(const QProcessEnvironment& env) {
    Program tintsmith;
    if (!StartTintsmith(tintsmith, x, env)) return {};
    QImage shot;
    std::vector<ScreenArea> areas = SwatchAreas(Palette{}, -1, TintsmithSwatchRect);
    areas.push_back({"preview", kPreview.topLeft(), Filled(kPreview.size(), qRgb(0, 0, 0))});
    EXPECT_EQ(WaitForScreen(x, tintsmith.origin, areas, &shot), "");
    EXPECT_EQ(RunTool(x, "xdotool", {"getwindowname", tintsmith.window}).out, (kTintsmithCaption + "\n").toUtf8());
    std::vector<int> shapes;
    for (const Caption& c : kTintsmithButtons) shapes.push_back(ButtonShapes(shot, tintsmith.origin, c.button));
    return shapes;
  }

  XServer x;
  QTemporaryDir fonts;
};

TEST_F(JapaneseTextE2E, AJapaneseFontIsInstalled) {
  const ToolRun run = RunTool(x, "fc-list", {":lang=ja", "family"});
  ASSERT_TRUE(run.ok) << run.err.toStdString();
  EXPECT_FALSE(Lines(run.out).isEmpty()) << "no font with Japanese glyphs (fonts-ipafont-gothic)";
}

// Each character of a caption makes a shape of its own; the boxes drawn
// without a Japanese font are all alike and run together. The same programs
// under a Latin-only font must show fewer shapes on every button, which also
// shows that the count tells the two apart.
TEST_F(JapaneseTextE2E, ButtonTextsShowJapaneseGlyphsNotBoxes) {
  const QProcessEnvironment latin = LatinOnlyFonts();
  ASSERT_FALSE(latin.isEmpty()) << "no font without Japanese glyphs for the comparison";

  struct Shapes {
    const char* name;
    std::vector<int> shown, boxes;
    const Caption* captions;
  };
  const std::array<Shapes, 2> programs = {{
      {"Tessimo", TessimoShapes({}), TessimoShapes(latin), kTessimoButtons.data()},
      {"Tintsmith", TintsmithShapes({}), TintsmithShapes(latin), kTintsmithButtons.data()},
  }};
  for (const Shapes& p : programs) {
    ASSERT_FALSE(p.shown.empty()) << p.name << " did not start";
    ASSERT_EQ(p.shown.size(), p.boxes.size()) << p.name << " did not start with the Latin-only font";
    for (std::size_t i = 0; i < p.shown.size(); ++i) {
      const Caption& c = p.captions[i];
      // One pair of glyphs may touch and count as one shape.
      EXPECT_GE(p.shown[i], c.characters - 1) << p.name << " " << c.text;
      EXPECT_LT(p.boxes[i], p.shown[i]) << p.name << " " << c.text << " under a Latin-only font";
    }
  }
}

}  // namespace
