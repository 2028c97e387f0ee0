// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules for the files the program writes, through the real program: a name is the
// user's bytes, print is as safe as save, a replacement keeps what the file was, and
// every failure is reported with the documented exit status and leaves no debris.
// Every test works in a scratch folder of its own.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "e2e/script_runner.h"
#include "testing/folder_names.h"

namespace quellor::e2e {
namespace {

std::string folderOf(const QTemporaryDir& dir) {
  return QFile::encodeName(dir.path()).toStdString();
}

std::string inFolder(const std::string& folder, const std::string& name) {
  std::string path = folder;
  path += '/';
  path += name;
  return path;
}

// Read and written by the bytes of the name: a name that is not UTF-8 does not survive
// a conversion to QString and back.
std::string contents(const std::string& path) {
  std::string text;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return text;
  }
  char buffer[65536];
  ssize_t got = 0;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return text;
}

void put(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}

bool isWholePdf(const std::string& bytes) {
  return bytes.rfind("%PDF-", 0) == 0 &&
         bytes.find("%%EOF", bytes.size() - 16) != std::string::npos;
}

// A drawn infinite-walls screen.
constexpr const char* kDrawnScreen =
    "menu mnuinf\ntype Text2 3\ntype Text4 1\ntype Text6 1\nclick Command1\n";

TEST(FileRules, ANameWithANulByteIsABadLineAndNoFileIsWritten) {
  for (const char* command : {"save Picture1", "print Picture1", "save window"}) {
    for (const char* suffix : {".png", ".pdf", ".svg"}) {
      SCOPED_TRACE(std::string(command) + " important.txt<NUL>" + suffix);
      QTemporaryDir dir;
      ASSERT_TRUE(dir.isValid());
      const std::string important = inFolder(folderOf(dir), "important.txt");
      put(important, "keep me");
      std::string script = std::string(kDrawnScreen) + command + " " + important;
      script += '\0';
      script += suffix;
      script += "\ndump\n";
      const ScriptRun run = runScript(script);
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_TRUE(run.lines.empty()) << "a command ran";
      EXPECT_TRUE(run.errors.contains(QLatin1String("line 6"))) << run.errors.toStdString();
      EXPECT_TRUE(run.errors.contains(QLatin1String("NUL"))) << run.errors.toStdString();
      EXPECT_EQ(contents(important), "keep me");
      EXPECT_EQ(namesIn(folderOf(dir)), std::set<std::string>{"important.txt"});
    }
  }
}

TEST(FileRules, ANameThatIsNotUtf8IsWrittenByItsOwnBytes) {
  struct Case {
    const char* command;
    const char* name;
  };
  for (const Case c : {Case{"save Picture1", "b\xff.png"}, Case{"print Picture1", "p\xfe\xfd.pdf"},
                       Case{"save window", "w\xc3(.svg"}}) {
    SCOPED_TRACE(c.command);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ScriptRun run = runScript(std::string(kDrawnScreen) + c.command + " " +
                                    inFolder(folderOf(dir), c.name) + "\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(namesIn(folderOf(dir)), std::set<std::string>{c.name});
    EXPECT_FALSE(contents(inFolder(folderOf(dir), c.name)).empty());
  }
}

// A file-size limit below the size of a printed panel.
constexpr rlim_t kPrintLimit = 4096;

TEST(FileRules, PrintUnderAFileSizeLimitFailsLikeSaveAndLeavesNoDebris) {
  for (const bool signalIgnored : {false, true}) {
    SCOPED_TRACE(signalIgnored ? "SIGXFSZ ignored" : "SIGXFSZ as by default");
    QTemporaryDir dir;
    QTemporaryDir temporaryFolder;
    ASSERT_TRUE(dir.isValid() && temporaryFolder.isValid());
    const std::string target = inFolder(folderOf(dir), "print.pdf");
    const ScriptRun good = runScript(std::string(kDrawnScreen) + "print Picture1 " + target + "\n");
    ASSERT_EQ(good.exitCode, 0) << good.errors.toStdString();
    const std::string old = contents(target);
    ASSERT_TRUE(isWholePdf(old));
    ASSERT_GT(old.size(), kPrintLimit);

    ProgramSetup setup;
    const std::string tmp = folderOf(temporaryFolder);
    setup.environment = {{QStringLiteral("TMPDIR"), QFile::decodeName(tmp.c_str())}};
    setup.inChild = [signalIgnored] {
      const rlimit limit{kPrintLimit, kPrintLimit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ::signal(SIGXFSZ, signalIgnored ? SIG_IGN : SIG_DFL);
    };
    const ScriptRun run =
        runProgram(std::string(kDrawnScreen) + "print Picture1 " + target + "\ndump\n", setup);
    EXPECT_EQ(run.exitCode, 3) << run.errors.toStdString();
    EXPECT_TRUE(run.lines.empty()) << "the script went on after the failed print";
    EXPECT_TRUE(run.errors.contains(QLatin1String("line 6"))) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(std::strerror(EFBIG))))
        << run.errors.toStdString();
    EXPECT_TRUE(contents(target) == old) << "the old file was changed";
    EXPECT_EQ(namesIn(folderOf(dir)), std::set<std::string>{"print.pdf"});
    // The toolkit makes its runtime folder there; nothing else may be left.
    for (const std::string& name : namesIn(tmp)) {
      EXPECT_EQ(name.rfind("runtime-", 0), 0u) << "debris in the temporary folder: " << name;
    }
  }
}

// The printer needs no temporary folder: one that cannot be used changes nothing.
TEST(FileRules, PrintWritesBesideTheTargetNotInTheTemporaryFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string notAFolder = inFolder(folderOf(dir), "tmp");
  put(notAFolder, "a file, not a folder");
  ProgramSetup setup;
  setup.environment = {{QStringLiteral("TMPDIR"), QFile::decodeName(notAFolder.c_str())}};
  const std::string target = inFolder(folderOf(dir), "p.pdf");
  const ScriptRun run =
      runProgram(std::string(kDrawnScreen) + "print Picture1 " + target + "\n", setup);
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_TRUE(isWholePdf(contents(target)));
  EXPECT_EQ(namesIn(folderOf(dir)), (std::set<std::string>{"p.pdf", "tmp"}));
}

// A small private file system, filled up: print and save fail, report it and keep the
// old file.
TEST(FileRules, AFullDiskFailsPrintAndSaveAndKeepsTheOldFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string disk = inFolder(folderOf(dir), "disk");
  ASSERT_EQ(::mkdir(disk.c_str(), 0700), 0);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k") != 0) {
    GTEST_SKIP() << "cannot mount a small file system in the scratch folder: "
                 << std::strerror(errno);
  }
  struct Unmount {
    std::string path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{disk};
  struct Case {
    const char* command;
    const char* name;
  };
  for (const Case c : {Case{"print Picture1", "p.pdf"}, Case{"save Picture1", "s.svg"}}) {
    SCOPED_TRACE(c.command);
    const std::string target = inFolder(disk, c.name);
    const ScriptRun good = runScript(std::string(kDrawnScreen) + c.command + " " + target + "\n");
    ASSERT_EQ(good.exitCode, 0) << good.errors.toStdString();
    const std::string old = contents(target);
    // Fill what is left, so that not even a small file fits.
    const std::string filler = inFolder(disk, "filler");
    {
      QFile fill(QFile::decodeName(filler.c_str()));
      ASSERT_TRUE(fill.open(QIODevice::WriteOnly));
      const QByteArray block(4096, 'x');
      while (fill.write(block) == block.size() && fill.flush()) {
      }
    }
    const ScriptRun run =
        runScript(std::string(kDrawnScreen) + c.command + " " + target + "\ndump\n");
    EXPECT_EQ(run.exitCode, 3) << run.errors.toStdString();
    EXPECT_TRUE(run.lines.empty());
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(std::strerror(ENOSPC))))
        << run.errors.toStdString();
    EXPECT_TRUE(contents(target) == old) << "the old file was changed";
    EXPECT_EQ(namesIn(disk), (std::set<std::string>{c.name, "filler"}));
    ::unlink(filler.c_str());
    ::unlink(target.c_str());
  }
}

// print goes through the same writer as save: the file keeps its permission bits and
// another hard link keeps the old contents, as the README says.
TEST(FileRules, PrintAndSaveKeepTheModeAndCutAnotherHardLinkOff) {
  for (const char* command : {"print Picture1", "save Picture1"}) {
    SCOPED_TRACE(command);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string target = inFolder(folderOf(dir), "a.pdf");
    const std::string other = inFolder(folderOf(dir), "other.pdf");
    put(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 04640), 0);
    ASSERT_EQ(::link(target.c_str(), other.c_str()), 0);
    const ScriptRun run = runScript(std::string(kDrawnScreen) + command + " " + target + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_TRUE(isWholePdf(contents(target)));
    EXPECT_EQ(contents(other), "old");
    EXPECT_EQ(namesIn(folderOf(dir)), (std::set<std::string>{"a.pdf", "other.pdf"}));
  }
}

// A message names the file, however long the folder before it.
TEST(FileRules, ARefusalShowsTheFileNameBehindALongFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = inFolder(folderOf(dir), std::string(120, 'f'));
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  const std::string target = inFolder(folder, "the-picture.png");
  ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
  const ScriptRun run = runScript("save Picture1 " + target + "\n");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_TRUE(run.errors.contains(QLatin1String("/the-picture.png'"))) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QLatin1String("a directory"))) << run.errors.toStdString();
}

// Below a scale factor of 1 the toolkit does not draw the window right, so no true
// picture of it exists to be saved: the save fails and writes nothing, where it used to
// write a wrong picture and succeed.
TEST(FileRules, SaveWindowBelowAScaleFactorOfOneIsRefused) {
  for (const char* factor : {"0.5", "0.75"}) {
    SCOPED_TRACE(factor);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProgramSetup setup;
    setup.environment = {{QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(factor)}};
    const std::string target = inFolder(folderOf(dir), "w.png");
    const ScriptRun run =
        runProgram(std::string(kDrawnScreen) + "save window " + target + "\ndump\n", setup);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_TRUE(run.errors.contains(QLatin1String("scale factor below 1")))
        << run.errors.toStdString();
    EXPECT_EQ(namesIn(folderOf(dir)), std::set<std::string>{});
  }
}

// The statuses --help promises, where a signal or the toolkit used to end the program.
TEST(FileRules, AClosedReaderOrASizeLimitOnTheOutputIsLostOutput) {
  std::string manyDumps;
  for (int i = 0; i < 200; ++i) {
    manyDumps += "dump\n";
  }
  {
    SCOPED_TRACE("a reader that closes the pipe");
    ProgramSetup setup;
    setup.inChild = [] {
      int ends[2];
      if (::pipe(ends) == 0) {
        ::close(ends[0]);
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[1]);
      }
      ::signal(SIGPIPE, SIG_DFL);
    };
    const ProgramOutcome run = runProcess(manyDumps, setup);
    EXPECT_EQ(run.exitCode, 4) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(std::strerror(EPIPE)))) << run.err.toStdString();
  }
  {
    SCOPED_TRACE("a file-size limit on the output file");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProgramSetup setup;
    setup.standardOutputFile = dir.filePath(QStringLiteral("out.jsonl"));
    setup.inChild = [] {
      const rlimit limit{8192, 8192};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ::signal(SIGXFSZ, SIG_DFL);
    };
    const ProgramOutcome run = runProcess(manyDumps, setup);
    EXPECT_EQ(run.exitCode, 4) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(std::strerror(EFBIG)))) << run.err.toStdString();
  }
}

TEST(FileRules, ADisplayThatCannotBeReachedIsNoDisplay) {
  struct Case {
    const char* what;
    QStringList arguments;
    const char* display;  // DISPLAY for the program, or none
  };
  const Case cases[] = {
      {"DISPLAY naming no server", {}, ":379"},
      {"-platform xcb without a display",
       {QStringLiteral("-platform"), QStringLiteral("xcb")},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramSetup setup;
    setup.arguments = c.arguments;
    setup.withoutDisplay = true;
    if (c.display != nullptr) {
      setup.environment = {{QStringLiteral("DISPLAY"), QString::fromLatin1(c.display)}};
    }
    const ProgramOutcome run = runProcess("", setup);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("no display"))) << run.err.toStdString();
  }
}

// A signal while files are being written: the program ends as the signal says, and
// never leaves a temporary file beside the target. The signal lands wherever the run
// is; each of many saves is a window for it.
TEST(FileRules, ASignalDuringSavesLeavesNoDebris) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string script = kDrawnScreen;
    for (int i = 0; i < 400; ++i) {
      script += "save window " + inFolder(folderOf(dir), "w.png") + "\n";
      script += "print Picture1 " + inFolder(folderOf(dir), "p.pdf") + "\n";
    }
    ProgramSetup setup;
    setup.inChild = [signal] {
      // A child of the program's own that signals it once it is well into the saves.
      const pid_t program = ::getpid();
      if (::fork() == 0) {
        ::usleep(1500 * 1000);
        ::kill(program, signal);
        std::_Exit(0);
      }
    };
    const ProgramOutcome run = runProcess(script, setup);
    EXPECT_EQ(run.exitCode, -1) << "the run ended before the signal came";
    for (const std::string& name : namesIn(folderOf(dir))) {
      EXPECT_TRUE(name == "w.png" || name == "p.pdf") << "debris: " << name;
    }
  }
}

}  // namespace
}  // namespace quellor::e2e
