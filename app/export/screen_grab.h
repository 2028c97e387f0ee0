// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <functional>

class QWidget;

namespace quellor {

// What the person sees of `widget`: its top-level window's pixels as they stand on the
// screen (the window's backing store under the offscreen platform), cropped to the
// widget, after the events already posted (deferred repaints, layout) have been
// processed as they would be on screen. Unlike QWidget::grab(), nothing is painted
// afresh, so a missing repaint shows as a missing drawing. Null if the window is not
// on a screen.
QImage grabFromScreen(QWidget& widget);

// Calls `use` once with the pixels grabFromScreen() returns for the top-level `window`,
// without copying them where the screen allows: under the offscreen platform the screen
// is the windows' backing stores, and the window's pixels are handed over where they
// stand, valid only during the call. A grab of a whole window costs a copy of it (two
// at a pixel ratio of 2), which a lesson that saves the window after every step would
// otherwise hold at its peak.
void withScreenPixels(QWidget& window, const std::function<void(const QImage&)>& use);

}  // namespace quellor
