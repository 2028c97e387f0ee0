// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>

#include "app/script/message_text.h"
#include "files/safe_file.h"

namespace quellor {

// Lowers only ASCII A to Z in the name and compares against lowercase suffixes. Example:
// "Plot.SVG" gives Svg, "x.png.txt" gives nothing, and a name shorter than the suffix never
// matches.
std::optional<PictureFormat> pictureFormatOf(std::string_view fileName) {
  const auto endsWith = [fileName](std::string_view suffix) {
    if (fileName.size() < suffix.size()) {
      return false;
    }
    const std::string_view end = fileName.substr(fileName.size() - suffix.size());
    return std::equal(end.begin(), end.end(), suffix.begin(), [](char a, char b) {
      return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
  };
  if (endsWith(".png")) {
    return PictureFormat::Png;
  }
  if (endsWith(".svg")) {
    return PictureFormat::Svg;
  }
  if (endsWith(".pdf")) {
    return PictureFormat::Pdf;
  }
  return std::nullopt;
}

// Matches against the name's bytes as QFile::encodeName spells them for the system.
std::optional<PictureFormat> pictureFormatOf(const QString& fileName) {
  return pictureFormatOf(std::string_view(QFile::encodeName(fileName).toStdString()));
}

// Encodes into an in-memory buffer. Only PNG uses the pixels; SVG and PDF replay paint onto a
// vector device.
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
      // Size and view box both equal the picture's size, so each painted unit is one SVG unit.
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
      // The page is given in points at 72 per inch against 96 pixels per inch. Example: 960 by 480
      // pixels gives a 720 by 360 point page with no margins.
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
  // Reached only by a value outside the three formats.
  return std::nullopt;
}

// Checks the extension, encodes, then writes. Any failure is wrapped as "cannot write <quoted
// name>: <reason>".
std::optional<std::string> savePicture(const std::string& fileName, const Picture& picture) {
  std::string failure;
  const std::optional<PictureFormat> format = pictureFormatOf(fileName);
  std::optional<QByteArray> bytes;
  if (!format) {
    failure = QCoreApplication::translate("Export", "the file name must end in .png, .svg or .pdf")
                  .toStdString();
  } else if (bytes = encodePicture(picture, *format); !bytes) {
    failure = QCoreApplication::translate("Export", "the picture could not be drawn").toStdString();
  }
  // The file is written only when the format was known and encoding succeeded, so bytes is set
  // here.
  if (failure.empty()) {
    if (auto why = writeFileSafely(
            fileName,
            std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())))) {
      failure = *why;
    }
  }
  if (failure.empty()) {
    return std::nullopt;
  }
  return QCoreApplication::translate("Export", "cannot write %1: %2")
      .arg(QString::fromStdString(quotedFileNameForMessage(fileName)),
           QString::fromStdString(failure))
      .toStdString();
}

}  // namespace quellor
