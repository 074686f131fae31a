#pragma once
// The one place where a ColorValue (red in the low byte) meets Qt's colours.

#include <QColor>
#include <QRgb>

#include "common/color_value.h"

inline QRgb ToRgb(ColorValue c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }
inline QColor ToQColor(ColorValue c) { return QColor(ToRgb(c)); }
inline ColorValue FromRgb(QRgb rgb) { return MakeColorValue(qRed(rgb), qGreen(rgb), qBlue(rgb)); }
