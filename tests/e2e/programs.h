#pragma once
// The two programs as the tests see them from outside: where their widgets
// are, how to start them from a copy of their ready folders, and what their
// canvas, thumbnail and swatches must show.

#include <QPoint>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

#include "common/color_value.h"
#include "editor/model/editor_state.h"
#include "tests/e2e/screen.h"
#include "tests/e2e/x_session.h"

inline const QString kTessimoCaption = QStringLiteral("テッシモBMP作成支援。");
inline const QString kTintsmithCaption = QStringLiteral("パレット値算出");
// Titles of the file dialog both programs use.
inline const QString kOpenDialogTitle = QStringLiteral("ファイルを開く");
inline const QString kSaveDialogTitle = QStringLiteral("名前を付けて保存");
// Tintsmith's save dialog, once it opens in the user's palette folder.
inline const QString kPaletteSaveDialogTitle =
    QStringLiteral("パレットを保存 — このフォルダーの palette00.txt〜palette15.txt をテッシモが番号順に表示します");

// Tessimo's window, client coordinates.
inline constexpr QPoint kCanvasAt{236, 28};
inline constexpr QPoint kThumbnailAt{24, 24};
inline constexpr QRect kDataOpenButton{20, 300, 93, 33};
inline constexpr QRect kDataSaveButton{20, 340, 93, 33};
inline constexpr QRect kBmpSaveButton{540, 344, 89, 29};
QPoint ToolButton(int tool);      // centre of picPen(tool)
QPoint TessimoSwatch(int index);  // centre of picPalette(index)
QRect TessimoSwatchRect(int index);
QPoint PaletteLabel();      // centre of lblPalette
QPoint Cell(int x, int y);  // centre of the canvas box of cell (x, y)

// Tintsmith's window, client coordinates. Rows 0, 1, 2: red, green, blue.
QPoint ComponentBox(int row);  // centre of txtR, txtG, txtB
QPoint ScrollLeftArrow(int row);
QPoint ScrollSliderAtZero(int row);  // the slider while the bar stands at 0
QPoint ScrollTroughRight(int row);   // right of the slider while it is at the left
QPoint TintsmithSwatch(int index);
QRect TintsmithSwatchRect(int index);
inline constexpr QRect kPreview{16, 12, 89, 69};
inline constexpr QRect kOpenButton{224, 116, 73, 25};
inline constexpr QRect kSaveButton{224, 148, 73, 25};

// Colours for the tests' own palettes: all 16 of a palette differ, every
// index differs from one palette to the next, red never equals blue (so
// swapped bytes show) and none is the grid's grey.
ColorValue TestColor(int palette, int index);
Palette TestPalette(int palette);

// Tessimo's state right after start-up with these palette files.
EditorState StartState(const std::vector<Palette>& palettes);

// The palette files of these palettes, in the written form.
std::vector<QByteArray> PaletteFiles(const std::vector<Palette>& palettes);
// Starts Tessimo from a copy of its ready folder whose palette files are
// exactly `palette_files`, as palette00.txt, palette01.txt, ...
bool StartTessimo(Program& p, const XServer& x, const std::vector<QByteArray>& palette_files,
                  const QProcessEnvironment& environment = {}, const QStringList& arguments = {});
// Starts Tintsmith from a copy of its ready folder.
bool StartTintsmith(Program& p, const XServer& x, const QProcessEnvironment& environment = {},
                    const QStringList& arguments = {});

// What Tessimo's canvas and thumbnail show for the state.
ScreenArea CanvasArea(const EditorState& s);
ScreenArea ThumbnailArea(const EditorState& s);
// Sixteen swatches in these colours, at `rect(i)`. The selected one's border
// covers its outer two pixel rings, so only its middle is checked.
std::vector<ScreenArea> SwatchAreas(const Palette& colors, int selected, QRect (*rect)(int));
// Whether the swatch's outer ring differs from its middle: the selection mark.
// `swatch` is in logical pixels, on a screen of `scale`.
bool SwatchBordered(const QImage& shot, QPoint origin, QRect swatch, double scale = 1);

// Empty when the area (logical pixels) shows as a screen of `scale` must
// show it, else what differs. At a whole scale each pixel is a square of
// scale x scale device pixels, compared pixel by pixel. At other scales a
// program spreads its pixels over the device pixels by its own layout, so
// only the device pixels whose centres lie in a pixel that has its own
// colour all around it are compared: whatever the layout, they show it.
std::string CompareAreaAtScale(const QImage& shot, QPoint origin, const ScreenArea& area, double scale);

// Waits until p's canvas shows the design of `want`, read cell by cell, and
// the canvas, the thumbnail and `more` (logical areas) show as drawn at p's
// scale (CompareAreaAtScale); an empty text then, else what differs. The
// last screenshot goes to `last`.
std::string WaitForDesign(const XServer& x, const Program& p, const EditorState& want,
                          const std::vector<ScreenArea>& more = {}, QImage* last = nullptr);

// Sets to `color` the cells marked '#' in the picture `rows`, whose first
// character stands for cell (left, top); other characters leave their cells
// as they are, and so do the picture's parts beyond the design.
void PutCells(EditorState& s, int left, int top, Int16 color, const std::vector<std::string>& rows);
// Sets every cell of columns left..right and rows top..bottom to `color`.
void FillCells(EditorState& s, int left, int top, int right, int bottom, Int16 color);

// The design file of the state, byte for byte: the palette number, then rows
// 0 to 31 of 32 cells each, left to right with commas between; every line
// ends in CR LF.
std::string DesignFileBytes(const EditorState& s);

// The design as 32 rows of 32 hex digits, row 0 first.
std::string DesignPicture(const EditorState& s);
// The same picture read off the canvas of a screenshot: each cell box's
// colour as its index in `colors`, "?" for a colour the palette lacks. On a
// screen of `scale`, read at the device pixel showing a logical pixel inside
// each box.
std::string ShownDesign(const QImage& shot, QPoint origin, const Palette& colors, double scale = 1);
// The hex digit of the entry of `colors` that `shown` is, or '?' when it is none.
char PaletteDigit(const Palette& colors, ColorValue shown);
