// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>

#include "app/window/page_pictures.h"
#include "window/control_table.h"

class QWidget;

namespace quellor {

// What assistive technology (a screen reader, the desktop's accessibility bus) is told
// about the window's controls, which the eye tells apart by their place: each entry named
// by its row and parameter, the two "Show" buttons by their row, the echo boxes by the
// set they repeat, the panels as pictures whose description is the summary of their
// drawing.

// Roles the toolkit cannot guess: the plot panels and the title are pictures, a help
// page a document (see nameLastingControls). Installed once, before anything asks; the
// toolkit keeps the first answer for each control.
void installAccessibleRoles();

// Names the controls of a screen by the parts the layout table gives them there: entries
// and panels shared by several screens stand for other parameters on each. Also ties each
// label to its entry. Nothing for the title.
void nameScreenControls(const QMap<QString, QWidget*>& byName, Screen screen);

// Names the controls that keep their meaning on every screen: buttons, echo boxes,
// pages, their scroll bars and Return buttons.
void nameLastingControls(const QMap<QString, QWidget*>& byName);

// Gives a page its text as its description, the first time it is shown (laying the text
// out takes longer than the start of the program should).
void describePage(QWidget& page, PageId id);

}  // namespace quellor
