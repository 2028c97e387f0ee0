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

// The format a file name asks for by its extension, .png, .svg or .pdf in any case;
// the name is the user's bytes, or a name from a dialog as the system spells it.
std::optional<PictureFormat> pictureFormatOf(std::string_view fileName);
std::optional<PictureFormat> pictureFormatOf(const QString& fileName);

// One picture, to be painted onto a vector device of `size` pixels or taken as pixels,
// with the words that go into a file's metadata.
struct Picture {
  QSize size;
  std::function<void(QPainter&)> paint;
  std::function<QImage()> pixels;
  // The pixels as the screen shows the picture now (its shown size, the screen's device
  // pixels), for the clipboard; empty: the same as `pixels`.
  std::function<QImage()> shownPixels;
  QString title = QStringLiteral("Quellor");
  QString description;
};

// The picture's bytes: PNG pixels; SVG and PDF as vector drawings at the picture's own
// coordinates, whose title and description carry the parameters. Nothing when it could
// not be drawn or encoded.
std::optional<QByteArray> encodePicture(const Picture& picture, PictureFormat format);

// Writes `picture` to `fileName` (the bytes of the name, as the system takes them) in
// the format its extension names, by way of writeFileSafely (files/safe_file.h).
// Returns nothing when the file was written, otherwise the message to show the user
// ("cannot write 'b.png': File too large").
std::optional<std::string> savePicture(const std::string& fileName, const Picture& picture);

}  // namespace quellor
