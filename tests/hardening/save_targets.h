#pragma once
// The targets a save meets on a real file system, as one table for every
// save command: special files, a file size limit, long names, a folder that
// may not be written, a file that may not be written, and files whose owner,
// ACL, extended attribute or hard link a new file would not keep. Each case checks what the user is told and
// what is on disk afterwards.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "tests/support/test_support.h"
#include "toolkit/files.h"
#include "toolkit/message_box.h"

enum class SaveTarget {
  kFifo,
  kCharacterDevice,
  kSocket,
  kBlockDevice,
  kFolder,
  kSizeLimit,
  kLongName,
  kLongJapaneseName,
  kUnwritableFolder,
  kReadOnlyFile,
  kReadOnlyFileOtherGroup,
  kPlainFile,
  kOtherOwner,
  kAcl,
  kExtendedAttribute,
  kHardLink,
};

struct SaveTargetCase {
  const char* name;
  SaveTarget target;
};

inline const SaveTargetCase kSaveTargetCases[] = {
    {"Fifo", SaveTarget::kFifo},
    {"CharacterDevice", SaveTarget::kCharacterDevice},
    {"Socket", SaveTarget::kSocket},
    {"BlockDevice", SaveTarget::kBlockDevice},
    {"Folder", SaveTarget::kFolder},
    {"SizeLimit", SaveTarget::kSizeLimit},
    {"LongName", SaveTarget::kLongName},
    {"LongJapaneseName", SaveTarget::kLongJapaneseName},
    {"UnwritableFolder", SaveTarget::kUnwritableFolder},
    {"ReadOnlyFile", SaveTarget::kReadOnlyFile},
    {"ReadOnlyFileOtherGroup", SaveTarget::kReadOnlyFileOtherGroup},
    {"PlainFile", SaveTarget::kPlainFile},
    {"OtherOwner", SaveTarget::kOtherOwner},
    {"Acl", SaveTarget::kAcl},
    {"ExtendedAttribute", SaveTarget::kExtendedAttribute},
    {"HardLink", SaveTarget::kHardLink},
};

inline void PrintTo(const SaveTargetCase& c, std::ostream* out) { *out << c.name; }

inline std::string SaveTargetName(const ::testing::TestParamInfo<SaveTargetCase>& info) { return info.param.name; }

// What is on disk at a path, the node itself (links not followed).
struct DiskNode {
  mode_t mode = 0;  // type and permission bits
  uid_t owner = 0;
  gid_t group = 0;
  nlink_t links = 0;
  ino_t inode = 0;
  dev_t device = 0;  // of a device node
  QByteArray bytes;  // of a regular file
  QByteArray acl;    // the access ACL, as stored
  QByteArray note;   // the user.tessimo attribute
  bool operator==(const DiskNode&) const = default;
};

inline QByteArray Attribute(const QByteArray& path, const char* name) {
  char value[1024];
  const ssize_t n = ::lgetxattr(path.constData(), name, value, sizeof value);
  return n < 0 ? QByteArray() : QByteArray(value, n);
}

inline DiskNode Look(const QString& path) {
  const QByteArray p = QFile::encodeName(path);
  struct stat st {};
  DiskNode node;
  if (::lstat(p.constData(), &st) != 0) return node;
  node = {st.st_mode, st.st_uid, st.st_gid, st.st_nlink, st.st_ino, st.st_rdev, {}, {}, {}};
  if (S_ISREG(st.st_mode)) node.bytes = ReadAll(path);
  node.acl = Attribute(p, "system.posix_acl_access");
  node.note = Attribute(p, "user.tessimo");
  return node;
}

// The names in a folder, hidden ones included.
inline QStringList Names(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

constexpr uid_t kNobody = 65534;

// The effective user and group become `user`'s (the same number) for the
// scope (as root only), so that permissions apply as to that user.
struct EffectiveUser {
  explicit EffectiveUser(uid_t user)
      : changed(::geteuid() == 0 && user != 0 && ::setegid(static_cast<gid_t>(user)) == 0 && ::seteuid(user) == 0) {}
  ~EffectiveUser() {
    if (changed) {
      EXPECT_EQ(::seteuid(0), 0);
      EXPECT_EQ(::setegid(0), 0);
    }
  }
  bool changed;
};

// A soft file size limit for the scope; writes beyond it fail with EFBIG
// since the programs ignore SIGXFSZ.
struct FileSizeLimit {
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);  // as PrepareApplication does
    ::getrlimit(RLIMIT_FSIZE, &before);
    struct rlimit limit = before;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before); }
  struct rlimit before {};
};

// Runs one case: `save` saves onto a path through the program's window and
// returns the warning it showed (empty when none), closing it; `fresh` are
// the bytes a successful save writes.
inline void CheckSaveTarget(SaveTarget target, FileAction action, const QByteArray& fresh,
                            const std::function<QString(const QString&)>& save) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const bool root = ::geteuid() == 0;
  const QByteArray old = "the old bytes";
  QString folder = scratch.path();
  QString path = scratch.filePath("target");
  auto old_file = [&](mode_t mode) {
    ASSERT_TRUE(WriteAll(path, old));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
  };
  const QByteArray p = QFile::encodeName(path);

  // Make the target.
  switch (target) {
    case SaveTarget::kFifo: ASSERT_EQ(::mkfifo(p.constData(), 0644), 0); break;
    case SaveTarget::kCharacterDevice:
      // A null device of the test's own where nodes may be made; else a link to the system's.
      if (::mknod(p.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        ASSERT_TRUE(QFile::link("/dev/null", path));
      }
      break;
    case SaveTarget::kSocket: {
      const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
      ASSERT_GE(s, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      ASSERT_LT(p.size(), static_cast<qsizetype>(sizeof address.sun_path));
      std::memcpy(address.sun_path, p.constData(), static_cast<std::size_t>(p.size()));
      const int bound = ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
      ::close(s);
      ASSERT_EQ(bound, 0) << std::strerror(errno);
      break;
    }
    case SaveTarget::kBlockDevice:
      if (::mknod(p.constData(), S_IFBLK | 0600, makedev(7, 0)) != 0)
        GTEST_SKIP() << "cannot make a block device node here (needs root and mknod rights); skipped";
      break;
    case SaveTarget::kFolder: ASSERT_TRUE(QDir(folder).mkdir("target")); break;
    case SaveTarget::kSizeLimit:
    case SaveTarget::kPlainFile: old_file(0604); break;
    case SaveTarget::kLongName: path = scratch.filePath(QString(251, 'n') + ".tsm"); break;  // 255 bytes
    case SaveTarget::kLongJapaneseName: path = scratch.filePath(QString(83, QChar(0x3042)) + ".tsm"); break;  // 253
    case SaveTarget::kUnwritableFolder:
      // A folder only root may write, holding a file its user may write.
      folder = scratch.filePath("locked");
      path = folder + "/target";
      ASSERT_TRUE(QDir(scratch.path()).mkdir("locked"));
      old_file(0644);
      if (root) {
        ASSERT_EQ(::chmod(QFile::encodeName(scratch.path()).constData(), 0755), 0);
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
      }
      ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
      break;
    case SaveTarget::kReadOnlyFile:
    case SaveTarget::kReadOnlyFileOtherGroup: {
      // A file of mode 0444 owned by its user, in a folder the user may write;
      // its group the user's own or one the user is not in.
      const bool other_group = target == SaveTarget::kReadOnlyFileOtherGroup;
      if (other_group && !root) GTEST_SKIP() << "needs root to give a file a group its user is not in; skipped";
      folder = scratch.filePath("open");
      path = folder + "/target";
      ASSERT_TRUE(QDir(scratch.path()).mkdir("open"));
      old_file(0444);
      if (root) {
        ASSERT_EQ(::chmod(QFile::encodeName(scratch.path()).constData(), 0755), 0);
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, other_group ? 0 : kNobody), 0);
      }
      break;
    }
    case SaveTarget::kOtherOwner:
      if (!root) GTEST_SKIP() << "needs root to give a file another owner; skipped";
      old_file(0640);
      ASSERT_EQ(::chown(p.constData(), kNobody, kNobody), 0);
      break;
    case SaveTarget::kAcl: {
      old_file(0640);
      QProcess setfacl;
      setfacl.start("setfacl", {"-m", QString("u:%1:rw").arg(kNobody), path});
      if (!setfacl.waitForFinished() || setfacl.exitStatus() != QProcess::NormalExit || setfacl.exitCode() != 0)
        GTEST_SKIP() << "setfacl is missing or ACLs are not supported here; skipped";
      break;
    }
    case SaveTarget::kExtendedAttribute:
      old_file(0644);
      if (::setxattr(p.constData(), "user.tessimo", "kept", 4, 0) != 0)
        GTEST_SKIP() << "user extended attributes are not supported here; skipped";
      break;
    case SaveTarget::kHardLink:
      old_file(0644);
      ASSERT_EQ(::link(p.constData(), QFile::encodeName(scratch.filePath("other name")).constData()), 0);
      break;
  }
  if (::testing::Test::HasFatalFailure()) return;
  const DiskNode before = Look(path);
  const QStringList names = Names(folder);

  QString warning;
  if (target == SaveTarget::kSizeLimit) {
    const FileSizeLimit limit(static_cast<rlim_t>(old.size() + 1));
    warning = save(path);
  } else if (target == SaveTarget::kUnwritableFolder || target == SaveTarget::kReadOnlyFile ||
             target == SaveTarget::kReadOnlyFileOtherGroup) {
    // The user's state folder, where the old bytes wait while the file is rewritten.
    const QByteArray state_before = qgetenv("XDG_STATE_HOME");
    ASSERT_TRUE(QDir(scratch.path()).mkdir("state"));
    if (root) {
      ASSERT_EQ(::chown(QFile::encodeName(scratch.filePath("state")).constData(), kNobody, kNobody), 0);
    }
    qputenv("XDG_STATE_HOME", QFile::encodeName(scratch.filePath("state")));
    {
      const EffectiveUser user(kNobody);
      EXPECT_TRUE(user.changed || !root) << "root could not act as the nobody user";
      warning = save(path);
    }
    if (state_before.isNull())
      qunsetenv("XDG_STATE_HOME");
    else
      qputenv("XDG_STATE_HOME", state_before);
    const QString copies = scratch.filePath("state/tessimo");
    EXPECT_TRUE(Names(copies).isEmpty()) << Names(copies).join(' ').toStdString();
  } else if (target == SaveTarget::kLongName || target == SaveTarget::kLongJapaneseName) {
    for (int i = 0; i < 3; ++i) warning += save(path);  // the first save makes the file, the others replace it
  } else {
    warning = save(path);
  }
  const DiskNode after = Look(path);

  switch (target) {
    case SaveTarget::kFifo:
    case SaveTarget::kCharacterDevice:
    case SaveTarget::kSocket:
    case SaveTarget::kBlockDevice:
    case SaveTarget::kFolder:
    case SaveTarget::kSizeLimit:
    case SaveTarget::kReadOnlyFile:
    case SaveTarget::kReadOnlyFileOtherGroup: {
      const QString reason = target == SaveTarget::kFolder      ? SystemErrorText(EISDIR)
                             : target == SaveTarget::kSizeLimit ? SystemErrorText(EFBIG)
                             : target == SaveTarget::kReadOnlyFile || target == SaveTarget::kReadOnlyFileOtherGroup
                                 ? SystemErrorText(EACCES)
                                 : SpecialFileText();
      EXPECT_EQ(warning, FileWarningText(action, path, reason));
      EXPECT_EQ(after, before);  // the node is left alone
      EXPECT_EQ(Look("/dev/null").mode & S_IFMT, static_cast<mode_t>(S_IFCHR));
      break;
    }
    default: {
      EXPECT_EQ(warning, "");
      EXPECT_EQ(after.bytes, fresh);
      DiskNode kept = before;  // everything but the bytes is as it was
      kept.bytes = fresh;
      if (target == SaveTarget::kLongName || target == SaveTarget::kLongJapaneseName) {
        EXPECT_TRUE(S_ISREG(after.mode));
        EXPECT_EQ(after.links, 1u);
      } else if (target == SaveTarget::kPlainFile) {
        kept.inode = after.inode;  // replaced whole by a new file
        EXPECT_EQ(after, kept);
      } else {
        EXPECT_EQ(after, kept);  // written in place: the same inode, owner, mode, ACL, attribute and links
      }
      if (target == SaveTarget::kHardLink) {
        EXPECT_EQ(ReadAll(scratch.filePath("other name")), fresh);
      }
      if (target == SaveTarget::kOtherOwner) {
        EXPECT_EQ(after.owner, kNobody);
      }
      break;
    }
  }
  // No temporary is left beside the file.
  QStringList expected = names;
  if (expected.isEmpty()) expected << QFileInfo(path).fileName();
  EXPECT_EQ(Names(folder), expected);
  if (target == SaveTarget::kUnwritableFolder) ::chmod(QFile::encodeName(folder).constData(), 0755);
}
