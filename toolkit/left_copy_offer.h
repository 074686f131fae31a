#pragma once
// The offer to keep what a stopped save left: the old bytes of a file that a
// rewrite in place could not finish.

#include <QString>

class QWidget;

// When saves of `path` stopped part-way and left copies of the file's old
// bytes (LeftCopies in files.h), says so over `parent` without blocking and
// offers to keep each copy as a file of its own beside `path`, named by
// LeftCopyKeepName. Nothing is removed unless the user accepts, and then only
// a hidden copy whose bytes are in its new file.
void OfferLeftCopy(QWidget* parent, const QString& path);

// The name the old bytes get beside `path`: "NAME (保存前).EXT", numbered
// from 2 when that is taken.
QString LeftCopyKeepName(const QString& path);
