#include "tests/e2e/programs.h"

#include <QDir>
#include <QFile>
#include <cmath>

#include "common/palette_file.h"
#include "editor/model/palette_set.h"
#include "editor/window/render.h"
#include "toolkit/qt_colors.h"

QPoint ToolButton(int tool) {
  const PanelPoint corner = ToolButtonCorner(tool);
  return QPoint(corner.x, corner.y) + QPoint(kToolButtonSize / 2, kToolButtonSize / 2);
}

QRect TessimoSwatchRect(int index) { return {552, 64 + 16 * index, 33, 13}; }
QPoint TessimoSwatch(int index) { return TessimoSwatchRect(index).center(); }
QPoint PaletteLabel() { return QRect(544, 8, 49, 21).center(); }
QPoint Cell(int x, int y) { return kCanvasAt + QPoint(CellBoxStart(x) + 4, CellBoxStart(y) + 4); }

QPoint ComponentBox(int row) { return {116 + 18, 12 + 24 * row + 9}; }
QPoint ScrollLeftArrow(int row) { return {160 + 6, 12 + 24 * row + 8}; }
QPoint ScrollSliderAtZero(int row) { return {160 + 24, 12 + 24 * row + 8}; }
QPoint ScrollTroughRight(int row) { return {160 + 100, 12 + 24 * row + 8}; }
QRect TintsmithSwatchRect(int index) { return {312, 12 + 16 * index, 33, 13}; }
QPoint TintsmithSwatch(int index) { return TintsmithSwatchRect(index).center(); }

ColorValue TestColor(int palette, int index) {
  return MakeColorValue(16 * index + 3 + 5 * palette, 250 - 15 * index - 7 * palette,
                        (40 + 67 * index + 90 * palette) % 256);
}

Palette TestPalette(int palette) {
  Palette colors{};
  for (int i = 0; i < kPaletteSize; ++i) colors[static_cast<std::size_t>(i)] = TestColor(palette, i);
  return colors;
}

EditorState StartState(const std::vector<Palette>& palettes) {
  EditorState s;
  NewDesign(s.CellMap);
  for (std::size_t n = 0; n < palettes.size(); ++n) s.PalColor[n] = palettes[n];
  s.PaletteCount = static_cast<Int16>(palettes.size());
  return s;
}

std::vector<QByteArray> PaletteFiles(const std::vector<Palette>& palettes) {
  std::vector<QByteArray> files;
  for (const Palette& colors : palettes) files.push_back(QByteArray::fromStdString(PaletteFileText(colors)));
  return files;
}

bool StartTessimo(Program& p, const XServer& x, const std::vector<QByteArray>& palette_files,
                  const QProcessEnvironment& environment, const QStringList& arguments) {
  if (!CopyProgramFolder(p, TESSIMO_DIR)) return false;
  QDir folder(p.folder);
  for (const QString& name : folder.entryList({"palette*.txt"}, QDir::Files))
    if (!folder.remove(name)) return false;
  for (std::size_t n = 0; n < palette_files.size(); ++n) {
    const QString name = QString::fromStdString(PaletteFileName(static_cast<int>(n)));
    if (!WriteFile(folder.filePath(name), palette_files[n])) return false;
  }
  return Launch(p, x, "tessimo", kTessimoCaption, environment, arguments);
}

bool StartTintsmith(Program& p, const XServer& x, const QProcessEnvironment& environment,
                    const QStringList& arguments) {
  return CopyProgramFolder(p, TINTSMITH_DIR) && Launch(p, x, "tintsmith", kTintsmithCaption, environment, arguments);
}

ScreenArea CanvasArea(const EditorState& s) {
  SurfaceImage canvas = MakeSurfaceImage(kCanvasSize, kCanvasSize, 0);
  DrawCanvas(s, canvas);
  return {"canvas", kCanvasAt, canvas.image};
}

ScreenArea ThumbnailArea(const EditorState& s) {
  SurfaceImage thumbnail = MakeSurfaceImage(kThumbnailSize, kThumbnailSize, 0);
  DrawThumbnail(s, thumbnail);
  return {"thumbnail", kThumbnailAt, thumbnail.image};
}

std::vector<ScreenArea> SwatchAreas(const Palette& colors, int selected, QRect (*rect)(int)) {
  std::vector<ScreenArea> areas;
  for (int i = 0; i < kPaletteSize; ++i) {
    const QRgb color = ToRgb(colors[static_cast<std::size_t>(i)]);
    const QRect r = i == selected ? rect(i).adjusted(2, 2, -2, -2) : rect(i);
    areas.push_back({"swatch " + std::to_string(i), r.topLeft(), Filled(r.size(), color)});
  }
  return areas;
}

bool SwatchBordered(const QImage& shot, QPoint origin, QRect swatch, double scale) {
  return shot.pixel(origin + DevicePixel(swatch.topLeft(), scale)) !=
         shot.pixel(origin + DevicePixel(swatch.center(), scale));
}

std::string CompareAreaAtScale(const QImage& shot, QPoint origin, const ScreenArea& area, double scale) {
  if (scale == 1) return CompareArea(shot, origin, area);
  const int whole = static_cast<int>(scale);
  if (whole == scale)
    return CompareArea(shot, origin,
                       {area.name, area.at * whole,
                        area.want.scaled(area.want.size() * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation)});
  const QImage& want = area.want;
  auto inner = [&](int x, int y) {
    if (x < 1 || y < 1 || x >= want.width() - 1 || y >= want.height() - 1) return false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (want.pixel(x + dx, y + dy) != want.pixel(x, y)) return false;
    return true;
  };
  const QPoint first = DevicePixel(area.at, scale) - QPoint(1, 1);
  const QPoint last = DevicePixel(area.at + QPoint(want.width(), want.height()), scale);
  int differing = 0;
  std::string first_difference;
  for (int dy = first.y(); dy <= last.y(); ++dy)
    for (int dx = first.x(); dx <= last.x(); ++dx) {
      const int lx = static_cast<int>(std::floor((dx + 0.5) / scale)) - area.at.x();
      const int ly = static_cast<int>(std::floor((dy + 0.5) / scale)) - area.at.y();
      if (!inner(lx, ly)) continue;
      const QPoint at = origin + QPoint(dx, dy);
      if (!shot.rect().contains(at)) return area.name + ": outside the screen\n";
      if ((shot.pixel(at) & 0xFFFFFF) == (want.pixel(lx, ly) & 0xFFFFFF)) continue;
      if (differing++ == 0)
        first_difference = " first at logical (" + std::to_string(lx) + "," + std::to_string(ly) + ")";
    }
  if (differing == 0) return {};
  return area.name + ": " + std::to_string(differing) + " device pixels differ;" + first_difference + "\n";
}

std::string WaitForDesign(const XServer& x, const Program& p, const EditorState& want,
                          const std::vector<ScreenArea>& more, QImage* last) {
  std::vector<ScreenArea> areas = more;
  areas.push_back(CanvasArea(want));
  areas.push_back(ThumbnailArea(want));
  const Palette& colors = want.PalColor[static_cast<std::size_t>(want.NowPalette)];
  const std::string design = DesignPicture(want);
  return WaitForScreen(
      x,
      [&](const QImage& shot) {
        std::string differences;
        for (const ScreenArea& area : areas) differences += CompareAreaAtScale(shot, p.origin, area, p.scale);
        const std::string shown = ShownDesign(shot, p.origin, colors, p.scale);
        if (shown != design) differences += "canvas: the design shown is\n" + shown;
        return differences;
      },
      last);
}

void PutCells(EditorState& s, int left, int top, Int16 color, const std::vector<std::string>& rows) {
  for (std::size_t row = 0; row < rows.size(); ++row)
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      const int x = left + static_cast<int>(column);
      const int y = top + static_cast<int>(row);
      if (rows[row][column] == '#' && x >= 0 && x < kDesignSize && y >= 0 && y < kDesignSize)
        s.CellMap[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = color;
    }
}

void FillCells(EditorState& s, int left, int top, int right, int bottom, Int16 color) {
  for (int x = left; x <= right; ++x)
    for (int y = top; y <= bottom; ++y) s.CellMap[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = color;
}

std::string DesignFileBytes(const EditorState& s) {
  std::string text = std::to_string(s.NowPalette) + "\r\n";
  for (std::size_t y = 0; y < kDesignSize; ++y) {
    for (std::size_t x = 0; x < kDesignSize; ++x) {
      if (x > 0) text += ',';
      text += std::to_string(s.CellMap[x][y]);
    }
    text += "\r\n";
  }
  return text;
}

std::string DesignPicture(const EditorState& s) {
  std::string picture;
  for (std::size_t y = 0; y < kDesignSize; ++y) {
    for (std::size_t x = 0; x < kDesignSize; ++x) picture += "0123456789ABCDEF"[s.CellMap[x][y] & 15];
    picture += '\n';
  }
  return picture;
}

char PaletteDigit(const Palette& colors, ColorValue shown) {
  char digit = '?';
  for (int i = 0; i < kPaletteSize; ++i)
    if (At(colors, i) == shown) digit = "0123456789ABCDEF"[i];
  return digit;
}

std::string ShownDesign(const QImage& shot, QPoint origin, const Palette& colors, double scale) {
  std::string picture;
  for (int y = 0; y < kDesignSize; ++y) {
    for (int x = 0; x < kDesignSize; ++x) {
      const QPoint at = origin + DevicePixel(kCanvasAt + QPoint(CellBoxStart(x) + 3, CellBoxStart(y) + 3), scale);
      const ColorValue shown = shot.rect().contains(at) ? FromRgb(shot.pixel(at)) : -1;
      picture += PaletteDigit(colors, shown);
    }
    picture += '\n';
  }
  return picture;
}
