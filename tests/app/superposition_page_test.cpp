// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextDocument>
#include <cstdio>
#include <string>
#include <vector>

#include "numbers/number_text.h"
#include "superpose/superposition.h"

// The help page of the superposition views: it is well-formed, its figure draws, and the
// numbers of its example are what the program computes.
namespace quellor {
namespace {

constexpr const char* kPage = ":/pages/superposition.html";

QString resource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  return QString::fromUtf8(file.readAll());
}

// The page as a reader sees it, the non-breaking blanks made plain.
std::string plainText(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  return document.toPlainText().replace(QChar(0x00A0), QChar(' ')).toStdString();
}

// The first tag that is closed out of order or left open, or "" when every element is
// closed in order (img and br stand alone).
std::string firstUnbalancedTag(const QString& html) {
  static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)[^>]*>"));
  const QStringList alone = {QStringLiteral("img"), QStringLiteral("br")};
  QStringList open;
  for (const auto& match : tag.globalMatch(html)) {
    const QString name = match.captured(2).toLower();
    if (alone.contains(name)) {
      continue;
    }
    if (match.captured(1).isEmpty()) {
      open.push_back(name);
    } else if (open.isEmpty() || open.back() != name) {
      return match.captured(0).toStdString();
    } else {
      open.pop_back();
    }
  }
  return open.isEmpty() ? std::string() : "<" + open.back().toStdString() + "> left open";
}

// Every help page is well-formed: the text widget would show a page with a stray closing
// tag, but not as written.
TEST(SuperpositionPage, EveryHelpPageIsWellFormed) {
  const QStringList pages = QDir(QStringLiteral(":/pages")).entryList({QStringLiteral("*.html")});
  ASSERT_TRUE(pages.contains(QStringLiteral("superposition.html")));
  for (const QString& name : pages) {
    const QString html = resource(QStringLiteral(":/pages/") + name);
    ASSERT_FALSE(html.isEmpty()) << name.toStdString();
    EXPECT_EQ(firstUnbalancedTag(html), "") << name.toStdString();
  }
  EXPECT_EQ(firstUnbalancedTag(QStringLiteral("<p><b>x</p></b>")), "</p>");
  EXPECT_EQ(firstUnbalancedTag(QStringLiteral("<table><tr><td>x</td></tr>")), "<table> left open");
}

TEST(SuperpositionPage, ItsFigureIsAValidDrawing) {
  static const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
  int figures = 0;
  for (const auto& match : image.globalMatch(resource(QString::fromLatin1(kPage)))) {
    ++figures;
    const QString path = QStringLiteral(":/pages/") + match.captured(1);
    EXPECT_TRUE(QSvgRenderer(path).isValid()) << path.toStdString();
  }
  EXPECT_GE(figures, 1);
}

std::string fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

TEST(SuperpositionPage, ItExplainsTheBeatAndItsExampleIsWhatTheViewsCompute) {
  const std::string text = plainText(resource(QString::fromLatin1(kPage)));
  ASSERT_FALSE(text.empty());
  const LineSuperposition s = infiniteWallsSuperposition(1, 1, 1, 2, 0.5, 0);
  const Beat left = s.probabilityBelow(0.5);
  const std::vector<std::string> phrases = {
      "Superposition in time",
      "The beat term",
      "cos(ΔE · t − φ)",
      "The period",
      "T = 2π / |ΔE|",
      "Two states of the same energy do not move",
      "(1, 2) and (2, 1)",
      "Quick guide to the view",
      "Play",
      "Show",
      // The example: infinite walls, L = 1, m = 1, states 1 and 2 half and half, A = 1/2.
      "ΔE = 3π²/2 ≈ " + plainRounded(s.deltaE(), 2),
      "T = " + plainRounded(s.period(), 4) + " a.u. ≈ " +
          fixed(s.period() * kFemtosecondsPerAtomicUnit, 5) + " fs",
      percentText(left.at(0)) + " at t = 0",
      percentText(left.at(s.period() / 2)) + " at t = T/2",
      "2.4188843265857×10−17 s = 0.024188843265857 fs, CODATA 2018",
  };
  for (const std::string& phrase : phrases) {
    EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
  }
}

}  // namespace
}  // namespace quellor
