#pragma once
// The program folder and whole-file saves.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

// The program's folder (the executable's), whatever the current folder is.
QString ProgramFolder();

// The points of a rewrite in place: the old bytes kept, the new ones
// written, the file cut to their length, the file flushed.
enum class InPlaceStep { kCopyKept, kWritten, kTruncated, kSynced };

// Writes `bytes` to `path` (a symbolic link is followed) so that the file
// holds either its old bytes or all the new ones, never a part:
// - a new file, or an old one that a new file can stand in for, is written
//   beside it under a fixed temporary name and renamed over it;
// - an old file whose owner, group, extended attributes (ACLs included) or
//   other hard links a new file would not keep, or whose folder may not be
//   written, is rewritten in place: its old bytes are first flushed to a kept
//   copy (beside it, or in the user's state folder when its folder may not be
//   written), put back if the new ones cannot be written whole, and the copy
//   is removed once the new bytes are on the disk;
// - a file the user may not write, or a target that exists but is not a
//   regular file, is refused and left alone.
// The save holds a lock on its temporary (and on the file it rewrites in
// place) from start to end; another save of the same file waits a moment for
// it and then gives up with EBUSY's reason, so two saves never interleave.
// On failure returns false and sets `error` to the reason in Japanese.
// A rewrite in place calls `at_step`, when given, as it reaches each of its
// points.
[[nodiscard]] bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* error,
                                      const std::function<void(InPlaceStep)>& at_step = {});

// The fixed name of the temporary written beside the file `name` in a folder
// whose names may be `name_max` bytes long: the same for every save of that
// file, so the next save removes one that a killed save left behind.
QByteArray TemporaryName(const QByteArray& name, long name_max);

// The name of the copy of the old bytes that a rewrite in place keeps beside
// the file `name` while it runs: numbered from 1, the first one free, so a
// copy an earlier stopped save left is never replaced.
QByteArray KeptCopyName(const QByteArray& name, long name_max, int number);

// The kept copies of `path`'s old bytes that rewrites in place stopped
// part-way (killed, or unable to put them back) left, beside the file first,
// each place in number order, then those a save of the same file under
// another of its hard-link names left (found by the file's device and inode,
// which a save records in the user's state folder). A copy that a save still
// running holds is waited for up to `wait`, and left out while it is held:
// it is no stopped save's.
QStringList LeftCopies(const QString& path, std::chrono::milliseconds wait = std::chrono::seconds(2));
