// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "app/script/message_text.h"

namespace quellor {

namespace {

std::string reasonOf(int error) {
  return std::strerror(error);
}

std::string notARegularFile(mode_t mode) {
  const char* kind = S_ISDIR(mode)    ? "a directory"
                     : S_ISFIFO(mode) ? "a FIFO"
                     : S_ISCHR(mode)  ? "a character device"
                     : S_ISBLK(mode)  ? "a block device"
                     : S_ISSOCK(mode) ? "a socket"
                     : S_ISLNK(mode)  ? "a symbolic link"
                                      : "something else";
  return std::string("it is ") + kind + ", not a regular file, and was left as it is";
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

// 0 when every byte was written, otherwise the error.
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

// A new, empty file beside `target` that no one else has opened; -1 with errno set
// when none could be made.
int createTemporaryBeside(const std::string& target, std::string& name) {
  static std::atomic<unsigned> counter{0};
  const std::string stem = directoryOf(target) + "/." + baseNameOf(target).substr(0, 200) + "." +
                           std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = stem + std::to_string(counter++) + ".tmp";
    // 0666 less the umask, as for any new file the user makes.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) {
      return fd;
    }
  }
  errno = EEXIST;
  return -1;
}

// Puts the finished temporary file in the target's place, unless the target has in
// the meantime become something that is not a regular file.
std::optional<std::string> commit(const std::string& temporary, const std::string& target) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    struct stat now {};
    if (::lstat(target.c_str(), &now) == 0) {
      if (!S_ISREG(now.st_mode)) {
        return notARegularFile(now.st_mode);
      }
      if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return reasonOf(errno);
      }
      return std::nullopt;
    }
    if (errno != ENOENT) {
      return reasonOf(errno);
    }
    // A new file: link() never replaces anything that appeared meanwhile.
    if (::link(temporary.c_str(), target.c_str()) == 0) {
      ::unlink(temporary.c_str());
      return std::nullopt;
    }
    if (errno == EEXIST) {
      continue;
    }
    if (errno == EPERM || errno == ENOTSUP || errno == ENOSYS || errno == EMLINK) {
      // A file system without hard links.
      if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return reasonOf(errno);
      }
      return std::nullopt;
    }
    return reasonOf(errno);
  }
  return std::string("it kept changing while it was written");
}

}  // namespace

std::optional<PictureFormat> pictureFormatOf(const QString& fileName) {
  if (fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
    return PictureFormat::Png;
  }
  if (fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
    return PictureFormat::Svg;
  }
  if (fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
    return PictureFormat::Pdf;
  }
  return std::nullopt;
}

std::optional<std::string> writeFileSafely(const std::string& path, std::string_view bytes) {
  std::string target = path;
  struct stat old {};
  bool exists = false;
  if (::lstat(path.c_str(), &old) == 0) {
    exists = true;
    if (S_ISLNK(old.st_mode)) {
      char* resolved = ::realpath(path.c_str(), nullptr);
      if (resolved == nullptr) {
        return errno == ENOENT ? std::string("it is a symbolic link to a file that does not exist")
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
  } else if (errno != ENOENT) {
    return reasonOf(errno);
  }

  std::string temporary;
  const int fd = createTemporaryBeside(target, temporary);
  if (fd < 0) {
    return reasonOf(errno);
  }
  int error = 0;
  {
    const FileSizeSignalIgnored ignored;
    error = writeAll(fd, bytes);
  }
  if (error == 0 && exists) {
    // The replacement keeps the old file's permissions; a file system without them
    // refuses, which does not matter.
    (void)::fchmod(fd, old.st_mode & 07777);
  }
  if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL) {
    error = errno;
  }
  if (::close(fd) != 0 && error == 0 && errno != EINTR) {
    error = errno;
  }
  std::optional<std::string> failure;
  if (error != 0) {
    failure = reasonOf(error);
  } else {
    failure = commit(temporary, target);
  }
  if (failure) {
    ::unlink(temporary.c_str());
    return failure;
  }
  // The new name itself on the disk; a directory that cannot be synced is no failure.
  const int directory = ::open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    (void)::fsync(directory);
    ::close(directory);
  }
  return std::nullopt;
}

std::optional<QByteArray> encodePicture(const Picture& picture, PictureFormat format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPainter painter;
  switch (format) {
    case PictureFormat::Png:
      if (!picture.pixels().save(&buffer, "PNG")) {
        return std::nullopt;
      }
      return bytes;
    case PictureFormat::Svg: {
      QSvgGenerator generator;
      generator.setOutputDevice(&buffer);
      generator.setSize(picture.size);
      generator.setViewBox(QRect(QPoint(0, 0), picture.size));
      generator.setTitle(picture.title);
      generator.setDescription(picture.description);
      if (!painter.begin(&generator)) {
        return std::nullopt;
      }
      picture.paint(painter);
      painter.end();
      return bytes;
    }
    case PictureFormat::Pdf: {
      // One page of exactly the picture's size at the screen's 96 pixels an inch, so the
      // drawing keeps its coordinates.
      QPdfWriter writer(&buffer);
      writer.setResolution(96);
      writer.setTitle(picture.title);
      writer.setCreator(QStringLiteral("Quellor ") + QStringLiteral(QUELLOR_VERSION));
      writer.setPageLayout(
          QPageLayout(QPageSize(QSizeF(picture.size) * 72.0 / 96.0, QPageSize::Point, QString(),
                                QPageSize::ExactMatch),
                      QPageLayout::Portrait, QMarginsF()));
      if (!painter.begin(&writer)) {
        return std::nullopt;
      }
      picture.paint(painter);
      painter.end();
      return bytes;
    }
  }
  return std::nullopt;
}

std::optional<std::string> savePicture(const QString& fileName, const Picture& picture) {
  std::string failure;
  const std::optional<PictureFormat> format = pictureFormatOf(fileName);
  std::optional<QByteArray> bytes;
  if (!format) {
    failure = "the file name must end in .png, .svg or .pdf";
  } else if (bytes = encodePicture(picture, *format); !bytes) {
    failure = "the picture could not be drawn";
  }
  if (failure.empty()) {
    const QByteArray path = QFile::encodeName(fileName);
    if (auto why = writeFileSafely(
            path.toStdString(),
            std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())))) {
      failure = *why;
    }
  }
  if (failure.empty()) {
    return std::nullopt;
  }
  return "cannot write " + quotedForMessage(fileName.toStdString()) + ": " + failure;
}

}  // namespace quellor
