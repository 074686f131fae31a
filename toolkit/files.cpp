#include "toolkit/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "common/input_file.h"
#include "toolkit/error_texts.h"
#include "toolkit/user_folders.h"

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

namespace {

// The first bytes of the UTF-8 name `name`, at most `most` of them, cut
// before a character rather than inside one.
QByteArray NameCut(const QByteArray& name, qsizetype most) {
  qsizetype keep = std::clamp<qsizetype>(most, 0, name.size());
  while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  return name.left(keep);
}

// A hidden name beside the file `name` ending in `suffix`, at most `name_max` bytes.
QByteArray HiddenName(const QByteArray& name, const QByteArray& suffix, long name_max) {
  const QByteArray plain = '.' + name + suffix;
  if (plain.size() <= name_max) return plain;
  // Too long for the folder: the name is cut (on a character boundary) and a
  // hash of the whole name keeps it apart from other files' names.
  const QByteArray tail = '~' + QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex().left(16) + suffix;
  return '.' + NameCut(name, name_max - 1 - tail.size()) + tail;
}

}  // namespace

QByteArray TemporaryName(const QByteArray& name, long name_max) { return HiddenName(name, ".saving", name_max); }

QByteArray KeptCopyName(const QByteArray& name, long name_max, int number) {
  return HiddenName(name, number == 1 ? QByteArray(".old") : ".old" + QByteArray::number(number), name_max);
}

namespace {

// The most kept copies of one file's old bytes that may wait for the user.
constexpr int kMostKeptCopies = 100;

// How long a save waits for another save of the same file to finish.
constexpr auto kLockWait = std::chrono::seconds(2);
using Clock = std::chrono::steady_clock;

// A file descriptor, closed when it goes out of scope.
struct OpenFile {
  int fd = -1;
  explicit OpenFile(int fd) : fd(fd) {}
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
};

bool Fail(QString* error, const QString& reason) {
  if (error) *error = reason;
  return false;
}

// Writes all of `bytes` from the start of the file; errno tells why not.
bool WriteFromStart(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  auto left = static_cast<std::size_t>(bytes.size());
  off_t offset = 0;
  while (left > 0) {
    const ssize_t n = ::pwrite(fd, data, left, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    data += n;
    offset += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// The file becomes exactly `bytes`, flushed to the disk.
bool Rewrite(int fd, const QByteArray& bytes) {
  return WriteFromStart(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

bool ReadWhole(int fd, QByteArray& bytes) {
  bytes.clear();
  char block[65536];
  for (;;) {
    const ssize_t n = ::pread(fd, block, sizeof block, static_cast<off_t>(bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(block, n);
  }
}

// Flushes a folder's entries (a new name in it) to the disk.
void SyncFolder(const QByteArray& folder) {
  const OpenFile dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.fd >= 0) ::fsync(dir.fd);
}

// The file a save writes: `path` with symbolic links followed, absolute.
QString SaveTarget(const QString& path) {
  const QFileInfo info(path);
  if (!info.isSymLink()) return info.absoluteFilePath();
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.symLinkTarget() : canonical;  // a dangling link: where it points
}

// Takes the exclusive lock on `fd`, waiting until `deadline` while another
// save holds it; EBUSY when it is still held then. On a file system without
// locks the save goes on without one.
bool LockBefore(int fd, Clock::time_point deadline) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL;
    if (Clock::now() >= deadline) {
      errno = EBUSY;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// Whether `path` still names the file open as `fd`.
bool StillNamed(int fd, const QByteArray& path) {
  struct stat open {
  }, named{};
  return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

// Creates the temporary `temp` and returns it locked: the lock that keeps
// every other save of the file out until this one has ended. A save only
// renames or removes the temporary while it holds that lock, so a locked file
// still at the name is this save's alone. What a killed save left there (a
// regular file nobody holds, or a link, never followed) is removed; another
// save's is waited for until `deadline` (then EBUSY); anything else there is
// refused (EEXIST).
int CreateTemporary(const QByteArray& temp, Clock::time_point deadline) {
  for (;;) {
    if (Clock::now() >= deadline) {
      errno = EBUSY;
      return -1;
    }
    const int fd = ::open(temp.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      const bool locked = LockBefore(fd, deadline);
      const int cause = errno;
      if (locked && StillNamed(fd, temp)) return fd;
      ::close(fd);
      if (!locked) {
        errno = cause;
        return -1;
      }
      continue;  // taken for a leftover and removed by another save meanwhile: again
    }
    if (errno != EEXIST) return -1;
    struct stat st {};
    if (::lstat(temp.constData(), &st) != 0) {
      if (errno == ENOENT) continue;
      return -1;
    }
    if (S_ISLNK(st.st_mode)) {
      if (::unlink(temp.constData()) != 0 && errno != ENOENT) return -1;
      continue;
    }
    if (!S_ISREG(st.st_mode)) {
      errno = EEXIST;
      return -1;
    }
    const OpenFile other(::open(temp.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (other.fd < 0) {
      if (errno == ENOENT || errno == ELOOP) continue;
      if (errno != EACCES) return -1;
      // Another user's leftover that may not even be read: no save of ours holds it.
      if (::unlink(temp.constData()) != 0 && errno != ENOENT) return -1;
      continue;
    }
    if (!LockBefore(other.fd, deadline)) return -1;
    // Locked and still there: no save holds it, a killed save left it.
    if (StillNamed(other.fd, temp) && ::unlink(temp.constData()) != 0 && errno != ENOENT) return -1;
  }
}

// Whether a new file renamed over `target` would lose what the old one has:
// other hard links, its owner or group, extended attributes (ACLs are some).
bool MustKeepFile(const QByteArray& target, const struct stat& old, int temp_fd) {
  struct stat fresh {};
  if (old.st_nlink > 1 || ::fstat(temp_fd, &fresh) != 0) return true;
  if (fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid) return true;
  return ::listxattr(target.constData(), nullptr, 0) > 0;
}

// Where a rewrite in place of a file keeps its old bytes: the locked
// temporary, and the names the copy may get once it is whole on the disk.
struct CopyPlace {
  QByteArray folder;
  QByteArray temp;
  QByteArray name;  // what the kept copies' names are made from
  long name_max;
};

QByteArray KeptCopy(const CopyPlace& place, int number) {
  return place.folder + '/' + KeptCopyName(place.name, place.name_max, number);
}

QByteArray FolderOf(const QByteArray& target) {
  const qsizetype slash = target.lastIndexOf('/');
  return slash == 0 ? QByteArray("/") : target.left(slash);
}

long NameMax(const QByteArray& folder) {
  const long name_max = ::pathconf(folder.constData(), _PC_NAME_MAX);
  return name_max > 0 ? name_max : 255;
}

// Beside the file.
CopyPlace BesideTheFile(const QByteArray& target) {
  const QByteArray folder = FolderOf(target);
  const QByteArray name = target.mid(target.lastIndexOf('/') + 1);
  const long name_max = NameMax(folder);
  return {folder, folder + '/' + TemporaryName(name, name_max), name, name_max};
}

// In the user's state folder, for a file whose folder may not be written:
// the file's name (cut) and a hash of its whole path.
CopyPlace InStateFolder(const QByteArray& target) {
  const QByteArray folder = QFile::encodeName(UserStateFolder());
  const QByteArray name = NameCut(target.mid(target.lastIndexOf('/') + 1), 150) + '~' +
                          QCryptographicHash::hash(target, QCryptographicHash::Sha256).toHex().left(16);
  return {folder, folder + '/' + TemporaryName(name, 255), name, 255};
}

// The folder where kept copies are recorded by their file's identity, and
// the start of the records' names for the file `st`.
QByteArray RecordFolder() { return QFile::encodeName(UserStateFolder()) + "/left-copies"; }
// The start of the records' names for a file: its device, inode and birth
// time (0 where the file system keeps none), so that a later file given a
// removed one's inode is not taken for it. `at` and `path` as for statx.
QByteArray RecordPrefix(int at, const char* path, int flags) {
  struct statx sx {};
  if (::statx(at, path, flags, STATX_INO | STATX_BTIME, &sx) != 0) return {};
  const bool born = (sx.stx_mask & STATX_BTIME) != 0;
  return QByteArray::number(sx.stx_dev_major) + '.' + QByteArray::number(sx.stx_dev_minor) + '-' +
         QByteArray::number(static_cast<qulonglong>(sx.stx_ino)) + '-' +
         QByteArray::number(born ? static_cast<qlonglong>(sx.stx_btime.tv_sec) : 0) + '.' +
         QByteArray::number(born ? sx.stx_btime.tv_nsec : 0) + '-';
}

// Whether `copy` is named as a kept copy is (".NAME.old", ".NAME.old2", …).
bool KeptCopyNamed(const QByteArray& copy) {
  const QByteArray name = copy.mid(copy.lastIndexOf('/') + 1);
  qsizetype end = name.size();
  while (end > 0 && name[end - 1] >= '0' && name[end - 1] <= '9') --end;
  return name.startsWith('.') && name.left(end).endsWith(".old");
}

// Records that `kept` holds the old bytes of the file open as `fd`, so that a load
// by any of its hard-link names finds it: a file in the state folder named
// by the file's device and inode, holding the copy's path. Returns the
// record's path, or empty where it could not be written (the copy is then
// found by its own name alone).
QByteArray RecordKeptCopy(int fd, const QByteArray& kept) {
  const QByteArray folder = RecordFolder(), prefix = RecordPrefix(fd, "", AT_EMPTY_PATH);
  if (prefix.isEmpty() || !QDir().mkpath(QFile::decodeName(folder))) return {};
  ::chmod(folder.constData(), 0700);  // the records name the user's files
  const QByteArray record =
      folder + '/' + prefix + QCryptographicHash::hash(kept, QCryptographicHash::Sha256).toHex().left(16);
  const OpenFile file(::open(record.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (file.fd < 0 || !WriteFromStart(file.fd, kept)) {
    ::unlink(record.constData());
    return {};
  }
  return record;
}

// Removes the record `record` (when there is one) and the records' folder
// once it is empty.
void ForgetKeptCopy(const QByteArray& record) {
  if (record.isEmpty()) return;
  ::unlink(record.constData());
  ::rmdir(RecordFolder().constData());
}

// The kept copies recorded for the file at `target` (the records read
// through a checked descriptor, each naming a kept copy); records whose copy
// is gone are removed.
QList<QByteArray> RecordedCopies(const QByteArray& target) {
  QList<QByteArray> copies;
  const QByteArray folder = RecordFolder(), prefix = RecordPrefix(AT_FDCWD, target.constData(), 0);
  if (prefix.isEmpty()) return copies;
  const QStringList names = QDir(QFile::decodeName(folder)).entryList({QFile::decodeName(prefix) + '*'}, QDir::Files);
  for (const QString& name : names) {
    const QByteArray record = folder + '/' + QFile::encodeName(name);
    std::string problem;
    const OpenFile file(OpenRegularFile(record.constData(), problem));
    char path[4097];
    const ssize_t n = file.fd < 0 ? -1 : ::pread(file.fd, path, sizeof path - 1, 0);
    if (n <= 0) continue;
    const QByteArray copy(path, n);
    if (!KeptCopyNamed(copy)) continue;
    struct stat kept {};
    if (::lstat(copy.constData(), &kept) == 0 && S_ISREG(kept.st_mode))
      copies << copy;
    else if (errno == ENOENT)
      ForgetKeptCopy(record);
  }
  return copies;
}

// Rewrites the regular file `target` in place, holding its lock. Its old
// bytes go to `copy` (the locked temporary at `place`), flushed, and get the
// first free kept name before the file is touched; the copy is removed once
// the new bytes are on the disk, or put back into the file when they cannot
// be written whole. Kept copies that earlier saves left stay as they are.
bool RewriteInPlace(const QByteArray& target, const QByteArray& bytes, const CopyPlace& place, int copy,
                    Clock::time_point deadline, QString* error, const std::function<void(InPlaceStep)>& at_step) {
  auto step = [&at_step](InPlaceStep reached) {
    if (at_step) at_step(reached);
  };
  const OpenFile file(::open(target.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  struct stat st {};
  QByteArray old;
  QByteArray kept;    // this save's kept copy, once named
  QByteArray record;  // where its file's identity is recorded
  auto fail = [&](int cause) {
    if (!kept.isEmpty()) ::unlink(kept.constData());
    ForgetKeptCopy(record);
    ::unlink(place.temp.constData());
    return Fail(error, SystemErrorText(cause));
  };
  if (file.fd < 0 || ::fstat(file.fd, &st) != 0) return fail(errno);
  if (!S_ISREG(st.st_mode)) {  // replaced since it was looked at
    ::unlink(place.temp.constData());
    return Fail(error, SpecialFileText());
  }
  if (!LockBefore(file.fd, deadline) || !ReadWhole(file.fd, old)) return fail(errno);
  if (!(::fchmod(copy, 0600) == 0 && Rewrite(copy, old))) return fail(errno);
  for (int number = 1; kept.isEmpty(); ++number) {
    const QByteArray name = KeptCopy(place, number);
    if (::link(place.temp.constData(), name.constData()) == 0)
      kept = name;
    else if (errno != EEXIST || number == kMostKeptCopies)
      return fail(errno);
  }
  record = RecordKeptCopy(file.fd, kept);
  SyncFolder(place.folder);
  step(InPlaceStep::kCopyKept);
  if (WriteFromStart(file.fd, bytes)) {
    step(InPlaceStep::kWritten);
    if (::ftruncate(file.fd, static_cast<off_t>(bytes.size())) == 0) {
      step(InPlaceStep::kTruncated);
      if (::fsync(file.fd) == 0) {
        step(InPlaceStep::kSynced);
        ::unlink(kept.constData());
        ForgetKeptCopy(record);
        ::unlink(place.temp.constData());
        return true;
      }
    }
  }
  const int cause = errno;
  if (Rewrite(file.fd, old)) return fail(cause);
  // Neither the old bytes nor the new are whole in the file: the copy stays.
  Fail(error, SystemErrorText(cause));
  if (error)
    *error += QCoreApplication::translate("Files", "\n元の内容は %1 に残してあります。").arg(QFile::decodeName(kept));
  ::unlink(place.temp.constData());
  return false;
}

// Whether `target` lies on one of the kernel's own file systems (/proc,
// /sys and their kin), whose "regular" files are views of the system: never
// written as a file, neither replaced nor rewritten in place.
bool OfTheSystem(const QByteArray& target) {
  struct statfs fs {};
  if (::statfs(target.constData(), &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x9fa0:      // proc
    case 0x62656572:  // sysfs
    case 0x64626720:  // debugfs
    case 0x74726163:  // tracefs
    case 0x73636673:  // securityfs
    case 0x27e0eb:    // cgroup
    case 0x63677270:  // cgroup2
    case 0x62656570:  // configfs
    case 0xcafe4a11:  // bpf
    case 0xde5e81e4:  // efivarfs
      return true;
    default: return false;
  }
}

}  // namespace

bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* error,
                        const std::function<void(InPlaceStep)>& at_step) {
  const QByteArray target = QFile::encodeName(SaveTarget(path));
  struct stat old {};
  const bool exists = ::stat(target.constData(), &old) == 0;
  if (!exists && errno != ENOENT) return Fail(error, SystemErrorText(errno));
  if (exists && S_ISDIR(old.st_mode)) return Fail(error, SystemErrorText(EISDIR));
  if (exists && (!S_ISREG(old.st_mode) || OfTheSystem(target))) return Fail(error, SpecialFileText());
  // A file the user may not write is not replaced, whatever its folder allows.
  if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
    return Fail(error, SystemErrorText(errno));

  const Clock::time_point deadline = Clock::now() + kLockWait;
  const CopyPlace beside = BesideTheFile(target);
  const OpenFile file(CreateTemporary(beside.temp, deadline));
  if (file.fd < 0) {
    const int cause = errno;
    if (!exists || (cause != EACCES && cause != EPERM)) return Fail(error, SystemErrorText(cause));
    // The folder may not be written while the file may: rewritten in place,
    // its old bytes kept in the user's state folder meanwhile.
    const CopyPlace state = InStateFolder(target);
    if (!QDir().mkpath(QFile::decodeName(state.folder))) return Fail(error, SystemErrorText(cause));
    ::chmod(state.folder.constData(), 0700);
    const OpenFile copy(CreateTemporary(state.temp, deadline));
    if (copy.fd < 0) return Fail(error, SystemErrorText(errno));
    return RewriteInPlace(target, bytes, state, copy.fd, deadline, error, at_step);
  }
  if (exists && MustKeepFile(target, old, file.fd))
    return RewriteInPlace(target, bytes, beside, file.fd, deadline, error, at_step);
  // The mode of the old file, or the usual one of a new file.
  if (!WriteFromStart(file.fd, bytes) || (exists && ::fchmod(file.fd, old.st_mode & 07777) != 0) ||
      ::fsync(file.fd) != 0 || ::rename(beside.temp.constData(), target.constData()) != 0) {
    const int cause = errno;
    ::unlink(beside.temp.constData());
    return Fail(error, SystemErrorText(cause));
  }
  return true;
}

namespace {

// Whether a save still running holds the kept copy `copy` (its temporary's
// lock is on the same file).
bool HeldBySave(const QByteArray& copy) {
  const OpenFile file(::open(copy.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.fd < 0) return false;
  return ::flock(file.fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

}  // namespace

QStringList LeftCopies(const QString& path, std::chrono::milliseconds wait) {
  const QByteArray target = QFile::encodeName(SaveTarget(path));
  QList<QByteArray> found;
  for (const CopyPlace& place : {BesideTheFile(target), InStateFolder(target)}) {
    for (int number = 1; number <= kMostKeptCopies; ++number) {
      struct stat st {};
      const QByteArray name = KeptCopy(place, number);
      if (::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode)) found << name;
    }
  }
  found << RecordedCopies(target);
  // Each copy once, however it was found; those a running save holds waited
  // for a moment (it removes them as it ends), then left out.
  QStringList copies;
  QList<QPair<dev_t, ino_t>> seen;
  const Clock::time_point deadline = Clock::now() + wait;
  for (const QByteArray& name : found) {
    while (HeldBySave(name) && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || HeldBySave(name)) continue;
    if (seen.contains(qMakePair(st.st_dev, st.st_ino))) continue;
    seen << qMakePair(st.st_dev, st.st_ino);
    copies << QFile::decodeName(name);
  }
  return copies;
}
