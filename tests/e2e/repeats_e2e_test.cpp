// Tessimo's tiled view, a shift and mirror drawing on a real X server under a
// window manager, at each screen scale: the view's own window found on the
// screen, following the design as it changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "tests/e2e/programs.h"
#include "tests/e2e/scales.h"
#include "toolkit/qt_colors.h"

namespace {

const std::vector<Palette> kPalettes = {TestPalette(0)};
const QString kTiledCaption = QStringLiteral("タイル表示");
constexpr int kCell = 2;  // the view's logical pixels per cell after two steps down
// A common desktop: at scales 1.5 and 2 the view has no room beside the
// editor and goes where it covers none of the canvas and swatches.
constexpr QSize kScreen(1600, 1200);

// The frame of window `id` on the screen, the window manager's included:
// its client area (xwininfo) grown by _NET_FRAME_EXTENTS (left, right, top, bottom).
std::optional<QRect> FrameOnScreen(const XServer& x, const QString& id) {
  const ToolRun info = RunTool(x, "xwininfo", {"-id", id});
  const ToolRun extents = RunTool(x, "xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
  if (!info.ok || !extents.ok) return std::nullopt;
  std::map<QString, int> numbers;
  for (const QString& line : QString::fromLatin1(info.out).split('\n')) {
    const QStringList parts = line.trimmed().split(':');
    bool ok = false;
    const int value = parts.value(1).trimmed().toInt(&ok);
    if (parts.size() == 2 && ok) numbers[parts[0]] = value;
  }
  const QStringList sides = QString::fromLatin1(extents.out).section('=', 1).split(',');
  if (sides.size() != 4 || !numbers.count("Absolute upper-left X") || !numbers.count("Width")) return std::nullopt;
  const QRect client(numbers["Absolute upper-left X"], numbers["Absolute upper-left Y"], numbers["Width"],
                     numbers["Height"]);
  return client.adjusted(-sides[0].trimmed().toInt(), -sides[2].trimmed().toInt(), sides[1].trimmed().toInt(),
                         sides[3].trimmed().toInt());
}

// The screen pixels of the editor's logical rectangle `r`.
QRect OnScreen(const Program& p, const QRect& r) {
  return {ScreenCorner(p, r.topLeft()), ScreenCorner(p, r.bottomRight() + QPoint(1, 1)) - QPoint(1, 1)};
}

// The design 3 x 3 at kCell screen pixels per cell, as a screen of whole
// scale 1 or 2 must show it, pixel for pixel.
QImage Tiles(const EditorState& s, int scale) {
  const Palette& colors = s.PalColor[static_cast<std::size_t>(s.NowPalette)];
  QImage image(96 * kCell * scale, 96 * kCell * scale, QImage::Format_RGB32);
  for (int py = 0; py < image.height(); ++py)
    for (int px = 0; px < image.width(); ++px) {
      const Int16 index = s.CellMap[px / (kCell * scale) % 32][py / (kCell * scale) % 32];
      image.setPixel(px, py, qRgb(RedOf(colors[index]), GreenOf(colors[index]), BlueOf(colors[index])));
    }
  return image;
}

// The design 3 x 3 as 96 rows of 96 hex digits.
std::string TilesPicture(const EditorState& s) {
  std::string picture;
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x) picture += "0123456789ABCDEF"[s.CellMap[x % 32][y % 32] & 15];
    picture += '\n';
  }
  return picture;
}

// The tiles read off a screen of `scale` from their top-left corner `at`:
// each cell's colour at the device pixel nearest its middle, which lies in
// the cell whichever way the view's pixels fall on the device's.
std::string ShownTiles(const QImage& shot, QPoint at, const Palette& colors, double scale) {
  std::string picture;
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x) {
      const QPoint device = at + QPoint(static_cast<int>(std::floor((kCell * x + 1) * scale)),
                                        static_cast<int>(std::floor((kCell * y + 1) * scale)));
      const ColorValue shown = shot.rect().contains(device) ? FromRgb(shot.pixel(device)) : -1;
      picture += PaletteDigit(colors, shown);
    }
    picture += '\n';
  }
  return picture;
}

// Where `want` stands in `shot` with its top-left corner inside `corners`; (-1, -1) if nowhere.
QPoint Find(const QImage& shot, QRect corners, const QImage& want) {
  for (int y = corners.top(); y <= corners.bottom(); ++y)
    for (int x = corners.left(); x <= corners.right(); ++x)
      if (x + want.width() <= shot.width() && y + want.height() <= shot.height() &&
          shot.pixel(x, y) == want.pixel(0, 0) && shot.copy(x, y, want.width(), want.height()) == want)
        return {x, y};
  return {-1, -1};
}

// Whether the screen shows whole pixels at `scale`.
bool Whole(double scale) { return scale == static_cast<int>(scale); }

class RepeatsE2E : public ::testing::TestWithParam<double> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(x.display.isEmpty()) << x.error.toStdString();
    ASSERT_TRUE(StartTessimo(tessimo, x, PaletteFiles(kPalettes), ScaleEnvironment(scale)));
    ASSERT_TRUE(MoveWindow(x, tessimo, 0, 0));
  }
  // Waits until the tiles at `at` (screen) and the canvas show `want`: the
  // tiles cell by cell, and at whole scales pixel for pixel.
  // The view and the editor may overlap: each is raised in turn to be read.
  void ExpectShown(const EditorState& want, const std::string& step) {
    ASSERT_TRUE(Xdo(x, {"windowactivate", "--sync", view_id}));
    QImage shot;
    const std::string differences = WaitForScreen(
        x,
        [&](const QImage& s) {
          std::string differ;
          if (Whole(scale)) differ = CompareArea(s, {}, {"tiles", at, Tiles(want, static_cast<int>(scale))});
          const std::string shown = ShownTiles(s, at, want.PalColor[0], scale);
          if (shown != TilesPicture(want)) differ += "tiles:\n" + shown;
          return differ;
        },
        &shot);
    EXPECT_EQ(differences, "") << step;
    ASSERT_TRUE(Xdo(x, {"windowactivate", "--sync", tessimo.window}));
    const Palette& colors = want.PalColor[0];
    const std::string canvas = WaitForScreen(x, [&](const QImage& s) {
      const std::string shown = ShownDesign(s, tessimo.origin, colors, scale);
      return shown == DesignPicture(want) ? std::string() : "canvas:\n" + shown;
    });
    EXPECT_EQ(canvas, "") << step;
  }

  // Steps the view `view` down to its smallest size, which shrinks it from
  // its top-left corner, and finds its tiles showing `want` on the screen.
  void ShrinkAndFindTiles(const QString& view, const EditorState& want) {
    view_id = view;
    ASSERT_TRUE(PressKeysIn(x, view, "minus minus"));
    const std::optional<QPoint> view_at = SettledOrigin(x, view);
    ASSERT_TRUE(view_at);
    // The tiles sit below the size buttons, near the view's top-left corner:
    // at whole scales the picture itself, else the first pixel in the colour
    // of their first cell.
    const QRect corners(*view_at, ScaledScreen(QSize(80, 120), scale));
    const QImage first_cell =
        Filled(ScaledScreen(QSize(kCell, kCell), scale) - QSize(1, 1), ToRgb(kPalettes[0][want.CellMap[0][0]]));
    const QImage tiles = Whole(scale) ? Tiles(want, static_cast<int>(scale)) : first_cell;
    ASSERT_TRUE(PollUntil(
        [&] {
          at = Find(Capture(x), corners, tiles);
          return at.x() >= 0;
        },
        20000))
        << "no tiles on the screen";
  }
  // The pointer to the middle of the view's cell (c, r), counted across its repeats.
  QStringList PointerToTile(int c, int r) const {
    return PointerToScreen(at + QPoint(static_cast<int>(std::floor((kCell * c + 1) * scale)),
                                       static_cast<int>(std::floor((kCell * r + 1) * scale))));
  }

  const double scale = GetParam();
  XServer x{kScreen};
  Program tessimo;
  QPoint at;        // the tiles' top-left corner on the screen
  QString view_id;  // the view's X window
};

TEST_P(RepeatsE2E, TheTiledViewFollowsDrawingShiftsAndMirrorDrawing) {
  EditorState want = StartState(kPalettes);
  ASSERT_TRUE(ClickAt(x, tessimo, TessimoSwatch(3)));
  ASSERT_TRUE(ClickAt(x, tessimo, Cell(30, 2)));
  PutCells(want, 30, 2, 3, {"#"});

  ASSERT_TRUE(PressKeys(x, tessimo, "ctrl+t"));
  const QString view = WaitForDialog(x, kTiledCaption);
  ASSERT_FALSE(view.isEmpty());
  // Where the program puts it, the view's whole frame lies on the screen and
  // covers no more of the canvas and the swatches than any place on the
  // screen would (tried pixel by pixel): none of them up to scale 1.5. At 2
  // no place on this screen leaves both free: the view is too big for every
  // free strip.
  ASSERT_TRUE(SettledOrigin(x, view));
  const std::optional<QRect> frame = FrameOnScreen(x, view);
  ASSERT_TRUE(frame);
  const auto where = [](const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + " x " +
           std::to_string(r.height());
  };
  EXPECT_TRUE(QRect(QPoint(0, 0), kScreen).contains(*frame)) << where(*frame);
  const QRect keep[] = {OnScreen(tessimo, QRect(kCanvasAt, QSize(290, 290))),
                        OnScreen(tessimo, TessimoSwatchRect(0) | TessimoSwatchRect(15))};
  const auto covered = [&](const QRect& r) {
    long long sum = 0;
    for (const QRect& k : keep) sum += static_cast<long long>((r & k).width()) * (r & k).height();
    return sum;
  };
  long long least = covered(*frame);
  for (int top = 0; top + frame->height() <= kScreen.height(); ++top)
    for (int left = 0; left + frame->width() <= kScreen.width(); ++left)
      least = std::min(least, covered(QRect(QPoint(left, top), frame->size())));
  // The program places in logical pixels: up to a logical pixel all round.
  const int pixel = static_cast<int>(std::ceil(scale));
  EXPECT_LE(covered(frame->adjusted(pixel, pixel, -pixel, -pixel)), least) << where(*frame);
  if (scale < 2) {
    EXPECT_FALSE(frame->intersects(keep[0])) << where(*frame) << " over the canvas " << where(keep[0]);
    EXPECT_FALSE(frame->intersects(keep[1])) << where(*frame) << " over the swatches " << where(keep[1]);
  }
  ShrinkAndFindTiles(view, want);
  ExpectShown(want, "the view opened");

  // One column to the right: the dot moves from column 30 to 31, the seam in the tiles.
  ASSERT_TRUE(PressKeys(x, tessimo, "ctrl+Right"));
  want = StartState(kPalettes);
  PutCells(want, 31, 2, 3, {"#"});
  ExpectShown(want, "Ctrl+Right");

  // Mirrored about the vertical axis, a dot in column 3 also sets column 28.
  ASSERT_TRUE(PressKeys(x, tessimo, "ctrl+m"));
  ASSERT_TRUE(ClickAt(x, tessimo, Cell(3, 10)));
  PutCells(want, 3, 10, 3, {"#........................#"});
  ExpectShown(want, "a dot in mirror drawing");

  ASSERT_TRUE(PressKeys(x, tessimo, "ctrl+t"));
  EXPECT_TRUE(PollUntil(
      [&] {
        return !SearchWindows(x, {"--onlyvisible", "--name", "^" + kTiledCaption + "$"}).ok;
      },
      20000))
      << "the view is still shown";
}

// A line dragged on the tiles from the middle repeat's (28, 8) into the
// right one's (6, 12) goes on across the seam: the canvas shows it whole.
TEST_P(RepeatsE2E, ALineDrawnAcrossASeamOfTheTiledViewShowsOnTheCanvas) {
  EditorState want = StartState(kPalettes);
  ASSERT_TRUE(ClickAt(x, tessimo, TessimoSwatch(3)));
  ASSERT_TRUE(PressKeys(x, tessimo, "l"));
  ASSERT_TRUE(PressKeys(x, tessimo, "ctrl+t"));
  const QString view = WaitForDialog(x, kTiledCaption);
  ASSERT_FALSE(view.isEmpty());
  ASSERT_TRUE(SettledOrigin(x, view));
  ShrinkAndFindTiles(view, want);
  ASSERT_TRUE(Xdo(x, {"windowactivate", "--sync", view_id}));
  ASSERT_TRUE(Xdo(x, PointerToTile(60, 40) + QStringList{"mousedown", "1"} + PointerToTile(66, 42) +
                         PointerToTile(70, 44) + QStringList{"mouseup", "1"}));
  // The cells from (28, 8) to (38, 12): columns 32..38 are the design's 0..6.
  PutCells(want, 28, 8, 3, {"##..", "..##"});
  PutCells(want, 0, 10, 3, {"###....", "...##..", ".....##"});
  ExpectShown(want, "the line across the seam");
}

INSTANTIATE_TEST_SUITE_P(Scales, RepeatsE2E, ::testing::Values(1.0, 1.25, 1.5, 2.0), ScaleName);

}  // namespace
