#pragma once

#include <QImage>
#include <QSize>

namespace quellor {

// The four pages of the "&Help" menu.
enum class PageId { InfiniteWalls, FiniteWall, TwoDimensional, Constants };

// The page drawn on a white sheet of `logicalSize` pixels (the control's size), crisp at the
// given pixel ratio: the returned image has logicalSize × devicePixelRatio pixels and carries
// that ratio.
QImage pagePicture(PageId page, QSize logicalSize, qreal devicePixelRatio);

// The title picture: the name "Quellor", a one-line description and a credits line over a
// picture.
QImage titlePicture(QSize logicalSize, qreal devicePixelRatio);

}  // namespace quellor
