#pragma once
// The question before unsaved work would be lost: save, discard or cancel.

#include <QString>

class QWidget;

enum class SaveAnswer { kSave, kDiscard, kCancel };

// Asks over `parent` and waits for the answer; closing the box cancels. The
// box is named "saveQuestion" and its buttons "save", "discard" and "cancel".
SaveAnswer AskToSave(QWidget* parent, const QString& text);
