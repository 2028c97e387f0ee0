// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The safe writer in a scratch folder of its own: what it replaces, what it refuses,
// and that nothing but the named file ever changes, whatever goes wrong on the way.
#include "files/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "testing/folder_names.h"

namespace quellor {
namespace {

// `folder`/`name`.
std::string joined(const std::string& folder, const std::string& name) {
  // Joins with a single slash and no normalising, so `folder` must not already end in one;
  // `joined("/tmp/x", "a.png")` gives "/tmp/x/a.png".
  std::string path = folder;
  path += '/';
  path += name;
  return path;
}

// Removes a folder and all in it, however deep, by descriptors (a path may be too long).
void removeTree(int parent, const char* name) {
  // O_NOFOLLOW with O_DIRECTORY means a symbolic link is never entered, even one pointing at a
  // folder, so the removal cannot reach outside the tree.
  const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  // Failing to open as a folder means a file, a link or nothing: it is unlinked as an entry, and a
  // name already gone is simply left alone.
  if (fd < 0) {
    ::unlinkat(parent, name, 0);
    return;
  }
  DIR* dir = ::fdopendir(fd);
  // All names are gathered before any is removed, so readdir never has to walk a folder that is
  // changing under it.
  std::set<std::string> names;
  while (dirent* entry = ::readdir(dir)) {
    const std::string entryName = entry->d_name;
    if (entryName != "." && entryName != "..") {
      names.insert(entryName);
    }
  }
  for (const std::string& entryName : names) {
    // Each entry is first tried as a file; only when that fails is it treated as a folder and
    // emptied recursively.
    if (::unlinkat(fd, entryName.c_str(), 0) != 0) {
      removeTree(fd, entryName.c_str());
    }
  }
  ::closedir(dir);
  ::unlinkat(parent, name, AT_REMOVEDIR);
}

// Each test gets a fresh folder from mkdtemp and loses it in TearDown, so tests never see one
// another's files.
class SafeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "safe_file_XXXXXX";
    // A failure here leaves `dir_` empty, which is what makes TearDown skip the removal.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
    dir_ = pattern;
  }
  void TearDown() override {
    if (!dir_.empty()) {
      removeTree(AT_FDCWD, dir_.c_str());
    }
  }

  std::string path(const std::string& name) const { return joined(dir_, name); }

  // Creates at 0600 and sets the mode with chmod afterwards, because the umask narrows open's mode
  // argument but not chmod's; this is how special bits such as setuid reach the file.
  static void put(const std::string& file, const std::string& bytes, mode_t mode = 0644) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    // writeAll gives 0 on success and an errno value otherwise, as the EPIPE test below shows.
    ASSERT_EQ(writeAll(fd, bytes), 0);
    ::close(fd);
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
  }

  static std::string contents(const std::string& file) {
    std::string text;
    // readWholeFile returns an error text when it fails, so an engaged result means the file could
    // not be read.
    if (readWholeFile(file, text)) {
      return "<unreadable>";
    }
    return text;
  }

  // Compared against exact sets throughout, so any leftover temporary name beside the target fails
  // the test.
  std::set<std::string> entries() const { return namesIn(dir_); }

  std::string dir_;
};

// Runs `body` in a child process and gives its wait status.
int inChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    // _Exit skips destructors and exit handlers, so the child never runs the fixture's TearDown
    // and never removes the scratch folder. A gtest failure inside the child is invisible to the
    // parent, which is why bodies report through their return value.
    std::_Exit(body());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

TEST_F(SafeFile, ANewFileGetsTheBytesAndTheUsualPermissions) {
  // Under umask 022, an ordinary creation at 0666 gives 0666 & ~022 = 0644, which is the mode
  // expected below. The old mask is restored straight after so that later tests are unaffected.
  const mode_t mask = ::umask(022);
  EXPECT_EQ(writeFileSafely(path("new.png"), "picture"), std::nullopt);
  ::umask(mask);
  EXPECT_EQ(contents(path("new.png")), "picture");
  struct stat made {};
  ASSERT_EQ(::stat(path("new.png").c_str(), &made), 0);
  EXPECT_EQ(made.st_mode & 07777, 0644u);
  EXPECT_EQ(entries(), std::set<std::string>{"new.png"});
}

TEST_F(SafeFile, AReplacementKeepsThePermissionBitsButNeverASpecialBit) {
  struct Case {
    mode_t before;
    mode_t after;
  };
  // The mask 07777 keeps special bits, so a dropped one is seen: 04755 must become 0755 and 06711
  // must become 0711, while plain modes survive unchanged.
  for (const Case c : {Case{0640, 0640}, Case{0600, 0600}, Case{04755, 0755}, Case{02775, 0775},
                       Case{01777, 0777}, Case{06711, 0711}}) {
    SCOPED_TRACE(c.before);
    put(path("old.png"), "old", c.before);
    struct stat before {};
    ASSERT_EQ(::stat(path("old.png").c_str(), &before), 0);
    // The kernel may quietly clear a special bit on chmod, for instance setgid when the file's
    // group is not one of the caller's; the mode is therefore checked before the replacement is
    // judged.
    ASSERT_EQ(before.st_mode & 07777, c.before) << "the scratch folder cannot hold the mode";
    EXPECT_EQ(writeFileSafely(path("old.png"), "new"), std::nullopt);
    struct stat after {};
    ASSERT_EQ(::stat(path("old.png").c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, c.after);
    EXPECT_EQ(contents(path("old.png")), "new");
    EXPECT_EQ(entries(), std::set<std::string>{"old.png"});
  }
}

TEST_F(SafeFile, ANameWithANulByteIsRefusedAndNothingIsWritten) {
  put(path("important.txt"), "keep me");
  std::string name = path("important.txt");
  // A C path call would stop at the NUL and reach "important.txt", so refusing the name is what
  // keeps that file intact.
  name += '\0';
  name += ".png";
  const auto failure = writeFileSafely(name, "picture");
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find("NUL"), std::string::npos) << *failure;
  EXPECT_EQ(contents(path("important.txt")), "keep me");
  EXPECT_EQ(entries(), std::set<std::string>{"important.txt"});
  std::string text;
  EXPECT_TRUE(readWholeFile(std::string_view(name), text).has_value());
}

TEST_F(SafeFile, ANameThatIsNotUtf8IsWrittenByItsOwnBytes) {
  // The bytes 0xff and 0xfe never occur in valid UTF-8; the name must be kept byte for byte rather
  // than converted.
  const std::string name = "b\xff\xfe.png";
  EXPECT_EQ(writeFileSafely(path(name), "picture"), std::nullopt);
  EXPECT_EQ(entries(), std::set<std::string>{name});
  EXPECT_EQ(contents(path(name)), "picture");
}

TEST_F(SafeFile, AnotherHardLinkKeepsTheOldContents) {
  put(path("a.png"), "old");
  // b.png still names the old inode, so "new" must arrive as a new file put in a.png's place
  // rather than be written into the shared one.
  ASSERT_EQ(::link(path("a.png").c_str(), path("b.png").c_str()), 0);
  EXPECT_EQ(writeFileSafely(path("a.png"), "new"), std::nullopt);
  EXPECT_EQ(contents(path("a.png")), "new");
  EXPECT_EQ(contents(path("b.png")), "old");
  EXPECT_EQ(entries(), (std::set<std::string>{"a.png", "b.png"}));
}

TEST_F(SafeFile, AFailedProducerLeavesTheOldFileAndNoDebris) {
  put(path("a.pdf"), "old");
  bool ran = false;
  const auto failure = replaceFileSafely(path("a.pdf"), [&](int fd, const std::string& name) {
    ran = true;
    // The name opens the temporary file itself, as a printer needs it.
    const int again = ::open(name.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    EXPECT_GE(again, 0) << std::strerror(errno);
    EXPECT_EQ(writeAll(again, "half a "), 0);
    ::close(again);
    struct stat written {};
    EXPECT_EQ(::fstat(fd, &written), 0);
    EXPECT_EQ(written.st_size, 7);
    // An engaged result is the producer's failure; it is expected back verbatim, with the old file
    // untouched and the temporary gone.
    return std::optional<std::string>("the printer failed");
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(failure, std::optional<std::string>("the printer failed"));
  EXPECT_EQ(contents(path("a.pdf")), "old");
  EXPECT_EQ(entries(), std::set<std::string>{"a.pdf"});
}

TEST_F(SafeFile, AFileSizeLimitIsAnErrorNotTheEndOfTheProgram) {
  put(path("a.png"), "old");
  const std::string target = path("a.png");
  const int status = inChild([&] {
    // The limit lives only in the child, so the test process keeps its own. Exceeding it normally
    // raises SIGXFSZ, whose default ends the process; here the write of 4096 bytes past a
    // 1024-byte limit must instead come back as the EFBIG text.
    const rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const auto failure = writeFileSafely(target, std::string(4096, 'x'));
    return failure && *failure == std::strerror(EFBIG) ? 0 : 1;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(contents(target), "old");
  EXPECT_EQ(entries(), std::set<std::string>{"a.png"});
}

TEST_F(SafeFile, ASignalDuringTheWriteRemovesTheTemporaryFile) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal));
    put(path("a.png"), "old");
    const std::string target = path("a.png");
    // Each signal is reset to its default and raised mid-write. The child must still die of that
    // very signal (checked below), yet leave no temporary behind.
    const int status = inChild([&] {
      ::signal(signal, SIG_DFL);
      (void)replaceFileSafely(target, [&](int fd, const std::string&) {
        (void)writeAll(fd, "half");
        ::raise(signal);
        return std::optional<std::string>();
      });
      return 0;
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "the signal did not end the program";
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(entries(), std::set<std::string>{"a.png"});
  }
}

TEST_F(SafeFile, AnIgnoredSignalStaysIgnoredAndTheWriteCompletes) {
  const std::string target = path("a.png");
  const int status = inChild([&] {
    ::signal(SIGHUP, SIG_IGN);
    const auto failure = replaceFileSafely(target, [&](int fd, const std::string&) {
      ::raise(SIGHUP);
      return writeAll(fd, "all") == 0 ? std::nullopt : std::optional<std::string>("write");
    });
    return failure ? 1 : 0;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(contents(target), "all");
  EXPECT_EQ(entries(), std::set<std::string>{"a.png"});
}

TEST_F(SafeFile, AUsersOwnReadOnlyFileIsRefusedAsAnEditorRefusesIt) {
  put(path("a.png"), "old", 0444);
  const std::string target = path("a.png");
  // Root may write any file: as root, the file and the write are another user's.
  constexpr uid_t kUser = 65534;
  // As root, both the file and the folder pass to the other user, so only the 0444 bits can refuse
  // the write; the writable folder alone would allow a rename over the file.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(target.c_str(), kUser, kUser), 0);
    ASSERT_EQ(::chown(dir_.c_str(), kUser, kUser), 0);
  }
  const int status = inChild([&] {
    // setgid comes before setuid because, once the user is changed, the process may no longer
    // change its group. Exit code 2 marks a failure to switch users, not a refused write.
    if (::geteuid() == 0 && (::setgid(kUser) != 0 || ::setuid(kUser) != 0)) {
      return 2;
    }
    const auto failure = writeFileSafely(target, "new");
    return failure && failure->find(std::strerror(EACCES)) != std::string::npos ? 0 : 1;
  });
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_NE(WEXITSTATUS(status), 2) << "cannot become another user";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "replaced, or refused for another reason";
  EXPECT_EQ(contents(target), "old");
  EXPECT_EQ(entries(), std::set<std::string>{"a.png"});
}

// Replacement as another user than the file's owner: root keeps a user's file that
// user's, and a user cannot take over, through a folder anyone may write, a file that
// is not theirs, setuid or not.
TEST_F(SafeFile, AnotherUsersFileKeepsItsOwnerOrIsRefused) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs root to make files of two users in the scratch folder";
  }
  constexpr uid_t kUser = 65534;
  constexpr gid_t kGroup = 65534;
  // In a world-writable folder without the sticky bit, any user may rename over any entry, so only
  // the writer's own checks can protect another owner's file.
  ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);  // world-writable, not sticky
  struct Case {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;
    uid_t writer;   // who saves
    bool replaced;  // or refused
  };
  const Case cases[] = {
      {"root keeps a user's 0640 file the user's", kUser, kGroup, 0640, 0, true},
      {"a user may not replace root's 0644 file", 0, 0, 0644, kUser, false},
      {"a user may not replace root's setuid file", 0, 0, 04755, kUser, false},
      {"nor root's world-writable setuid file", 0, 0, 04777, kUser, false},
      {"a user's own file stays theirs", kUser, kGroup, 0600, kUser, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string target = path("shared.png");
    put(target, "old", 0600);
    ASSERT_EQ(::chown(target.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
    const uid_t writer = c.writer;
    const int status = inChild([&] {
      // A writer of 0 stays root; any other writer drops to kGroup and then to its own uid.
      if (writer != 0 && (::setgid(kGroup) != 0 || ::setuid(writer) != 0)) {
        return 2;
      }
      return writeFileSafely(target, "new") ? 1 : 0;
    });
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "cannot become another user";
    EXPECT_EQ(WEXITSTATUS(status) == 0, c.replaced);
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    EXPECT_EQ(contents(target), c.replaced ? "new" : "old");
    EXPECT_EQ(after.st_uid, c.owner);
    EXPECT_EQ(after.st_gid, c.group);
    // A replaced file loses its special bits (04755 would show as 0755), while a refused one keeps
    // its full mode, setuid included.
    EXPECT_EQ(after.st_mode & 07777, c.replaced ? (c.mode & 0777) : c.mode);
    EXPECT_EQ(entries(), std::set<std::string>{"shared.png"});
    ::unlink(target.c_str());
  }
}

TEST_F(SafeFile, APathJustBelowTheSystemLimitIsWritten) {
  // Folders of 200 bytes, deep enough that the target's whole path is a few bytes
  // below PATH_MAX: a temporary name built from the whole path would be too long.
  const std::string level(200, 'd');
  int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::string target = dir_;
  // The loop stops once another 200-byte level, two slashes and a 20-byte margin would no longer
  // fit below PATH_MAX - 1.
  while (target.size() + 1 + level.size() + 1 + 20 < PATH_MAX - 1) {
    ASSERT_EQ(::mkdirat(fd, level.c_str(), 0700), 0) << std::strerror(errno);
    const int next = ::openat(fd, level.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(fd);
    fd = next;
    target = joined(target, level);
  }
  // With PATH_MAX 4096 and a 3900-byte folder path, room is 194 and the name is 188 'f's plus
  // ".png". The total is 3900 + 1 + 192 = 4093, that is PATH_MAX - 3.
  const std::size_t room = PATH_MAX - 1 - target.size() - 1;
  target = joined(target, std::string(room - 4 - 2, 'f'));
  target += ".png";
  ASSERT_EQ(target.size(), static_cast<std::size_t>(PATH_MAX - 1 - 2));
  EXPECT_EQ(writeFileSafely(target, "deep"), std::nullopt);
  EXPECT_EQ(contents(target), "deep");
  struct stat status {};
  EXPECT_EQ(::stat(target.c_str(), &status), 0);
  ::close(fd);
}

TEST_F(SafeFile, ReadingAFileWholeAndWhatCannotBeRead) {
  // The NUL and the "end" after it check that reading neither stops at a NUL nor drops the tail of
  // a 200004-byte file.
  std::string bytes(200000, 'a');
  bytes += '\0';
  bytes += "end";
  put(path("script"), bytes);
  std::string text;
  EXPECT_EQ(readWholeFile(path("script"), text), std::nullopt);
  EXPECT_EQ(text, bytes);
  const auto directory = readWholeFile(std::string_view(dir_), text);
  ASSERT_TRUE(directory.has_value());
  EXPECT_EQ(*directory, "it is a directory");
  const auto missing = readWholeFile(path("missing"), text);
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(*missing, std::strerror(ENOENT));
}

TEST(WriteAll, AClosedReaderIsAnErrorEvenForAFullPipe) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // Ignoring SIGPIPE turns the write on a pipe with no reader into an EPIPE error instead of the
  // end of the process. The old disposition is restored afterwards.
  const auto previous = ::signal(SIGPIPE, SIG_IGN);
  ::close(ends[0]);
  // The 1 MiB write is far more than one write takes, so writeAll must report EPIPE rather than
  // keep retrying.
  EXPECT_EQ(writeAll(ends[1], std::string(1 << 20, 'x')), EPIPE);
  ::close(ends[1]);
  ::signal(SIGPIPE, previous);
}

}  // namespace
}  // namespace quellor
