// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The decimal separator of the language the program speaks: the period in English, the
// comma in Portuguese, Spanish and German. Numbers a person reads (on the panels, in the
// echo boxes, written back into the entries, in the spoken summaries) are written with
// it, and the entries read it beside the period. What a program reads (JSON, the script
// mode's commands, file names) always uses the period.
namespace quellor {

char decimalSeparator();

// Set by the application when a language is chosen: '.' or ','.
void setDecimalSeparator(char separator);

}  // namespace quellor
