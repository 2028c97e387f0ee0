// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quellor {

// Writes every byte of `bytes` to `fd`, going on after an interrupted or partial write.
// Returns 0, or the error (errno) that stopped it.
int writeAll(int fd, std::string_view bytes);

// Reads the file behind `fd` whole into `text`. Returns nothing, or why it could not be
// read (a directory, a read error midway, too little memory).
std::optional<std::string> readWholeFile(int fd, std::string& text);

// The same for the file at `path`, opened for reading and closed again.
std::optional<std::string> readWholeFile(std::string_view path, std::string& text);

// What fills the temporary file of a safe write: `fd` is that file, open for reading
// and writing (to check what a writer put there), and `name` is a path that opens the
// same file (for a writer that wants a name). It returns nothing when the file is
// complete, otherwise why it is not.
using FileProducer = std::function<std::optional<std::string>(int fd, const std::string& name)>;

// Replaces the file at `path` with what `produce` writes, or creates it, so that a
// failure leaves the old file as it was and nothing new behind:
//  - `path` is the user's bytes, taken as they are (no encoding is applied); a path that
//    holds a NUL byte is refused, since the system would stop reading it there;
//  - a target that exists and is not a regular file (a device node, a FIFO, a socket,
//    a directory), also when reached through symbolic links, is refused untouched;
//    a symbolic link to a regular file stays a link and the file it names is replaced;
//  - a target the user may not write is refused, as a text editor refuses it;
//  - the bytes go to a temporary file beside the target, written, synced to the disk
//    and closed with every error checked (a full disk, a quota, a file-size limit,
//    whose signal is ignored while writing so that it becomes an error), and only
//    then renamed over the target;
//  - the replacement keeps the old file's owner, group and permission bits, never its
//    setuid, setgid or sticky bit; a target whose owner or group the replacement could
//    not keep is refused. Other hard links to the old file keep the old contents;
//  - on any failure, and on a catchable signal that ends the program meanwhile (SIGHUP,
//    SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM), the temporary file is removed.
// One write at a time: the signal clean-up knows a single temporary file.
// Returns nothing on success, otherwise why it failed ("No space left on device").
std::optional<std::string> replaceFileSafely(std::string_view path, const FileProducer& produce);

// replaceFileSafely with `bytes` as the whole new contents.
std::optional<std::string> writeFileSafely(std::string_view path, std::string_view bytes);

}  // namespace quellor
