#pragma once
// The editor's start-up palettes: read from the user's palette folder when it
// holds palette00.txt, else from the program's folder; faults are told on
// standard error and to the user.

#include <QString>
#include <iosfwd>
#include <string>
#include <vector>

#include "editor/model/editor_state.h"

class QWidget;

// Loads the palettes, writes one line per faulty file to `problems` and
// returns those lines; a user folder that exists but cannot be read gives a
// line of its own, naming it and the reason.
std::string LoadPaletteSet(EditorState& s, const QString& user_folder, const QString& program_folder,
                           std::ostream& problems);

// A warning over `window` that lists the faulty palette files, read at
// start-up or (not `at_start_up`) again later; none when `lines` is empty.
// It does not block. Later, a window that is not the active one is raised
// with it and asks for attention.
void ShowPaletteProblems(QWidget* window, const std::string& lines, bool at_start_up = true);

// Each line of `lines` (one per faulty palette file, as LoadPaletteSet
// writes them for `user_folder` and `program_folder`) followed by its file's
// size and change time: the line of a file written again reads differently,
// so each file's fault is told once for every time it appears or changes.
std::vector<std::string> StampedProblems(const std::string& lines, const QString& user_folder,
                                         const QString& program_folder);

// The lines of `stamped` (StampedProblems) that are not in `told`, each
// ending in a line feed: the faults not told of yet.
std::string UntoldProblems(const std::vector<std::string>& stamped, const std::vector<std::string>& told);
