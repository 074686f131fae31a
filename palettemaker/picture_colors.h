#pragma once
// The colours of a picture for the palette maker: any picture the toolkit's
// reader takes (as the editor's import does), clustered into at most 16 colours.

#include <QString>
#include <optional>

#include "common/color_value.h"
#include "toolkit/long_work.h"

// The progress dialog's texts while a picture's colours are taken (RunLongWork).
inline const LongWorkTexts kPictureColorsProgressTexts{
    QStringLiteral(QT_TRANSLATE_NOOP("LongWork", "画像から色を取る")),
    QStringLiteral(QT_TRANSLATE_NOOP("LongWork", "画像を読み込んでいます…"))};

// The colours that represent the picture at `path` best, dark to light, the
// lightest at 15, with steps between them when the picture holds fewer than
// 16 (DerivePalette); transparent parts count as laid over black. Nothing, with
// `error` set (the reader's reason, in Japanese), when the picture cannot be
// read or is too large. With `progress` (a job's, RunLongWork) the bar follows
// the read, and a cancel ends the read early with nothing.
std::optional<Palette> PictureColors(const QString& path, QString* error, WorkProgress* progress = nullptr);
