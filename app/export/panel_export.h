// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/export/picture_file.h"

class QPrinter;
class QWidget;

namespace quellor {

class PlotPanel;

// A panel's drawing as a picture to take away: its display list replayed at the panel's
// own coordinates, titled with the panel and the set it shows.
Picture panelPicture(const PlotPanel& panel);

// What the screen shows of a window, as it shows it (its pixels read back from the
// screen); null pixels when the window is not on a screen.
Picture screenPicture(QWidget& window);

// Calls `use` once with screenPicture(window), whose pixels may be the screen's own rather
// than a copy (see withScreenPixels()): the picture is valid only during the call.
void withScreenPicture(QWidget& window, const std::function<void(const Picture&)>& use);

// Prints the picture centred on the printer's page, as large as fits, its proportions
// kept. False if the printer could not start.
bool printPicture(QPrinter& printer, const Picture& picture);

// Prints the picture as printPicture does into the PDF file `fileName` (the bytes of
// the name), as safely as a picture is saved: the printer writes a temporary file
// beside the target through replaceFileSafely (files/safe_file.h), and the file takes
// the target's place only when the painter ended without an error, the printer reports
// none and the PDF is whole, up to its end-of-file marker. Returns nothing when the
// file was written, otherwise the message to show the user.
std::optional<std::string> printPictureToFile(QPrinter& printer, const std::string& fileName,
                                              const Picture& picture);

}  // namespace quellor
