// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QPainter;

namespace quellor {

enum class PictureFormat { Png, Svg, Pdf };

// The format a file name asks for by its extension, .png, .svg or .pdf in any case.
std::optional<PictureFormat> pictureFormatOf(const QString& fileName);

// One picture, to be painted onto a vector device of `size` pixels or taken as pixels,
// with the words that go into a file's metadata.
struct Picture {
  QSize size;
  std::function<void(QPainter&)> paint;
  std::function<QImage()> pixels;
  QString title = QStringLiteral("Quellor");
  QString description;
};

// The picture's bytes: PNG pixels; SVG and PDF as vector drawings at the picture's own
// coordinates, whose title and description carry the parameters. Nothing when it could
// not be drawn or encoded.
std::optional<QByteArray> encodePicture(const Picture& picture, PictureFormat format);

// Writes `picture` to `fileName` in the format its extension names, by way of
// writeFileSafely. Returns nothing when the file was written, otherwise the message
// to show the user ("cannot write 'b.png': File too large").
std::optional<std::string> savePicture(const QString& fileName, const Picture& picture);

// Replaces the file at `path` with `bytes`, or creates it, so that a failure leaves
// the old file as it was and nothing new behind:
//  - a target that exists and is not a regular file (a device node, a FIFO, a socket,
//    a directory), also when reached through symbolic links, is refused untouched;
//    a symbolic link to a regular file stays a link and the file it names is replaced;
//  - the bytes go to a temporary file beside the target, written, synced to the disk
//    and closed with every error checked (a full disk, a quota, a file-size limit,
//    whose signal is ignored while writing so that it becomes an error), and only
//    then renamed over the target, which keeps its permission bits;
//  - on any failure the temporary file is removed.
// Returns nothing on success, otherwise why it failed ("No space left on device").
std::optional<std::string> writeFileSafely(const std::string& path, std::string_view bytes);

}  // namespace quellor
