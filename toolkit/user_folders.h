#pragma once
// The programs' folders in the user's home, by the XDG rules: data, state and
// configuration, each under a "tessimo" folder of its own.

#include <QString>
#include <iostream>

// Unsets XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_STATE_HOME where they hold a
// relative path, which the XDG rules say to ignore, so that Qt and the
// programs alike fall back to the defaults under the home folder. One whose
// bytes are no file name of the system's encoding (UTF-8), which a Qt string
// could not carry back unchanged, is unset too, with one line to `problems`.
void IgnoreRelativeUserFolders(std::ostream& problems = std::cerr);

// The programs' data folder, $XDG_DATA_HOME/tessimo (by default
// ~/.local/share/tessimo), shared by both programs.
QString UserDataFolder();

// The programs' state folder, $XDG_STATE_HOME/tessimo (by default
// ~/.local/state/tessimo): where a save keeps the old bytes of a file whose
// folder may not be written.
QString UserStateFolder();

// The programs' configuration folder, $XDG_CONFIG_HOME/tessimo (by default
// ~/.config/tessimo): where each program keeps its settings file.
QString UserConfigFolder();
