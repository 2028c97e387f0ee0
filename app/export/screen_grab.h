// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class QWidget;

namespace quellor {

// What the person sees of `widget`: its top-level window's pixels as they stand on the
// screen (the window's backing store under the offscreen platform), cropped to the
// widget, after the events already posted (deferred repaints, layout) have been
// processed as they would be on screen. Unlike QWidget::grab(), nothing is painted
// afresh, so a missing repaint shows as a missing drawing. Null if the window is not
// on a screen.
QImage grabFromScreen(QWidget& widget);

}  // namespace quellor
