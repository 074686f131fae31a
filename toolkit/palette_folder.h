#pragma once
// The user's palette folder, made with the bundled palettes and saved into,
// and where the start-up palettes live: there, or in the program's folder.

#include <QString>

#include "common/color_value.h"

// The user's palette folder: the programs' data folder (UserDataFolder),
// shared by both programs.
QString UserPaletteFolder();

// `user_folder` when it holds the first start-up palette file, else `program_folder`.
QString StartupPaletteFolder(const QString& user_folder, const QString& program_folder);

// Why this process cannot list and enter `folder` (in Japanese, as
// SystemErrorText says it), as for a folder of mode 000; empty when it can,
// when `folder` is empty and when nothing of that name is there.
QString UnreadableFolderReason(const QString& folder);

// Where the programs' bundled palettes are, for Tintsmith in
// `palette_maker_folder`: the editor's program folder beside it.
QString BundledPaletteFolder(const QString& palette_maker_folder);

// Makes the user's palette folder `user_folder` when it does not exist yet,
// with a copy of the bundled palettes of `bundled_folder` (palette00.txt ...
// in number order up to the first missing one; none when it is empty): the folder appears whole,
// with its copies in it, or not at all. A folder that exists is left as it is.
// Returns whether the folder exists now; on failure `error` says why (in Japanese).
bool MakeUserPaletteFolder(const QString& user_folder, const QString& bundled_folder, QString* error);

// The first start-up palette number without a file in `folder` (the one the
// editor reads next), or -1 when all of them are taken.
int NextFreePaletteNumber(const QString& folder);

// The save dialog's caption for palettes: which names the editor shows.
QString PaletteSaveCaption();

// Writes `values` as the next free start-up palette of the user's folder
// (made first as MakeUserPaletteFolder does), through SaveFileAtomically.
// Returns its number, or -1 with `error` set (in Japanese).
int SaveNewPalette(const QString& user_folder, const QString& bundled_folder, const Palette& values, QString* error);
