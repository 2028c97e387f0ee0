// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/row_hints.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "numbers/decimal_separator.h"

namespace quellor {

QString lowerRowWaitsHint() {
  return QCoreApplication::translate(
      "Form1", "Show the upper set first: the lower set is drawn beside it, to compare.");
}

QString decimalCommaHint(const QString& text) {
  // In a language that writes a decimal comma the entries read it: nothing to tell.
  if (decimalSeparator() == ',') {
    return {};
  }
  // A number whose reading ends at a comma followed by a digit: the digits after it were
  // meant as decimals. The reading rule itself stays; this only says what happened.
  static const QRegularExpression stopsAtComma(QStringLiteral(R"(^\s*([-+]?\d*\.?\d*),(\d+))"));
  const QRegularExpressionMatch match = stopsAtComma.match(text);
  if (!match.hasMatch() || match.captured(1).contains(QLatin1Char('.'))) {
    return {};
  }
  const QString meant = match.captured(1) + QLatin1Char('.') + match.captured(2);
  return QCoreApplication::translate(
             "Form1",
             "The number \u201c%1\u201d was read only up to its comma. Write decimals with a "
             "point: %2.")
      .arg(text.trimmed(), meant);
}

}  // namespace quellor
