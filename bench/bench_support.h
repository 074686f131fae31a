#pragma once
// What the editor's benchmarks share: a design to draw on, a tool set up for
// drawing moves, and the main of a benchmark on real widgets.

#include <benchmark/benchmark.h>
#include <QApplication>

#include <cstdlib>

#include "editor/canvas/tools.h"
#include "editor/model/editor_state.h"

// A design whose every cell differs from its neighbours, in 16 distinct
// colours of palette 0.
inline EditorState VariedDesign() {
  EditorState s;
  for (std::size_t i = 0; i < 16; ++i) s.PalColor[0][i] = static_cast<ColorValue>(i) * 1046527;
  for (std::size_t x = 0; x < 32; ++x)
    for (std::size_t y = 0; y < 32; ++y) s.CellMap[x][y] = static_cast<Int16>((x * 7 + y * 3) % 16);
  return s;
}

// That design with `tool` in colour 3, anchored at (15, 15) and the button
// held, or hovering for a stamp: as a drawing pointer move finds it.
inline EditorState VariedDesignWithTool(Int16 tool) {
  EditorState s = VariedDesign();
  s.PenMode = tool;
  s.PenColor = 3;
  s.StartX = 15;
  s.StartY = 15;
  s.PenDown = ToolOf(tool).kind != ToolKind::kStamp;
  return s;
}

// The descendant of `parent` whose object name is `name`; there must be one.
template <typename T>
T* Child(const QObject& parent, const QString& name) {
  T* child = parent.findChild<T*>(name);
  if (!child) std::abort();
  return child;
}

// Runs the benchmarks with one QApplication, on the offscreen platform
// unless QT_QPA_PLATFORM names another (xcb, to count an X server's work).
inline int RunWidgetBenchmarks(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
