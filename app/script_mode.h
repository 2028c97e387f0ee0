#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace quellor {

class Form1;

// Drives the window from a script, one command per line, and writes what `dump` and
// `ops` ask for as JSON Lines:
//   menu NAME                choose a menu item (a disabled one does nothing)
//   type CONTROL TEXT        set an entry's text to the rest of the line, verbatim
//   click CONTROL            press a button (a disabled or hidden one does nothing)
//   scroll CONTROL VALUE     set a page scroll bar's value
//   answer ok|cancel         the answer for the next message box
//   dump                     the window's state
//   ops PANEL                a panel's display list
//   save PANEL FILE          a panel's display list rendered afresh for export, PNG or SVG
//                            by the file's extension
//   save window FILE         the window's pixels as they stand on the screen, after the
//                            pending repaints (a PNG, or an SVG holding that image)
//   # ...                    a comment; blank lines are skipped
// The whole script is checked before anything runs: a bad line stops the run with a
// message naming its number and nothing is done. Returns the process exit status.
int runScript(Form1& window, std::istream& script, std::ostream& out, std::ostream& err);

}  // namespace quellor
