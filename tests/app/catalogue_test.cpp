// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogues of the program's languages: each holds every text the program shows
// (as lupdate finds them in the sources now), each translated, with the placeholders
// and the accelerator key of its English source.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <string>
#include <vector>

namespace quellor {
namespace {

struct Message {
  QString context;
  QString source;
  QString comment;
  QString type;              // "unfinished", "vanished", "obsolete" or empty
  QStringList translations;  // one, or one per plural form

  QString key() const {
    return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment;
  }
};

std::vector<Message> readCatalogue(const QString& path, QString& error) {
  std::vector<Message> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("cannot open ") + path;
    return messages;
  }
  QXmlStreamReader xml(&file);
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) {
      continue;
    }
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      Message message;
      message.context = context;
      while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
          continue;
        }
        if (xml.name() == QLatin1String("source")) {
          message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
          message.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
          message.type = xml.attributes().value(QLatin1String("type")).toString();
          // A plural message holds its forms; a plain one its text.
          QString text;
          while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) &&
                 !xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters()) {
              text += xml.text();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
              message.translations << xml.readElementText();
            }
          }
          if (message.translations.isEmpty()) {
            message.translations << text;
          }
        }
      }
      messages.push_back(message);
    }
  }
  if (xml.hasError()) {
    error = path + QStringLiteral(": ") + xml.errorString();
  }
  return messages;
}

// The numbered placeholders of a text (%1 ... %9, %L1 ...), each once.
QSet<QString> placeholders(const QString& text) {
  static const QRegularExpression mark(QStringLiteral("%L?[1-9]"));
  QSet<QString> found;
  for (auto it = mark.globalMatch(text); it.hasNext();) {
    found.insert(it.next().captured().remove(QLatin1Char('L')));
  }
  return found;
}

// Whether a text marks an accelerator key: a single "&" before a letter of any script
// ("&Über"), not "&&", not an entity such as "&amp;".
bool marksKey(const QString& text) {
  static const QRegularExpression key(QStringLiteral("(^|[^&])&(?!&)(?![a-z]+;)\\w"),
                                      QRegularExpression::UseUnicodePropertiesOption);
  return key.match(text).hasMatch();
}

QString catalogue(const QString& language) {
  return QStringLiteral(QUELLOR_SOURCE_DIR "/translations/quellor_%1.ts").arg(language);
}

QStringList languages() {
  return QString::fromLatin1(QUELLOR_LANGUAGES).split(QLatin1Char('|'));
}

TEST(Catalogues, HoldEveryTextOfTheProgramTranslated) {
  // The texts the program has now, as lupdate finds them with the build's options.
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString fresh = scratch.filePath(QStringLiteral("fresh.ts"));
  QStringList arguments = QString::fromLatin1(QUELLOR_LUPDATE_OPTIONS).split(QLatin1Char('|'));
  // With the include path, so that a class is known by its namespace, as in the build.
  arguments << QStringLiteral("-I") << QStringLiteral(QUELLOR_SOURCE_DIR)
            << QStringLiteral("@" QUELLOR_TRANSLATED_SOURCES);
  arguments << QStringLiteral("-ts") << fresh;
  QProcess lupdate;
  lupdate.start(QStringLiteral(QUELLOR_LUPDATE), arguments);
  ASSERT_TRUE(lupdate.waitForFinished(120000));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  QString error;
  const std::vector<Message> program = readCatalogue(fresh, error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_GT(program.size(), 100u);

  for (const QString& language : languages()) {
    SCOPED_TRACE(language.toStdString());
    const std::vector<Message> messages = readCatalogue(catalogue(language), error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    std::map<QString, const Message*> byKey;
    for (const Message& message : messages) {
      byKey[message.key()] = &message;
    }
    for (const Message& wanted : program) {
      if (byKey.count(wanted.key()) == 0) {
        ADD_FAILURE() << "missing: " << wanted.context.toStdString() << ": \""
                      << wanted.source.toStdString() << "\"";
      }
    }
    for (const Message& message : messages) {
      const std::string where =
          message.context.toStdString() + ": \"" + message.source.toStdString() + "\"";
      EXPECT_TRUE(message.type.isEmpty()) << message.type.toStdString() << " " << where;
      const QSet<QString> marks = placeholders(message.source);
      for (const QString& translation : message.translations) {
        EXPECT_FALSE(translation.trimmed().isEmpty() && !message.source.trimmed().isEmpty())
            << "empty translation of " << where;
        EXPECT_EQ(placeholders(translation), marks)
            << where << " -> \"" << translation.toStdString() << "\"";
        EXPECT_EQ(marksKey(translation), marksKey(message.source))
            << "accelerator key: " << where << " -> \"" << translation.toStdString() << "\"";
      }
    }
  }
}

}  // namespace
}  // namespace quellor
