// The region tool and the clipboard on the real window: the keys, the
// outline and the size label, and the clipboard's two forms.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <array>
#include <cmath>

#include "editor/document/clipboard_cells.h"
#include "editor/model/design_file.h"
#include "editor/window/clipboard_commands.h"
#include "editor/window/picture_dialogs.h"
#include "editor/window/selection_mark.h"
#include "tests/editor_window/window_fixture.h"
#include "tests/support/tool_numbers.h"
#include "toolkit/pictures.h"

namespace {

// Where picture pixel (x, y) lies along the outline `o` clockwise from its
// top-left corner, or -1 off the outline.
int AlongOutline(const QRect& o, int x, int y) {
  const int w = o.width() - 1, h = o.height() - 1;
  if (y == o.top() && x >= o.left() && x <= o.right()) return x - o.left();
  if (x == o.right() && y > o.top() && y <= o.bottom()) return w + y - o.top();
  if (y == o.bottom() && x >= o.left() && x < o.right()) return w + h + o.right() - x;
  if (x == o.left() && y > o.top() && y < o.bottom()) return 2 * w + h + o.bottom() - y;
  return -1;
}

// The grid lines around cells x1..x2, y1..y2.
QRect OutlineOf(int x1, int y1, int x2, int y2) {
  return QRect(QPoint(CellBoxStart(x1) - 1, CellBoxStart(y1) - 1),
               QPoint(CellBoxStart(x2) + kCellBox, CellBoxStart(y2) + kCellBox));
}

class SelectionCommands : public EditorWindowTest {
 protected:
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.get(), key, modifiers);
  }
  void Drag(int x1, int y1, int x2, int y2, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mousePress(picMain(), Qt::LeftButton, modifiers, QPoint(Pixel(x1), Pixel(y1)));
    MovePixel(Pixel(x2), Pixel(y2));
    QTest::mouseRelease(picMain(), Qt::LeftButton, modifiers, QPoint(Pixel(x2), Pixel(y2)));
  }
  void Dot(int x, int y, int color) {
    ChooseTool(kToolDotPen);
    ChooseColor(color);
    Click(x, y);
  }
  SelectionMark* outline() { return Child<SelectionMark>(*window, "picSelection"); }
  // The device pixels of `shot` (the canvas at `ratio`) that differ from
  // `plain` (it without an outline) with `outline` dashed over it; `edges`
  // counts the outline's device pixels on the top, right, bottom and left lines.
  int WrongOutlinePixels(const QImage& shot, const QImage& plain, double ratio, const QRect& outline,
                         std::array<int, 4>& edges) {
    edges = {};
    int wrong = 0;
    for (int dy = 0; dy < shot.height(); ++dy)
      for (int dxp = 0; dxp < shot.width(); ++dxp) {
        // The picture pixel the canvas shows on this device pixel.
        const QPointF at = picMain()->PointerPosition({(dxp + 0.5001) / ratio, (dy + 0.5001) / ratio});
        const int x = static_cast<int>(at.x()), y = static_cast<int>(at.y());
        const int along = AlongOutline(outline, x, y);
        const QRgb shown = shot.pixel(dxp, dy) | 0xFF000000;
        QRgb expected = plain.pixel(dxp, dy) | 0xFF000000;
        if (along >= 0) {
          // Black dashes of three pixels, white between, from the top-left clockwise.
          expected = (along / 3) % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
          ++edges[y == outline.top() ? 0 : x == outline.right() ? 1 : y == outline.bottom() ? 2 : 3];
        }
        wrong += shown != expected;
      }
    return wrong;
  }
};

TEST_F(SelectionCommands, MSelectsWithADragAndTheOutlineStaysOffTheCanvasPicture) {
  StartActive();
  Key(Qt::Key_M);
  for (int i = 0; i < kToolCount; ++i) EXPECT_EQ(picPen(i)->border, 0) << i;  // the drawing tools rest
  QTest::mousePress(picMain(), Qt::LeftButton, Qt::NoModifier, QPoint(Pixel(2), Pixel(3)));
  MovePixel(Pixel(5), Pixel(5));
  EXPECT_EQ(lblPos()->text(), "4 × 3");
  ReleasePixel(Pixel(5), Pixel(5));
  EXPECT_EQ(Count(kPaperIndex), 32 * 32);  // selecting draws nothing
  EXPECT_TRUE(CanvasShowsDesign());        // nor does the outline reach the canvas picture
  QImage painted(outline()->size(), QImage::Format_ARGB32_Premultiplied);
  painted.fill(Qt::transparent);
  outline()->render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
  // The dashes lie on the grid lines around cells 2..5, 3..5.
  const int left = CellBoxStart(2) - 1, top = CellBoxStart(3) - 1;
  bool dark = false, light = false;
  for (int x = left; x < CellBoxStart(5) + kCellBox; ++x) {
    const QRgb p = painted.pixel(x, top);
    dark |= qAlpha(p) == 255 && qGray(p) < 40;
    light |= qAlpha(p) == 255 && qGray(p) > 215;
  }
  EXPECT_TRUE(dark && light);
  EXPECT_EQ(qAlpha(painted.pixel(Pixel(10), Pixel(10))), 0);  // transparent elsewhere
  Key(Qt::Key_Escape);
  EXPECT_FALSE(window->document().selection.selected);
  ChooseTool(kToolBox);
  EXPECT_EQ(picPen(kToolBox)->border, 1);
}

TEST_F(SelectionCommands, TheOutlineLiesExactlyOnTheGridLinesAtEveryScale) {
  StartActive();
  Dot(20, 20, 3);                                                 // a design the outline lies over
  const double ratios[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};  // the scales the canvas supports
  std::vector<QImage> plain;
  for (const double ratio : ratios) plain.push_back(Grab(*picMain(), ratio));
  Key(Qt::Key_M);
  Drag(2, 3, 8, 8);
  for (const bool moved : {false, true}) {
    // The grid lines around cells 2..8, 3..8 (one cell right once moved).
    const int dx = moved ? 1 : 0;
    const QRect outline = OutlineOf(2 + dx, 3, 8 + dx, 8);
    for (std::size_t i = 0; i < std::size(ratios); ++i) {
      const double ratio = ratios[i];
      SCOPED_TRACE(ratio);
      std::array<int, 4> edges{};  // device pixels drawn on the top, right, bottom and left lines
      EXPECT_EQ(WrongOutlinePixels(Grab(*picMain(), ratio), plain[i], ratio, outline, edges), 0)
          << ratio << (moved ? " moved" : "");
      for (const int edge : edges) EXPECT_GE(edge, static_cast<int>(std::floor(ratio)) * 6 * kCellBox);
    }
    Key(Qt::Key_Right);  // the cells and the outline move a cell
  }
}

TEST_F(SelectionCommands, EveryEdgeKeepsTheDashesAtEverySizeAndScale) {
  // Sizes whose edges start at each dash phase (the pixels along an edge
  // before it, mod 6), a single cell and the whole design among them.
  StartActive();
  const double ratios[] = {1.0, 1.5, 2.0, 3.0};
  std::vector<QImage> plain;
  for (const double ratio : ratios) plain.push_back(Grab(*picMain(), ratio));
  // clang-format off
  const CellRect rects[] = {{4, 4, 4, 4}, {0, 0, 31, 31}, {1, 2, 2, 6}, {5, 1, 7, 2}, {3, 3, 6, 9},
                            {10, 12, 14, 13}, {20, 5, 25, 10}, {0, 30, 31, 31}};
  // clang-format on
  Key(Qt::Key_M);
  for (const CellRect& r : rects) {
    Drag(r.x1, r.y1, r.x2, r.y2);
    ASSERT_TRUE(window->document().selection.selected);
    ASSERT_EQ(window->document().selection.rect, r);
    for (std::size_t i = 0; i < std::size(ratios); ++i) {
      SCOPED_TRACE(testing::Message() << ratios[i] << " at " << r.x1 << "," << r.y1 << " to " << r.x2 << "," << r.y2);
      std::array<int, 4> edges{};
      EXPECT_EQ(WrongOutlinePixels(Grab(*picMain(), ratios[i]), plain[i], ratios[i], OutlineOf(r.x1, r.y1, r.x2, r.y2),
                                   edges),
                0);
      EXPECT_GT(edges[3], 0);
    }
    Key(Qt::Key_Escape);
  }
}

TEST_F(SelectionCommands, APartOfTheOutlineRepaintsOnlyThereAndAnyPainterDrawsTheSame) {
  StartActive();
  Dot(5, 5, 3);
  Key(Qt::Key_M);
  Drag(2, 3, 12, 9);
  // A piece across the top edge and the right one, and one inside touching no edge.
  const QRect across(QPoint(CellBoxStart(6), CellBoxStart(1)), QPoint(CellBoxStart(15), CellBoxStart(6)));
  const QRect inside(CellBoxStart(5), CellBoxStart(5), 20, 20);
  for (const double ratio : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    const QImage whole = Grab(*picMain(), ratio);
    for (const QRect& piece : {across, inside}) {
      QImage part(whole.size(), QImage::Format_RGB32);
      part.setDevicePixelRatio(ratio);
      part.fill(Qt::magenta);
      picMain()->render(&part, piece.topLeft(), QRegion(piece));
      // Device pixels wholly inside the piece show what the whole shows, those
      // wholly outside it are left alone (the ones across its border either way).
      int outside = 0, wrong = 0;
      for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) {
          const QRectF pixel(x / ratio, y / ratio, 1 / ratio, 1 / ratio);
          if (QRectF(piece).contains(pixel))
            wrong += part.pixel(x, y) != whole.pixel(x, y);
          else if (!QRectF(piece).intersects(pixel))
            outside += part.pixel(x, y) != QColor(Qt::magenta).rgb();
        }
      EXPECT_EQ(outside, 0);
      EXPECT_EQ(wrong, 0);
    }
    // Through a painter with a clip of its own, which leaves the pixels to it.
    QImage painted(whole.size(), QImage::Format_RGB32);
    painted.setDevicePixelRatio(ratio);
    painted.fill(Qt::magenta);
    QPainter painter(&painted);
    painter.setClipRect(QRect(QPoint(), picMain()->size()));
    picMain()->render(&painter);
    painter.end();
    EXPECT_EQ(painted, whole);
  }
}

TEST_F(SelectionCommands, ASelectionBeingDrawnRepaintsItsLinesOnly) {
  StartActive();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  Key(Qt::Key_M);
  QTest::mousePress(picMain(), Qt::LeftButton, Qt::NoModifier, QPoint(Pixel(2), Pixel(3)));
  MovePixel(Pixel(20), Pixel(18));
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  PaintLog canvas;
  picMain()->installEventFilter(&canvas);
  MovePixel(Pixel(21), Pixel(19));
  QCoreApplication::processEvents();
  ASSERT_FALSE(canvas.regions.empty());
  QRegion painted;
  for (const QRegion& r : canvas.regions) painted += r;
  // The old and the new lines, and nothing well inside the rectangle or outside both.
  for (const QPoint on :
       {QPoint(CellBoxStart(2) - 1, Pixel(10)), QPoint(CellBoxStart(21) + kCellBox, Pixel(10)),
        QPoint(CellBoxStart(20) + kCellBox, Pixel(10)), QPoint(Pixel(10), CellBoxStart(19) + kCellBox)})
    EXPECT_TRUE(painted.contains(on)) << on.x() << ", " << on.y();
  for (const QPoint off : {QPoint(Pixel(10), Pixel(10)), QPoint(Pixel(15), Pixel(8)), QPoint(Pixel(26), Pixel(26))})
    EXPECT_FALSE(painted.contains(off)) << off.x() << ", " << off.y();
  QTest::mouseRelease(picMain(), Qt::LeftButton, Qt::NoModifier, QPoint(Pixel(21), Pixel(19)));
  EXPECT_EQ(window->document().selection.rect, (CellRect{2, 3, 21, 19}));
}

TEST_F(SelectionCommands, TheRegionToolIsMarkedByTheLabelAndTheMenusCheck) {
  StartActive();
  QAction* entry = nullptr;
  for (QAction* a : Child<QMenu>(*window, "mnuSelection")->actions())
    if (a->text() == "範囲選択") entry = a;
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->isChecked());
  const QSize size = lblPos()->size();
  Key(Qt::Key_M);
  EXPECT_TRUE(entry->isChecked());
  EXPECT_EQ(lblPos()->text(), "選択");
  EXPECT_LE(lblPos()->fontMetrics().horizontalAdvance(lblPos()->text()), lblPos()->width());  // in full
  Move(10, 10);  // the pointer's cell does not replace the mark
  EXPECT_EQ(lblPos()->text(), "選択");
  Drag(2, 3, 6, 6);
  EXPECT_EQ(lblPos()->text(), "5 × 4");
  Key(Qt::Key_N, Qt::ControlModifier);  // the new design has no selection
  EXPECT_EQ(lblPos()->text(), "選択");
  EXPECT_TRUE(entry->isChecked());
  entry->trigger();  // choosing it again keeps it chosen
  EXPECT_TRUE(entry->isChecked());
  ChooseTool(kToolBox);
  EXPECT_FALSE(entry->isChecked());
  Move(7, 8);
  EXPECT_EQ(lblPos()->text(), QString::fromStdString(PositionText(7, 8)));
  EXPECT_EQ(lblPos()->size(), size);  // the layout stays
}

TEST_F(SelectionCommands, DraggingMovesAltCopiesArrowsAndDeleteWork) {
  StartActive();
  Dot(4, 4, 3);
  Key(Qt::Key_M);
  Drag(4, 4, 4, 4);
  Drag(4, 4, 6, 4);  // moves
  EXPECT_EQ(s().CellMap[4][4], kPaperIndex);
  EXPECT_EQ(s().CellMap[6][4], 3);
  Drag(6, 4, 6, 8, Qt::AltModifier);  // copies
  EXPECT_EQ(s().CellMap[6][4], 3);
  EXPECT_EQ(s().CellMap[6][8], 3);
  Key(Qt::Key_Right);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(s().CellMap[7][16], 3);
  EXPECT_EQ(s().CellMap[6][8], kPaperIndex);
  EXPECT_TRUE(CanvasShowsDesign());
  Key(Qt::Key_Delete);
  EXPECT_EQ(s().CellMap[7][16], kPaperIndex);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(s().CellMap[7][16], 3);
  // Shift+H flips the selection, not the design.
  Key(Qt::Key_Escape);
  Drag(6, 4, 8, 4);
  Key(Qt::Key_H, Qt::ShiftModifier);
  Key(Qt::Key_Return);  // the flipped cells float until put down
  EXPECT_EQ(s().CellMap[6][4], kPaperIndex);
  EXPECT_EQ(s().CellMap[8][4], 3);
  EXPECT_EQ(s().CellMap[7][16], 3);
  EXPECT_EQ(s().CellMap[25][4], kPaperIndex);
}

TEST_F(SelectionCommands, UndoAndRedoTakeTheOutlineWithTheSelection) {
  StartActive();
  Dot(4, 4, 3);
  Key(Qt::Key_M);
  Drag(4, 4, 5, 5);
  Drag(4, 4, 6, 4);  // moves the cells
  ASSERT_TRUE(outline()->isVisible());
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(window->document().selection.selected);
  EXPECT_FALSE(outline()->isVisible());
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_Delete);
  ASSERT_TRUE(outline()->isVisible());
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(outline()->isVisible());
  Drag(1, 1, 2, 2);
  ASSERT_TRUE(outline()->isVisible());
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(s().CellMap[4][4], kPaperIndex);  // the delete again
  EXPECT_FALSE(outline()->isVisible());
}

TEST_F(SelectionCommands, ADragWithCtrlOrAltHeldCopiesTheCells) {
  StartActive();
  Dot(4, 4, 3);
  Key(Qt::Key_M);
  struct Case {
    Qt::KeyboardModifier held;
    int from, to;
  };
  const Case cases[] = {{Qt::ControlModifier, 4, 6}, {Qt::AltModifier, 6, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    Drag(c.from, 4, c.from, 4);
    Drag(c.from, 4, c.to, 4, c.held);
    EXPECT_EQ(s().CellMap[c.from][4], 3);  // left where it was
    EXPECT_EQ(s().CellMap[c.to][4], 3);
    Key(Qt::Key_Escape);
  }
  EXPECT_EQ(Count(3), 3);
}

TEST_F(SelectionCommands, CopyPutsBothFormsAndPasteFloatsTheExactCells) {
  StartActive();
  Dot(1, 1, 5);
  Dot(2, 1, 9);
  Key(Qt::Key_M);
  Drag(1, 1, 2, 1);
  Key(Qt::Key_C, Qt::ControlModifier);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(data->hasFormat(kCellsMimeType));
  const auto own = ReadCellsClipboard(data->data(kCellsMimeType).toStdString());
  ASSERT_TRUE(own);
  EXPECT_EQ(own->patch.width, 2);
  EXPECT_EQ(own->patch.cells[0][0], 5);
  EXPECT_EQ(own->patch.cells[1][0], 9);
  // The picture: 8 pixels a cell in the palette in use, no grid.
  const QImage picture = QImage::fromData(data->data("image/png"), "PNG");
  ASSERT_EQ(picture.size(), QSize(16, 8));
  EXPECT_EQ(picture.pixel(0, 0), ToRgb(TestColor(0, 5)));
  EXPECT_EQ(picture.pixel(7, 7), ToRgb(TestColor(0, 5)));
  EXPECT_EQ(picture.pixel(8, 0), ToRgb(TestColor(0, 9)));

  // Pasted into another window: the exact indices, floating at its selection.
  auto other = std::make_unique<EditorWindow>(dialog, folder.path(), problems);
  other->StartUp();
  other->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));
  QTest::keyClick(other.get(), Qt::Key_M);
  Document& d = other->document();
  d.selection.selected = true;
  d.selection.rect = {20, 10, 25, 12};
  QTest::keyClick(other.get(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(d.selection.floating);
  EXPECT_EQ(d.s.CellMap[20][10], kPaperIndex);  // floating, not yet down
  QTest::keyClick(other.get(), Qt::Key_Return);
  EXPECT_EQ(d.s.CellMap[20][10], 5);
  EXPECT_EQ(d.s.CellMap[21][10], 9);
  QTest::keyClick(other.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(d.s.CellMap[20][10], kPaperIndex);

  // Ctrl+X copies and clears.
  other.reset();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(s().CellMap[1][1], kPaperIndex);
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(kCellsMimeType));
}

TEST_F(SelectionCommands, AnotherProgramsPictureIsPastedInTheNearestColours) {
  StartActive();
  QImage picture(3, 1, QImage::Format_ARGB32);
  picture.setPixel(0, 0, ToRgb(TestColor(0, 7)));
  picture.setPixel(1, 0, qRgba(0, 0, 0, 20));  // transparent: the design keeps its cell
  picture.setPixel(2, 0, ToRgb(TestColor(0, 12)));
  Dot(1, 0, 4);
  QGuiApplication::clipboard()->setImage(picture);
  Key(Qt::Key_V, Qt::ControlModifier);
  Key(Qt::Key_Return);
  EXPECT_EQ(s().CellMap[0][0], 7);
  EXPECT_EQ(s().CellMap[1][0], 4);
  EXPECT_EQ(s().CellMap[2][0], 12);
}

TEST_F(SelectionCommands, ALargePictureFloatsFittedWithoutTheImportsMargin) {
  StartActive();
  ChooseTool(kToolFillAll);
  ChooseColor(3);
  Click(0, 0);
  Key(Qt::Key_M);
  Drag(0, 5, 0, 5);                                // the paste goes to the selection's top-left
  QImage picture(400, 300, QImage::Format_RGB32);  // 4:3: fitted 32 x 24, a margin of 4 rows each side
  picture.fill(ToQColor(TestColor(0, 7)));
  QGuiApplication::clipboard()->setImage(picture);
  Key(Qt::Key_V, Qt::ControlModifier);
  AwaitImport();
  auto* import = Open<ImportDialog>("importDialog");
  ASSERT_NE(import, nullptr);
  EXPECT_FALSE(import->newPalette->isVisible());
  EXPECT_EQ(import->margin->text(), "余白は貼り付けず、画像の 32 × 24 マスだけを貼り付けます。");
  import->accept();
  // The offscreen platform gives the activation back to no window when a dialog closes.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  const Selection& sel = window->document().selection;
  ASSERT_TRUE(sel.floating);
  EXPECT_EQ(sel.block.width, 32);
  EXPECT_EQ(sel.block.height, 24);
  EXPECT_EQ(sel.x, 0);
  EXPECT_EQ(sel.y, 5);
  Key(Qt::Key_Return);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(s().CellMap[x][y], y >= 5 && y < 29 ? 7 : 3) << x << "," << y;
}

// The paste's dialog offers no palette of the picture's own colours, not even
// by its key: the cells are chosen in the palette in use, which stays as it is.
TEST_F(SelectionCommands, APastedPictureIsChosenInThePaletteInUseAlone) {
  StartActive();
  const EditorState before = s();
  QImage picture(64, 64, QImage::Format_RGB32);  // colour 4 of the palette in use above, 9 below
  picture.fill(ToQColor(TestColor(0, 4)));
  for (int y = 32; y < 64; ++y)
    for (int x = 0; x < 64; ++x) picture.setPixel(x, y, ToRgb(TestColor(0, 9)));
  auto* data = new QMimeData;
  data->setData("image/png", EncodedImage(picture, "PNG"));
  QGuiApplication::clipboard()->setMimeData(data);
  Key(Qt::Key_V, Qt::ControlModifier);
  AwaitImport();
  auto* import = Open<ImportDialog>("importDialog");
  ASSERT_NE(import, nullptr);
  EXPECT_FALSE(import->newPalette->isVisible());
  QTest::keyClick(import, Qt::Key_N, Qt::AltModifier);
  EXPECT_FALSE(import->newPalette->isChecked());
  import->accept();
  ASSERT_TRUE(window->document().selection.floating);
  window->activateWindow();  // the offscreen platform activates no window when a dialog closes
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Key(Qt::Key_Return);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(s().CellMap[x][y], y < 16 ? 4 : 9) << x << "," << y;
  EXPECT_EQ(s().PalColor, before.PalColor);
  EXPECT_EQ(s().NowPalette, before.NowPalette);
  EXPECT_EQ(s().PaletteCount, before.PaletteCount);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3) << "no palette file written";
}

TEST_F(SelectionCommands, FloatingPastedCellsMarkTheDesignModified) {
  StartActive();
  dialog.answers = {folder.filePath("marked.tsm")};
  Key(Qt::Key_S, Qt::ControlModifier);
  ASSERT_FALSE(window->isWindowModified());
  QImage picture(2, 1, QImage::Format_ARGB32);
  picture.fill(ToQColor(TestColor(0, 5)));
  QGuiApplication::clipboard()->setImage(picture);
  Key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(window->document().selection.floating);
  EXPECT_TRUE(window->isWindowModified());
  Drag(0, 0, 6, 6);  // dragged, still floating
  ASSERT_TRUE(window->document().selection.floating);
  EXPECT_TRUE(window->isWindowModified());
  Key(Qt::Key_Escape);  // the pasted cells go away
  EXPECT_FALSE(window->isWindowModified());
}

TEST_F(SelectionCommands, PastingTextAloneSaysThereIsNothingToPaste) {
  StartActive();
  Dot(3, 3, 5);
  const CellStore before = s().CellMap;
  QGuiApplication::clipboard()->setText("32 x 32");
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(WarningText(), QString("貼り付けられるものがクリップボードにありません。"));
  EXPECT_FALSE(window->document().selection.floating);
  EXPECT_EQ(s().CellMap, before);
}

// The paste of 200 MB under the own form's name, in a child process: it is
// refused with its reason, and the child's peak memory grows by little more
// than the data it holds.
TEST_F(SelectionCommands, AHugeOwnFormIsRefusedWithoutExhaustingMemory) {
  StartActive();
  Dot(3, 3, 5);
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t child = fork();
  if (child == 0) {
    const auto peak_kib = [] {
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      return usage.ru_maxrss;
    };
    constexpr qsizetype kBytes = 200'000'000;
    auto* data = new QMimeData;
    data->setData(kCellsMimeType, QByteArray(kBytes, '\n'));
    QGuiApplication::clipboard()->setMimeData(data);
    const long held = peak_kib();
    Key(Qt::Key_V, Qt::ControlModifier);
    const bool refused = WarningText() == CellsTooLargeText() && !window->document().selection.floating;
    const long growth[2] = {refused ? 1 : 0, peak_kib() - held};
    (void)!write(report[1], growth, sizeof growth);
    _exit(0);
  }
  ASSERT_GT(child, 0);
  close(report[1]);
  long growth[2] = {0, 0};
  const ssize_t got = read(report[0], growth, sizeof growth);
  close(report[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_EQ(got, static_cast<ssize_t>(sizeof growth));
  EXPECT_EQ(growth[0], 1) << "not refused with its reason";
  EXPECT_LT(growth[1], 32 * 1024) << "KiB of peak memory beyond the data held";
  EXPECT_EQ(CellsTooLargeText(), QString("クリップボードのマスのデータが大きすぎます（3238 バイトまで）。"));
}

TEST_F(SelectionCommands, ASaveWithCellsStillFloatingPutsThemDownFirst) {
  StartActive();
  Dot(0, 0, 6);
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_C, Qt::ControlModifier);
  Key(Qt::Key_Escape);
  Drag(10, 10, 10, 10);
  Key(Qt::Key_V, Qt::ControlModifier);  // floating at (10, 10)
  const QString path = folder.filePath("floating.tsm");
  dialog.answers = {path};
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(s().CellMap[10][10], 6);
  EXPECT_EQ(ReadAll(path).toStdString(), DesignFileText(s()));
  EXPECT_FALSE(window->isWindowModified());
}

TEST_F(SelectionCommands, ControlShiftCCopiesTheDesignAsShownAsAPictureOnly) {
  StartActive();
  Dot(31, 31, 2);
  Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  EXPECT_FALSE(data->hasFormat(kCellsMimeType));
  const QImage picture = QImage::fromData(data->data("image/png"), "PNG");
  ASSERT_EQ(picture.size(), QSize(256, 256));  // the PNG export's scale, 8 until one is chosen
  EXPECT_EQ(picture.pixel(255, 255), ToRgb(TestColor(0, 2)));
  EXPECT_EQ(picture.pixel(0, 0), ToRgb(TestColor(0, kPaperIndex)));
  // Cells floating over the design are in the picture, as the canvas shows them.
  Key(Qt::Key_M);
  Drag(31, 31, 31, 31);
  Key(Qt::Key_C, Qt::ControlModifier);
  Key(Qt::Key_Escape);
  Key(Qt::Key_V, Qt::ControlModifier);  // floating at (0, 0)
  ASSERT_TRUE(window->document().selection.floating);
  Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QImage laid = QImage::fromData(QGuiApplication::clipboard()->mimeData()->data("image/png"), "PNG");
  EXPECT_EQ(laid.pixel(7, 7), ToRgb(TestColor(0, 2)));
  EXPECT_EQ(laid.pixel(8, 8), ToRgb(TestColor(0, kPaperIndex)));
  EXPECT_EQ(s().CellMap[0][0], kPaperIndex);  // still floating, not put down
}

}  // namespace
