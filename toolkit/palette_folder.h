#pragma once
// Where the start-up palettes live: the user's own palette folder, or the
// program's folder.

#include <QString>

// The user's palette folder, ~/.local/share/tessimo (Tessimo's
// QStandardPaths::AppDataLocation), shared by both programs.
QString UserPaletteFolder();

// `user_folder` when it holds palette00.txt, else `program_folder`.
QString StartupPaletteFolder(const QString& user_folder, const QString& program_folder);
