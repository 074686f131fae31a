#pragma once
// The two dialogs of the picture commands: importing a picture as a design
// (the picture, a live preview of the design, the diffusion choice) and the
// pixels per cell of a PNG export.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>

#include "editor/document/selection.h"
#include "editor/model/picture_import.h"

inline constexpr int kImportViewSize = 256;  // the picture and the preview, each at most this square

// The design as an indexed picture of `scale` x `scale` pixels per cell, its
// colour table the 16 entries of `palette`.
QImage DesignImage(const DesignCells& cells, const Palette& palette, int scale);

// A view of a Format_RGB888 picture's pixels for the import code.
SrgbPicture RgbView(const QImage& rgb888);

class ImportDialog : public QDialog {
  Q_OBJECT
 public:
  // `picture` is in Format_RGB888; only its scaled forms and the palette
  // derived from it are kept. For a `paste` the picture alone is pasted:
  // the margin line says so and no new palette is offered.
  ImportDialog(QWidget* parent, const QImage& picture, const Palette& palette, bool paste = false);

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

  ScaledPicture scaled_;
  Palette palette_;
  Palette derived_;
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
};
