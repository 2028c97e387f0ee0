// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/safe_file.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "i18n/translate.h"

namespace quellor {

namespace {

std::string reasonOf(int error) {
  return std::strerror(error);
}

// The reasons are clauses that a message puts after the file's name; each is one whole
// translatable text.
std::string reason(const char* english) {
  return translate("SafeFile", english);
}

std::string notARegularFile(mode_t mode) {
  if (S_ISDIR(mode)) {
    return reason(QUELLOR_TRANSLATE_NOOP(
        "SafeFile", "it is a directory, not a regular file, and was left as it is"));
  }
  if (S_ISFIFO(mode)) {
    return reason(QUELLOR_TRANSLATE_NOOP(
        "SafeFile", "it is a FIFO, not a regular file, and was left as it is"));
  }
  if (S_ISCHR(mode)) {
    return reason(QUELLOR_TRANSLATE_NOOP(
        "SafeFile", "it is a character device, not a regular file, and was left as it is"));
  }
  if (S_ISBLK(mode)) {
    return reason(QUELLOR_TRANSLATE_NOOP(
        "SafeFile", "it is a block device, not a regular file, and was left as it is"));
  }
  if (S_ISSOCK(mode)) {
    return reason(QUELLOR_TRANSLATE_NOOP(
        "SafeFile", "it is a socket, not a regular file, and was left as it is"));
  }
  if (S_ISLNK(mode)) {
    return reason(QUELLOR_TRANSLATE_NOOP(
        "SafeFile", "it is a symbolic link, not a regular file, and was left as it is"));
  }
  return reason(QUELLOR_TRANSLATE_NOOP(
      "SafeFile", "it is something else, not a regular file, and was left as it is"));
}

// Past a file-size limit the kernel sends SIGXFSZ, which would end the program with
// the temporary file left behind; ignored, the write fails with EFBIG instead.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    restore_ = sigaction(SIGXFSZ, &ignore, &previous_) == 0;
  }
  ~FileSizeSignalIgnored() {
    if (restore_) {
      sigaction(SIGXFSZ, &previous_, nullptr);
    }
  }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction previous_ {};
  bool restore_ = false;
};

// The signals that end the program by default and that a handler can catch.
constexpr std::array<int, 7> kEndingSignals = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,
                                               SIGUSR1, SIGUSR2, SIGALRM};

// The temporary file being written, as the signal handler sees it: the folder's
// descriptor (-1 when there is none) and the name in it.
volatile sig_atomic_t pendingFolder = -1;
char pendingName[NAME_MAX + 1];
std::array<struct sigaction, kEndingSignals.size()> previousActions;
std::array<bool, kEndingSignals.size()> caught;

extern "C" void removeTemporaryAndEnd(int signal) {
  const int savedErrno = errno;
  if (pendingFolder >= 0) {
    ::unlinkat(pendingFolder, pendingName, 0);
    pendingFolder = -1;
  }
  // The signal is blocked while its handler runs: raised again with the action it had
  // before, it takes that action as soon as this handler returns.
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    if (kEndingSignals[i] == signal) {
      ::sigaction(signal, &previousActions[i], nullptr);
    }
  }
  ::raise(signal);
  errno = savedErrno;
}

// Blocks the ending signals for its lifetime, so that the handler never sees a name
// half set.
class EndingSignalsBlocked {
 public:
  EndingSignalsBlocked() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kEndingSignals) {
      sigaddset(&set, signal);
    }
    ::pthread_sigmask(SIG_BLOCK, &set, &previous_);
  }
  ~EndingSignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  EndingSignalsBlocked(const EndingSignalsBlocked&) = delete;
  EndingSignalsBlocked& operator=(const EndingSignalsBlocked&) = delete;

 private:
  sigset_t previous_;
};

// The temporary file beside the target, from its creation to its rename or removal.
// While it exists, an ending signal removes it before the program ends.
class TemporaryFile {
 public:
  TemporaryFile(int folder, const std::string& target) : folder_(folder) {
    static std::atomic<unsigned> counter{0};
    // Short enough for any folder: the name is relative to the folder's descriptor, and
    // the target's own name is cut so that the whole stays within one name's limit.
    std::string stem = ".";
    stem.append(target, 0, 200);
    stem += '.';
    stem += std::to_string(::getpid());
    stem += '-';
    const EndingSignalsBlocked blocked;
    for (int attempt = 0; attempt < 100; ++attempt) {
      name_ = stem + std::to_string(counter++) + ".tmp";
      // 0666 less the umask, as for any new file the user makes.
      fd_ = ::openat(folder_, name_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                     0666);
      if (fd_ >= 0 || errno != EEXIST) {
        break;
      }
    }
    if (fd_ < 0) {
      error_ = errno == 0 ? EEXIST : errno;
      return;
    }
    std::memcpy(pendingName, name_.c_str(), name_.size() + 1);
    pendingFolder = folder_;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
      caught[i] = false;
      struct sigaction previous {};
      if (::sigaction(kEndingSignals[i], nullptr, &previous) != 0 ||
          previous.sa_handler == SIG_IGN) {
        continue;
      }
      struct sigaction action {};
      action.sa_handler = removeTemporaryAndEnd;
      sigemptyset(&action.sa_mask);
      for (const int other : kEndingSignals) {
        sigaddset(&action.sa_mask, other);
      }
      previousActions[i] = previous;
      caught[i] = ::sigaction(kEndingSignals[i], &action, nullptr) == 0;
    }
  }

  ~TemporaryFile() {
    const EndingSignalsBlocked blocked;
    if (fd_ >= 0) {
      ::close(fd_);
    }
    if (!kept_ && error_ == 0) {
      ::unlinkat(folder_, name_.c_str(), 0);
    }
    pendingFolder = -1;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
      if (caught[i]) {
        ::sigaction(kEndingSignals[i], &previousActions[i], nullptr);
        caught[i] = false;
      }
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  int error() const { return error_; }
  const std::string& name() const { return name_; }

  // Closes the file, with the error of the close (0 when none).
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 || errno == EINTR ? 0 : errno;
  }
  // The name is now the target's, or gone: nothing to remove.
  void kept() { kept_ = true; }

 private:
  int folder_;
  int fd_ = -1;
  int error_ = 0;
  bool kept_ = false;
  std::string name_;
};

std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Puts the finished temporary file in the target's place, unless the target has in
// the meantime become something that is not a regular file.
std::optional<std::string> commit(int folder, TemporaryFile& temporary, const std::string& name) {
  const char* from = temporary.name().c_str();
  for (int attempt = 0; attempt < 2; ++attempt) {
    struct stat now {};
    if (::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0) {
      if (!S_ISREG(now.st_mode)) {
        return notARegularFile(now.st_mode);
      }
      if (::renameat(folder, from, folder, name.c_str()) != 0) {
        return reasonOf(errno);
      }
      temporary.kept();
      return std::nullopt;
    }
    if (errno != ENOENT) {
      return reasonOf(errno);
    }
    // A new file: link() never replaces anything that appeared meanwhile.
    if (::linkat(folder, from, folder, name.c_str(), 0) == 0) {
      return std::nullopt;  // the temporary name is removed as it goes
    }
    if (errno == EEXIST) {
      continue;
    }
    if (errno == EPERM || errno == ENOTSUP || errno == ENOSYS || errno == EMLINK) {
      // A file system without hard links.
      if (::renameat(folder, from, folder, name.c_str()) != 0) {
        return reasonOf(errno);
      }
      temporary.kept();
      return std::nullopt;
    }
    return reasonOf(errno);
  }
  return reason(QUELLOR_TRANSLATE_NOOP("SafeFile", "it kept changing while it was written"));
}

// A name that opens the file behind `fd`: its own descriptor's name where the system
// has one, which is short and plain whatever bytes the folder's and the file's names
// hold, otherwise `path`.
std::string nameOpening(int fd, const std::string& path) {
  std::string own = "/proc/self/fd/";
  own += std::to_string(fd);
  struct stat viaName {};
  struct stat viaFd {};
  if (::stat(own.c_str(), &viaName) == 0 && ::fstat(fd, &viaFd) == 0 &&
      viaName.st_dev == viaFd.st_dev && viaName.st_ino == viaFd.st_ino) {
    return own;
  }
  return path;
}

class Folder {
 public:
  explicit Folder(const std::string& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~Folder() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

std::optional<std::string> readWholeFile(int fd, std::string& text) {
  text.clear();
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    return reason(QUELLOR_TRANSLATE_NOOP("SafeFile", "it is a directory"));
  }
  try {
    std::vector<char> buffer(1 << 16);
    while (true) {
      const ssize_t got = ::read(fd, buffer.data(), buffer.size());
      if (got < 0) {
        if (errno == EINTR) {
          continue;
        }
        return reasonOf(errno);
      }
      if (got == 0) {
        return std::nullopt;
      }
      text.append(buffer.data(), static_cast<std::size_t>(got));
    }
  } catch (const std::bad_alloc&) {
    text.clear();
    text.shrink_to_fit();
    return reason(
        QUELLOR_TRANSLATE_NOOP("SafeFile", "it is larger than the memory left to hold it"));
  }
}

std::optional<std::string> readWholeFile(std::string_view path, std::string& text) {
  if (path.find('\0') != std::string_view::npos) {
    return reason(
        QUELLOR_TRANSLATE_NOOP("SafeFile", "the name holds a NUL byte, which no file name can"));
  }
  const std::string name(path);
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return reasonOf(errno);
  }
  auto failure = readWholeFile(fd, text);
  ::close(fd);
  return failure;
}

std::optional<std::string> replaceFileSafely(std::string_view path, const FileProducer& produce) {
  if (path.find('\0') != std::string_view::npos) {
    return reason(
        QUELLOR_TRANSLATE_NOOP("SafeFile", "the name holds a NUL byte, which no file name can"));
  }
  std::string target(path);
  if (target.empty() || target.back() == '/') {
    return reason(QUELLOR_TRANSLATE_NOOP("SafeFile", "it names no file"));
  }
  struct stat old {};
  bool exists = false;
  if (::lstat(target.c_str(), &old) == 0) {
    exists = true;
    if (S_ISLNK(old.st_mode)) {
      char* resolved = ::realpath(target.c_str(), nullptr);
      if (resolved == nullptr) {
        return errno == ENOENT
                   ? reason(QUELLOR_TRANSLATE_NOOP(
                         "SafeFile", "it is a symbolic link to a file that does not exist"))
                   : reasonOf(errno);
      }
      target = resolved;
      std::free(resolved);
      if (::lstat(target.c_str(), &old) != 0) {
        return reasonOf(errno);
      }
    }
    if (!S_ISREG(old.st_mode)) {
      return notARegularFile(old.st_mode);
    }
    // What the user may not change in place, a replacement must not change either.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      return fillIn(reason(QUELLOR_TRANSLATE_NOOP("SafeFile", "%1; the file was left as it is")),
                    {reasonOf(errno)});
    }
  } else if (errno != ENOENT) {
    return reasonOf(errno);
  }

  const Folder folder(directoryOf(target));
  if (folder.fd() < 0) {
    return reasonOf(errno);
  }
  const std::string name = baseNameOf(target);
  TemporaryFile temporary(folder.fd(), name);
  if (temporary.fd() < 0) {
    return reasonOf(temporary.error());
  }
  std::optional<std::string> failure;
  {
    const FileSizeSignalIgnored ignored;
    failure = produce(temporary.fd(),
                      nameOpening(temporary.fd(), directoryOf(target) + "/" + temporary.name()));
    if (!failure && ::fsync(temporary.fd()) != 0 && errno != EINVAL) {
      failure = reasonOf(errno);
    }
  }
  if (!failure && exists) {
    struct stat made {};
    if (::fstat(temporary.fd(), &made) != 0) {
      failure = reasonOf(errno);
    } else if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
               ::fchown(temporary.fd(), old.st_uid, old.st_gid) != 0) {
      failure = reason(QUELLOR_TRANSLATE_NOOP(
          "SafeFile",
          "it belongs to another user or group, which a new file of yours could not "
          "keep; the file was left as it is"));
    } else {
      // The permission bits without setuid, setgid and sticky, which must never come
      // to a file by a copy; a file system without permissions refuses, which does not
      // matter.
      (void)::fchmod(temporary.fd(), old.st_mode & 0777);
    }
  }
  if (const int error = temporary.close(); error != 0 && !failure) {
    failure = reasonOf(error);
  }
  if (!failure) {
    failure = commit(folder.fd(), temporary, name);
  }
  if (failure) {
    return failure;
  }
  // The new name itself on the disk; a directory that cannot be synced is no failure.
  (void)::fsync(folder.fd());
  return std::nullopt;
}

std::optional<std::string> writeFileSafely(std::string_view path, std::string_view bytes) {
  return replaceFileSafely(path, [bytes](int fd, const std::string&) -> std::optional<std::string> {
    if (const int error = writeAll(fd, bytes); error != 0) {
      return reasonOf(error);
    }
    return std::nullopt;
  });
}

}  // namespace quellor
