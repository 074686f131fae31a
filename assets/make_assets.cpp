// Build-time generator for the programs' pictures, icons and default palettes.
//
//   make_assets picture GRID OUT.bmp         a 32 x 32 pixel grid as a 24-bit BMP
//   make_assets icon GRID OUT.png            a 32 x 32 pixel grid doubled to a 64 x 64 PNG
//   make_assets icons GRID DIR NAME          the icon theme's sizes of a 32 x 32 grid:
//                                            DIR/NxN/apps/NAME.png and DIR/scalable/apps/NAME.svg
//   make_assets background OUT.bmp           the 677 x 379 editor window background
//   make_assets palettes LISTING DIR COUNT   DIR/palette00.txt ... for the COUNT palettes listed
//   make_assets preview DIR FILE...          each picture scaled 4x, as DIR/<name>.png
//
// Pixel grid form: "; " starts a comment line; "= c #RRGGBB name" maps the character c
// to a colour ("none" instead of a colour: transparent, icons only); every other
// non-empty line is one row of pixels, one character per pixel.
//
// Palette listing form: "palette NN name" opens palette NN (numbered from 00 without
// gaps), followed by exactly 16 lines "#RRGGBB name" in index order; ";" lines are comments.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/color_value.h"
#include "common/numeric.h"
#include "common/palette_file.h"
#include "editor/canvas/canvas_geometry.h"

namespace {

constexpr int kPictureSize = 32;
constexpr int kIconScale = 2;
constexpr int kPreviewScale = 4;
constexpr int kBackgroundWidth = kEditorWidth;
constexpr int kBackgroundHeight = kEditorHeight;

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<std::string> ReadLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw Failure("cannot open " + path.toStdString());
  std::vector<std::string> lines;
  for (const QByteArray& raw : file.readAll().split('\n')) {
    std::string line = raw.toStdString();
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string Where(const QString& path, std::size_t index) {
  return path.toStdString() + ":" + std::to_string(index + 1) + ": ";
}

// "#RRGGBB" to a colour; nothing for anything else.
std::optional<QColor> ParseHexColour(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  if (!std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  return QColor(QString::fromStdString(text));
}

// The first whitespace-separated word of text from position `from`, and where it ends.
std::string WordAt(const std::string& text, std::size_t& from) {
  while (from < text.size() && text[from] == ' ') ++from;
  const std::size_t start = from;
  while (from < text.size() && text[from] != ' ') ++from;
  return text.substr(start, from - start);
}

QImage ReadGrid(const QString& path, bool allow_transparent) {
  const std::vector<std::string> lines = ReadLines(path);
  std::map<char, QColor> legend;
  std::vector<std::string> rows;
  std::vector<std::size_t> row_lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '=') {
      std::size_t at = 1;
      const std::string key = WordAt(line, at);
      const std::string value = WordAt(line, at);
      if (key.size() != 1 || key[0] == ';' || key[0] == '=')
        throw Failure(Where(path, i) + "a legend entry names one pixel character");
      if (legend.count(key[0]) != 0) throw Failure(Where(path, i) + "character '" + key + "' defined twice");
      if (value == "none") {
        if (!allow_transparent) throw Failure(Where(path, i) + "BMP pictures have no transparent pixels");
        legend[key[0]] = QColor(0, 0, 0, 0);
      } else if (const std::optional<QColor> colour = ParseHexColour(value)) {
        legend[key[0]] = *colour;
      } else {
        throw Failure(Where(path, i) + "colour '" + value + "' is not #RRGGBB");
      }
      continue;
    }
    rows.push_back(line);
    row_lines.push_back(i);
  }
  if (rows.size() != static_cast<std::size_t>(kPictureSize))
    throw Failure(path.toStdString() + ": " + std::to_string(rows.size()) + " pixel rows, expected 32");

  QImage image(kPictureSize, kPictureSize, allow_transparent ? QImage::Format_ARGB32 : QImage::Format_RGB888);
  for (int y = 0; y < kPictureSize; ++y) {
    const std::string& row = rows[static_cast<std::size_t>(y)];
    const std::size_t line = row_lines[static_cast<std::size_t>(y)];
    if (row.size() != static_cast<std::size_t>(kPictureSize))
      throw Failure(Where(path, line) + std::to_string(row.size()) + " pixels in the row, expected 32");
    for (int x = 0; x < kPictureSize; ++x) {
      const auto found = legend.find(row[static_cast<std::size_t>(x)]);
      if (found == legend.end())
        throw Failure(Where(path, line) + "character '" + row[static_cast<std::size_t>(x)] + "' is not in the legend");
      image.setPixelColor(x, y, found->second);
    }
  }
  return image;
}

void MakeParentFolder(const QString& path) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath()))
    throw Failure("cannot create the folder for " + path.toStdString());
}

void Save(const QImage& image, const QString& path, const char* format) {
  MakeParentFolder(path);
  if (!image.save(path, format)) throw Failure("cannot write " + path.toStdString());
}

// The background: a soft vertical gradient in dark slate, with slightly lighter
// recessed panels (dark edge above and left, light edge below and right) behind the
// thumbnail, the tool buttons, the canvas and the swatch column.
struct Panel {
  int left, top, right, bottom;  // inclusive pixel bounds
};

constexpr std::array<Panel, 4> kPanels{{
    {14, 14, 97, 97},     // thumbnail, 64 x 64 at (24, 24)
    {14, 114, 225, 293},  // tool buttons, (24, 124) to (215, 283)
    {229, 21, 532, 324},  // canvas, 290 x 290 at (236, 28)
    {538, 2, 599, 324},   // palette label, switch and swatches, (544, 8) to (592, 316)
}};

struct Rgb {
  int r, g, b;
};

constexpr Rgb kTopColour{44, 52, 64};
constexpr Rgb kBottomColour{26, 31, 40};
constexpr int kPanelLift = 9;   // panels are this much lighter than the gradient behind them
constexpr int kEdgeShade = 14;  // the recess edges are this much darker or lighter

Rgb Mix(Rgb a, Rgb b, int step, int steps) {
  auto channel = [&](int from, int to) { return from + (to - from) * step / steps; };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

Rgb Shift(Rgb c, int by) {
  auto clamp = [](int v) { return std::clamp(v, 0, 255); };
  return {clamp(c.r + by), clamp(c.g + by), clamp(c.b + by)};
}

QImage Background() {
  QImage image(kBackgroundWidth, kBackgroundHeight, QImage::Format_RGB888);
  for (int y = 0; y < kBackgroundHeight; ++y) {
    const Rgb row = Mix(kTopColour, kBottomColour, y, kBackgroundHeight - 1);
    for (int x = 0; x < kBackgroundWidth; ++x) {
      Rgb c = row;
      for (const Panel& p : kPanels) {
        if (x < p.left || x > p.right || y < p.top || y > p.bottom) continue;
        c = Shift(row, kPanelLift);
        if (x == p.left || y == p.top)
          c = Shift(row, -kEdgeShade);
        else if (x == p.right || y == p.bottom)
          c = Shift(row, kPanelLift + kEdgeShade);
      }
      image.setPixelColor(x, y, QColor(c.r, c.g, c.b));
    }
  }
  return image;
}

// The picture with a colour table of its own colours, written as an 8-bit
// BMP: the program keeps it in a quarter of the memory of 32-bit pixels.
QImage Indexed(const QImage& image) {
  QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  if (indexed.colorCount() > 256 ||
      indexed.convertToFormat(QImage::Format_RGB32) != image.convertToFormat(QImage::Format_RGB32))
    throw Failure("the background has more than 256 colours");
  // A full table, so that every index the file can hold is a colour of it.
  indexed.setColorCount(256);
  return indexed;
}

QImage Doubled(const QImage& image, int scale) {
  return image.scaled(image.width() * scale, image.height() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The icon theme's sizes: whole multiples of the grid keep every pixel square;
// 16 and 48 are the 256 picture averaged down.
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The grid as SVG: one rectangle per run of equal pixels in a row, transparent ones left out.
QByteArray GridSvg(const QImage& grid) {
  // clang-format off
  QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 " +
                   QByteArray::number(grid.width()) + " " + QByteArray::number(grid.height()) +
                   "\" shape-rendering=\"crispEdges\">\n";
  // clang-format on
  for (int y = 0; y < grid.height(); ++y)
    for (int x = 0; x < grid.width();) {
      const QRgb c = grid.pixel(x, y);
      int end = x + 1;
      while (end < grid.width() && grid.pixel(end, y) == c) ++end;
      if (qAlpha(c) != 0)
        svg += "<rect x=\"" + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y) + "\" width=\"" +
               QByteArray::number(end - x) + "\" height=\"1\" fill=\"" + QColor(c).name().toLatin1() + "\"/>\n";
      x = end;
    }
  return svg + "</svg>\n";
}

void WriteIcons(const QString& grid_path, const QString& folder, const QString& name) {
  const QImage grid = ReadGrid(grid_path, true);
  const QImage largest = Doubled(grid, 256 / kPictureSize);
  for (int size : kIconSizes) {
    const QImage icon = size % kPictureSize == 0
                            ? Doubled(grid, size / kPictureSize)
                            : largest.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Save(icon, QString("%1/%2x%2/apps/%3.png").arg(folder).arg(size).arg(name), "PNG");
  }
  const QString svg_path = folder + "/scalable/apps/" + name + ".svg";
  MakeParentFolder(svg_path);
  QFile svg(svg_path);
  const QByteArray text = GridSvg(grid);
  if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(text) != text.size())
    throw Failure("cannot write " + svg_path.toStdString());
}

// Relative luminance of an sRGB colour (the measure of the WCAG contrast ratio).
double Luminance(const QColor& c) {
  auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

struct ListedPalette {
  std::string name;
  std::vector<QColor> colours;
};

std::vector<ListedPalette> ReadPaletteListing(const QString& path) {
  const std::vector<std::string> lines = ReadLines(path);
  std::vector<ListedPalette> palettes;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty() || line[0] == ';') continue;
    std::size_t at = 0;
    const std::string first = WordAt(line, at);
    if (first == "palette") {
      const std::string number = WordAt(line, at);
      const std::string expected = TwoDigits(static_cast<int>(palettes.size()));
      if (number != expected) throw Failure(Where(path, i) + "expected palette " + expected);
      palettes.push_back({line.substr(std::min(at + 1, line.size())), {}});
      continue;
    }
    const std::optional<QColor> colour = ParseHexColour(first);
    if (!colour) throw Failure(Where(path, i) + "expected \"palette NN\" or \"#RRGGBB name\"");
    if (palettes.empty()) throw Failure(Where(path, i) + "colour before the first palette line");
    if (palettes.back().colours.size() == static_cast<std::size_t>(kPaletteSize))
      throw Failure(Where(path, i) + "more than 16 colours in palette " + palettes.back().name);
    palettes.back().colours.push_back(*colour);
  }
  for (const ListedPalette& p : palettes) {
    if (p.colours.size() != static_cast<std::size_t>(kPaletteSize))
      throw Failure(path.toStdString() + ": palette " + p.name + " has " + std::to_string(p.colours.size()) +
                    " colours, expected 16");
    // A new design is all index 15 (the paper) drawn on with index 0, so those two
    // must be the lightest and the darkest.
    const auto by_luma = [](const QColor& a, const QColor& b) { return Luminance(a) < Luminance(b); };
    if (std::min_element(p.colours.begin(), p.colours.end(), by_luma) != p.colours.begin() ||
        std::max_element(p.colours.begin(), p.colours.end(), by_luma) != p.colours.end() - 1)
      throw Failure(path.toStdString() + ": in palette " + p.name +
                    " index 0 must be the darkest and index 15 the lightest colour");
  }
  return palettes;
}

void WritePalettes(const QString& listing, const QString& folder, int count) {
  const std::vector<ListedPalette> palettes = ReadPaletteListing(listing);
  if (palettes.size() != static_cast<std::size_t>(count))
    throw Failure(listing.toStdString() + ": " + std::to_string(palettes.size()) +
                  " palettes listed, the build expects " + std::to_string(count));
  if (!QDir().mkpath(folder)) throw Failure("cannot create " + folder.toStdString());
  for (std::size_t n = 0; n < palettes.size(); ++n) {
    Palette values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
      const QColor& c = palettes[n].colours[i];
      values[i] = MakeColorValue(c.red(), c.green(), c.blue());
    }
    const QString path = folder + "/" + QString::fromStdString(PaletteFileName(static_cast<int>(n)));
    const std::string text = PaletteFileText(values);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
      throw Failure("cannot write " + path.toStdString());
  }
}

void WritePreviews(const QString& folder, const std::vector<QString>& files) {
  for (const QString& file : files) {
    QImage image(file);
    if (image.isNull()) throw Failure("cannot read " + file.toStdString());
    // Transparent icon pixels are shown on a mid grey so that the outline is visible.
    QImage shown(image.size(), QImage::Format_RGB32);
    shown.fill(QColor(128, 128, 128));
    QPainter(&shown).drawImage(0, 0, image);
    Save(Doubled(shown, kPreviewScale), folder + "/" + QFileInfo(file).completeBaseName() + ".png", "PNG");
  }
}

int Run(const std::vector<QString>& args) {
  const QString mode = args.empty() ? QString() : args[0];
  if (mode == "picture" && args.size() == 3) {
    Save(ReadGrid(args[1], false), args[2], "BMP");
  } else if (mode == "icon" && args.size() == 3) {
    Save(Doubled(ReadGrid(args[1], true), kIconScale), args[2], "PNG");
  } else if (mode == "icons" && args.size() == 4) {
    WriteIcons(args[1], args[2], args[3]);
  } else if (mode == "background" && args.size() == 2) {
    Save(Indexed(Background()), args[1], "BMP");
  } else if (mode == "palettes" && args.size() == 4) {
    bool ok = false;
    const int count = args[3].toInt(&ok);
    if (!ok || count < 1 || count > 16) throw Failure("the palette count must be 1..16");
    WritePalettes(args[1], args[2], count);
  } else if (mode == "preview" && args.size() >= 3) {
    WritePreviews(args[1], std::vector<QString>(args.begin() + 2, args.end()));
  } else {
    std::fputs(
        "usage: make_assets picture GRID OUT.bmp | icon GRID OUT.png | icons GRID DIR NAME | background OUT.bmp |\n"
        "       palettes LISTING DIR COUNT | preview DIR FILE...\n",
        stderr);
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<QString> args;
  for (int i = 1; i < argc; ++i) args.push_back(QString::fromLocal8Bit(argv[i]));
  try {
    return Run(args);
  } catch (const Failure& failure) {
    std::fprintf(stderr, "make_assets: %s\n", failure.what());
    return 1;
  }
}
