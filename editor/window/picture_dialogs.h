#pragma once
// The two dialogs of the picture commands: importing a picture as a design
// (the picture, a live preview of the design, the diffusion choice) and the
// pixels per cell of a PNG export.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <functional>
#include <optional>

#include "editor/document/selection.h"
#include "editor/model/picture_import.h"
#include "toolkit/long_work.h"

inline constexpr int kImportViewSize = 256;  // the picture and the preview, each at most this square

// The design as an indexed picture of `scale` x `scale` pixels per cell, its
// colour table the 16 entries of `palette`; with `clear_paper` the paper
// colour (index 15) is fully transparent.
QImage DesignImage(const DesignCells& cells, const Palette& palette, int scale, bool clear_paper = false);

// The icon sizes of an .ico export, in pixels a side.
inline constexpr int kIconSides[] = {16, 32, 48};
// The design as indexed pictures of each of kIconSides, each pixel the cell
// under it, as DesignImage.
QList<QImage> DesignIcons(const DesignCells& cells, const Palette& palette, bool clear_paper);

// A view of a Format_RGB888 picture's pixels for the import code.
SrgbPicture RgbView(const QImage& rgb888);

// A view of a Format_Mono picture (ClearPixels) for the import code.
PixelMask MaskView(const QImage& mono);

// What the import dialog keeps of a picture, worked out before it opens:
// the picture scaled to the design (its wholly clear cells marked), the
// picture fitted to the dialog's view, and the picture itself (shared, not
// copied) for a palette of its own colours, derived once it is asked for.
struct PreparedPicture {
  ScaledPicture scaled;
  QImage view;
  QImage picture;
};

// Prepares `picture` (Format_RGB888) whose fully transparent pixels `clear`
// marks (ClearPixels; null when none are). Touches no widget, so it may run
// on any thread; `go_on`, when given, is asked between the steps, and a
// false answer stops it early with an incomplete result.
PreparedPicture PreparePicture(const QImage& picture, const QImage& clear, const std::function<bool()>& go_on = {});

// A picture read and prepared as long work (toolkit/long_work.h): the
// progress dialog's texts, and the bar's share of the decode (ReadSteps up
// to kPictureDecodeSteps); the scaling takes the rest.
inline const LongWorkTexts kPictureProgressTexts{
    QStringLiteral(QT_TRANSLATE_NOOP("LongWork", "画像を取り込む")),
    QStringLiteral(QT_TRANSLATE_NOOP("LongWork", "画像を読み込んでいます…"))};
inline constexpr int kPictureDecodeSteps = 70;
// The progress dialog's texts while a large picture's own palette is derived.
inline const LongWorkTexts kPaletteProgressTexts{
    QStringLiteral(QT_TRANSLATE_NOOP("LongWork", "画像を取り込む")),
    QStringLiteral(QT_TRANSLATE_NOOP("LongWork", "画像の色からパレットを作っています…"))};
// PreparePicture as a job's step: it stops early once `progress` is
// cancelled, moving its bar from kPictureDecodeSteps on.
PreparedPicture PreparePicture(const QImage& picture, const QImage& clear, WorkProgress& progress);

class ImportDialog : public QDialog {
  Q_OBJECT
 public:
  // `picture` is in Format_RGB888, `clear` its fully transparent pixels
  // (ClearPixels), which take the paper colour; its scaled forms are kept,
  // and the picture itself for its palette, derived when the box is ticked
  // (as long work for a large picture: the box is ticked once it is there).
  // For a `paste` the picture alone is pasted: the margin line says so and
  // no new palette is offered.
  ImportDialog(QWidget* parent, const QImage& picture, const Palette& palette, bool paste = false,
               const QImage& clear = {});
  ImportDialog(QWidget* parent, const PreparedPicture& prepared, const Palette& palette, bool paste = false);

  // The design the dialog shows, with the diffusion as chosen, in the
  // palette it shows (ShownPalette()).
  DesignCells Result() const;
  // The palette in use, or the one derived from the picture when a new
  // palette is chosen.
  const Palette& ShownPalette() const;
  // The fitted picture of Result() alone, without its margin: what a paste floats.
  CellPatch PastedCells() const;

  QLabel* picture;
  QLabel* preview;
  QCheckBox* diffuse;
  QCheckBox* newPalette;  // a palette of the picture's own colours, saved as a new palette file
  QLabel* margin;

 private:
  void ShowPreview();
  // Derives the picture's palette: true once it is there, false while it is
  // worked out as long work.
  bool DerivePicturePalette();

  ScaledPicture scaled_;
  Palette palette_;
  QImage picture_;  // null for a paste
  std::optional<Palette> derived_;
};

// Whether the PNG export offers `scale` pixels per cell: 1, 2, 4, 8 or 16.
bool IsPngScale(int scale);

class PngScaleDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PngScaleDialog(QWidget* parent);

  int Scale() const;         // pixels per cell: 1, 2, 4, 8 or 16
  void SetScale(int scale);  // chooses `scale` when offered (IsPngScale), else changes nothing

  QComboBox* scale;
  QCheckBox* transparent;  // the paper colour (index 15) written as transparent
};
