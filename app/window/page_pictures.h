// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

#include "window/page_table.h"

namespace quellor {

// A page kept as its source, not as pixels: the text laid out once on a white sheet of
// `sheetSize` pixels (the control's design size), drawn from there, part by part, at any
// scale. Its figures are drawn `resolution` device pixels to a sheet pixel.
class PageSheet {
 public:
  PageSheet(PageId page, QSize sheetSize, qreal resolution);
  ~PageSheet();
  PageSheet(const PageSheet&) = delete;
  PageSheet& operator=(const PageSheet&) = delete;

  qreal resolution() const { return resolution_; }
  // The language the page was laid out in; a sheet of another language is made anew.
  const QString& language() const { return language_; }
  // Draws the text and figures that fall in `area` (sheet pixels) onto a painter that
  // maps sheet pixels; the white ground is the caller's.
  void paint(QPainter& painter, const QRectF& area) const;

 private:
  struct Document;
  std::unique_ptr<Document> document_;
  qreal resolution_;
  QString language_;
  qreal scale_ = 0;
  qreal topMargin_ = 0;
};

// The page drawn on a white sheet of `logicalSize` pixels (the control's size), crisp at the
// given pixel ratio: the image has logicalSize × devicePixelRatio pixels and carries that ratio.
QImage pagePicture(PageId page, QSize logicalSize, qreal devicePixelRatio);

// The title picture's design size in pixels.
QSize titleDesignSize();

// The density plot of the title picture, one colour per device pixel when drawn at
// `resolution` device pixels per design pixel.
QImage titleDensity(qreal resolution);

// The title picture, the name "Quellor", a one-line description and a credits line over the
// density plot, drawn onto a painter that maps the design size.
void paintTitle(QPainter& painter, const QImage& density);

// The title picture on an image of `logicalSize` pixels at the given pixel ratio.
QImage titlePicture(QSize logicalSize, qreal devicePixelRatio);

// The page's source in the language shown: assets/pages/<language>/<page>.html where the
// page is translated, else the English one; the figures are shared.
QString pageSourcePath(PageId page);

// The page's text as a reader sees it, without markup.
QString pageText(PageId page);

// The factor by which the page's text is drawn on a sheet of `logicalSize`: 1 when it fits at
// its natural size, less when it had to be shrunk so that nothing is cut off at the bottom
// (which only happens when the fonts it is written for are missing).
qreal pageFitScale(PageId page, QSize logicalSize);

}  // namespace quellor
