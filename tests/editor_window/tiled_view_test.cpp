// The tiled view on a real editor window: its pixels at each size, previews,
// the update of changed cells only, the colour count and its clipboard text.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "editor/document/region_tool.h"
#include "editor/draw/lines.h"
#include "editor/draw/transforms.h"
#include "editor/window/mirror_mark.h"
#include "editor/window/tiled_view.h"
#include "tests/editor_window/window_fixture.h"
#include "tests/support/tool_numbers.h"

namespace {

class TiledViewTest : public EditorWindowTest {
 protected:
  void Open() {
    Run(CommandId::kTiledView);
    ASSERT_TRUE(view().isVisible());
  }
  TiledView& view() { return *frmTiles(); }
  // Opens the view updating at most once every `frame_ms` milliseconds, its
  // tiles' paints timed from then on.
  void OpenWithFrame(int frame_ms) {
    Open();
    view().SetFrameMs(frame_ms);
    view().picTiles->installEventFilter(&lastPaint);
    lastPaint.since.start();
  }
  // Waits until `frame_ms` have passed since the tiles last painted: the
  // frame of their last update has ended, so the next render that changes a
  // cell shows at once.
  void WaitForQuiet(int frame_ms) {
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return lastPaint.since.isValid() && lastPaint.since.elapsed() > frame_ms; }, 10000));
  }
  // Whether the tiles' cells hold the colours the canvas shows for them.
  bool TileShowsCanvas() {
    const QImage& tile = view().picTiles->tile.image;
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y)
        if ((tile.pixel(x, y) | 0xFF000000) != Shown(x, y)) return false;
    return true;
  }
  // Waits until the tiles have taken the last render.
  void WaitForTiles() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return TileShowsCanvas(); }, 10000));
  }
  void WaitForList() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return TileShowsCanvas() && view().CountsCurrent(); }, 10000));
  }
  // The time since the tiles were last painted.
  struct LastPaint : QObject {
    QElapsedTimer since;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) since.start();
      return false;
    }
  } lastPaint;
  // A design using every index, drawn with one render.
  void Vary() {
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y) s().CellMap[x][y] = static_cast<Int16>((x * 5 + y * 3 + x * y) % 16);
    window->DrawPic();
  }
  // The screen area of `cells` in each of the nine repeats at `size` pixels per cell.
  static QRegion Repeats(const QRect& cells, int size = 8) {
    QRegion region;
    for (int ty = 0; ty < 3; ++ty)
      for (int tx = 0; tx < 3; ++tx)
        region += QRect(32 * size * tx + size * cells.x(), 32 * size * ty + size * cells.y(), size * cells.width(),
                        size * cells.height());
    return region;
  }
  // Whether every pixel the view paints, once it has taken the last render,
  // is the colour the canvas shows for its cell.
  ::testing::AssertionResult TilesShowCanvas() {
    WaitForTiles();
    return ShowsCanvas(view().picTiles->grab().toImage());
  }
  // The same of what the window system holds for the tiles: what earlier paints left.
  ::testing::AssertionResult ScreenShowsCanvas() {
    const QRect at(view().picTiles->mapTo(&view(), QPoint(0, 0)), view().picTiles->size());
    return ShowsCanvas(view().screen()->grabWindow(view().winId(), at.x(), at.y(), at.width(), at.height()).toImage());
  }
  ::testing::AssertionResult ShowsCanvas(const QImage& tiles) {
    const int size = view().picTiles->cellSize;
    if (tiles.size() != QSize(96 * size, 96 * size))
      return ::testing::AssertionFailure() << "size " << tiles.width() << " x " << tiles.height();
    for (int py = 0; py < tiles.height(); ++py) {
      for (int px = 0; px < tiles.width(); ++px) {
        const int x = px / size % 32, y = py / size % 32;
        if ((tiles.pixel(px, py) | 0xFF000000) != Shown(x, y))
          return ::testing::AssertionFailure() << "pixel " << px << "," << py << " of cell " << x << "," << y;
      }
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(TiledViewTest, OpensAsItsOwnWindowBesideTheEditor) {
  Start();
  // Not made at start-up, only when first opened.
  EXPECT_EQ(window->findChild<TiledView*>("frmTiles"), nullptr);
  Open();
  EXPECT_EQ(view().windowTitle(), QString("タイル表示"));
  EXPECT_TRUE(view().isWindow());
  EXPECT_EQ(view().windowModality(), Qt::NonModal);
  EXPECT_EQ(view().picTiles->cellSize, 4);
  Run(CommandId::kTiledView);
  EXPECT_FALSE(view().isVisible());
  EXPECT_TRUE(window->isVisible());
}

TEST(TiledViewPlace, BesideTheEditorWhereItFitsElseWhereItFitsBest) {
  const QRect screen(0, 0, 1600, 1200);
  struct Case {
    const char* name;
    QRect editor;
    QSize view;
    QRect available;
    QPoint want;
  } cases[] = {
      {"right of the editor", {100, 50, 700, 400}, {500, 600}, screen, {808, 50}},
      {"right, slid up to stay on the screen", {100, 900, 700, 280}, {500, 600}, screen, {808, 600}},
      {"left where the right has no room", {900, 50, 600, 400}, {500, 600}, screen, {392, 50}},
      {"below where neither side has room", {300, 0, 1000, 400}, {500, 600}, screen, {300, 408}},
      {"below, slid left", {1200, 0, 400, 400}, {1300, 600}, screen, {300, 408}},
      {"above where nothing else has room", {300, 700, 1000, 400}, {500, 600}, screen, {300, 92}},
      {"over the editor, where it covers the least of it", {0, 0, 1500, 1100}, {500, 600}, screen, {1100, 600}},
      {"too big: from the top-left corner", {0, 0, 700, 400}, {1700, 1300}, screen, {0, 0}},
      {"a second screen right of the first", {1700, 100, 700, 400}, {500, 600}, {1600, 0, 1920, 1080}, {2408, 100}},
      {"an area below a panel", {0, 0, 700, 400}, {500, 600}, {0, 40, 1600, 1160}, {708, 40}},
  };
  for (const Case& c : cases) {
    const QPoint at = PlaceBeside(c.editor, c.view, c.available, {});
    EXPECT_EQ(at, c.want) << c.name;
    if (c.view.width() <= c.available.width() && c.view.height() <= c.available.height()) {
      EXPECT_TRUE(c.available.contains(QRect(at, c.view))) << c.name;
    }
  }
}

// The editor of 677 x 379 client pixels in a frame, on screens of 1600 x 1200
// and 1024 x 768 device pixels at each scale (logical pixels here), in a few
// places; the view's frame at the largest of sizes 4 and 2 that fits the
// screen. The view lies on the screen, clear of the editor where a side has
// room, else covering no more of the canvas and swatches than any place on
// the screen would (tried pixel by pixel).
TEST(TiledViewPlace, WhereNoSideHasRoomItCoversTheLeastOfTheCanvasAndSwatches) {
  const QMargins editor_frame(1, 24, 1, 1);
  const QSize client(677, 379);
  const QSize view_frame4(410, 680), view_frame2(290, 488);
  int without_room = 0;
  for (const QSize device : {QSize(1600, 1200), QSize(1024, 768)}) {
    for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
      const QRect area(0, 0, static_cast<int>(device.width() / scale), static_cast<int>(device.height() / scale));
      const QSize view =
          view_frame4.width() <= area.width() && view_frame4.height() <= area.height() ? view_frame4 : view_frame2;
      if (view.width() > area.width() || view.height() > area.height()) continue;  // no size fits: none offered
      const QSize editor_size = client.grownBy(editor_frame);
      for (const QPoint editor_at :
           {QPoint(0, 0), QPoint((area.width() - editor_size.width()) / 2, (area.height() - editor_size.height()) / 2),
            QPoint(area.width() - editor_size.width(), area.height() - editor_size.height())}) {
        const QRect editor(editor_at, editor_size);
        const QPoint corner = editor_at + QPoint(editor_frame.left(), editor_frame.top());
        const std::vector<QRect> keep = {QRect(corner + QPoint(236, 28), QSize(290, 290)),
                                         QRect(corner + QPoint(552, 64), QSize(33, 16 * 15 + 13))};
        const std::string name = std::to_string(device.width()) + " x " + std::to_string(device.height()) + " at " +
                                 std::to_string(scale) + ", editor at " + std::to_string(editor_at.x()) + "," +
                                 std::to_string(editor_at.y());
        const QRect placed(PlaceBeside(editor, view, area, keep), view);
        EXPECT_TRUE(area.contains(placed)) << name;
        const bool room =
            area.right() - editor.right() - 8 >= view.width() || editor.left() - area.left() - 8 >= view.width() ||
            area.bottom() - editor.bottom() - 8 >= view.height() || editor.top() - area.top() - 8 >= view.height();
        if (room) {
          EXPECT_FALSE(placed.intersects(editor)) << name;
          continue;
        }
        ++without_room;
        auto covered = [&](const QRect& r) {
          long long sum = 0;
          for (const QRect& k : keep) {
            const QRect both = r & k;
            if (!both.isEmpty()) sum += static_cast<long long>(both.width()) * both.height();
          }
          return sum;
        };
        long long least = covered(placed);
        for (int y = area.top(); y + view.height() <= area.bottom() + 1; ++y)
          for (int x = area.left(); x + view.width() <= area.right() + 1; ++x)
            least = std::min(least, covered(QRect(QPoint(x, y), view)));
        EXPECT_EQ(covered(placed), least) << name;
      }
    }
  }
  EXPECT_GT(without_room, 3);  // the table holds screens too small for the view beside the editor
}

TEST(TiledViewPlace, KeepInsideMovesTheLeast) {
  const QRect area(0, 0, 1000, 800);
  EXPECT_EQ(KeepInside({100, 100, 300, 300}, area), QPoint(100, 100));
  EXPECT_EQ(KeepInside({900, 700, 300, 300}, area), QPoint(700, 500));
  EXPECT_EQ(KeepInside({-50, -20, 300, 300}, area), QPoint(0, 0));
  EXPECT_EQ(KeepInside({500, 100, 1200, 300}, area), QPoint(0, 100));  // too wide: its left edge inside
}

// Whether `frame` lies wholly inside `area`.
::testing::AssertionResult Inside(const QRect& frame, const QRect& area) {
  if (area.contains(frame)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << " x "
                                       << frame.height() << " off " << area.width() << " x " << area.height();
}

// On the screen the test runs on (see ScreensOfSeveralSizes): with the
// editor in each corner, the view opens wholly inside the screen, beside the
// editor where one side has room; it offers just the sizes whose window
// fits, and every size step keeps it inside.
TEST_F(TiledViewTest, OpensInsideTheScreenAndOffersOnlySizesThatFit) {
  for (int corner = 0; corner < 4; ++corner) {
    Start();  // a new editor, and a view never opened
    const QRect area = window->screen()->availableGeometry();
    const QSize editor_frame = window->frameGeometry().size();
    window->move(corner % 2 == 0 ? area.left() : area.right() + 1 - editor_frame.width(),
                 corner < 2 ? area.top() : area.bottom() + 1 - editor_frame.height());
    Open();
    QCoreApplication::processEvents();
    const QRect editor = window->frameGeometry(), frame = view().frameGeometry();
    SCOPED_TRACE(QString("editor at %1,%2").arg(editor.x()).arg(editor.y()).toStdString());
    EXPECT_TRUE(Inside(frame, area));
    const bool room =
        area.right() - editor.right() - 8 >= frame.width() || editor.left() - area.left() - 8 >= frame.width() ||
        area.bottom() - editor.bottom() - 8 >= frame.height() || editor.top() - area.top() - 8 >= frame.height();
    if (room) {
      EXPECT_FALSE(frame.intersects(editor)) << "over the editor though there is room beside it";
    }

    // Each size as the window really takes it: offered exactly when it fits.
    const QSize margins = frame.size() - view().size();
    const int in_use = view().picTiles->cellSize;
    std::vector<int> offered;
    for (std::size_t i = 0; i < kTileCellSizes.size(); ++i) {
      view().picTiles->SetCellSize(kTileCellSizes[i]);
      view().layout()->activate();
      const QSize whole = view().size() + margins;
      EXPECT_EQ(view().SizeAt(kTileCellSizes[i]), view().size()) << kTileCellSizes[i];
      EXPECT_EQ(view().cmdSize[i]->isEnabled(), whole.width() <= area.width() && whole.height() <= area.height())
          << kTileCellSizes[i];
      if (view().cmdSize[i]->isEnabled()) offered.push_back(kTileCellSizes[i]);
    }
    view().picTiles->SetCellSize(in_use);
    ASSERT_FALSE(offered.empty());
    // The size in use is the largest offered up to the default.
    EXPECT_EQ(in_use, *std::find_if(offered.rbegin(), offered.rend(), [](int size) { return size <= 4; }));
    // Up through the offered sizes and down again, inside at every step.
    for (int step : {1, 1, 1, -1, -1, -1}) {
      view().StepCellSize(step);
      QCoreApplication::processEvents();
      EXPECT_TRUE(std::find(offered.begin(), offered.end(), view().picTiles->cellSize) != offered.end());
      EXPECT_TRUE(Inside(view().frameGeometry(), area)) << "size " << view().picTiles->cellSize;
    }
    EXPECT_EQ(view().picTiles->cellSize, offered.front());
  }
}

// The test above on offscreen screens of a few sizes and scales, each in a
// program of its own (a program's screens are fixed at its start).
TEST(TiledViewScreens, ScreensOfSeveralSizes) {
  struct Screen {
    int width, height;
    double ratio;
  };
  // Sizes in logical pixels: 800 x 600 at scale 2 is a screen of 1600 x 1200 device pixels.
  for (const Screen& screen : {Screen{800, 600, 1}, Screen{1024, 768, 1}, Screen{1600, 1200, 1}, Screen{800, 600, 2},
                               Screen{1280, 800, 1.5}}) {
    const std::string name =
        std::to_string(screen.width) + " x " + std::to_string(screen.height) + " at " + std::to_string(screen.ratio);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString config = dir.filePath("screen.json");
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QString(R"({"windowFrameMargins": true, "screens": [{"name": "s", "x": 0, "y": 0, "width": %1,)"
                       R"( "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %3}]})")
                   .arg(screen.width)
                   .arg(screen.height)
                   .arg(screen.ratio)
                   .toUtf8());
    file.close();
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=TiledViewTest.OpensInsideTheScreenAndOffersOnlySizesThatFit"});
    ASSERT_TRUE(run.waitForFinished(120000)) << name;
    const QString output = QString::fromUtf8(run.readAll());
    EXPECT_EQ(run.exitCode(), 0) << name << "\n" << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << name << "\n" << output.toStdString();
  }
}

TEST_F(TiledViewTest, ShowsTheDesignThreeByThreeAtEverySize) {
  Start();
  Vary();
  Open();
  for (int size : {2, 8, 4, 8}) {
    QTest::mouseClick(view().findChild<QPushButton*>(QString("cmdSize%1").arg(size)), Qt::LeftButton);
    EXPECT_EQ(view().picTiles->cellSize, size);
    EXPECT_TRUE(TilesShowCanvas()) << size;
  }
  // The + and - keys step through the sizes and stop at the ends.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view()));
  view().SetCellSize(4);
  QTest::keyClick(&view(), Qt::Key_Plus);
  EXPECT_EQ(view().picTiles->cellSize, 8);
  QTest::keyClick(&view(), Qt::Key_Plus);
  EXPECT_EQ(view().picTiles->cellSize, 8);
  for (int i = 0; i < 3; ++i) QTest::keyClick(&view(), Qt::Key_Minus);
  EXPECT_EQ(view().picTiles->cellSize, 2);
  EXPECT_TRUE(view().findChild<QPushButton*>("cmdSize2")->isChecked());
  EXPECT_TRUE(TilesShowCanvas());
  view().SetCellSize(5);  // not a size of the view
  EXPECT_EQ(view().picTiles->cellSize, 2);
}

// The view's keys: its own window's, each taken once.
TEST_F(TiledViewTest, TheViewsKeysAreTakenOnce) {
  Start();
  Open();
  QStringList keys = WindowKeys(view());
  for (const char* key : {"Ctrl+T", "+", "=", "-", "Ctrl+C"}) EXPECT_TRUE(keys.contains(key)) << key;
  EXPECT_EQ(keys.removeDuplicates(), 0) << keys.join(' ').toStdString();
}

// Whether every device pixel of `shot`, taken at `ratio`, shows the cell at its centre.
::testing::AssertionResult ShowsCellsAtCentres(const QImage& shot, double ratio, int size,
                                               const std::function<QRgb(int, int)>& shown) {
  for (int dy = 0; dy < shot.height(); ++dy) {
    const int y = std::min(static_cast<int>((dy + 0.5) / ratio / size), 95) % 32;
    for (int dx = 0; dx < shot.width(); ++dx) {
      const int x = std::min(static_cast<int>((dx + 0.5) / ratio / size), 95) % 32;
      if ((shot.pixel(dx, dy) | 0xFF000000) != shown(x, y))
        return ::testing::AssertionFailure() << size << " at " << ratio << ": " << dx << "," << dy;
    }
  }
  return ::testing::AssertionSuccess();
}

// Scales where each repeat starts on a whole device pixel (all nine share one
// device copy), and 1.1, where they do not.
constexpr std::array<double, 7> kTileRatios = {1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 3.0};

TEST_F(TiledViewTest, EveryDevicePixelShowsTheCellAtItsCentreAtEveryScale) {
  Start();
  Vary();
  Open();
  auto shown = [&](int x, int y) { return Shown(x, y); };
  for (int size : {2, 8}) {
    view().SetCellSize(size);
    for (double ratio : kTileRatios) {
      const QImage shot = Grab(*view().picTiles, ratio);
      ASSERT_EQ(shot.width(), static_cast<int>(96 * size * ratio));
      EXPECT_TRUE(ShowsCellsAtCentres(shot, ratio, size, shown));
    }
  }
}

TEST_F(TiledViewTest, ARepaintOfChangedCellsLeavesWhatAWholeOneDrawsAtEveryScale) {
  Start();
  Vary();
  Open();
  view().SetCellSize(4);
  TileSurface& tiles = *view().picTiles;
  for (double ratio : kTileRatios) {
    QImage shot = Grab(tiles, ratio);
    // Cells at the design's edges and inside it change; only their areas in
    // the nine repeats are painted over the old picture.
    const QRect changed[] = {{0, 0, 2, 3}, {31, 10, 1, 4}, {12, 31, 5, 1}, {20, 20, 1, 1}};
    QRegion region;
    for (const QRect& c : changed) {
      for (int x = c.left(); x <= c.right(); ++x)
        for (int y = c.top(); y <= c.bottom(); ++y)
          tiles.tile.image.setPixel(x, y, qRgb(x * 8, y * 8, static_cast<int>(ratio * 60)));
      region += Repeats(c, 4);
    }
    tiles.render(&shot, QPoint(), region);
    EXPECT_TRUE(ShowsCellsAtCentres(shot, ratio, 4, [&](int x, int y) { return tiles.tile.image.pixel(x, y); }));
  }
}

// The tiles paint straight into a 32-bit image they are rendered into (as
// into a window's backing store); into a 24-bit one they draw through the
// painter. Both show the same pixels, whole and where a repaint of changed
// cells lands on an old picture (nothing outside the cells' areas changes),
// at every scale and on opaque and premultiplied images.
TEST_F(TiledViewTest, PaintingStraightIntoTheImageShowsWhatThePainterDraws) {
  Start();
  Vary();
  Open();
  view().SetCellSize(4);
  TileSurface& tiles = *view().picTiles;
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    for (double ratio : kTileRatios) {
      const QSize device(static_cast<int>(tiles.width() * ratio), static_cast<int>(tiles.height() * ratio));
      QImage direct(device, format);
      direct.setDevicePixelRatio(ratio);
      direct.fill(Qt::magenta);
      QImage drawn(device, QImage::Format_RGB888);
      drawn.setDevicePixelRatio(ratio);
      drawn.fill(Qt::magenta);
      tiles.render(&direct);
      tiles.render(&drawn);
      const QImage old = direct.convertToFormat(QImage::Format_RGB32);
      // The cells around each area change too but are not repainted: the old picture stays there.
      const int blue = static_cast<int>(ratio * 40) + (format == QImage::Format_RGB32 ? 0 : 120);
      QRegion region;
      for (const QRect& c : {QRect(1, 1, 3, 2), QRect(29, 5, 2, 6), QRect(9, 14, 7, 3)}) {
        for (int x = c.left() - 1; x <= c.right() + 1; ++x)
          for (int y = c.top() - 1; y <= c.bottom() + 1; ++y)
            tiles.tile.image.setPixel(x, y, qRgb(x * 8, 255 - y * 8, blue));
        region += Repeats(c, 4);
      }
      tiles.render(&direct, QPoint(), region);
      tiles.render(&drawn, QPoint(), region);
      const QImage shown = direct.convertToFormat(QImage::Format_RGB32);
      EXPECT_EQ(shown, drawn.convertToFormat(QImage::Format_RGB32)) << ratio << " format " << format;
      EXPECT_NE(shown, old) << ratio;
    }
  }
}

TEST_F(TiledViewTest, FollowsDrawingPreviewsAndPaletteSwitches) {
  Start();
  Vary();
  Open();
  view().SetCellSize(2);
  ChooseTool(kToolStar);
  ChooseColor(3);
  Move(30, 2);  // a stamp previews on hover, cut at the edges: the seam shows
  const std::vector<std::string> design = Rows(3);
  EXPECT_TRUE(TilesShowCanvas());
  EXPECT_EQ(view().picTiles->tile.image.pixel(30, 2), ToRgb(TestColor(0, 3)));
  Move(8, 20);  // the old preview leaves the tiles
  EXPECT_TRUE(TilesShowCanvas());
  EXPECT_EQ(Rows(3), design);  // the design never held the previews
  Click(8, 20);
  EXPECT_TRUE(TilesShowCanvas());
  QTest::mouseClick(lblPalette(), Qt::LeftButton);
  EXPECT_EQ(s().NowPalette, 1);
  EXPECT_TRUE(TilesShowCanvas());
}

TEST_F(TiledViewTest, RewritesOnlyCellsThatChanged) {
  constexpr int kFrameMs = 100;
  Start();
  Vary();
  OpenWithFrame(kFrameMs);
  view().SetCellSize(8);
  PaintLog log;
  view().picTiles->installEventFilter(&log);
  // After a quiet frame each render is taken at once: none waits for a frame's end.
  WaitForQuiet(kFrameMs);
  // A render that changes nothing touches no pixel and asks for no repaint.
  const qint64 key = view().picTiles->tile.image.cacheKey();
  log.regions.clear();
  window->DrawPic();
  ChooseTool(kToolDotPen);
  Move(3, 3);  // no button held: nothing drawn
  QCoreApplication::processEvents();
  EXPECT_EQ(view().picTiles->tile.image.cacheKey(), key);
  EXPECT_TRUE(log.regions.empty());

  // One cell: its box in each of the nine repeats.
  ChooseColor(s().CellMap[3][3] == 1 ? 2 : 1);
  Click(3, 3);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !log.regions.empty(); }));
  EXPECT_EQ(log.regions.back(), Repeats(QRect(3, 3, 1, 1)));
  EXPECT_TRUE(TilesShowCanvas());

  // A whole row and a whole column, where the repeats meet.
  for (const QRect cells : {QRect(0, 7, 32, 1), QRect(20, 0, 1, 32)}) {
    const std::size_t before = log.regions.size();
    for (int x = cells.left(); x <= cells.right(); ++x)
      for (int y = cells.top(); y <= cells.bottom(); ++y)
        s().CellMap[x][y] = static_cast<Int16>((s().CellMap[x][y] + 1) % 16);
    window->DrawPic();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.regions.size() > before; }, 10000));
    EXPECT_EQ(log.regions.back(), Repeats(cells));
    EXPECT_TRUE(TilesShowCanvas());
  }
}

TEST_F(TiledViewTest, RendersWithinOneFrameRepaintOnceAtItsEnd) {
  constexpr int kFrameMs = 400;  // long enough that a drag fits into one frame
  Start();
  Vary();
  OpenWithFrame(kFrameMs);
  view().SetCellSize(8);
  // The frame of the last repaint (the view's opening) ends first.
  WaitForQuiet(kFrameMs);
  PaintLog log;
  view().picTiles->installEventFilter(&log);
  ChooseTool(kToolDotPen);
  ChooseColor(s().CellMap[2][5] == 1 ? 2 : 1);
  // The first change after a quiet frame shows at once.
  Press(2, 5);
  QCoreApplication::processEvents();
  ASSERT_EQ(log.regions.size(), 1u);
  EXPECT_EQ(log.regions[0], Repeats(QRect(2, 5, 1, 1)));
  // The rest of the drag waits for the end of the frame, then shows as one.
  for (int x = 3; x <= 9; ++x) {
    Move(x, 5);
    QCoreApplication::processEvents();
  }
  Release(9, 5);
  EXPECT_EQ(log.regions.size(), 1u);
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.regions.size() == 2; }, 10000));
  EXPECT_EQ(log.regions[1] & Repeats(QRect(3, 5, 7, 1)), Repeats(QRect(3, 5, 7, 1)));
  EXPECT_TRUE(ScreenShowsCanvas());
}

TEST_F(TiledViewTest, ClosedItRendersNothingAndCatchesUpWhenOpened) {
  Start();
  Open();
  Run(CommandId::kTiledView);
  const qint64 key = view().picTiles->tile.image.cacheKey();
  Vary();
  EXPECT_EQ(view().picTiles->tile.image.cacheKey(), key);
  Open();
  EXPECT_TRUE(TilesShowCanvas());
}

TEST_F(TiledViewTest, CountsEveryColourBelowTheTiles) {
  // The list follows shortly after the render.
  Start();
  Open();
  WaitForList();
  EXPECT_EQ(view().lblCount[15]->text(), "16: 1024 (100.0%)");
  EXPECT_EQ(view().lblCount[0]->text(), "1: 0 (0.0%)");
  EXPECT_EQ(view().picSwatch[4]->palette().color(QPalette::Window), ToQColor(TestColor(0, 4)));
  EXPECT_EQ(view().picSwatch[4]->toolTip(), QString::fromStdString(ColorHex(TestColor(0, 4))));
  ChooseColor(3);
  Click(5, 5);
  EXPECT_EQ(view().lblCount[3]->text(), "4: 0 (0.0%)");
  WaitForList();
  EXPECT_EQ(view().lblCount[3]->text(), "4: 1 (0.1%)");
  EXPECT_EQ(view().lblCount[15]->text(), "16: 1023 (99.9%)");
  // A stamp's preview is counted while it shows.
  ChooseTool(kToolBoxStamp);
  Move(15, 15);
  WaitForList();
  EXPECT_EQ(view().lblCount[3]->text(), "4: 45 (4.4%)");
  QTest::mouseClick(lblPalette(), Qt::LeftButton);
  WaitForList();
  EXPECT_EQ(view().picSwatch[4]->palette().color(QPalette::Window), ToQColor(TestColor(1, 4)));
  // A palette change no cell shows still reaches its swatch.
  s().PalColor[1][9] = 0x123456;
  window->DrawPic();
  WaitForList();
  EXPECT_EQ(view().picSwatch[9]->toolTip(), QString::fromStdString(ColorHex(0x123456)));
}

// Two indices of one colour: a cell turning from one to the other changes
// no tile, yet the list counts it.
TEST_F(TiledViewTest, TheListCountsIndicesOfOneColourApart) {
  Start();
  Open();
  WaitForList();
  auto& colors = s().PalColor[static_cast<std::size_t>(s().NowPalette)];
  colors[5] = colors[15];
  window->DrawPic();
  WaitForList();
  for (int x = 0; x < 10; ++x) s().CellMap[x][0] = 5;
  s().CellMap[5][5] = 3;
  window->DrawPic();
  WaitForList();
  EXPECT_EQ(view().lblCount[5]->text(), "6: 10 (1.0%)");
  EXPECT_EQ(view().lblCount[3]->text(), "4: 1 (0.1%)");
  EXPECT_EQ(view().lblCount[15]->text(), "16: 1013 (98.9%)");
}

TEST_F(TiledViewTest, CopyPutsTheCountOfTheDesignOnTheClipboard) {
  Start();
  Open();
  ChooseColor(3);
  Click(5, 5);
  Click(6, 5);
  ChooseTool(kToolHeart);
  Move(20, 20);  // a preview on the screen is no part of the design
  QTest::mouseClick(view().cmdCopy, Qt::LeftButton);
  QString expected;
  for (int i = 0; i < 16; ++i) {
    const int count = i == 3 ? 2 : i == 15 ? 1022 : 0;
    expected += QString("%1, %2, %3\n").arg(i + 1).arg(QString::fromStdString(ColorHex(TestColor(0, i)))).arg(count);
  }
  EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
  // Ctrl+C in the view copies the same.
  QGuiApplication::clipboard()->clear();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view()));
  QTest::keyClick(&view(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
  // Colour 1001 = 0x0003E9 is red E9, green 03, blue 00.
  EXPECT_TRUE(expected.contains("\n2, #E90300, 0\n"));
}

TEST_F(TiledViewTest, TheListAndTheCopiedCountTakeFloatingCellsAsTheCanvasShowsThem) {
  // Four cells of index 3 pasted and not yet put down float over the paper.
  CellPatch patch;
  patch.width = patch.height = 2;
  for (auto& column : patch.cells) column.fill(3);
  for (auto& column : patch.shown) column.fill(true);
  QString expected;
  for (int i = 0; i < 16; ++i) {
    const int count = i == 3 ? 4 : i == 15 ? 1020 : 0;
    expected += QString("%1, %2, %3\n").arg(i + 1).arg(QString::fromStdString(ColorHex(TestColor(0, i)))).arg(count);
  }
  for (const bool open_first : {true, false}) {
    SCOPED_TRACE(open_first ? "the view open before the paste" : "the view opened after it");
    Start();
    if (open_first) Open();
    window->Show(Paste(window->document(), patch));
    ASSERT_TRUE(window->document().selection.floating);
    if (!open_first) Open();
    WaitForList();
    EXPECT_TRUE(TilesShowCanvas());
    EXPECT_EQ(view().lblCount[3]->text(), "4: 4 (0.4%)");
    EXPECT_EQ(view().lblCount[15]->text(), "16: 1020 (99.6%)");
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(view().cmdCopy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
  }
}

// A mouse event on the tiles at a logical position a screen of scale `ratio`
// reports for the device pixel under `at`.
void SendTiles(TileSurface& tiles, QEvent::Type type, QPointF at, double ratio,
               Qt::MouseButton button = Qt::LeftButton) {
  const QPointF reported(std::floor(at.x() * ratio) / ratio, std::floor(at.y() * ratio) / ratio);
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent e(type, reported, tiles.mapToGlobal(reported), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                Qt::NoModifier);
  QApplication::sendEvent(&tiles, &e);
}

// At scales 1 and 1.5: a press in a repeat paints the design cell it shows,
// a drag from one repeat into the next draws one line across the seam with
// its preview, one step of the history; the secondary button picks.
TEST_F(TiledViewTest, PaintingOnTheTilesDrawsOnTheDesignAtScales) {
  Start();
  Open();
  view().SetCellSize(4);
  TileSurface& tiles = *view().picTiles;
  for (const double ratio : {1.0, 1.5}) {
    SCOPED_TRACE(ratio);
    Run(CommandId::kNewDesign);
    ChooseColor(3);
    ChooseTool(kToolDotPen);
    // The middle of view cell (c, r), in logical pixels.
    const auto at = [](double c, double r) { return QPointF(4 * c + 2, 4 * r + 2); };
    Grab(tiles, ratio);
    SendTiles(tiles, QEvent::MouseButtonPress, at(40, 70), ratio);  // the middle-left repeat's (8, 6)
    SendTiles(tiles, QEvent::MouseButtonRelease, at(40, 70), ratio);
    EXPECT_EQ(Count(3), 1);
    EXPECT_EQ(s().CellMap[8][6], 3);
    // The line from (28, 8) to (38, 12), stated where it fits and shifted back.
    EditorState line;
    NewDesign(line.CellMap);
    line.PenColor = 3;
    DrawLine(line, 12, 8, 22, 12);
    ShiftDesign(line, 16, 0);
    line.CellMap[8][6] = 3;
    int past_seam = 0;  // a row of the line's cell in column 2, past the seam
    while (line.CellMap[2][past_seam] != 3) ++past_seam;
    ChooseTool(kToolLine);
    Grab(tiles, ratio);
    SendTiles(tiles, QEvent::MouseButtonPress, at(60, 40), ratio);  // the middle repeat's (28, 8)
    SendTiles(tiles, QEvent::MouseMove, at(70, 44), ratio);         // the right repeat's (6, 12)
    EXPECT_EQ(Count(3), 1);                                         // a preview only
    EXPECT_EQ(Shown(2, past_seam), ToRgb(TestColor(0, 3)));
    EXPECT_TRUE(TilesShowCanvas());  // in every repeat
    Grab(tiles, ratio);
    SendTiles(tiles, QEvent::MouseButtonRelease, at(70, 44), ratio);
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y) ASSERT_EQ(s().CellMap[x][y] == 3, line.CellMap[x][y] == 3) << x << "," << y;
    EXPECT_TRUE(CanvasShowsDesign());
    EXPECT_TRUE(TilesShowCanvas());
    Run(CommandId::kUndo);  // the line was one step
    EXPECT_EQ(Count(3), 1);
    // The secondary button picks the colour of the cell a repeat shows.
    Grab(tiles, ratio);
    SendTiles(tiles, QEvent::MouseButtonPress, at(72, 38), ratio, Qt::RightButton);
    SendTiles(tiles, QEvent::MouseButtonRelease, at(72, 38), ratio, Qt::RightButton);
    EXPECT_EQ(s().PenColor, 3);
    SendTiles(tiles, QEvent::MouseButtonPress, at(73, 38), ratio, Qt::RightButton);
    SendTiles(tiles, QEvent::MouseButtonRelease, at(73, 38), ratio, Qt::RightButton);
    EXPECT_EQ(s().PenColor, 15);
  }
}

}  // namespace
