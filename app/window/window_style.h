// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QWidget>

namespace quellor {

// Colours and fonts of the window's controls.
inline const QColor kDarkBlue(0, 0, 128);
inline const QColor kPaleYellow(255, 255, 192);
inline const QColor kYellow(255, 255, 0);
inline const QColor kLabelYellow(255, 255, 128);

// The platform's sans-serif; DejaVu Sans first, which also has the Greek capital psi.
QFont sansFont(double points, bool bold);

// Background and text colour of a control, its background filled.
void setColors(QWidget* widget, QColor background, QColor text);

QColor rgbColor(unsigned rgb);

// A plain panel of one colour.
QWidget* plainPanel(QWidget* parent, QColor color);

// The program's icon for its windows, from raster copies of the scalable drawing (the
// drawing itself would load the toolkit's SVG icon plugin at every start).
QIcon programIcon();

}  // namespace quellor
