#pragma once
// Folders where writing fails the way users meet it: a read-only folder and a
// full disk. As root (as in CI) permissions do not stop writes, so both are
// small tmpfs mounts; where mounting is not allowed the test is skipped.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <unistd.h>
#include <cstdlib>
#include <string>

class ScratchMount {
 public:
  // A tmpfs of `kilobytes` at a fresh folder; ok() says whether it is mounted.
  explicit ScratchMount(int kilobytes) {
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0777";
    mounted_ = dir_.isValid() &&
               ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~ScratchMount() {
    if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
  }
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;

  bool ok() const { return mounted_; }
  QString path() const { return dir_.path(); }
  QString filePath(const QString& name) const { return dir_.filePath(name); }

  // Remounts read-only, as a folder the user may not write to.
  bool MakeReadOnly() {
    return ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  // Fills the rest of the space, as a full disk.
  void Fill() {
    QFile filler(dir_.filePath("filler"));
    if (!filler.open(QIODevice::WriteOnly)) return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    while (filler.write("x", 1) == 1 && filler.flush()) {
    }
  }

 private:
  QTemporaryDir dir_;
  bool mounted_ = false;
};

#define SKIP_UNLESS_MOUNTED(m) \
  if (!(m).ok()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs root and mount rights); skipped"
