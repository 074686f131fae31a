#include "editor/window/picture_dialogs.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <memory>

#include "common/palette_clustering.h"
#include "editor/document/clipboard_cells.h"
#include "toolkit/qt_colors.h"

namespace {

constexpr int kScales[] = {1, 2, 4, 8, 16};

QDialogButtonBox* MakeButtons(QDialog* dialog, const QString& accept_text) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(accept_text);
  buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("PictureDialogs", "キャンセル"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

// The fitted view of `averages` (AreaAverages over `size` parts): each pixel
// the average in linear light of the area it covers, a view of the largest
// picture that needs no more memory than the view itself.
QImage ViewOf(const std::vector<LinearColor>& averages, PictureSize size) {
  QImage view(size.width, size.height, QImage::Format_RGB888);
  for (int y = 0; y < size.height; ++y) {
    uchar* pixel = view.scanLine(y);
    for (int x = 0; x < size.width; ++x, pixel += 3) {
      const LinearColor& c = At(averages, y * size.width + x);
      pixel[0] = static_cast<uchar>(ByteOfLinear(c.r));
      pixel[1] = static_cast<uchar>(ByteOfLinear(c.g));
      pixel[2] = static_cast<uchar>(ByteOfLinear(c.b));
    }
  }
  return view;
}

// Pictures of more pixels than this have their palette derived as long work.
constexpr qint64 kDeriveAtOncePixels = 4'000'000;

}  // namespace

namespace {

// The design as an indexed picture of `side` pixels a side, each pixel the cell under it.
QImage SampledDesign(const DesignCells& cells, const Palette& palette, int side, bool clear_paper) {
  QImage image(side, side, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (ColorValue c : palette) table.push_back(ToRgb(c));
  if (clear_paper) table[kPaperIndex] &= 0x00FFFFFF;  // alpha 0: a tRNS entry in the PNG
  image.setColorTable(table);
  for (int y = 0; y < side; ++y) {
    uchar* line = image.scanLine(y);
    for (int x = 0; x < side; ++x)
      line[x] = static_cast<uchar>(Cell(cells, x * kDesignSize / side, y * kDesignSize / side));
  }
  return image;
}

}  // namespace

QImage DesignImage(const DesignCells& cells, const Palette& palette, int scale, bool clear_paper) {
  return SampledDesign(cells, palette, kDesignSize * scale, clear_paper);
}

QList<QImage> DesignIcons(const DesignCells& cells, const Palette& palette, bool clear_paper) {
  QList<QImage> icons;
  for (int side : kIconSides) icons.push_back(SampledDesign(cells, palette, side, clear_paper));
  return icons;
}

SrgbPicture RgbView(const QImage& rgb888) {
  return {rgb888.width(), rgb888.height(), rgb888.bytesPerLine(), rgb888.constBits()};
}

PixelMask MaskView(const QImage& mono) { return {mono.width(), mono.height(), mono.bytesPerLine(), mono.constBits()}; }

PreparedPicture PreparePicture(const QImage& rgb888, const QImage& clear, const std::function<bool()>& go_on) {
  PreparedPicture prepared;
  auto going = [&] { return !go_on || go_on(); };
  const PictureSize view = FittedSize(rgb888.width(), rgb888.height(), kImportViewSize);
  ScaledWithView scaled = ScaleToDesignWithView(RgbView(rgb888), view);
  prepared.scaled = scaled.scaled;
  if (!clear.isNull()) MarkClearCells(prepared.scaled, MaskView(clear));
  if (!going()) return prepared;
  prepared.view = ViewOf(scaled.view, view);
  prepared.picture = rgb888;
  return prepared;
}

PreparedPicture PreparePicture(const QImage& rgb888, const QImage& clear, WorkProgress& progress) {
  int step = kPictureDecodeSteps;
  progress.step = step;
  return PreparePicture(rgb888, clear, [&] {
    step += (kLongWorkSteps - kPictureDecodeSteps) / 2;
    progress.step = step;
    return !progress.cancelled;
  });
}

ImportDialog::ImportDialog(QWidget* parent, const QImage& rgb888, const Palette& palette, bool paste,
                           const QImage& clear)
    : ImportDialog(parent, PreparePicture(rgb888, clear), palette, paste) {}

ImportDialog::ImportDialog(QWidget* parent, const PreparedPicture& prepared, const Palette& palette, bool paste)
    : QDialog(parent), scaled_(prepared.scaled), palette_(palette), picture_(paste ? QImage() : prepared.picture) {
  setObjectName("importDialog");
  setWindowTitle(QCoreApplication::translate("PictureDialogs", "画像を取り込む"));

  picture = new QLabel(this);
  picture->setObjectName("importPicture");
  picture->setFixedSize(kImportViewSize, kImportViewSize);
  picture->setAlignment(Qt::AlignCenter);
  picture->setPixmap(QPixmap::fromImage(prepared.view));
  picture->setAccessibleName(QCoreApplication::translate("PictureDialogs", "取り込む画像"));

  preview = new QLabel(this);
  preview->setObjectName("importPreview");
  preview->setFixedSize(kImportViewSize, kImportViewSize);
  preview->setAccessibleName(QCoreApplication::translate("PictureDialogs", "取り込んだデザインの見本"));

  diffuse = new QCheckBox(QCoreApplication::translate("PictureDialogs", "誤差拡散で中間の色を表す(&D)"), this);
  diffuse->setObjectName("importDiffuse");
  connect(diffuse, &QCheckBox::toggled, this, [this] { ShowPreview(); });
  newPalette =
      new QCheckBox(QCoreApplication::translate("PictureDialogs", "この画像から新しいパレットを作る(&N)"), this);
  newPalette->setObjectName("importNewPalette");
  connect(newPalette, &QCheckBox::toggled, this, [this](bool on) {
    if (on && !derived_ && !DerivePicturePalette()) return;
    ShowPreview();
  });

  const bool has_margin = scaled_.columns < kDesignSize || scaled_.rows < kDesignSize;
  // A paste floats the picture alone; a palette of its own would not reach the design.
  newPalette->setVisible(!paste);
  margin = new QLabel(
      paste && has_margin
          ? QCoreApplication::translate("PictureDialogs", "余白は貼り付けず、画像の %1 × %2 マスだけを貼り付けます。")
                .arg(scaled_.columns)
                .arg(scaled_.rows)
      : has_margin ? QCoreApplication::translate("PictureDialogs",
                                                 "画像の外の余白は %1 番目の色（インデックス %2）で埋めます。")
                         .arg(kPaperIndex + 1)
                         .arg(kPaperIndex)
                   : QCoreApplication::translate("PictureDialogs", "正方形の画像なので余白はありません。"),
      this);
  margin->setObjectName("importMargin");

  auto* layout = new QGridLayout(this);
  layout->addWidget(picture, 0, 0);
  layout->addWidget(preview, 0, 1);
  layout->addWidget(diffuse, 1, 0, 1, 2);
  layout->addWidget(newPalette, 2, 0, 1, 2);
  layout->addWidget(margin, 3, 0, 1, 2);
  layout->addWidget(MakeButtons(this, QCoreApplication::translate("PictureDialogs", "取り込む")), 4, 0, 1, 2);
  ShowPreview();
}

DesignCells ImportDialog::Result() const { return ChooseColors(scaled_, ShownPalette(), diffuse->isChecked()); }

const Palette& ImportDialog::ShownPalette() const {
  return newPalette->isChecked() && derived_ ? *derived_ : palette_;
}

bool ImportDialog::DerivePicturePalette() {
  if (picture_.isNull()) {
    derived_ = Palette{};
    return true;
  }
  if (qint64(picture_.width()) * picture_.height() <= kDeriveAtOncePixels) {
    derived_ = DerivePalette(RgbView(picture_)).colors;
    return true;
  }
  // A large picture: the box stays clear until the palette is there, and a
  // cancel leaves it clear.
  const QSignalBlocker quiet(newPalette);
  newPalette->setChecked(false);
  auto derived = std::make_shared<Palette>();
  RunLongWork(
      this, kPaletteProgressTexts,
      [derived, picture = picture_](WorkProgress&) { *derived = DerivePalette(RgbView(picture)).colors; },
      [this, derived] {
        derived_ = *derived;
        newPalette->setChecked(true);
      });
  return false;
}

CellPatch ImportDialog::PastedCells() const { return FittedPatch(scaled_, Result()); }

void ImportDialog::ShowPreview() {
  preview->setPixmap(QPixmap::fromImage(DesignImage(Result(), ShownPalette(), kImportViewSize / kDesignSize)));
}

PngScaleDialog::PngScaleDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("pngDialog");
  setWindowTitle(QCoreApplication::translate("PictureDialogs", "PNG で書き出す"));
  scale = new QComboBox(this);
  scale->setObjectName("pngScale");
  for (int s : kScales)
    scale->addItem(QCoreApplication::translate("PictureDialogs", "%1 ピクセル（%2 × %2）").arg(s).arg(s * kDesignSize),
                   s);
  scale->setCurrentIndex(3);
  auto* label = new QLabel(QCoreApplication::translate("PictureDialogs", "1 マスの大きさ(&P):"), this);
  label->setBuddy(scale);
  transparent = new QCheckBox(QCoreApplication::translate("PictureDialogs", "紙の色 (15) を透明にする"), this);
  transparent->setObjectName("pngTransparent");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(scale);
  layout->addWidget(transparent);
  layout->addWidget(MakeButtons(this, QCoreApplication::translate("PictureDialogs", "書き出す")));
}

int PngScaleDialog::Scale() const { return scale->currentData().toInt(); }

void PngScaleDialog::SetScale(int pixels) {
  if (const int at = scale->findData(pixels); at >= 0) scale->setCurrentIndex(at);
}

bool IsPngScale(int scale) { return std::find(std::begin(kScales), std::end(kScales), scale) != std::end(kScales); }
