#include <gtest/gtest.h>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cmath>
#include <set>

#include "tests/support/test_support.h"
#include "toolkit/bmp_read.h"
#include "toolkit/controls.h"
#include "toolkit/error_texts.h"
#include "toolkit/file_dialog.h"
#include "toolkit/files.h"
#include "toolkit/frame_coalescer.h"
#include "toolkit/message_box.h"
#include "toolkit/picture_box.h"
#include "toolkit/picture_surface.h"
#include "toolkit/pictures.h"
#include "toolkit/qt_colors.h"
#include "toolkit/window_frame.h"

namespace {

TEST(Colors, RedIsTheLowByte) {
  EXPECT_EQ(ToRgb(255), qRgb(255, 0, 0));
  EXPECT_EQ(ToRgb(16711680), qRgb(0, 0, 255));
  EXPECT_EQ(ToRgb(13619151), qRgb(207, 207, 207));
  EXPECT_EQ(FromRgb(qRgb(1, 2, 3)), 1 + 2 * 256 + 3 * 65536);
}

// Sets every pixel of `r` in `image` to `color`.
void Fill(QImage& image, const QRect& r, QRgb color) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) image.setPixel(x, y, color);
}

// The screen scales every surface is tried at.
constexpr double kRatios[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};

TEST(Surface, FillsItsWholeSizeNearestNeighbourAtEveryScale) {
  PictureSurface surface(nullptr, 29, 13);
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 29; ++x) surface.surface.image.setPixel(x, y, qRgb(x * 8, y * 16, 77));
  for (double ratio : kRatios) {
    const QImage shot = Grab(surface, ratio);
    // Each device pixel shows the image pixel under its centre; so each image
    // pixel spans the whole or the next whole number of device pixels.
    std::vector<int> columns(29), rows(13);
    for (int dy = 0; dy < shot.height(); ++dy) {
      for (int dx = 0; dx < shot.width(); ++dx) {
        const int x = std::min(static_cast<int>((dx + 0.5) / ratio), 28),
                  y = std::min(static_cast<int>((dy + 0.5) / ratio), 12);
        ASSERT_EQ(shot.pixel(dx, dy), surface.surface.image.pixel(x, y)) << ratio << ": " << dx << "," << dy;
        if (dy == 0) ++columns[static_cast<std::size_t>(x)];
        if (dx == 0) ++rows[static_cast<std::size_t>(y)];
      }
    }
    for (const std::vector<int>* spans : {&columns, &rows})
      for (int span : *spans)
        EXPECT_TRUE(span == std::floor(ratio) || span == std::ceil(ratio)) << ratio << ": " << span;
  }
}

TEST(Surface, DevicePixelsFollowTheLayoutInOrder) {
  // A rule that shifts by half a pixel; sources clamp to the image.
  const auto shifted = [](double at) { return static_cast<int>(std::ceil(at - 0.5)); };
  EXPECT_EQ(DevicePixelSources(4, 4, 1.5, 0, shifted), (std::vector<int>{0, 1, 2, 2, 3, 3}));
  EXPECT_EQ(PlainPixelLayout(4, 4, 1.5, 0), (std::vector<int>{0, 1, 1, 2, 3, 3}));
  EXPECT_EQ(PlainPixelLayout(3, 3, 1, 0), (std::vector<int>{0, 1, 2}));
  // The drawn origin one device pixel right of the exact one: the first device pixel already shows half of pixel 1.
  EXPECT_EQ(PlainPixelLayout(3, 3, 2, 1), (std::vector<int>{0, 1, 1, 2, 2}));
  // An image shown over more logical pixels than it has.
  EXPECT_EQ(DevicePixelSources(2, 4, 1, 0, [](double at) { return static_cast<int>(at / 2); }),
            (std::vector<int>{0, 0, 1, 1}));
}

TEST(Surface, AChangedRectangleRepaintsOnlyItself) {
  PictureSurface surface(nullptr, 40, 30);
  PaintLog log;
  surface.installEventFilter(&log);
  surface.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
  QCoreApplication::processEvents();
  log.regions.clear();
  surface.ShowImageRect(QRect(3, 4, 8, 8));
  surface.ShowImageRect(QRect(35, 25, 10, 10));  // cut at the edge
  QCoreApplication::processEvents();
  ASSERT_EQ(log.regions.size(), 1u);
  EXPECT_EQ(log.regions[0], QRegion(QRect(3, 4, 8, 8)) + QRegion(QRect(35, 25, 5, 5)));
  log.regions.clear();
  surface.ShowImageRect(QRect(50, 50, 3, 3));  // outside: nothing to repaint
  QCoreApplication::processEvents();
  EXPECT_TRUE(log.regions.empty());
}

TEST(Surface, AChangedRectangleReachesTheScreenAtEveryScale) {
  PictureSurface surface(nullptr, 40, 30);
  SurfaceImage& s = surface.surface;
  s.image.fill(qRgb(1, 2, 3));
  auto shows_image = [&](double ratio) {
    PictureSurface fresh(nullptr, 40, 30);
    fresh.surface = s;
    return Grab(surface, ratio) == Grab(fresh, ratio);
  };
  for (double ratio : kRatios) {
    Grab(surface, ratio);  // samples the screen copy at this scale
    Fill(s.image, QRect(5, 6, 8, 8), qRgb(200, static_cast<int>(ratio * 10), 0));
    surface.ShowImageRect(QRect(5, 6, 8, 8));
    EXPECT_TRUE(shows_image(ratio)) << ratio;
    // A whole change not painted yet, then a small one: both reach the screen.
    s.image.fill(qRgb(9, 8, static_cast<int>(ratio * 10)));
    surface.ShowAll();
    Fill(s.image, QRect(30, 20, 6, 6), qRgb(7, 7, 7));
    surface.ShowImageRect(QRect(30, 20, 6, 6));
    EXPECT_TRUE(shows_image(ratio)) << ratio;
  }
}

TEST(Surface, ScatteredChangesReachTheWindowEachInItsPlace) {
  // What the window system holds after repaints of several pieces at once.
  PictureSurface surface(nullptr, 60, 50);
  SurfaceImage& s = surface.surface;
  s.image.fill(qRgb(1, 2, 3));
  surface.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
  QCoreApplication::processEvents();
  const std::vector<QRect> pieces = {{2, 3, 4, 5}, {40, 3, 6, 2}, {20, 30, 1, 1}, {55, 44, 5, 6}};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const QRect& r = pieces[i];
    Fill(s.image, r, qRgb(250, static_cast<int>(i) * 60, 9));
    surface.ShowImageRect(r);
  }
  QCoreApplication::processEvents();
  const QImage shown = surface.screen()->grabWindow(surface.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, s.image);
}

// A widget beside the surface that counts the moves it gets.
struct MoveCounter : QWidget {
  using QWidget::QWidget;
  int moves = 0;
  void mouseMoveEvent(QMouseEvent*) override { ++moves; }
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }
};

TEST(Surface, ADragPressedOnItReportsEveryMoveUntilTheRelease) {
  // Events through the window, as the window system sends them.
  QWidget window;
  window.resize(200, 120);
  PictureSurface surface(&window, 60, 40);
  surface.move(30, 20);
  auto* other = new MoveCounter(&window);
  other->setGeometry(120, 20, 50, 50);
  other->setMouseTracking(true);
  std::vector<std::string> log;
  auto record = [&log](char kind) {
    return [&log, kind](const SurfaceMouse& m) {
      log.push_back(std::string(1, kind) + std::to_string(m.button) + " " + std::to_string(int(m.x)) + "," +
                    std::to_string(int(m.y)));
    };
  };
  surface.onMouseDown = record('d');
  surface.onMouseMove = record('m');
  surface.onMouseUp = record('u');
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWindow* w = window.windowHandle();
  const auto drag = [w](Qt::MouseButton button, std::initializer_list<QPoint> points) {
    const QPoint* p = points.begin();
    QTest::mousePress(w, button, {}, *p);
    for (++p; p != points.end(); ++p) QTest::mouseMove(w, *p);
    QTest::mouseRelease(w, button, {}, points.end()[-1]);
  };
  // Over the surface, over the other widget and beyond the surface's edges:
  // every move goes to the surface, none to the other widget. (A press first
  // moves the pointer to its place, without a button.)
  drag(Qt::LeftButton, {{40, 30}, {41, 30}, {130, 30}, {195, 115}, {2, 2}});
  drag(Qt::RightButton, {{89, 59}, {90, 59}});
  EXPECT_EQ(log, (std::vector<std::string>{"m1 10,10", "d1 10,10", "m1 11,10", "m1 100,10", "m1 165,95", "m1 -28,-18",
                                           "u1 -28,-18", "m1 59,39", "d2 59,39", "m2 60,39", "u2 60,39"}));
  EXPECT_EQ(other->moves, 0);
  // A drag pressed on the other widget stays its own over the surface.
  log.clear();
  drag(Qt::LeftButton, {{130, 30}, {40, 30}, {45, 31}});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(other->moves, 3);
  // With no button held, moves go to the widget under the pointer.
  QTest::mouseMove(w, QPoint(50, 35));
  QTest::mouseMove(w, QPoint(140, 35));
  EXPECT_EQ(log, (std::vector<std::string>{"m1 20,15"}));
  EXPECT_EQ(other->moves, 4);
}

TEST(Surface, ReportsThePixelItShowsUnderThePointerAtEveryScale) {
  PictureSurface surface(nullptr, 29, 13);
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 29; ++x) surface.surface.image.setPixel(x, y, qRgb(x * 8, y * 16, 77));
  // A layout other than the plain one: every pixel half a pixel further left.
  surface.layout = [](int image_size, int logical_size, double ratio, double phase) {
    return DevicePixelSources(image_size, logical_size, ratio, phase,
                              [](double at) { return static_cast<int>(std::ceil(at - 0.5)); });
  };
  for (double ratio : kRatios) {
    const QImage shot = Grab(surface, ratio);
    for (int d = 0; d < shot.width(); ++d) {
      // Anywhere on the device pixel: its corner and a point inside it.
      for (double within : {0.0, 0.7}) {
        const QPointF at = surface.PointerPosition({(d + within) / ratio, (d % shot.height() + within) / ratio});
        ASSERT_EQ(at, at.toPoint()) << ratio << ": " << d;
        ASSERT_EQ(shot.pixel(d, d % shot.height()), surface.surface.image.pixel(at.toPoint())) << ratio << ": " << d;
      }
    }
    // Off the surface a position is reported as it is.
    EXPECT_EQ(surface.PointerPosition({-3.5, 40.25}), QPointF(-3.5, 40.25));
    EXPECT_EQ(surface.PointerPosition({30.5, 0.1 / ratio}), QPointF(30.5, 0));  // beyond the right edge only
  }
}

TEST(Surface, AWholePositionMeansThePreferredPixelOfThoseNearIt) {
  // Four pixels at scale 2; pixel 2 is one a pointer is rather not on.
  const std::vector<int> from = PlainPixelLayout(4, 4, 2, 0);
  const SurfaceLayout avoiding_2(PlainPixelLayout, [](int pixel) { return pixel != 2; });
  struct Case {
    double at;
    double plain, avoiding_2;
    // clang-format off
  } cases[] = {
      {3, 3, 3},      // device pixels 5 and 6 show 2 and 3; 3 lies under the position
      {2, 2, 1},      // 3 and 4 show 1 and 2: 2 lies under it, 1 is preferred
      {2.5, 2, 2},    // not whole: exactly the device pixel under it
      {-1, -1, -1},   // off the surface, as it is
      {4.75, 4.75, 4.75},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(PointerPixelAt(from, c.at, 2, 0, PlainPixelLayout), c.plain) << c.at;
    EXPECT_EQ(PointerPixelAt(from, c.at, 2, 0, avoiding_2), c.avoiding_2) << c.at;
  }
}

TEST(Surface, ReportsButtonsAndRealPositions) {
  PictureSurface surface(nullptr, 50, 40);
  std::vector<std::pair<char, SurfaceMouse>> seen;
  surface.onMouseDown = [&](const SurfaceMouse& m) { seen.push_back({'d', m}); };
  surface.onMouseMove = [&](const SurfaceMouse& m) { seen.push_back({'m', m}); };
  surface.onMouseUp = [&](const SurfaceMouse& m) { seen.push_back({'u', m}); };
  surface.show();
  QTest::mousePress(&surface, Qt::RightButton, Qt::ShiftModifier, QPoint(3, 4));
  QTest::mouseRelease(&surface, Qt::RightButton, Qt::NoModifier, QPoint(60, -5));
  QTest::mousePress(&surface, Qt::MiddleButton, Qt::NoModifier, QPoint(7, 8));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].first, 'd');
  EXPECT_EQ(seen[0].second.button, 2);
  EXPECT_EQ(seen[0].second.shift, kShiftKey);
  EXPECT_DOUBLE_EQ(seen[0].second.x, 3);
  EXPECT_DOUBLE_EQ(seen[0].second.y, 4);
  EXPECT_EQ(seen[1].first, 'u');
  EXPECT_DOUBLE_EQ(seen[1].second.x, 60);
  EXPECT_DOUBLE_EQ(seen[1].second.y, -5);
  EXPECT_EQ(seen[2].second.button, 1);  // every other button counts as primary
}

TEST(FrameCoalescerRuns, AtOnceAfterAQuietFrameThenOnceAtTheFramesEnd) {
  int runs = 0;
  bool uses_frame = true;
  FrameCoalescer c(
      FrameCoalescer::Start::kAtOnce, [] { return 40; },
      [&] {
        ++runs;
        return uses_frame;
      });
  EXPECT_TRUE(c.Quiet());
  c.Request();
  EXPECT_EQ(runs, 1);  // at once
  EXPECT_FALSE(c.Quiet());
  for (int i = 0; i < 5; ++i) c.Request();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(c.Pending());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !c.Pending(); }, 10000));
  EXPECT_EQ(runs, 2);  // the five as one, at the frame's end
  ASSERT_TRUE(QTest::qWaitFor([&] { return c.Quiet(); }, 10000));
  // A run that does not use its frame keeps the next request at once.
  uses_frame = false;
  c.Request();
  c.Request();
  EXPECT_EQ(runs, 4);
  // Reset drops an awaited run and the frame that made it wait.
  uses_frame = true;
  c.Request();
  c.Request();
  EXPECT_TRUE(c.Pending());
  c.Reset();
  EXPECT_FALSE(c.Pending());
  EXPECT_TRUE(c.Quiet());
  c.Request();
  EXPECT_EQ(runs, 6);
}

TEST(FrameCoalescerRuns, AfterAFrameTakesEveryRequestUntilThen) {
  int runs = 0;
  FrameCoalescer c(
      FrameCoalescer::Start::kAfterFrame, [] { return 30; },
      [&] {
        ++runs;
        return true;
      });
  for (int round = 1; round <= 2; ++round) {
    for (int i = 0; i < 4; ++i) c.Request();
    EXPECT_EQ(runs, round - 1);  // never at once
    EXPECT_FALSE(c.Quiet());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.Pending(); }, 10000));
    EXPECT_EQ(runs, round);
  }
}

TEST(PictureBoxEvents, ReleaseForEveryButtonClickOnlyPrimaryOverTheBox) {
  WindowFrame frame(100, 100, "t");
  auto* box = new PictureBox(&frame, QRect(10, 10, 20, 20));
  int releases = 0, clicks = 0, background = 0, last_button = 0;
  box->onRelease = [&](int b) {
    ++releases;
    last_button = b;
  };
  box->onClick = [&] { ++clicks; };
  frame.onBackgroundRelease = [&](int) { ++background; };
  frame.show();
  QTest::mouseClick(box, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(last_button, 2);
  QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(releases, 2);
  EXPECT_EQ(clicks, 0);  // neither the secondary nor the middle button clicks
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(releases, 3);
  EXPECT_EQ(clicks, 1);
  QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));  // released elsewhere
  EXPECT_EQ(releases, 4);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(background, 0);
  QTest::mouseClick(&frame, Qt::LeftButton, Qt::NoModifier, QPoint(80, 80));
  EXPECT_EQ(background, 1);
}

TEST(LabelEvents, ALabelTakesItsOwnRelease) {
  WindowFrame frame(100, 100, "t");
  auto* label = new Label(&frame, QRect(0, 0, 50, 20), "1 / 3");
  int releases = 0, background = 0;
  label->onRelease = [&](int) { ++releases; };
  frame.onBackgroundRelease = [&](int) { ++background; };
  frame.show();
  QTest::mouseClick(label, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(background, 0);
}

// A picture of 256 colours, 8-bit as the program's own background is.
QImage EightBitPicture(int width, int height) {
  QImage picture(width, height, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (int i = 0; i < 256; ++i) table.append(qRgb(i * 7 % 90, i * 5 % 80, i * 3 % 70));
  picture.setColorTable(table);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, static_cast<uint>((x * 7 + y * 13) % 256));
  return picture;
}

// A label over a frame's picture shows exactly what a light QLabel shows
// there, painting that picture beneath its text itself, at every scale the
// screens use, for texts drawn the first time and again; over a 32-bit
// picture and over the same colours in an 8-bit one.
TEST(LabelLook, ShowsAQLabelsPixelsOverItsFrame) {
  QImage picture(320, 360, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 7 % 90, y * 5 % 80, (x + y) % 70));
  const QImage eight_bit = EightBitPicture(320, 360);
  // The last place lies across device pixels at 1.5.
  const QRect places[] = {QRect(244, 336, 49, 13), QRect(14, 8, 49, 21), QRect(15, 41, 49, 13)};
  const QString texts[] = {"0 , 0", "-3 , -3", "31 , 17", "12 × 7", "選択", "1 / 3"};
  for (const bool indexed : {false, true})
  for (const QRect& place : places) {
    SCOPED_TRACE(indexed ? "8-bit picture" : "32-bit picture");
    if (indexed) picture = eight_bit.convertToFormat(QImage::Format_RGB32);
    WindowFrame ours(320, 360, "t"), theirs(320, 360, "t"), bare(320, 360, "t");
    ours.SetBackgroundPicture(indexed ? eight_bit : picture);
    theirs.SetBackgroundPicture(picture);
    bare.SetBackgroundPicture(picture);
    auto* label = new Label(&ours, place, "");
    auto* reference = new QLabel(&theirs);
    reference->setGeometry(place);
    StyleLightLabel(*label);
    StyleLightLabel(*reference);
    EXPECT_TRUE(label->testAttribute(Qt::WA_OpaquePaintEvent));
    for (double ratio : {1.0, 1.5, 2.0})
      for (int pass = 0; pass < 2; ++pass)
        for (const QString& text : texts) {
          SCOPED_TRACE(text.toStdString() + " at " + std::to_string(ratio) + ", pass " + std::to_string(pass));
          label->setText(text);
          reference->setText(text);
          const QImage expected = Grab(theirs, ratio);
          ASSERT_NE(expected, Grab(bare, ratio)) << "the text shows";
          ASSERT_EQ(Grab(ours, ratio), expected);
          // The label alone: its own background and text.
          if (place.x() * ratio != std::floor(place.x() * ratio)) continue;
          const QRect device(static_cast<int>(place.x() * ratio), static_cast<int>(place.y() * ratio),
                             static_cast<int>(place.width() * ratio), static_cast<int>(place.height() * ratio));
          QImage alone = Grab(*label, ratio);
          alone.setDevicePixelRatio(1);
          ASSERT_EQ(alone, expected.copy(device).convertToFormat(alone.format()));
        }
  }
}

// Shows each text in `label` and `reference` at each scale, twice (drawn the
// first time, then again), and expects the windows they lie on to show the
// same pixels, the text showing against `bare`.
void ExpectQLabelsPixelsTwice(QWidget& ours, QLabel& label, QWidget& theirs, QLabel& reference, QWidget& bare,
                              const std::vector<QString>& texts) {
  for (double ratio : {1.0, 1.5, 2.0})
    for (int pass = 0; pass < 2; ++pass)
      for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString() + " at " + std::to_string(ratio) + ", pass " + std::to_string(pass));
        label.setText(text);
        reference.setText(text);
        const QImage expected = Grab(theirs, ratio);
        ASSERT_NE(expected, Grab(bare, ratio)) << "the text shows";
        ASSERT_EQ(Grab(ours, ratio), expected);
      }
}

// Over a window's plain background, in the window's font and alignment.
TEST(LabelLook, ShowsAQLabelsPixelsOverAPlainWindow) {
  QWidget ours, theirs, bare;
  for (QWidget* w : {&ours, &theirs, &bare}) w->setFixedSize(120, 40);
  auto* label = new TextLabel(&ours, true);
  auto* reference = new QLabel(&theirs);
  for (QLabel* l : {static_cast<QLabel*>(label), reference}) {
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(9, 7, 90, 19);
  }
  ExpectQLabelsPixelsTwice(ours, *label, theirs, *reference, bare, {"1: 0 (0%)", "16: 1024 (100%)", "3: 17 (1.7%)"});
}

// A text larger than its label is cut at the label's edges as a QLabel's is,
// on whole device pixels at 1.5 and across them.
TEST(LabelLook, ATextLargerThanItsLabelIsCutAsAQLabelsIs) {
  for (const QRect& place : {QRect(40, 16, 20, 6), QRect(41, 17, 21, 7)}) {
    QWidget ours, theirs, bare;
    for (QWidget* w : {&ours, &theirs, &bare}) w->setFixedSize(100, 40);
    auto* label = new TextLabel(&ours, true);
    auto* reference = new QLabel(&theirs);
    for (QLabel* l : {static_cast<QLabel*>(label), reference}) {
      l->setAlignment(Qt::AlignCenter);
      l->setGeometry(place);
    }
    ExpectQLabelsPixelsTwice(ours, *label, theirs, *reference, bare, {"16: 1024 (100%)", "888 , 888", "選択 12 × 7"});
  }
}

// Shows each text in `label` and `reference` in turn and expects the windows
// they lie on to show the same pixels at each scale, each text drawn the first
// time at that scale.
void ExpectQLabelsPixels(QWidget& ours, QLabel& label, QWidget& theirs, QLabel& reference,
                         const std::vector<QString>& texts) {
  for (double ratio : {1.0, 1.5, 2.0})
    for (const QString& text : texts) {
      label.setText(text);
      reference.setText(text);
      ASSERT_EQ(Grab(ours, ratio), Grab(theirs, ratio)) << text.toStdString() << " at " << ratio;
    }
}

// Every cell position the canvas shows ("x , y"), on whole device pixels at
// 1.5 and across them, as a light QLabel shows it over the frame's picture.
TEST(LabelLook, EveryPositionShowsAQLabelsPixels) {
  std::vector<QString> texts;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) texts.push_back(QString("%1 , %2").arg(x).arg(y));
  QImage picture(66, 30, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 3 % 90, y * 5 % 80, 40));
  for (const QRect& place : {QRect(8, 10, 49, 13), QRect(9, 11, 49, 13)}) {
    WindowFrame ours(66, 30, "t"), theirs(66, 30, "t");
    ours.SetBackgroundPicture(picture);
    theirs.SetBackgroundPicture(picture);
    auto* label = new Label(&ours, place, "");
    auto* reference = new QLabel(&theirs);
    reference->setGeometry(place);
    StyleLightLabel(*label);
    StyleLightLabel(*reference);
    ExpectQLabelsPixels(ours, *label, theirs, *reference, texts);
  }
}

// Every size the region tool shows ("w × h"), and positions after them, as a
// light QLabel shows them over the frame's picture.
TEST(LabelLook, EverySizeShowsAQLabelsPixels) {
  std::vector<QString> texts;
  for (int h = 1; h <= 32; ++h)
    for (int w = 1; w <= 32; ++w) texts.push_back(QString("%1 × %2").arg(w).arg(h));
  texts.insert(texts.end(), {"0 , 31", "17 , 4"});
  QImage picture(66, 30, QImage::Format_RGB32);
  picture.fill(qRgb(60, 40, 90));
  WindowFrame ours(66, 30, "t"), theirs(66, 30, "t");
  ours.SetBackgroundPicture(picture);
  theirs.SetBackgroundPicture(picture);
  auto* label = new Label(&ours, QRect(8, 10, 49, 13), "");
  auto* reference = new QLabel(&theirs);
  reference->setGeometry(QRect(8, 10, 49, 13));
  StyleLightLabel(*label);
  StyleLightLabel(*reference);
  ExpectQLabelsPixels(ours, *label, theirs, *reference, texts);
}

// Every count the tiled view's list shows ("index: count (share%)", each
// count of the 1024 cells once), as a plain QLabel shows it over a window.
TEST(LabelLook, EveryCountShowsAQLabelsPixels) {
  std::vector<QString> texts;
  for (int count = 0; count <= 1024; ++count) {
    const int tenths = static_cast<int>(std::nearbyint(count * 1000.0 / 1024));
    texts.push_back(QString("%1: %2 (%3.%4%)").arg(count % 16 + 1).arg(count).arg(tenths / 10).arg(tenths % 10));
  }
  QWidget ours, theirs;
  for (QWidget* w : {&ours, &theirs}) w->setFixedSize(112, 24);
  auto* label = new TextLabel(&ours, true);
  auto* reference = new QLabel(&theirs);
  for (QLabel* l : {static_cast<QLabel*>(label), reference}) {
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(3, 2, 103, 19);
  }
  ExpectQLabelsPixels(ours, *label, theirs, *reference, texts);
}

// In a font that kerns a pair of the characters numbers are written with,
// texts with that pair show as a QLabel shows them.
TEST(LabelLook, NumbersInAFontThatKernsThemShowAQLabelsPixels) {
  const QString characters = "0123456789 ,:().%-×";
  QFont kerning;
  QString pair;
  for (const QString& family : QFontDatabase::families()) {
    QFont font(family);
    font.setPixelSize(40);
    const QFontMetricsF metrics(font);
    for (QChar a : characters)
      for (QChar b : characters)
        if (pair.isEmpty() &&
            metrics.horizontalAdvance(QString(a) + b) != metrics.horizontalAdvance(a) + metrics.horizontalAdvance(b)) {
          kerning = font;
          pair = QString(a) + b;
        }
    if (!pair.isEmpty()) break;
  }
  if (pair.isEmpty()) GTEST_SKIP() << "no font here kerns those characters";
  SCOPED_TRACE(kerning.family().toStdString() + ": " + pair.toStdString());
  QWidget ours, theirs;
  for (QWidget* w : {&ours, &theirs}) w->setFixedSize(200, 60);
  auto* label = new TextLabel(&ours, true);
  auto* reference = new QLabel(&theirs);
  for (QLabel* l : {static_cast<QLabel*>(label), reference}) {
    l->setFont(kerning);
    l->setGeometry(5, 5, 190, 50);
  }
  ExpectQLabelsPixels(ours, *label, theirs, *reference, {pair, "1" + pair + "2", "3 " + pair + pair});
}

// A new text repaints the label's own rectangle, not the frame beneath it.
TEST(LabelLook, ANewTextRepaintsTheLabelAlone) {
  WindowFrame frame(100, 60, "t");
  QImage picture(100, 60, QImage::Format_RGB32);
  picture.fill(qRgb(20, 40, 60));
  frame.SetBackgroundPicture(picture);
  auto* label = new Label(&frame, QRect(10, 10, 49, 13), "0 , 0");
  StyleLightLabel(*label);
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  QCoreApplication::processEvents();
  PaintLog frame_log, label_log;
  frame.installEventFilter(&frame_log);
  label->installEventFilter(&label_log);
  label->setText("5 , 7");
  QCoreApplication::processEvents();
  EXPECT_TRUE(frame_log.regions.empty());
  ASSERT_EQ(label_log.regions.size(), 1u);
  EXPECT_EQ(label_log.regions[0], QRegion(label->rect()));
}

// The frame shows its picture, pixel for pixel, wherever its children leave
// it, and only in the region painted.
TEST(WindowFrameLook, ShowsItsPictureAroundItsChildrenInThePaintedRegion) {
  QImage picture(120, 80, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 9 % 256, y * 13 % 256, (x ^ y) % 256));
  WindowFrame frame(120, 80, "t");
  frame.SetBackgroundPicture(picture);
  const QRect children[] = {QRect(10, 10, 30, 20), QRect(50, 40, 60, 30)};
  for (const QRect& place : children) {
    auto* child = new PictureBox(&frame, place);
    child->SetBackColor(0x204060);  // blue 0x20, green 0x40, red 0x60
  }
  QImage expected = picture;
  for (const QRect& place : children)
    for (int y = place.top(); y <= place.bottom(); ++y)
      for (int x = place.left(); x <= place.right(); ++x) expected.setPixel(x, y, qRgb(0x60, 0x40, 0x20));
  EXPECT_EQ(Grab(frame, 1), expected);
  // A part only: the pixels outside it stay as they were.
  QImage part(120, 80, QImage::Format_RGB32);
  part.fill(Qt::magenta);
  const QRegion region = QRegion(0, 0, 60, 50) - QRegion(20, 5, 10, 10);
  frame.render(&part, QPoint(), region);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 120; ++x)
      ASSERT_EQ(part.pixel(x, y), region.contains(QPoint(x, y)) ? expected.pixel(x, y) : QColor(Qt::magenta).rgb())
          << x << ", " << y;
}

TEST(WindowFrameLook, FixedClientSizeWithoutMaximise) {
  WindowFrame frame(677, 379, "テッシモ");
  EXPECT_EQ(frame.minimumSize(), QSize(677, 379));
  EXPECT_EQ(frame.maximumSize(), QSize(677, 379));
  EXPECT_FALSE(frame.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(frame.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(frame.windowTitle(), QString("テッシモ"));
}

// Around opaque children, on the screen, the frame shows its picture pixel
// for pixel, a 32-bit one and an 8-bit one.
TEST(WindowFrameLook, ShowsItsPictureAroundItsChildren) {
  QImage full(90, 60, QImage::Format_RGB32);
  for (int y = 0; y < full.height(); ++y)
    for (int x = 0; x < full.width(); ++x) full.setPixel(x, y, qRgb(x * 11 % 256, y * 17 % 256, (x ^ y) * 5 % 256));
  const QImage eight_bit = EightBitPicture(90, 60);
  for (const QImage& given : {full, eight_bit}) {
  SCOPED_TRACE(given.depth());
  const QImage picture = given.convertToFormat(QImage::Format_RGB32);
  WindowFrame frame(90, 60, "t");
  frame.SetBackgroundPicture(given);
  const QRect children[] = {QRect(10, 7, 21, 13), QRect(40, 3, 9, 41), QRect(13, 31, 17, 5), QRect(60, 20, 25, 29)};
  for (const QRect& place : children) {
    auto* child = new QWidget(&frame);
    child->setGeometry(place);
    child->setAutoFillBackground(true);
    QPalette red = child->palette();
    red.setColor(QPalette::Window, Qt::red);
    child->setPalette(red);
  }
  PaintLog log;
  frame.installEventFilter(&log);
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !log.regions.empty(); }));
  EXPECT_GT(log.regions.back().rectCount(), 4);  // the children cut the region up
  const QImage shown = frame.screen()->grabWindow(frame.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), picture.size());
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      bool under = false;
      for (const QRect& place : children) under = under || place.contains(x, y);
      ASSERT_EQ(shown.pixel(x, y), under ? qRgb(255, 0, 0) : picture.pixel(x, y)) << x << ", " << y;
    }
  }
}

// The labels' font is the one Qt picks from the whole list of families, and
// draws the labels' texts with the same pixels.
TEST(LabelFontChoice, IsWhatQtPicksFromTheWholeList) {
  QFont listed;
  listed.setFamilies({"Tahoma", "Verdana", "DejaVu Sans", "IPAGothic"});
  listed.setPointSizeF(9.75);
  listed.setBold(true);
  const QFont font = LabelFont();
  const QFontInfo expected(listed), got(font);
  EXPECT_EQ(got.family(), expected.family());
  EXPECT_EQ(got.styleName(), expected.styleName());
  EXPECT_EQ(got.pixelSize(), expected.pixelSize());
  EXPECT_TRUE(got.bold());
  // The labels' texts: positions, sizes, the selection's word, palette numbers.
  for (const char* text : {"0 , 0", "12 × 7", "選択", "3 / 16"}) {
    SCOPED_TRACE(text);
    const auto draw = [text](const QFont& f) {
      QImage image(120, 24, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::black);
      QPainter painter(&image);
      painter.setFont(f);
      painter.setPen(Qt::white);
      painter.drawText(image.rect(), Qt::AlignCenter, QString::fromUtf8(text));
      return image;
    };
    const QImage shown = draw(font);
    EXPECT_NE(shown, draw(QFont()));
    EXPECT_EQ(shown, draw(listed));
  }
}

// Program changes run the change handler at once, nested; equal ones run nothing.
TEST(ChangeRule, TextBoxAndScrollBar) {
  QWidget parent;
  QLineEdit* box = MakeTextBox(&parent, QRect(0, 0, 40, 18), "0");
  QScrollBar* bar = MakeScrollBar(&parent, QRect(0, 20, 100, 17), 0, 255, 1, 10);
  std::vector<std::string> log;
  QObject::connect(box, &QLineEdit::textChanged, [&](const QString& t) {
    log.push_back("text " + t.toStdString());
    SetValue(*bar, t.toInt());
  });
  QObject::connect(bar, &QScrollBar::valueChanged, [&](int v) {
    log.push_back("bar " + std::to_string(v));
    SetText(*box, QString::number(v));
  });

  SetText(*box, "0");
  SetValue(*bar, 0);
  EXPECT_TRUE(log.empty());

  SetText(*box, "040");  // the bar moves, and writes "40" back, which moves nothing
  EXPECT_EQ(log, (std::vector<std::string>{"text 040", "bar 40", "text 40"}));
  EXPECT_EQ(box->text(), "40");
  log.clear();

  parent.show();
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, "7");
  EXPECT_EQ(log, (std::vector<std::string>{"text 7", "bar 7"}));
  EXPECT_EQ(bar->value(), 7);
}

TEST(Filters, DescriptionsAsWrittenAndStarDotStarListsEverything) {
  const QString filter = "ﾃｯｼﾓﾌｧｲﾙ(*.tsm)|*.tsm|全てのﾌｧｲﾙ(*.*)|*.*";
  EXPECT_EQ(QtNameFilters(filter), (QStringList{"ﾃｯｼﾓﾌｧｲﾙ(*.tsm) (*.tsm)", "全てのﾌｧｲﾙ(*.*) (*)"}));
  EXPECT_EQ(QtNameFilters("BMPファイル(*.bmp)|*.bmp"), QStringList{"BMPファイル(*.bmp) (*.bmp)"});

  // On the real dialog the user sees the descriptions exactly as written.
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilters(QtNameFilters(filter));
  auto* combo = dialog.findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(0), "ﾃｯｼﾓﾌｧｲﾙ(*.tsm)");
  EXPECT_EQ(combo->itemText(1), "全てのﾌｧｲﾙ(*.*)");
}

// The plain 24-bit and 8-bit forms read straight give what Qt's reader
// gives, rows bottom-up and top-down, at widths with and without row padding;
// other forms, short files and indices past the colour table are left to
// Qt's reader.
TEST(PlainBmp, ReadsWhatQtsReaderReads) {
  auto encoded = [](const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, format));
    return bytes;
  };
  for (int colours : {0, 17, 195, 256})  // 0: 24-bit pixels (Qt writes 16 or fewer in 4 bits)
    for (int width : {1, 2, 3, 4, 5, 32, 677})
      for (int height : {1, 3, 32}) {
        SCOPED_TRACE(std::to_string(colours) + " colours, " + std::to_string(width) + " x " + std::to_string(height));
        QImage picture(width, height, colours == 0 ? QImage::Format_RGB888 : QImage::Format_Indexed8);
        QList<QRgb> table;
        for (int i = 0; i < colours; ++i) table.append(qRgb(i * 53 % 256, 255 - i, i * 7 % 256));
        if (colours != 0) picture.setColorTable(table);
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < width; ++x)
            if (colours == 0)
              picture.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x ^ y) * 13 % 256));
            else
              picture.setPixel(x, y, static_cast<uint>((x * 7 + y * 3) % colours));
        picture.setDotsPerMeterX(2835);
        picture.setDotsPerMeterY(3780);
        QByteArray bytes = encoded(picture, "BMP");
        ASSERT_EQ(static_cast<uchar>(bytes[28]), colours == 0 ? 24 : 8);
        const QImage qt = QImage::fromData(bytes, "BMP");
        const QImage ours = ReadPlainBmp(bytes);
        ASSERT_FALSE(ours.isNull());
        EXPECT_EQ(ours, qt);
        EXPECT_EQ(ours.format(), qt.format());
        EXPECT_EQ(ours.colorTable(), qt.colorTable());
        EXPECT_EQ(ours.dotsPerMeterX(), qt.dotsPerMeterX());
        EXPECT_EQ(ours.dotsPerMeterY(), qt.dotsPerMeterY());
        // The same rows top-down, told by a negative height.
        const qsizetype stride = (width * (colours == 0 ? 3 : 1) + 3) / 4 * 4, offset = 54 + 4 * colours;
        ASSERT_EQ(bytes.size(), offset + stride * height);
        QByteArray top_down = bytes;
        for (int y = 0; y < height; ++y)
          top_down.replace(offset + y * stride, stride, bytes.mid(offset + (height - 1 - y) * stride, stride));
        const qint32 negative = -height;
        top_down.replace(22, 4, QByteArray(reinterpret_cast<const char*>(&negative), 4));
        EXPECT_EQ(ReadPlainBmp(top_down), qt);
        EXPECT_TRUE(ReadPlainBmp(bytes.left(bytes.size() - 1)).isNull()) << "short of its pixels";
      }
  const QByteArray plain = encoded(QImage(4, 4, QImage::Format_RGB32), "BMP");
  for (const auto& [at, value] : {std::pair{28, 32}, {28, 4}, {30, 1}, {14, 108}, {26, 2}}) {
    QByteArray other = plain;
    other[at] = static_cast<char>(value);
    EXPECT_TRUE(ReadPlainBmp(other).isNull()) << "byte " << at << " " << value;
  }
  EXPECT_TRUE(ReadPlainBmp(encoded(QImage(4, 4, QImage::Format_RGB32), "PNG")).isNull());
  EXPECT_TRUE(ReadPlainBmp(QByteArray("BM")).isNull());
  // An index past a 17-colour table: LoadBmp reads it through Qt's reader.
  QImage indexed(8, 8, QImage::Format_Indexed8);
  QList<QRgb> seventeen(17, qRgb(1, 2, 3));
  seventeen[1] = qRgb(200, 100, 0);
  indexed.setColorTable(seventeen);
  indexed.fill(1);
  QByteArray past = encoded(indexed, "BMP");
  ASSERT_EQ(past.size(), 54 + 17 * 4 + 8 * 8);
  past[54 + 17 * 4 + 5] = 17;
  EXPECT_TRUE(ReadPlainBmp(past).isNull());
  EXPECT_FALSE(ReadPlainBmp(encoded(indexed, "BMP")).isNull());
  QTemporaryDir folder;
  QFile file(folder.filePath("indexed.bmp"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(past);
  file.close();
  EXPECT_EQ(LoadBmp(file.fileName()).pixel(3, 3), qRgb(200, 100, 0));
}

TEST(Files, AtomicSaveReplacesWholeOrNotAtAll) {
  QTemporaryDir dir;
  const QString path = dir.filePath("design.tsm");
  QString error;
  ASSERT_TRUE(SaveFileAtomically(path, "first", &error)) << error.toStdString();
  ASSERT_TRUE(SaveFileAtomically(path, "second", &error));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "second");

  EXPECT_FALSE(SaveFileAtomically(dir.path(), "x", &error));  // a folder
  EXPECT_FALSE(error.isEmpty());
  error.clear();
  EXPECT_FALSE(SaveFileAtomically(path + "/inside", "x", &error));  // parent is a file
  EXPECT_FALSE(error.isEmpty());
  f.seek(0);
  EXPECT_EQ(f.readAll(), "second");
  // A file of the kernel's, "regular" with a size of 0, is no file to write:
  // refused as what it is, not as missing.
  EXPECT_FALSE(SaveFileAtomically("/proc/self/mem", "x", &error));
  EXPECT_EQ(error, SpecialFileText());
}

TEST(Files, TemporaryNamesFitTheFolderAndStayApart) {
  const QByteArray kana = QString("あ").toUtf8();
  std::set<QByteArray> seen;
  for (int length = 1; length <= 255; ++length) {
    for (const QByteArray& unit : {QByteArray("n"), kana}) {
      QByteArray name;
      while (name.size() + unit.size() <= length) name += unit;
      const QByteArray temp = TemporaryName(name, 255);
      SCOPED_TRACE(name.size());
      EXPECT_LE(temp.size(), 255);
      EXPECT_TRUE(temp.startsWith('.'));
      EXPECT_EQ(QString::fromUtf8(temp).toUtf8(), temp);  // never cut inside a character
      EXPECT_EQ(TemporaryName(name, 255), temp);          // the same every save
      seen.insert(temp);
    }
  }
  // Long names that differ only at the end get their own temporaries.
  EXPECT_NE(TemporaryName(QByteArray(250, 'x') + "1.tsm", 255), TemporaryName(QByteArray(250, 'x') + "2.tsm", 255));
  EXPECT_EQ(TemporaryName("palette04.txt", 255), ".palette04.txt.saving");
}

TEST(Files, WhatAKilledSaveLeftAtTheTemporaryNameIsReplacedNotFollowed) {
  QTemporaryDir dir;
  const QString path = dir.filePath("design.tsm");
  const QString temp = dir.filePath(QString::fromUtf8(TemporaryName("design.tsm", 255)));
  const QString victim = dir.filePath("victim");
  ASSERT_TRUE(WriteAll(victim, "someone else's"));
  QString error;
  for (int round = 0; round < 3; ++round) {
    const bool planted = round == 0   ? WriteAll(temp, "half a save")
                         : round == 1 ? QFile::link(victim, temp)  // a link planted in a shared folder
                                      : QFile::link(dir.filePath("nowhere"), temp);
    ASSERT_TRUE(planted) << round;
    const QByteArray bytes = "save " + QByteArray::number(round);
    ASSERT_TRUE(SaveFileAtomically(path, bytes, &error)) << round << error.toStdString();
    EXPECT_EQ(ReadAll(path), bytes);
    EXPECT_FALSE(QFileInfo(temp).exists() || QFileInfo(temp).isSymLink()) << round;
  }
  EXPECT_EQ(ReadAll(victim), "someone else's");
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("nowhere")));
  // Something that is not a file there: the save is refused, the file left as it was.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QFileInfo(temp).fileName()));
  EXPECT_FALSE(SaveFileAtomically(path, "refused", &error));
  EXPECT_EQ(error, SystemErrorText(EEXIST));
  EXPECT_EQ(ReadAll(path), "save 2");
}

}  // namespace
