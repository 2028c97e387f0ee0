// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Vector export of the panels: the SVG and PDF files replay the display list and look like
// the PNG; they carry the parameters they were drawn from.
#include "app/export/panel_export.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "app/screen_names.h"
#include "app/window/form1.h"
#include "app/window/plot_panel.h"

namespace quellor {
namespace {

// The share of pixels that differ clearly (more than anti-aliasing would make them).
double clearlyDifferent(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  if (x.size() != y.size()) {
    return 1.0;
  }
  long differing = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row);
      const QRgb q = y.pixel(col, row);
      const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
      differing += d > 128 ? 1 : 0;
    }
  }
  return static_cast<double>(differing) / (x.width() * x.height());
}

// The same picture after blurring by one pixel, so a line drawn half a pixel aside by
// another renderer still meets its original.
QImage softened(const QImage& image) {
  return image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage svgRendered(const QByteArray& svg, QSize size) {
  QSvgRenderer renderer(svg);
  EXPECT_TRUE(renderer.isValid());
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

QImage pdfRendered(const QByteArray& pdf) {
  QTemporaryDir dir;
  QFile file(dir.filePath("p.pdf"));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(pdf);
  file.close();
  QProcess process;
  process.start(QStringLiteral("pdftoppm"),
                {"-r", "96", "-png", "-singlefile", file.fileName(), dir.filePath("p")});
  EXPECT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return QImage(dir.filePath("p.png"));
}

struct Shown {
  const char* menu;
  std::vector<std::pair<const char*, const char*>> upper;
  std::vector<std::pair<const char*, const char*>> lower;
  std::vector<const char*> buttons;
  std::vector<const char*> panels;
};

TEST(PanelExport, SvgAndPdfLookLikeThePngAndNameTheirParameters) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
    GTEST_FAIL() << "pdftoppm is needed (poppler-utils)";
  }
  constexpr Row kUpper = Row::Upper;
  constexpr Row kLower = Row::Lower;
  constexpr ScreenNames inf = kInfiniteWallsNames;
  constexpr ScreenNames fin = kFiniteWallNames;
  constexpr ScreenNames box = kSquareBoxNames;
  const Shown screens[] = {
      {"mnuinf",
       {{inf.entry(kUpper, Role::Level), "3"},
        {inf.entry(kUpper, Role::L), "1"},
        {inf.entry(kUpper, Role::m), "1"}},
       {{inf.entry(kLower, Role::Level), "2"},
        {inf.entry(kLower, Role::L), "1.5"},
        {inf.entry(kLower, Role::m), "1"},
        {inf.entry(kLower, Role::A), "0.3"}},
       {inf.show(kUpper), inf.show(kLower)},
       {inf.plot(kUpper), inf.plot(kLower), inf.levels(kUpper), inf.levels(kLower)}},
      {"mnufin",
       {{fin.entry(kUpper, Role::Level), "3"},
        {fin.entry(kUpper, Role::L), "5"},
        {fin.entry(kUpper, Role::m), "1"},
        {fin.entry(kUpper, Role::U), "4"}},
       {{fin.entry(kLower, Role::Level), "1"},
        {fin.entry(kLower, Role::L), "1"},
        {fin.entry(kLower, Role::m), "1"},
        {fin.entry(kLower, Role::U), "4"}},
       {fin.show(kUpper), fin.show(kLower)},
       {fin.plot(kUpper), fin.plot(kLower), fin.levels(kUpper), fin.levels(kLower)}},
      {"mnubidimensional",
       {{box.entry(kUpper, Role::nx), "3"}, {box.entry(kUpper, Role::ny), "2"}},
       {{box.entry(kLower, Role::nx), "2"}, {box.entry(kLower, Role::ny), "2"}},
       {box.show(kUpper), box.show(kLower)},
       {box.plot(kUpper), box.plot(kLower), box.levels(Row::None)}},
  };
  Form1 window;
  for (const Shown& screen : screens) {
    window.menuItem(screen.menu)->trigger();
    for (const auto& [name, text] : screen.upper) {
      qobject_cast<QLineEdit*>(window.control(name))->setText(text);
    }
    qobject_cast<QAbstractButton*>(window.control(screen.buttons[0]))->click();
    for (const auto& [name, text] : screen.lower) {
      qobject_cast<QLineEdit*>(window.control(name))->setText(text);
    }
    qobject_cast<QAbstractButton*>(window.control(screen.buttons[1]))->click();
    for (const char* name : screen.panels) {
      SCOPED_TRACE(name);
      const Picture picture = panelPicture(*window.plotPanel(name));
      const QImage png = picture.pixels();
      const QByteArray svg = *encodePicture(picture, PictureFormat::Svg);
      const QByteArray pdf = *encodePicture(picture, PictureFormat::Pdf);
      EXPECT_LT(clearlyDifferent(softened(svgRendered(svg, picture.size)), softened(png)), 0.01);
      // The rasteriser rounds the page up to whole pixels.
      const QImage pdfImage = pdfRendered(pdf).copy(QRect(QPoint(0, 0), png.size()));
      EXPECT_LT(clearlyDifferent(softened(pdfImage), softened(png)), 0.01);
      EXPECT_TRUE(svg.contains("<title>")) << "the SVG has no title";
      // The plots of the one-dimensional screens (the finite wall's are the infinite
      // walls' too).
      if (std::string_view(name) == fin.plot(kUpper) ||
          std::string_view(name) == fin.plot(kLower)) {
        // Vector art: the curve is a polyline and a shaded area one polygon, not a box per
        // pixel (a plot panel once held hundreds of one-pixel rectangles).
        EXPECT_TRUE(svg.contains("<polyline")) << "the curve is not a polyline";
        EXPECT_LT(svg.count("<rect"), 150) << "boxes instead of vector shapes";
      }
      EXPECT_TRUE(pdf.contains("/Title")) << "the PDF has no title";
    }
  }
}

}  // namespace
}  // namespace quellor
