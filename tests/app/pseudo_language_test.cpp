// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in the pseudo-language, where every translated text is accented, bracketed
// and 40% longer: every screen, both sets drawn, every page, menu and message. A text
// still in plain English was never passed through a translation; a text wider than its
// control, or printed past a panel's edge, has no room for a longer language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/language/language.h"
#include "app/paint/qt_painter.h"
#include "app/window/form1.h"
#include "app/window/plot_panel.h"
#include "shown_window.h"
#include "window/control_table.h"
#include "window/recording_prompt.h"

namespace quellor {
namespace {

// A run of three plain Latin letters: the pseudo-language accents every letter of a
// translated text, so such a run is English that was never translated. Symbols of two
// letters ("nx", "Lx", "mL") are no words.
bool hasEnglishWord(const QString& text) {
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
  return word.match(text).hasMatch();
}

QString shownText(const QWidget& control) {
  QString text = control.property("text").toString();
  if (qobject_cast<const QAbstractButton*>(&control) != nullptr) {
    text.remove(QLatin1Char('&'));
  }
  return text;
}

// The width a control gives its text: a label its contents, a button its face inside the
// style's margins.
double roomFor(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    return label->contentsRect().width() - 2 * label->margin();
  }
  return control.contentsRect().width() -
         2 * control.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &control);
}

bool isAxisName(const QWidget& control) {
  for (const ControlDesign& design : layoutControls()) {
    if (design.kind == ControlKind::AxisLabel &&
        control.objectName() == QLatin1String(design.name)) {
      return true;
    }
  }
  return false;
}

class PseudoLanguage : public ::testing::Test {
 protected:
  PseudoLanguage() { setLanguage(QString::fromLatin1(kPseudoLanguage)); }
  ~PseudoLanguage() override { setLanguage(QStringLiteral("en")); }

  // Every visible control of the window: its text translated and inside the control,
  // its accessible name and description translated; every shown panel's texts inside
  // the panel, and its summary and hints translated.
  void checkShown(const std::string& where) {
    for (const QWidget* widget : window.controls()) {
      if (!widget->isVisibleTo(&window)) {
        continue;
      }
      const std::string name = where + ", " + widget->objectName().toStdString();
      // What is typed, and the axis names (symbols the design draws partly over the bars
      // beside them), are not translated.
      const bool typed = qobject_cast<const QLineEdit*>(widget) != nullptr || isAxisName(*widget);
      const QString text = shownText(*widget);
      if (!typed && !text.trimmed().isEmpty()) {
        if (hasEnglishWord(text)) {
          problems.push_back(name + ": untranslated \"" + text.toStdString() + "\"");
        }
        const double width = QFontMetricsF(widget->font()).horizontalAdvance(text);
        if (width > roomFor(*widget) + 0.5) {
          problems.push_back(name + ": \"" + text.toStdString() + "\" is " + std::to_string(width) +
                             " px wide in " + std::to_string(roomFor(*widget)) + " px");
        }
      }
      if (hasEnglishWord(widget->accessibleName())) {
        problems.push_back(name + ": untranslated name \"" +
                           widget->accessibleName().toStdString() + "\"");
      }
      // A page's description is its text, which comes from the page's own translated file.
      if (!window.isPage(widget->objectName()) && hasEnglishWord(widget->accessibleDescription())) {
        problems.push_back(name + ": untranslated description \"" +
                           widget->accessibleDescription().toStdString() + "\"");
      }
      if (const auto* panel = qobject_cast<const PlotPanel*>(widget)) {
        checkPanel(name, *panel);
      }
    }
  }

  void checkPanel(const std::string& name, const PlotPanel& panel) {
    const QRectF inside(QPointF(-0.5, -0.5), QSizeF(panel.size()) + QSizeF(1, 1));
    for (const PanelText& text : panelTexts(panel.list(), panel.look(), QSizeF(panel.size()))) {
      if (hasEnglishWord(text.text)) {
        problems.push_back(name + ": untranslated print \"" + text.text.toStdString() + "\"");
      }
      if (text.shown && !inside.contains(text.box)) {
        problems.push_back(name + ": \"" + text.text.toStdString() + "\" is cut off the panel");
      }
    }
    const PanelFacts& facts = panel.list().facts();
    for (const std::string& words : {facts.summary, facts.description, facts.values.caption}) {
      if (hasEnglishWord(QString::fromStdString(words))) {
        problems.push_back(name + ": untranslated \"" + words + "\"");
      }
    }
    for (const auto& hint : facts.hints) {
      if (hasEnglishWord(QString::fromStdString(hint.text))) {
        problems.push_back(name + ": untranslated hint \"" + hint.text + "\"");
      }
    }
  }

  void trigger(const char* item) { window.menuItem(QString::fromLatin1(item))->trigger(); }
  void click(const char* control) {
    qobject_cast<QAbstractButton*>(window.control(QString::fromLatin1(control)))->click();
  }
  void type(const char* control, const char* text) {
    qobject_cast<QLineEdit*>(window.control(QString::fromLatin1(control)))
        ->setText(QString::fromUtf8(text));
  }

  Form1 window;
  RecordingPrompt prompt;
  std::vector<std::string> problems;
};

TEST_F(PseudoLanguage, EveryScreenMenuPageAndMessageIsTranslatedAndFits) {
  window.setPrompt(&prompt);
  ASSERT_TRUE(showAtDesignSize(window));
  checkShown("title");

  struct Screen {
    const char* item;
    const char* upper;
    const char* lower;
    const char* help;
    const char* back;
  };
  const Screen screens[] = {
      {"mnuinf", "Command1", "Command2", "mnuinfinitas", "Command7"},
      {"mnufin", "Command3", "Command4", "mnufinitas", "Command8"},
      {"mnubidimensional", "Command5", "Command6", "mnubidimensionais", "Command9"},
  };
  for (const Screen& screen : screens) {
    trigger(screen.item);
    checkShown(std::string(screen.item) + " opened");
    click(screen.upper);
    click(screen.lower);
    checkShown(std::string(screen.item) + " drawn");
    trigger(screen.help);
    checkShown(std::string(screen.help) + " page");
    click(screen.back);
    trigger("mnuconstants");
    checkShown(std::string(screen.item) + " constants page");
    click(screen.back);
  }
  // The superposition views, each with its beat drawn and a step taken.
  for (const char* view : {"mnusupinf", "mnusupfin", "mnusupbid"}) {
    trigger(view);
    checkShown(std::string(view) + " opened");
    click("Show");
    click("StepForward");
    checkShown(std::string(view) + " drawn");
  }
  // The warning of a set without bound states (its numbers typed with the decimal
  // comma of the pseudo-language), the About box and the question before leaving.
  trigger("mnufin");
  type("Text8", "0,01");
  type("Text4", "0,1");
  click("Command3");
  trigger("mnuabout");
  prompt.next = PromptAnswer::Cancel;
  trigger("mnusair");
  ASSERT_GE(prompt.shown.size(), 3u);
  for (const PromptRecord& message : prompt.shown) {
    for (const std::string& words : {message.prompt, message.title}) {
      if (hasEnglishWord(QString::fromStdString(words))) {
        problems.push_back("message: untranslated \"" + words + "\"");
      }
    }
  }

  for (const QAction* item : window.menuItems()) {
    // The languages are named in their own language, whatever is shown.
    if (item->objectName().startsWith(QLatin1String("mnulang_"))) {
      continue;
    }
    if (item->text().isEmpty() || hasEnglishWord(item->text())) {
      problems.push_back("menu " + item->objectName().toStdString() + ": untranslated \"" +
                         item->text().toStdString() + "\"");
    }
  }
  for (const std::string& problem : problems) {
    ADD_FAILURE() << problem;
  }
}

// In English every text fits its control at the designed size in the font the design
// gives its kind: the fitting that makes room for longer languages changes nothing there.
TEST(EnglishLayout, EveryTextFitsItsControlInItsDesignedFont) {
  Form1 window;
  ASSERT_TRUE(showAtDesignSize(window));
  for (const char* item : {"mnuinf", "mnufin", "mnubidimensional"}) {
    window.menuItem(QString::fromLatin1(item))->trigger();
    std::map<ControlKind, QFont> fontOfKind;
    for (const ControlDesign& design : layoutControls()) {
      const QWidget* widget = window.control(QString::fromLatin1(design.name));
      const bool captioned = design.kind == ControlKind::Label ||
                             design.kind == ControlKind::EchoHeader ||
                             design.kind == ControlKind::Button;
      if (!captioned || widget == nullptr || !widget->isVisibleTo(&window)) {
        continue;
      }
      const QString text = shownText(*widget);
      EXPECT_LE(QFontMetricsF(widget->font()).horizontalAdvance(text), roomFor(*widget) + 0.5)
          << item << ", " << design.name;
      const auto [known, first] = fontOfKind.emplace(design.kind, widget->font());
      EXPECT_TRUE(first || known->second == widget->font())
          << item << ", " << design.name << " is drawn in a font of its own";
    }
  }
}

// Switching the language while a set is drawn: the menus, captions and names follow at
// once, and the drawing is made again from its values, its numbers with the new decimal
// separator; back in English everything is as it was.
TEST(LanguageSwitch, RetranslatesTheWindowAndRedrawsTheShownSets) {
  Form1 window;
  RecordingPrompt prompt;
  window.setPrompt(&prompt);
  ASSERT_TRUE(showAtDesignSize(window));
  window.menuItem(QStringLiteral("mnufin"))->trigger();
  const auto type = [&window](const char* control, const char* text) {
    qobject_cast<QLineEdit*>(window.control(QString::fromLatin1(control)))
        ->setText(QString::fromLatin1(text));
  };
  type("Text2", "1");
  type("Text4", "5");
  type("Text6", "1");
  type("Text8", "2.5");
  qobject_cast<QAbstractButton*>(window.control(QStringLiteral("Command3")))->click();
  const auto printed = [&window] {
    std::vector<std::string> texts;
    const DisplayList& list = window.plotPanel(QStringLiteral("Picture1"))->list();
    for (const PlotOp& op : list.ops()) {
      if (op.kind == OpKind::Print) {
        texts.push_back(list.textOf(op));
      }
    }
    return texts;
  };
  const std::vector<std::string> english = printed();
  const QString englishSummary =
      QString::fromStdString(window.plotPanel(QStringLiteral("Picture1"))->list().facts().summary);
  ASSERT_FALSE(englishSummary.isEmpty());
  // A new L typed but not yet shown: the drawing keeps the set that was shown, and the
  // entry keeps what was typed.
  type("Text4", "3");

  window.menuItem(QStringLiteral("mnulang_de"))->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(currentLanguage(), QStringLiteral("de"));
  EXPECT_TRUE(window.menuItem(QStringLiteral("mnulang_de"))->isChecked());
  EXPECT_EQ(window.control(QStringLiteral("Text25"))->property("text").toString(),
            QStringLiteral("2,5"));
  EXPECT_EQ(window.control(QStringLiteral("Text8"))->property("text").toString(),
            QStringLiteral(" 2,5"));
  const std::vector<std::string> german = printed();
  EXPECT_NE(std::find(german.begin(), german.end(), " 2,5 "), german.end());

  setLanguage(QString::fromLatin1(kPseudoLanguage));
  QCoreApplication::processEvents();
  const QString caption = window.menuItem(QStringLiteral("mnupoco"))->text();
  EXPECT_TRUE(caption.startsWith(QLatin1Char('[')) && !hasEnglishWord(caption))
      << caption.toStdString();
  EXPECT_FALSE(hasEnglishWord(window.control(QStringLiteral("Command3"))->accessibleName()));
  EXPECT_FALSE(hasEnglishWord(QString::fromStdString(
      window.plotPanel(QStringLiteral("Picture1"))->list().facts().summary)));

  window.menuItem(QStringLiteral("mnulang_en"))->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(window.menuItem(QStringLiteral("mnupoco"))->text(), QStringLiteral("&Type of box"));
  EXPECT_EQ(window.control(QStringLiteral("Command3"))->property("text").toString(),
            QStringLiteral("Show"));
  EXPECT_EQ(printed(), english);
  EXPECT_EQ(
      QString::fromStdString(window.plotPanel(QStringLiteral("Picture1"))->list().facts().summary),
      englishSummary);
  EXPECT_EQ(window.control(QStringLiteral("Text4"))->property("text").toString(),
            QStringLiteral("3"));
  EXPECT_TRUE(prompt.shown.empty());
}

}  // namespace
}  // namespace quellor
