// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving pictures through the script mode: a save that fails keeps the old file, and
// nothing that is not a regular file is ever replaced.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "e2e/script_runner.h"

namespace quellor::e2e {
namespace {

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entries(const QTemporaryDir& dir) {
  return QDir(dir.path())
      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A drawn infinite-walls screen: its window picture is far above the limit below.
constexpr const char* kDrawnScreen =
    "menu mnuinf\ntype Text2 3\ntype Text4 1\ntype Text6 1\nclick Command1\n";

TEST(PictureFile, AFailedSaveUnderAFileSizeLimitKeepsTheOldFileWhole) {
  // The first save runs without this limit and must come out larger than it, so the limited save
  // has to cross 4096 bytes before it can finish.
  constexpr rlim_t kLimit = 4096;
  struct Case {
    const char* file;
    bool signalIgnored;  // ignored, or left to end the program as it does by default
  };
  // Two cases ignore SIGXFSZ, so the write that crosses the limit fails with EFBIG. The third
  // leaves the signal at its default. All three expect the same outcome, so a run that the signal
  // ends would come back as exit code -1 and fail.
  for (const Case c : {Case{"b.png", true}, Case{"b.svg", true}, Case{"b.png", false}}) {
    SCOPED_TRACE(std::string(c.file) + (c.signalIgnored ? ", SIGXFSZ ignored" : ""));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(c.file));
    // This unlimited run draws the screen and writes the file that the limited run must then leave
    // untouched.
    const ScriptRun good =
        runScript(std::string(kDrawnScreen) + "save window " + path.toStdString());
    ASSERT_EQ(good.exitCode, 0) << good.errors.toStdString();
    const QByteArray old = contents(path);
    // Without this, the limited save could fit under the limit, succeed, and prove nothing.
    ASSERT_GT(old.size(), static_cast<qsizetype>(kLimit));

    ProgramSetup setup;
    // The flag is copied into a local so the lambda holds a plain bool by value; the lambda runs
    // in the child process before the program starts.
    const bool ignore = c.signalIgnored;
    setup.inChild = [ignore] {
      // The soft and hard limits are both 4096 bytes, so the program cannot raise its own limit
      // back.
      const rlimit limit{kLimit, kLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
      if (ignore) {
        signal(SIGXFSZ, SIG_IGN);
      }
    };
    const ScriptRun run =
        runProgram("menu mnufin\nsave window " + path.toStdString() + "\ndump\n", setup);
    EXPECT_EQ(run.exitCode, 3);
    // No JSON line means the dump never ran: the failed save ended the script.
    EXPECT_TRUE(run.lines.empty()) << "the script went on after the failed save";
    EXPECT_TRUE(run.errors.contains(QLatin1String("line 2"))) << run.errors.toStdString();
    // The text comes from strerror, so the check follows the C library's own wording for EFBIG.
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(std::strerror(EFBIG))))
        << run.errors.toStdString();
    // This is a byte-for-byte comparison against the file as it was before the limited run.
    EXPECT_TRUE(contents(path) == old) << "the old file was changed";
    // Only the picture's own name may remain, so a leftover temporary file beside it fails the
    // test.
    EXPECT_EQ(entries(dir), QStringList{QString::fromLatin1(c.file)});
  }
}

TEST(PictureFile, AFifoOrADirectoryIsRefusedAndLeftAsItIs) {
  struct Case {
    const char* name;
    int (*make)(const char*);
    bool (*isStill)(mode_t);
    const char* kind;
  };
  // A captureless lambda converts to the function pointers in Case; each entry pairs how to make
  // the entry with how to recognise it afterwards.
  const Case cases[] = {
      {"f.png", [](const char* p) { return mkfifo(p, 0600); }, [](mode_t m) { return S_ISFIFO(m); },
       "a FIFO"},
      {"d.svg", [](const char* p) { return mkdir(p, 0700); }, [](mode_t m) { return S_ISDIR(m); },
       "a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath(QString::fromLatin1(c.name)));
    // On failure the message shows errno from mkfifo or mkdir.
    ASSERT_EQ(c.make(path.constData()), 0) << std::strerror(errno);
    const ScriptRun run = runScript("dump\nsave Picture1 " + path.toStdString() + "\ndump\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.lines.size(), 1u);
    EXPECT_TRUE(run.errors.contains(QLatin1String(c.kind))) << run.errors.toStdString();
    // lstat looks at the entry itself, so a FIFO or directory that had been replaced by a link
    // would also fail the check.
    struct stat after {};
    ASSERT_EQ(lstat(path.constData(), &after), 0);
    EXPECT_TRUE(c.isStill(after.st_mode));
    // Nothing may be created beside the entry, not even a temporary file.
    EXPECT_EQ(entries(dir), QStringList{QString::fromLatin1(c.name)});
  }
}

TEST(PictureFile, ADeviceNodeBehindASymbolicLinkIsRefusedAndStaysANode) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A private node in the scratch folder, never one of the system's.
  const QByteArray node = QFile::encodeName(dir.filePath(QStringLiteral("node")));
  const QByteArray link = QFile::encodeName(dir.filePath(QStringLiteral("link.png")));
  const dev_t device = makedev(1, 3);
  // Making a character device usually needs privilege, so the test skips rather than fails when
  // mknod is refused.
  if (mknod(node.constData(), S_IFCHR | 0600, device) != 0) {
    GTEST_SKIP() << "cannot make a device node here: " << std::strerror(errno);
  }
  // The relative target "node" resolves against the link's own folder.
  ASSERT_EQ(symlink("node", link.constData()), 0);
  const ScriptRun run = runScript("save window " + link.toStdString() + "\n");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_TRUE(run.errors.contains(QLatin1String("a character device"))) << run.errors.toStdString();
  struct stat after {};
  ASSERT_EQ(lstat(node.constData(), &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  // Matching st_rdev shows the node keeps its device numbers after the run.
  EXPECT_EQ(after.st_rdev, device);
  // Reusing `after`, this checks that the link itself was not replaced by a regular file.
  ASSERT_EQ(lstat(link.constData(), &after), 0);
  EXPECT_TRUE(S_ISLNK(after.st_mode));
  // Both names must remain, in QDir's name order, with nothing added.
  EXPECT_EQ(entries(dir), (QStringList{QStringLiteral("link.png"), QStringLiteral("node")}));
}

TEST(PictureFile, ASymbolicLinkToAPictureStaysALinkAndTheFileKeepsItsPermissions) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("real.png"));
  const QByteArray link = QFile::encodeName(dir.filePath(QStringLiteral("link.png")));
  {
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  // These 0640 permission bits must survive the save made through the link.
  ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0640), 0);
  ASSERT_EQ(symlink("real.png", link.constData()), 0);
  const ScriptRun run = runScript("menu mnuinf\nsave Picture1 " + link.toStdString() + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  struct stat after {};
  ASSERT_EQ(lstat(link.constData(), &after), 0);
  EXPECT_TRUE(S_ISLNK(after.st_mode));
  ASSERT_EQ(lstat(QFile::encodeName(file).constData(), &after), 0);
  // Masking with 07777 drops the file-type bits and keeps the permission, setuid, setgid and
  // sticky bits.
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  // Qt's loader must read the file as a 369 by 225 picture, so the three bytes "old" were replaced
  // by a whole image.
  EXPECT_EQ(QImage(file).size(), QSize(369, 225));
  EXPECT_EQ(entries(dir), (QStringList{QStringLiteral("link.png"), QStringLiteral("real.png")}));
}

TEST(PictureFile, ALinkToNothingIsRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray link = QFile::encodeName(dir.filePath(QStringLiteral("link.png")));
  // The target is a relative path into a folder that does not exist.
  ASSERT_EQ(symlink("missing/elsewhere.png", link.constData()), 0);
  const ScriptRun run = runScript("save Picture1 " + link.toStdString() + "\n");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_TRUE(run.errors.contains(QLatin1String("symbolic link"))) << run.errors.toStdString();
  // The save must not create the missing folder or any file beside the link.
  EXPECT_EQ(entries(dir), QStringList{QStringLiteral("link.png")});
}

}  // namespace
}  // namespace quellor::e2e
