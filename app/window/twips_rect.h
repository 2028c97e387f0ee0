// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include "window/page_table.h"
#include "window/twips.h"

namespace quellor {

// Converts each of the four twips values through twipsToPixels on its own; the pixel width is the
// converted width, not the difference of converted edges.
inline QRect twipsRect(int left, int top, int width, int height) {
  return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
               twipsToPixels(height));
}

inline QRect twipsRect(const TwipsRect& r) {
  return twipsRect(r.left, r.top, r.width, r.height);
}

}  // namespace quellor
