#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace quellor {

// The four pages of the "&Help" menu.
enum class PageId { InfiniteWalls, FiniteWall, TwoDimensional, Constants };

// The page drawn on a white sheet of `logicalSize` pixels (the control's size), crisp at the
// given pixel ratio: the image has logicalSize × devicePixelRatio pixels and carries that ratio.
QImage pagePicture(PageId page, QSize logicalSize, qreal devicePixelRatio);

// The title picture: the name "Quellor", a one-line description and a credits line over a
// picture.
QImage titlePicture(QSize logicalSize, qreal devicePixelRatio);

// The page's text as a reader sees it, without markup.
QString pageText(PageId page);

// The factor by which the page's text is drawn on a sheet of `logicalSize`: 1 when it fits at
// its natural size, less when it had to be shrunk so that nothing is cut off at the bottom
// (which only happens when the fonts it is written for are missing).
qreal pageFitScale(PageId page, QSize logicalSize);

}  // namespace quellor
