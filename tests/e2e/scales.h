#pragma once
// The screen scales the end-to-end checks run at (QT_SCALE_FACTOR), as a
// table for parameterised tests: the programs' client pixels scale with the
// factor, so a screen of a size at scale 1 grows with it.

#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QSize>
#include <cmath>
#include <string>

// The environment that starts a program at `scale`.
inline QProcessEnvironment ScaleEnvironment(double scale) {
  QProcessEnvironment env;
  env.insert("QT_SCALE_FACTOR", QString::number(scale));
  return env;
}

// A screen of `at_one` pixels at scale 1, grown by `scale`.
inline QSize ScaledScreen(QSize at_one, double scale) {
  return {static_cast<int>(std::ceil(at_one.width() * scale)), static_cast<int>(std::ceil(at_one.height() * scale))};
}

// Test names by scale: "Scale1", "Scale1_25", ...
inline std::string ScaleName(const ::testing::TestParamInfo<double>& info) {
  std::string name = "Scale" + QString::number(info.param).toStdString();
  for (char& c : name)
    if (c == '.') c = '_';
  return name;
}
