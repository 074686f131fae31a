#pragma once
// The question before unsaved work would be lost: save, discard or cancel.

#include <QString>
#include <functional>

class QWidget;

enum class SaveAnswer { kSave, kDiscard, kCancel };

// Asks over `parent` and waits for the answer; closing the box cancels. The
// box is named "saveQuestion" and its buttons "save", "discard" and "cancel".
SaveAnswer AskToSave(QWidget* parent, const QString& text);

// Whether a window with unsaved work may close: asks, and for the save answer
// runs `save`, which tells whether the work reached its file.
bool MayCloseUnsaved(QWidget* parent, const QString& text, const std::function<bool()>& save);
