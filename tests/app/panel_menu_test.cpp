// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The menus of the panels and of the window, used as a person uses them: right button or
// keyboard, and what they leave on the clipboard and on the disk.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "app/paint/qt_painter.h"
#include "app/screen_names.h"
#include "app/shown_window.h"
#include "app/window/form1.h"
#include "app/window/plot_panel.h"
#include "onedim/exact_physics.h"
#include "window/panel_size.h"
#include "window/recording_prompt.h"

namespace quellor {
namespace {

constexpr ScreenNames kFin = kFiniteWallNames;

class PanelMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    window.setPrompt(&prompt);
    ASSERT_TRUE(showAtDesignSize(window));
    window.menuItem("mnufin")->trigger();
    for (const auto& [role, text] :
         {std::pair{Role::Level, "3"}, {Role::L, "5"}, {Role::m, "1"}, {Role::U, "4"}}) {
      qobject_cast<QLineEdit*>(window.control(kFin.entry(Row::Upper, role)))->setText(text);
    }
    QTest::mouseClick(window.control(kFin.show(Row::Upper)), Qt::LeftButton);
  }

  void TearDown() override { window.setPrompt(nullptr); }

  // Opens a menu by `open`, then picks the item with the given text by keys alone.
  void pickFromMenu(const std::function<void()>& open, const QString& item) {
    bool picked = false;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr) << "no menu opened";
      for (qsizetype i = 0; i < menu->actions().size(); ++i) {
        QTest::keyClick(menu, Qt::Key_Down);
        if (menu->activeAction() != nullptr && menu->activeAction()->text() == item) {
          break;
        }
      }
      ASSERT_NE(menu->activeAction(), nullptr);
      ASSERT_EQ(menu->activeAction()->text(), item);
      picked = true;
      QTest::keyClick(menu, Qt::Key_Return);
    });
    open();
    EXPECT_TRUE(picked);
  }

  RecordingPrompt prompt;
  Form1 window;
};

TEST_F(PanelMenu, RightButtonAndKeysOpenTheSameFourActions) {
  PlotPanel* panel = window.plotPanel(kFin.plot(Row::Upper));
  std::unique_ptr<QMenu> menu(window.panelMenu(panel));
  QStringList texts;
  for (QAction* action : menu->actions()) {
    texts << action->text();
  }
  EXPECT_EQ(texts, QStringList({"Copy picture", QString::fromUtf8("Save picture as\u2026"),
                                QString::fromUtf8("Print\u2026"), "Copy values"}));

  // Right button on the panel, then "Copy picture": the clipboard holds the drawing.
  QApplication::clipboard()->clear();
  pickFromMenu(
      [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                panel->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(panel, &event);
      },
      "Copy picture");
  const QImage copied = QApplication::clipboard()->image();
  EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
            renderDisplayList(panel->list(), panel->look()).convertToFormat(QImage::Format_RGB32));

  // Tab goes on from the last "Show" to the panels; Shift+F10 opens the menu of the
  // focused one.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
  QWidget* lastShow = window.control(kFin.show(Row::Lower));
  lastShow->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(lastShow, Qt::Key_Tab);
  ASSERT_TRUE(panel->hasFocus());
  QApplication::clipboard()->clear();
  pickFromMenu([&] { QTest::keyClick(panel, Qt::Key_F10, Qt::ShiftModifier); }, "Copy picture");
  EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

TEST_F(PanelMenu, SavePictureAsWritesTheChosenFormatAndReportsAFailure) {
  QTemporaryDir dir;
  PlotPanel* panel = window.plotPanel(kFin.plot(Row::Upper));
  QString suggested;
  QString answer;
  window.setSaveFileChooser([&](const QString& name) {
    suggested = name;
    return answer;
  });
  for (const char* file : {"a.png", "a.svg", "a.pdf"}) {
    answer = dir.filePath(QString::fromLatin1(file));
    pickFromMenu([&] { emit panel->menuRequested(panel->mapToGlobal(QPoint(5, 5))); },
                 QString::fromUtf8("Save picture as\u2026"));
    EXPECT_TRUE(QFileInfo(answer).isFile()) << file;
    EXPECT_GT(QFileInfo(answer).size(), 100) << file;
  }
  EXPECT_TRUE(prompt.shown.empty());
  // The suggested name tells the screen and the parameters.
  EXPECT_EQ(suggested, "finite-wall_L5_m1_U4_level3.png");

  // A place that cannot be written (a folder that is a file): a message, nothing left.
  const QString notAFolder = dir.filePath("a.png");
  answer = notAFolder + "/b.svg";
  const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  pickFromMenu([&] { emit panel->menuRequested(panel->mapToGlobal(QPoint(5, 5))); },
               QString::fromUtf8("Save picture as\u2026"));
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_NE(prompt.shown[0].prompt.find("cannot write"), std::string::npos)
      << prompt.shown[0].prompt;
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
  // A name that is not a picture: refused with a message, nothing written.
  prompt.shown.clear();
  answer = dir.filePath("c.txt");
  pickFromMenu([&] { emit panel->menuRequested(panel->mapToGlobal(QPoint(5, 5))); },
               QString::fromUtf8("Save picture as\u2026"));
  EXPECT_EQ(prompt.shown.size(), 1u);
  EXPECT_FALSE(QFileInfo::exists(answer));
}

TEST_F(PanelMenu, PrintGoesThroughThePrinterTheUserChose) {
  QTemporaryDir dir;
  const QString file = dir.filePath("printed.pdf");
  window.setPrintSetup([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return true;
  });
  PlotPanel* panel = window.plotPanel(kFin.levels(Row::Upper));
  pickFromMenu([&] { emit panel->menuRequested(panel->mapToGlobal(QPoint(5, 5))); },
               QString::fromUtf8("Print\u2026"));
  QFile printed(file);
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
}

// On a larger window "Copy picture" gives the panel as the screen shows it, with its
// vector art beside it; an exported file's title names the set, never an internal name;
// the print dialog proposes the descriptive name that Save proposes.
TEST_F(PanelMenu, CopiesAsShownAndNamesWhatIsDrawn) {
  window.resize(1920, 1080);
  QCoreApplication::processEvents();
  PlotPanel* panel = window.plotPanel(kFin.plot(Row::Upper));
  ASSERT_GT(panel->width(), windowPanelSize(kFin.plot(Row::Upper)).width);
  QApplication::clipboard()->clear();
  pickFromMenu([&] { emit panel->menuRequested(panel->mapToGlobal(QPoint(5, 5))); },
               "Copy picture");
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  const QImage image = qvariant_cast<QImage>(copied->imageData());
  EXPECT_EQ(image.size(), panel->size() * panel->devicePixelRatioF());
  const QByteArray svg = copied->data(QStringLiteral("image/svg+xml"));
  ASSERT_FALSE(svg.isEmpty());
  EXPECT_TRUE(svg.contains("<title>Quellor: ")) << svg.left(400).toStdString();
  EXPECT_FALSE(svg.contains("Picture1"));
  EXPECT_TRUE(svg.contains("L = 5")) << svg.left(400).toStdString();

  QString docName;
  window.setPrintSetup([&](QPrinter& printer) {
    docName = printer.docName();
    return false;
  });
  pickFromMenu([&] { emit panel->menuRequested(panel->mapToGlobal(QPoint(5, 5))); },
               QString::fromUtf8("Print\u2026"));
  EXPECT_EQ(docName, "finite-wall_L5_m1_U4_level3.pdf");
}

TEST_F(PanelMenu, TheWindowsMenuCopiesWhatTheScreenShows) {
  QApplication::clipboard()->clear();
  // The window's own background, around the controls.
  auto* canvas = window.findChild<QWidget*>(QStringLiteral("Form1"));
  ASSERT_NE(canvas, nullptr);
  pickFromMenu(
      [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(990, 700),
                                canvas->mapToGlobal(QPoint(990, 700)));
        QApplication::sendEvent(canvas, &event);
      },
      "Copy picture");
  const QImage copied = QApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(copied.size(), window.size());
}

// Hovering a level line tells its number and energy; elsewhere nothing is told.
TEST_F(PanelMenu, HoveringALevelLineTellsItsNumberAndEnergy) {
  PlotPanel* panel = window.plotPanel(kFin.levels(Row::Upper));
  // The level lines are the light-blue lines from x = 4 to 7 (five levels for L = 5, m = 1,
  // U = 4; the chosen one is magenta); their pixel rows are found in the painted panel.
  const QImage picture = renderDisplayList(panel->list(), panel->look());
  std::vector<int> rows;
  const int column = picture.width() * 55 / 100;
  for (int y = 0; y < picture.height(); ++y) {
    const QColor c = picture.pixelColor(column, y);
    if (c.blue() > 200 && c.green() < 100 && (rows.empty() || rows.back() < y - 1)) {
      rows.push_back(y);
    }
  }
  ASSERT_EQ(rows.size(), 5u);
  const std::vector<exact::Real> energies = exact::stepWallLevels(5, 1, 4);
  ASSERT_EQ(energies.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int n = static_cast<int>(rows.size() - i);
    // On the line, a few pixels off it, and on its label "n= 3" to its right.
    const int labelColumn = picture.width() * 85 / 100;
    for (QPoint at : {QPoint(column, rows[i]), QPoint(column, rows[i] + 2),
                      QPoint(column, rows[i] - 2), QPoint(column, rows[i] + 4),
                      QPoint(column, rows[i] - 4), QPoint(labelColumn, rows[i] - 4)}) {
      const QString text = panel->hintAt(at);
      EXPECT_TRUE(text.startsWith(QStringLiteral("n = %1\n").arg(n))) << text.toStdString();
      EXPECT_TRUE(text.contains(" hartree = ") && text.endsWith(" eV")) << text.toStdString();
      const double shown = text.section('=', 2, 2).section(' ', 1, 1).toDouble();
      // Six significant digits.
      EXPECT_NEAR(shown, static_cast<double>(energies[static_cast<std::size_t>(n - 1)]),
                  1e-5 * shown)
          << text.toStdString();
    }
  }
  EXPECT_TRUE(panel->hintAt(QPoint(2, 2)).isEmpty());

  // Through the toolkit's tooltip event, as a resting pointer sends it.
  const QPoint at(column, rows.front());
  QHelpEvent help(QEvent::ToolTip, at, panel->mapToGlobal(at));
  QApplication::sendEvent(panel, &help);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_TRUE(QToolTip::text().startsWith("n = 5"));

  // On a projector the panel is shown larger: four of its pixels off the line still reach
  // the level.
  window.resize(1920, 1080);
  QCoreApplication::processEvents();
  const double scale = panel->height() / static_cast<double>(picture.height());
  ASSERT_GT(scale, 1.5);
  QToolTip::hideText();
  const QPoint near(static_cast<int>(column * scale),
                    static_cast<int>(rows.front() * scale) + static_cast<int>(4 * scale));
  QHelpEvent nearHelp(QEvent::ToolTip, near, panel->mapToGlobal(near));
  QApplication::sendEvent(panel, &nearHelp);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_TRUE(QToolTip::text().startsWith("n = 5"));
}

}  // namespace
}  // namespace quellor
