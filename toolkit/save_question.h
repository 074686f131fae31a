#pragma once
// The question before unsaved work would be lost: save, discard or cancel.

#include <QString>
#include <functional>

class QWidget;

// Whether a window with unsaved work may close: asks over `parent` and waits
// for the answer (closing the box cancels); for the save answer runs `save`,
// which tells whether the work reached its file. The box is named
// "saveQuestion" and its buttons "save", "discard" and "cancel".
bool MayCloseUnsaved(QWidget* parent, const QString& text, const std::function<bool()>& save);
