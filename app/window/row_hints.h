// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Words for a student who would otherwise be left guessing at a row of entries.
namespace quellor {

// Why the lower row cannot be shown yet: its set is compared with the upper one.
QString lowerRowWaitsHint();

// Where an entry's reading stopped at a decimal comma ("0,7" reads as 0), with the text as
// it should be typed; empty when the text has no such comma, and in a language that writes
// a decimal comma, where the entries read it.
QString decimalCommaHint(const QString& text);

}  // namespace quellor
