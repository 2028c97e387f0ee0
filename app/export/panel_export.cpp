// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/panel_export.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/export/screen_grab.h"
#include "app/paint/qt_painter.h"
#include "app/script/message_text.h"
#include "app/window/plot_panel.h"
#include "files/safe_file.h"

namespace quellor {

Picture panelPicture(const PlotPanel& panel) {
  const DisplayList& list = panel.list();
  const PanelLook look = panel.look();
  Picture picture;
  picture.size = QSize(list.widthPixels(), list.heightPixels());
  picture.paint = [&list, look](QPainter& painter) {
    painter.fillRect(QRect(0, 0, list.widthPixels(), list.heightPixels()), look.back);
    paintDisplayList(painter, list, look);
  };
  picture.pixels = [&list, look] { return renderDisplayList(list, look); };
  picture.shownPixels = [&panel, &list, look] {
    return renderDisplayList(list, look, panel.devicePixelRatioF(), panel.size());
  };
  // The title names what is drawn, as a reader of the file's metadata would want it: the
  // set's parameters, else what the panel shows.
  const PanelFacts& facts = list.facts();
  const QString what = !facts.values.caption.empty() ? QString::fromStdString(facts.values.caption)
                                                     : panel.accessibleName();
  picture.title = what.isEmpty() ? QStringLiteral("Quellor")
                                 : QCoreApplication::translate("Export", "Quellor: %1").arg(what);
  picture.description = QString::fromStdString(facts.description);
  return picture;
}

namespace {

Picture pictureOfScreen(const QImage& screen) {
  Picture picture;
  picture.size = screen.deviceIndependentSize().toSize();
  picture.paint = [screen](QPainter& painter) { painter.drawImage(QPoint(0, 0), screen); };
  picture.pixels = [screen] { return screen; };
  return picture;
}

}  // namespace

Picture screenPicture(QWidget& window) {
  return pictureOfScreen(grabFromScreen(window));
}

void withScreenPicture(QWidget& window, const std::function<void(const Picture&)>& use) {
  withScreenPixels(window, [&use](const QImage& screen) { use(pictureOfScreen(screen)); });
}

namespace {

// Prints and says how it went: nothing, or why the printer failed.
std::optional<std::string> printOnto(QPrinter& printer, const Picture& picture) {
  printer.setDocName(picture.title);
  QPainter painter;
  if (!painter.begin(&printer)) {
    return QCoreApplication::translate("Export", "the printer could not start").toStdString();
  }
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QSizeF size = QSizeF(picture.size);
  const qreal factor = std::min(page.width() / size.width(), page.height() / size.height());
  painter.translate((page.width() - size.width() * factor) / 2,
                    (page.height() - size.height() * factor) / 2);
  painter.scale(factor, factor);
  picture.paint(painter);
  if (!painter.end() || printer.printerState() == QPrinter::Error) {
    return QCoreApplication::translate("Export", "the printer failed").toStdString();
  }
  return std::nullopt;
}

// Why a file that was written without a reported error is shorter than it should be:
// a file-size limit or a full file system the writer did not report.
std::string whyCut(int fd) {
  struct stat file {};
  rlimit limit{};
  if (::fstat(fd, &file) == 0 && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 &&
      limit.rlim_cur != RLIM_INFINITY && static_cast<rlim_t>(file.st_size) >= limit.rlim_cur) {
    return std::strerror(EFBIG);
  }
  struct statvfs disk {};
  if (::fstatvfs(fd, &disk) == 0 && disk.f_bavail == 0) {
    return std::strerror(ENOSPC);
  }
  return QCoreApplication::translate("Export", "the printer did not finish the file").toStdString();
}

// Whether the PDF behind `fd` ends with its end-of-file marker, which a PDF writer puts
// last: a file cut short by a failed write has none.
bool pdfIsWhole(int fd) {
  struct stat file {};
  if (::fstat(fd, &file) != 0 || file.st_size <= 0) {
    return false;
  }
  constexpr off_t kTail = 64;
  const off_t from = std::max<off_t>(0, file.st_size - kTail);
  std::string tail(static_cast<std::size_t>(file.st_size - from), '\0');
  const ssize_t got = ::pread(fd, tail.data(), tail.size(), from);
  if (got != static_cast<ssize_t>(tail.size())) {
    return false;
  }
  const std::size_t marker = tail.rfind("%%EOF");
  return marker != std::string::npos &&
         tail.find_first_not_of("\r\n \t", marker + 5) == std::string::npos;
}

}  // namespace

bool printPicture(QPrinter& printer, const Picture& picture) {
  return !printOnto(printer, picture);
}

std::optional<std::string> printPictureToFile(QPrinter& printer, const std::string& fileName,
                                              const Picture& picture) {
  const auto failure = replaceFileSafely(
      fileName, [&](int fd, const std::string& name) -> std::optional<std::string> {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QFile::decodeName(name.c_str()));
        if (auto why = printOnto(printer, picture)) {
          return why;
        }
        if (!pdfIsWhole(fd)) {
          return whyCut(fd);
        }
        return std::nullopt;
      });
  if (failure) {
    return QCoreApplication::translate("Export", "cannot print to %1: %2")
        .arg(QString::fromStdString(quotedFileNameForMessage(fileName)),
             QString::fromStdString(*failure))
        .toStdString();
  }
  return std::nullopt;
}

}  // namespace quellor
