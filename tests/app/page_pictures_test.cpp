// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/page_pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QSvgRenderer>
#include <QUrl>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/language/language.h"
#include "boxes/step_wall.h"
#include "onedim/step_wall_drawing.h"

namespace quellor {
namespace {

// Each page at the size of its control (twips / 15), with the rows and columns that the page
// frame covers when the page stands at its design top: Picture9's top lies 360 twips above the
// page window, the others (almost) at it; every page overlaps the left strip by 15 twips.
struct PageCase {
  PageId id;
  const char* name;
  QSize size;
  int rowsUnderTopBand;
};

const std::vector<PageCase> kPages = {
    {PageId::InfiniteWalls, "infinite walls", {771, 1770}, 24},
    {PageId::FiniteWall, "finite wall", {771, 2950}, 1},
    {PageId::TwoDimensional, "two-dimensional box", {771, 938}, 1},
    {PageId::Constants, "constants", {771, 634}, 0},
};

bool isInk(QRgb pixel) {
  return qGray(pixel) < 200;
}

// The first and last rows (in device pixels) holding ink, or -1 when there is none.
std::pair<int, int> inkedRows(const QImage& image) {
  int first = -1;
  int last = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (isInk(line[x])) {
        if (first < 0) {
          first = y;
        }
        last = y;
        break;
      }
    }
  }
  return {first, last};
}

bool columnHasInk(const QImage& image, int x) {
  for (int y = 0; y < image.height(); ++y) {
    if (isInk(image.pixel(x, y))) {
      return true;
    }
  }
  return false;
}

// The page's text with the non-breaking blanks and word joiners of its formulas made plain.
std::string plainText(PageId page) {
  return pageText(page).replace(QChar(0x00A0), QChar(' ')).remove(QChar(0x2060)).toStdString();
}

double inkFraction(const QImage& image) {
  long long ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      ink += isInk(line[x]) ? 1 : 0;
    }
  }
  return static_cast<double>(ink) / (static_cast<double>(image.width()) * image.height());
}

TEST(PagePictures, EachPageFillsItsSheetWithNothingCutOff) {
  for (const PageCase& page : kPages) {
    SCOPED_TRACE(page.name);
    const QImage image = pagePicture(page.id, page.size, 1);
    ASSERT_EQ(image.size(), page.size);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    // Written for the fonts the program installs: the text is drawn at its natural size.
    EXPECT_DOUBLE_EQ(pageFitScale(page.id, page.size), 1.0);
    EXPECT_GT(inkFraction(image), 0.03);

    const auto [first, last] = inkedRows(image);
    ASSERT_GE(first, 0);
    // Nothing lies under the frame at the design top, and the text ends inside the sheet
    // with a white margin below it...
    EXPECT_GE(first, page.rowsUnderTopBand);
    EXPECT_LE(last, page.size.height() - 12);
    // ...but not far above the bottom: the page is filled.
    EXPECT_GT(last, page.size.height() * 85 / 100);
    for (int x : {0, 1, page.size.width() - 2, page.size.width() - 1}) {
      EXPECT_FALSE(columnHasInk(image, x)) << "column " << x;
    }
  }
}

TEST(PagePictures, HighResolutionSheetsKeepTheLayout) {
  for (const PageCase& page : kPages) {
    SCOPED_TRACE(page.name);
    const QImage normal = pagePicture(page.id, page.size, 1);
    const QImage sharp = pagePicture(page.id, page.size, 2);
    ASSERT_EQ(sharp.size(), page.size * 2);
    EXPECT_DOUBLE_EQ(sharp.devicePixelRatio(), 2.0);
    const auto [normalFirst, normalLast] = inkedRows(normal);
    const auto [sharpFirst, sharpLast] = inkedRows(sharp);
    EXPECT_NEAR(sharpFirst / 2.0, normalFirst, 2.0);
    EXPECT_NEAR(sharpLast / 2.0, normalLast, 2.0);
    // Drawn at the device resolution, not blown up: the ink covers about the same share.
    EXPECT_NEAR(inkFraction(sharp), inkFraction(normal), inkFraction(normal) * 0.35);
  }
}

TEST(PagePictures, TextTooLongForItsSheetIsShrunkRatherThanCutOff) {
  for (const QSize size : {QSize(771, 300), QSize(300, 634), QSize(120, 90)}) {
    SCOPED_TRACE(size.width());
    const qreal scale = pageFitScale(PageId::Constants, size);
    EXPECT_GT(scale, 0.0);
    EXPECT_LT(scale, 1.0);
    const QImage image = pagePicture(PageId::Constants, size, 1);
    const auto [first, last] = inkedRows(image);
    ASSERT_GE(first, 0);
    EXPECT_LE(last, size.height() - 12);
  }
}

TEST(PagePictures, SheetsTooSmallForTheTextStayWhiteAndEmptySheetsAreNull) {
  const QImage tiny = pagePicture(PageId::Constants, QSize(40, 30), 1);
  ASSERT_EQ(tiny.size(), QSize(40, 30));
  EXPECT_EQ(inkedRows(tiny).first, -1);
  EXPECT_TRUE(pagePicture(PageId::FiniteWall, QSize(0, 0), 1).isNull());
  EXPECT_TRUE(titlePicture(QSize(0, 0), 2).isNull());
}

TEST(PagePictures, EveryFigureAPageNamesIsAValidDrawing) {
  const char* const sources[] = {":/pages/infinite_walls.html", ":/pages/finite_wall.html",
                                 ":/pages/two_dim_box.html", ":/pages/constants.html"};
  const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
  int figures = 0;
  for (const char* source : sources) {
    QFile file(QString::fromLatin1(source));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << source;
    const QString html = QString::fromUtf8(file.readAll());
    for (const auto& match : image.globalMatch(html)) {
      ++figures;
      const QString path = QStringLiteral(":/pages/") + match.captured(1);
      EXPECT_TRUE(QSvgRenderer(path).isValid()) << path.toStdString();
    }
  }
  EXPECT_GE(figures, 3);  // the three help pages each show their potential
}

// The page sources and their translations, each in its language's folder.
const char* const kPageNames[] = {"infinite_walls", "finite_wall", "two_dim_box", "constants",
                                  "superposition"};
const char* const kTranslations[] = {"pt_BR", "es", "de"};

QString pageResource(const char* language, const char* name) {
  const QString folder = language == nullptr ? QString() : QString::fromLatin1(language) + '/';
  return QStringLiteral(":/pages/") + folder + QString::fromLatin1(name) + QStringLiteral(".html");
}

// The page's text, or a failure when it is missing or not UTF-8.
testing::AssertionResult readPage(const QString& path, QString& html) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return testing::AssertionFailure() << "missing";
  }
  QStringDecoder utf8(QStringDecoder::Utf8);
  html = utf8(file.readAll());
  if (utf8.hasError()) {
    return testing::AssertionFailure() << "not UTF-8";
  }
  return testing::AssertionSuccess();
}

// Well-formed as the pages are written: every element but the empty ones (img, br) closed in
// the order it was opened, attribute values quoted, only the named entities the pages use, and
// no bare "<" or "&" in the text.
testing::AssertionResult wellFormed(const QString& html) {
  static const QRegularExpression token(
      QStringLiteral(
          R"(<!--.*?-->|<(/?)([a-z][a-z0-9]*)((?:\s+[a-z-]+="[^"<>]*")*)\s*>|<|&(#[0-9]+|[a-z]+);|&)"),
      QRegularExpression::DotMatchesEverythingOption);
  static const std::set<QString> empty = {QStringLiteral("img"), QStringLiteral("br")};
  static const std::set<QString> entities = {QStringLiteral("nbsp"), QStringLiteral("lt"),
                                             QStringLiteral("gt"), QStringLiteral("amp"),
                                             QStringLiteral("quot")};
  std::vector<QString> open;
  for (const auto& match : token.globalMatch(html)) {
    const QString whole = match.captured(0);
    const auto line = html.left(match.capturedStart()).count('\n') + 1;
    if (whole.startsWith(QLatin1String("<!--"))) {
      continue;
    }
    if (whole == QLatin1String("<") || whole == QLatin1String("&")) {
      return testing::AssertionFailure() << "a bare " << whole.toStdString() << " on line " << line;
    }
    if (whole.startsWith('&')) {
      const QString entity = match.captured(4);
      if (!entity.startsWith('#') && entities.count(entity) == 0) {
        return testing::AssertionFailure()
               << "unknown entity " << whole.toStdString() << " on line " << line;
      }
      continue;
    }
    const QString element = match.captured(2);
    if (match.captured(1).isEmpty()) {
      if (empty.count(element) == 0) {
        open.push_back(element);
      }
    } else if (open.empty() || open.back() != element) {
      return testing::AssertionFailure()
             << "</" << element.toStdString() << "> closes "
             << (open.empty() ? std::string("nothing") : "<" + open.back().toStdString() + ">")
             << " on line " << line;
    } else {
      open.pop_back();
    }
  }
  if (!open.empty()) {
    return testing::AssertionFailure() << "<" << open.back().toStdString() << "> is never closed";
  }
  return testing::AssertionSuccess();
}

// The figures a page names, as resources found from the page's own place.
std::vector<QString> figures(const QString& page, const QString& html) {
  static const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
  std::vector<QString> found;
  const QUrl base(QStringLiteral("qrc") + page);
  for (const auto& match : image.globalMatch(html)) {
    found.push_back(QLatin1Char(':') + base.resolved(QUrl(match.captured(1))).path());
  }
  return found;
}

// A page's title, and what a translation must keep from the English page: its math, formula by
// formula (the symbols set in italics, in order), and the number of its sections.
struct Skeleton {
  QString title;
  std::vector<QStringList> formulas;
  qsizetype sections = 0;
};

Skeleton skeleton(const QString& html) {
  static const QRegularExpression formula(QStringLiteral(R"(<p class="formula"[^>]*>(.*?)</p>)"),
                                          QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression italic(QStringLiteral("<i>(.*?)</i>"));
  static const QRegularExpression title(QStringLiteral(R"(<p class="title">(.*?)</p>)"));
  Skeleton result;
  result.title = title.match(html).captured(1);
  for (const auto& match : formula.globalMatch(html)) {
    QStringList symbols;
    for (const auto& symbol : italic.globalMatch(match.captured(1))) {
      symbols << symbol.captured(1);
    }
    result.formulas.push_back(symbols);
  }
  result.sections = html.count(QLatin1String("<p class=\"section\">"));
  return result;
}

TEST(PagePictures, EveryLanguageHasEveryPageWellFormedWithTheSharedFiguresAndFormulas) {
  for (const char* name : kPageNames) {
    QString english;
    ASSERT_TRUE(readPage(pageResource(nullptr, name), english)) << name;
    EXPECT_TRUE(wellFormed(english)) << name;
    const std::vector<QString> englishFigures = figures(pageResource(nullptr, name), english);
    const Skeleton englishSkeleton = skeleton(english);
    for (const char* language : kTranslations) {
      const QString page = pageResource(language, name);
      SCOPED_TRACE(page.toStdString());
      QString html;
      ASSERT_TRUE(readPage(page, html));
      EXPECT_TRUE(wellFormed(html));
      // The same figures, each a drawing: the English page's own, or where a figure carries
      // words, the copy drawn for the language beside its pages.
      const std::vector<QString> shown = figures(page, html);
      ASSERT_EQ(shown.size(), englishFigures.size());
      for (std::size_t i = 0; i < shown.size(); ++i) {
        const QString copy = QStringLiteral(":/pages/") + QString::fromLatin1(language) + '/' +
                             englishFigures[i].section('/', -1);
        EXPECT_TRUE(shown[i] == englishFigures[i] || shown[i] == copy) << shown[i].toStdString();
        EXPECT_TRUE(QSvgRenderer(shown[i]).isValid()) << shown[i].toStdString();
      }
      const Skeleton translated = skeleton(html);
      EXPECT_EQ(translated.sections, englishSkeleton.sections);
      EXPECT_EQ(translated.formulas, englishSkeleton.formulas);
      // Written in its own language, under a title of its own.
      EXPECT_FALSE(translated.title.isEmpty());
      EXPECT_NE(translated.title, englishSkeleton.title);
    }
  }
}

// Each translation is worded to fit the sheet its English page was designed for, so no page is
// drawn smaller in another language, and nothing lies under the frame or runs off the sheet.
TEST(PagePictures, EveryLanguageFillsTheEnglishSheetAtItsNaturalSize) {
  struct English {
    ~English() { setLanguage(QStringLiteral("en")); }
  } restore;
  for (const char* language : kTranslations) {
    setLanguage(QString::fromLatin1(language));
    for (const PageCase& page : kPages) {
      SCOPED_TRACE(std::string(language) + ", " + page.name);
      ASSERT_TRUE(pageSourcePath(page.id).contains(QString::fromLatin1(language)));
      EXPECT_DOUBLE_EQ(pageFitScale(page.id, page.size), 1.0);
      const auto [first, last] = inkedRows(pagePicture(page.id, page.size, 1));
      ASSERT_GE(first, 0);
      EXPECT_GE(first, page.rowsUnderTopBand);
      EXPECT_LE(last, page.size.height() - 12);
    }
  }
}

// The checks above find what they are meant to find.
TEST(PagePictures, WellFormedCheckFindsBrokenMarkup) {
  EXPECT_TRUE(wellFormed(QStringLiteral("<p class=\"a\">x &lt; y<br><img src=\"a.svg\"></p>")));
  const char* const broken[] = {
      "<p><b>bold</p></b>",        // crossed
      "<table><tr><td>cell</td>",  // never closed
      "<p>x < y</p>",              // bare <
      "<p>fish & chips</p>",       // bare &
      "<p>&nbps;</p>",             // unknown entity
      "<p class=a>x</p>",          // unquoted attribute
      "</p>",                      // closes nothing
  };
  for (const char* html : broken) {
    EXPECT_FALSE(wellFormed(QString::fromUtf8(html))) << html;
  }
  EXPECT_EQ(figures(QStringLiteral(":/pages/de/finite_wall.html"),
                    QStringLiteral("<img src=\"../finite_wall_density.svg\">")),
            std::vector<QString>{QStringLiteral(":/pages/finite_wall_density.svg")});
}

TEST(PagePictures, ConstantsTableHoldsItsValues) {
  const std::string text = plainText(PageId::Constants);
  const char* const expected[] = {
      "Values of some useful constants",
      "Atomic units",
      "SI units",
      "Other units",
      "Planck constant",
      "6.626×10−34 J s",
      "4.136×10−15 eV s",
      "1.055×10−34 J s",
      "6.582×10−16 eV s",
      "Rest mass of electron",
      "9.109×10−31 kg",
      "the unit of charge the elementary charge e = 1.602176634×10−19 C (exact)",
      "Speed of light in vacuum",
      "137.036",
      "2.998×108 m s−1",
      "Bohr radius",
      "5.292×10−11 m",
      "0.5292 Å",
      "Avogadro number",
      "6.022×1023 mol−1",
      "hartree (a.u.) = 4.3597×10−18 J",
      "electron-volt (eV) = 1.6022×10−19 J = 3.6749×10−2 a.u.",
      "the unit of time is ħ/Eh = 2.4188843265857×10−17 s (CODATA 2018)",
  };
  for (const char* value : expected) {
    EXPECT_NE(text.find(value), std::string::npos) << value;
  }
}

TEST(PagePictures, HelpPagesStateTheirResults) {
  const std::vector<std::pair<PageId, std::vector<const char*>>> cases = {
      {PageId::InfiniteWalls,
       {"One-dimensional box with infinite walls", "C · cos(kx) + D · sin(kx)", "kL = nπ",
        "n²h² / (8mL²)", "ψn(x) = √(2/L) · sin(nπx/L)", "Quick guide to the screen"}},
      {PageId::FiniteWall,
       {"One-dimensional box with one step potential", "region III", "F · e−κx + G · e+κx",
        "tan(kL) = −k / κ = −√(E / (U − E))", "P(x > L)", "Case E < U: bound states",
        "Case E ≥ U: the particle is not bound",
        "There are no bound states (E<U) under these conditions", "Quick guide to the screen"}},
      {PageId::TwoDimensional,
       {"Two-dimensional box with infinite walls", "2/√(LxLy) · sin(nxπx/Lx) · sin(nyπy/Ly)",
        "(h² / 8m) · (nx² / Lx² + ny² / Ly²)", "h² / (8mL²) · (nx² + ny²)", "degenerate",
        "Quick guide to the screen"}},
  };
  for (const auto& [page, phrases] : cases) {
    const std::string text = plainText(page);
    for (const char* phrase : phrases) {
      EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
    }
  }
  // At E = U the particle is not bound: the two cases must not both claim it.
  EXPECT_EQ(plainText(PageId::FiniteWall).find("E ≤ U"), std::string::npos);
}

// The examples of the finite-wall page are what the program shows for them.
TEST(PagePictures, FiniteWallExamplesAreTheProgramsResults) {
  const std::string text = plainText(PageId::FiniteWall);
  const float sets[][3] = {{1, 1, 4}, {2, 1, 1}, {5, 1, 4}};
  for (const auto& set : sets) {
    const BoundLevels levels = FindBoundLevels(set[0], set[1], set[2]);
    ASSERT_GE(levels.count, 1);
    for (int n = 1; n <= levels.count; ++n) {
      const double E = levels.energy[static_cast<std::size_t>(n)];
      const std::string percent =
          tunnellingText(MakeStepWallState(set[0], set[1], set[2], E).P).substr(13);
      EXPECT_NE(text.find(percent), std::string::npos) << percent;
      char energy[32];
      std::snprintf(energy, sizeof energy, "%.2f", E);
      if (E < set[2] - 0.005) {
        EXPECT_NE(text.find(energy), std::string::npos) << energy;
      }
    }
  }
  EXPECT_EQ(FindBoundLevels(1, 0.1f, 0.1f).count, 0);
  EXPECT_NE(text.find("none"), std::string::npos);
}

TEST(TitlePicture, ShowsTheDensityOfTheStateThreeTwoUnderTheName) {
  const QSize size(759, 629);
  for (qreal ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    const QImage image = titlePicture(size, ratio);
    ASSERT_EQ(image.size(), size * ratio);
    auto at = [&](double x, double y) {
      return QColor(image.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio)));
    };
    // The density plot in its frame (209.5, 212, 340 × 310): bright at the six maxima of
    // sin²(3πx)·sin²(2πy), the dark ground on the nodal lines between them.
    for (double fx : {1.0 / 6, 3.0 / 6, 5.0 / 6}) {
      for (double fy : {0.25, 0.75}) {
        EXPECT_GT(at(209.5 + 340 * fx, 212 + 310 * fy).lightness(), 200) << fx << " " << fy;
      }
    }
    EXPECT_LT(at(209.5 + 340.0 / 3, 212 + 310 * 0.25).lightness(), 80);
    EXPECT_LT(at(209.5 + 340.0 / 6, 212 + 310 * 0.5).lightness(), 80);
    // The name in white letters on the dark-blue ground above the plot.
    int white = 0;
    for (int x = 180; x < 580; ++x) {
      if (at(x, 100).lightness() > 240) {
        ++white;
      }
    }
    EXPECT_GT(white, 40);
    EXPECT_EQ(at(5, 300).red(), 0);
    EXPECT_GT(at(5, 300).blue(), 90);
  }
}

}  // namespace
}  // namespace quellor
