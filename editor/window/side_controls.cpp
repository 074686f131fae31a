#include "editor/window/side_controls.h"

#include <QCoreApplication>

#include "editor/canvas/canvas_geometry.h"
#include "editor/canvas/tool_buttons.h"
#include "editor/model/color_count.h"
#include "editor/model/palette_set.h"
#include "toolkit/accessible.h"
#include "toolkit/qt_colors.h"

namespace {

// Frames the one control of `controls` at `chosen`; only the controls whose
// frame changes repaint.
template <std::size_t N>
void Frame(std::array<PictureBox*, N>& controls, Int16 chosen) {
  for (std::size_t i = 0; i < N; ++i) {
    const int border = i == static_cast<std::size_t>(chosen) ? 1 : 0;
    if (controls[i]->border != border) controls[i]->SetBorder(border);
    SetAccessibleChecked(*controls[i], border == 1);
  }
}

// A button Tab reaches and Space presses; a click leaves the focus alone.
void TakeKeys(PictureBox& b, QAccessible::Role role) {
  SetAccessibleRole(b, role);
  b.setFocusPolicy(Qt::TabFocus);
}

// Each swatch's accessible name: its number, colour and whether it is chosen.
void NameSwatches(SideControls& c, const EditorState& s) {
  const Palette& colors = PaletteInUse(s);
  for (std::size_t i = 0; i < kPaletteSize; ++i) {
    const QString name = SwatchName(static_cast<int>(i), colors[i], static_cast<Int16>(i) == s.PenColor);
    if (c.picPalette[i]->accessibleName() != name) c.picPalette[i]->setAccessibleName(name);
  }
}

}  // namespace

SideControls MakeSideControls(QWidget* window, const SideChoices& choices) {
  SideControls c;
  for (int i = 0; i < kToolCount; ++i) {
    const PanelPoint corner = ToolButtonCorner(i);
    const ToolButton& tool = At(kToolButtons, i);
    auto* b = new PictureBox(window, QRect(corner.x, corner.y, kToolButtonSize, kToolButtonSize));
    b->setObjectName(QString("picPen%1").arg(i));
    const QString name = QCoreApplication::translate("Tool", tool.name);
    TakeKeys(*b, QAccessible::RadioButton);
    b->setAccessibleName(name);
    b->setToolTip(QString("%1 (%2)").arg(name, QString::fromUtf8(tool.key)));
    b->onRelease = [choose = choices.tool, i](int) { choose(static_cast<Int16>(i)); };
    At(c.picPen, i) = b;
  }

  c.lblPalette = new Label(window, QRect(544, 8, 49, 21), "0 / 0");
  c.lblPalette->setObjectName("lblPalette");
  StyleLightLabel(*c.lblPalette);
  c.lblPalette->setToolTip(QCoreApplication::translate("SideControls", "パレット切り替え"));
  c.lblPalette->onRelease = [choose = choices.palette](int) { choose(); };

  c.picPChange = new PictureBox(window, QRect(552, 28, 32, 32));
  c.picPChange->setObjectName("picPChange");
  TakeKeys(*c.picPChange, QAccessible::Button);
  c.picPChange->setAccessibleName(QCoreApplication::translate("SideControls", "パレット切り替え"));
  c.picPChange->setToolTip(QCoreApplication::translate("SideControls", "パレット切り替え"));
  c.picPChange->onRelease = [choose = choices.palette](int) { choose(); };

  for (int i = 0; i < kPaletteSize; ++i) {
    auto* b = new PictureBox(window, QRect(552, 64 + 16 * i, 33, 13));
    b->setObjectName(QString("picPalette%1").arg(i));
    TakeKeys(*b, QAccessible::RadioButton);
    b->setAccessibleName(QCoreApplication::translate("SideControls", "色 %1").arg(i + 1));
    b->onClick = [choose = choices.color, i] { choose(static_cast<Int16>(i)); };
    At(c.picPalette, i) = b;
  }
  c.picPen[0]->SetBorder(1);
  c.picPalette[0]->SetBorder(1);
  for (int i = 0; i < kToolCount; ++i) SetAccessibleChecked(*At(c.picPen, i), i == 0);
  for (int i = 0; i < kPaletteSize; ++i) SetAccessibleChecked(*At(c.picPalette, i), i == 0);
  return c;
}

QString SwatchName(int index, ColorValue color, bool chosen) {
  const QString name = QCoreApplication::translate("SideControls", "色 %1: %2")
                           .arg(index + 1)
                           .arg(QString::fromStdString(ColorHex(color)));
  return chosen ? name + QCoreApplication::translate("SideControls", " 選択中") : name;
}

void ShowPalette(SideControls& c, const EditorState& s) {
  const QString label = QString::fromStdString(PaletteLabel(s.NowPalette, s.PaletteCount));
  c.lblPalette->setText(label);
  c.lblPalette->setAccessibleName(QCoreApplication::translate("SideControls", "パレット %1").arg(label));
  const Palette& colors = PaletteInUse(s);
  for (std::size_t i = 0; i < kPaletteSize; ++i) c.picPalette[i]->SetBackColor(colors[i]);
  NameSwatches(c, s);
}

void ShowColor(SideControls& c, const EditorState& s) {
  Frame(c.picPalette, s.PenColor);
  NameSwatches(c, s);
}

void ShowTool(SideControls& c, const EditorState& s, bool resting) {
  Frame(c.picPen, resting ? Int16{-1} : s.PenMode);
}
