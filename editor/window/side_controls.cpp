// The controls around the canvas: swatches, tool buttons and the palette switch.
#include "editor/model/palette_set.h"
#include "editor/window/editor_window.h"
#include "toolkit/qt_colors.h"

void EditorWindow::ShowPalette() {
  lblPalette->setText(QString::fromStdString(PaletteLabel(s.NowPalette, s.PaletteCount)));
  const Palette& colors = s.PalColor[static_cast<std::size_t>(s.NowPalette)];
  for (int i = 0; i < kPaletteSize; ++i) picPalette[static_cast<std::size_t>(i)]->SetBackColor(colors[static_cast<std::size_t>(i)]);
}

void EditorWindow::SwitchPalette() {
  s.NowPalette = NextPalette(s.NowPalette, s.PaletteCount);
  RecordPalette(history, s);
  ShowPalette();
  DrawPic();
}

void EditorWindow::ChooseColor(Int16 i) {
  picPalette[static_cast<std::size_t>(s.PenColor)]->SetBorder(0);
  s.PenColor = i;
  picPalette[static_cast<std::size_t>(s.PenColor)]->SetBorder(1);
}

void EditorWindow::ChooseTool(Int16 i) {
  picPen[static_cast<std::size_t>(s.PenMode)]->SetBorder(0);
  s.PenMode = i;
  picPen[static_cast<std::size_t>(s.PenMode)]->SetBorder(1);
  DrawPic();
}
