// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "i18n/translate.h"
#include "numbers/decimal_separator.h"

namespace quellor {

namespace {

// The pseudo-language translates every text on the fly from its English source.
class PseudoTranslator : public QTranslator {
 public:
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    (void)context;
    (void)disambiguation;
    (void)n;
    return sourceText == nullptr ? QString() : pseudoText(QString::fromUtf8(sourceText));
  }
  bool isEmpty() const override { return false; }
};

struct Installed {
  QString code = QStringLiteral("en");
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> toolkit;
};

Installed& installed() {
  static Installed state;
  return state;
}

std::string translateWithApplication(const char* context, const char* source,
                                     const char* disambiguation, int n) {
  return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

// The program's catalogue: an installed one beside the program's prefix first, so that
// a corrected catalogue can be dropped in, then the one built into the program.
std::unique_ptr<QTranslator> programCatalogue(const QString& code) {
  auto translator = std::make_unique<QTranslator>();
  const QString file = QStringLiteral("quellor_") + code;
  const QString installedDir = QDir(QCoreApplication::applicationDirPath())
                                   .filePath(QStringLiteral("../" QUELLOR_TRANSLATIONS_DIR));
  if (translator->load(file, installedDir) || translator->load(file, QStringLiteral(":/i18n"))) {
    return translator;
  }
  return nullptr;
}

std::unique_ptr<QTranslator> toolkitCatalogue(const QLocale& locale) {
  auto translator = std::make_unique<QTranslator>();
  if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return translator;
  }
  return nullptr;
}

QLocale localeOf(const QString& code) {
  if (code == QLatin1String(kPseudoLanguage)) {
    // A language with a decimal comma, so that the pseudo-language also shows where a
    // number is written or read with the period only.
    return QLocale(QLocale::German, QLocale::Germany);
  }
  if (code == QLatin1String("en")) {
    return QLocale::c();
  }
  return QLocale(code);
}

}  // namespace

const std::vector<Language>& languages() {
  static const std::vector<Language> list = {
      {QStringLiteral("en"), QStringLiteral("English")},
      {QStringLiteral("pt_BR"), QStringLiteral("Portugu\u00eas (Brasil)")},
      {QStringLiteral("es"), QStringLiteral("Espa\u00f1ol")},
      {QStringLiteral("de"), QStringLiteral("Deutsch")},
  };
  return list;
}

bool isLanguage(const QString& code) {
  if (code == QLatin1String(kPseudoLanguage)) {
    return true;
  }
  for (const Language& language : languages()) {
    if (language.code == code) {
      return true;
    }
  }
  return false;
}

QString systemLanguage() {
  // uiLanguages() lists the desktop's choices in order (LANGUAGE's list first), as
  // "pt-BR", "de-DE", "es"...
  for (QString wanted : QLocale::system().uiLanguages()) {
    wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (const Language& language : languages()) {
      const QString& code = language.code;
      if (wanted == code || wanted.startsWith(code + QLatin1Char('_'))) {
        return code;
      }
      // Portuguese is spoken as in Brazil, whatever the region asked for.
      if (code == QLatin1String("pt_BR") &&
          (wanted == QLatin1String("pt") || wanted.startsWith(QLatin1String("pt_")))) {
        return code;
      }
    }
  }
  return QStringLiteral("en");
}

void setLanguage(const QString& code) {
  Installed& state = installed();
  if (state.program) {
    QCoreApplication::removeTranslator(state.program.get());
  }
  if (state.toolkit) {
    QCoreApplication::removeTranslator(state.toolkit.get());
  }
  state.program.reset();
  state.toolkit.reset();
  state.code = isLanguage(code) ? code : QStringLiteral("en");

  const QLocale locale = localeOf(state.code);
  QLocale::setDefault(locale);
  setDecimalSeparator(locale.decimalPoint().at(0).toLatin1());
  setTranslator(&translateWithApplication);

  if (state.code == QLatin1String(kPseudoLanguage)) {
    state.program = std::make_unique<PseudoTranslator>();
  } else if (state.code != QLatin1String("en")) {
    state.program = programCatalogue(state.code);
    state.toolkit = toolkitCatalogue(locale);
  }
  if (state.toolkit) {
    QCoreApplication::installTranslator(state.toolkit.get());
  }
  // Installing a catalogue, and removing one on the way back to English, tells every
  // widget of the change.
  if (state.program) {
    QCoreApplication::installTranslator(state.program.get());
  }
}

QString currentLanguage() {
  return installed().code;
}

QLocale numberLocale() {
  return localeOf(installed().code);
}

QString pseudoText(const QString& english) {
  // Accented twins of the plain Latin letters, in the order a..z, A..Z.
  static const QString lower = QStringLiteral(
      "\u00e5\u0180\u00e7\u00f0\u00e9\u0192\u011d\u0125\u00ee\u0135\u0137\u013c\u0271\u00f1"
      "\u00f6\u00fe\u01eb\u0155\u0161\u0163\u00fb\u1e7d\u0175\u1e8b\u00fd\u017e");
  static const QString upper = QStringLiteral(
      "\u00c5\u0181\u00c7\u00d0\u00c9\u0191\u011c\u0124\u00ce\u0134\u0136\u013b\u1e3e\u00d1"
      "\u00d6\u00de\u01ea\u0154\u0160\u0162\u00db\u1e7c\u0174\u1e8a\u00dd\u017d");
  QString text;
  int letters = 0;
  for (qsizetype i = 0; i < english.size(); ++i) {
    const QChar c = english.at(i);
    // Placeholders stay: %1 ... %99, %n, %Ln, %L1.
    if (c == QLatin1Char('%') && i + 1 < english.size()) {
      qsizetype end = i + 1;
      if (english.at(end) == QLatin1Char('L') && end + 1 < english.size()) {
        ++end;
      }
      if (english.at(end) == QLatin1Char('n')) {
        text += english.mid(i, end - i + 1);
        i = end;
        continue;
      }
      if (english.at(end).isDigit()) {
        while (end + 1 < english.size() && english.at(end + 1).isDigit()) {
          ++end;
        }
        text += english.mid(i, end - i + 1);
        i = end;
        continue;
      }
    }
    // Markup and entities stay: <b>, &amp;.
    if (c == QLatin1Char('<')) {
      const qsizetype end = english.indexOf(QLatin1Char('>'), i);
      if (end > i) {
        text += english.mid(i, end - i + 1);
        i = end;
        continue;
      }
    }
    if (c == QLatin1Char('&') && i + 1 < english.size() && english.at(i + 1).isLetter()) {
      const qsizetype end = english.indexOf(QLatin1Char(';'), i);
      if (end > i && end - i < 10) {
        bool entity = true;
        for (qsizetype k = i + 1; k < end; ++k) {
          entity = entity && (english.at(k).isLetterOrNumber() || english.at(k) == '#');
        }
        if (entity) {
          text += english.mid(i, end - i + 1);
          i = end;
          continue;
        }
      }
    }
    const char16_t code = c.unicode();
    if (code >= u'a' && code <= u'z') {
      text += lower.at(code - u'a');
      ++letters;
    } else if (code >= u'A' && code <= u'Z') {
      text += upper.at(code - u'A');
      ++letters;
    } else {
      text += c;
    }
  }
  if (letters < 3) {
    // A symbol, a number or a name of a quantity ("L", "nx", "x,y") stays as it is.
    return english;
  }
  // 40% longer, rounded up, so that a text's room for a longer language shows.
  const qsizetype padding = (english.size() * 2 + 4) / 5;
  return QLatin1Char('[') + text + QLatin1Char(' ') + QString(padding, QChar(u'~')) +
         QLatin1Char(']');
}

}  // namespace quellor
