// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a student meets it: the real executable in a real X window on a virtual
// display, driven by the mouse and the keyboard through the X server (xdotool), and judged
// by what the screen shows.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/language/language.h"
#include "app/paint/qt_painter.h"
#include "app/window/form1.h"
#include "app/window/plot_panel.h"

namespace quellor {
namespace {

// Output of a command, or a failure naming it.
QString run(const QString& program, const QStringList& arguments, int timeoutMs = 15000) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    process.kill();
    process.waitForFinished();
    ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString()
                  << " failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString xdotool(const QStringList& arguments) {
  return run(QStringLiteral("xdotool"), arguments);
}

const QRgb kDarkBlue = qRgb(0, 0, 128);

// The whole virtual screen as it is now.
QImage screenNow() {
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
      QImage::Format_RGB32);
}

// A twin of the program's window in this process, never put on the screen, at a given
// client size: where the real window puts its menus and controls, and what its panels
// must show when driven by the same steps.
class Twin {
 public:
  explicit Twin(QSize client) {
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.resize(client);
    form.show();
    QCoreApplication::processEvents();
  }

  // Runs the menu, type and click lines of a script of the program's script mode.
  void run(const QString& script) {
    for (const QString& line : script.split('\n', Qt::SkipEmptyParts)) {
      const QString verb = line.section(' ', 0, 0);
      const QString name = line.section(' ', 1, 1);
      if (verb == "menu") {
        form.menuItem(name)->trigger();
      } else if (verb == "type") {
        form.namedControls().field(name.toStdString()).setText(line.section(' ', 2).toStdString());
      } else if (verb == "click") {
        qobject_cast<QAbstractButton*>(form.control(name))->click();
      }
    }
    QCoreApplication::processEvents();
  }

  // The panels' drawings replayed at their size in the window, at the screen's ratio.
  std::map<QString, QImage> panels(const QStringList& names) {
    std::map<QString, QImage> pictures;
    for (const QString& name : names) {
      const PlotPanel* panel = form.plotPanel(name);
      pictures[name] =
          renderDisplayList(panel->list(), panel->look(), form.devicePixelRatioF(), panel->size())
              .convertToFormat(QImage::Format_RGB32);
    }
    return pictures;
  }

  // A control's place in the window's client area below the menu bar.
  QRect place(const char* name) const {
    const QWidget* control = form.control(QString::fromLatin1(name));
    return {control->mapTo(form.centralWidget(), QPoint(0, 0)), control->size()};
  }

  Form1 form;
};

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    program.setProgram(QStringLiteral(QUELLOR_EXE));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(env);
    program.start();
    ASSERT_TRUE(program.waitForStarted());
    windowId =
        xdotool({"search", "--sync", "--onlyvisible", "--name", "^Quellor$"}).split('\n').value(0);
    ASSERT_FALSE(windowId.isEmpty());
    // The window's place on the screen, then the top of its client area below the menu
    // bar: the first row of the window's dark-blue background.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
      const QString shell = xdotool({"getwindowgeometry", "--shell", windowId});
      for (const QString& line : shell.split('\n')) {
        if (line.startsWith("X=")) {
          origin.setX(line.mid(2).toInt());
        } else if (line.startsWith("Y=")) {
          origin.setY(line.mid(2).toInt());
        }
      }
      const QImage screen = screenNow();
      for (int y = origin.y(); y < origin.y() + 80 && y < screen.height(); ++y) {
        if (screen.pixel(origin.x() + 2, y) == kDarkBlue) {
          canvasTop = y;
          break;
        }
      }
      if (canvasTop > 0) {
        break;
      }
      QThread::msleep(100);
    }
    ASSERT_GT(canvasTop, origin.y()) << "the window never showed its client area";
    followWindowSize();
  }

  // The real window's size, as the X server has it, in this process's logical pixels.
  QSize windowSize() {
    QSize size;
    for (const QString& line : xdotool({"getwindowgeometry", "--shell", windowId}).split('\n')) {
      if (line.startsWith("WIDTH=")) {
        size.setWidth(line.mid(6).toInt());
      } else if (line.startsWith("HEIGHT=")) {
        size.setHeight(line.mid(7).toInt());
      }
    }
    return (QSizeF(size) / ratio()).toSize();
  }

  // Resizes the real window as a window manager would, and waits until it has laid out
  // its content again.
  void resizeWindow(QSize logical) {
    const QSize device = (QSizeF(logical) * ratio()).toSize();
    xdotool({"windowsize", "--sync", windowId, QString::number(device.width()),
             QString::number(device.height())});
    QThread::msleep(500);
    followWindowSize();
  }

  // A twin at the real window's size tells where everything is.
  void followWindowSize() {
    twin = std::make_unique<Twin>(windowSize());
    QCoreApplication::processEvents();
  }

  qreal ratio() const { return qApp->devicePixelRatio(); }

  void TearDown() override {
    program.kill();
    program.waitForFinished();
  }

  // Clicks at a point given in the window's client coordinates below the menu bar.
  void clickAt(QPoint point) {
    const QPoint at = (QPointF(point) * ratio()).toPoint() + QPoint(origin.x(), canvasTop);
    xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    xdotool({"click", "1"});
    QThread::msleep(150);
  }

  // Opens a menu of the bar and chooses an item, submenus included, all with the mouse.
  void chooseMenu(const char* barMenu, const std::vector<const char*>& path) {
    Form1& reference = twin->form;
    QMenuBar* bar = reference.menuBar();
    QAction* top = reference.menuItem(QString::fromLatin1(barMenu));
    const QRect title = bar->actionGeometry(top);
    const int barHeight = canvasTop - origin.y();
    QPoint mouse(origin.x() + static_cast<int>(title.center().x() * ratio()),
                 origin.y() + barHeight / 2);
    xdotool({"mousemove", "--sync", QString::number(mouse.x()), QString::number(mouse.y())});
    xdotool({"click", "1"});
    QThread::msleep(250);
    QMenu* menu = top->menu();
    QPoint menuOrigin(origin.x() + static_cast<int>(title.left() * ratio()), canvasTop);
    for (std::size_t i = 0; i < path.size(); ++i) {
      QAction* item = reference.menuItem(QString::fromLatin1(path[i]));
      menu->ensurePolished();
      const QRect rect = menu->actionGeometry(item);
      const QPoint at = menuOrigin + (QPointF(rect.center()) * ratio()).toPoint();
      xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
      QThread::msleep(150);
      if (item->menu() != nullptr) {
        // A submenu opens to the right of its item.
        menuOrigin =
            menuOrigin + (QPointF(menu->sizeHint().width(), rect.top()) * ratio()).toPoint();
        xdotool({"click", "1"});
        QThread::msleep(250);
        menu = item->menu();
      } else {
        xdotool({"click", "1"});
        QThread::msleep(250);
      }
    }
    // The twin follows to the same screen or page: where the controls stand depends on
    // what the window shows (a model screen's own content fills a large window).
    if (QAction* chosen = reference.menuItem(QString::fromLatin1(path.back()));
        chosen != nullptr && chosen->isEnabled()) {
      chosen->trigger();
      QCoreApplication::processEvents();
    }
  }

  QRect controlRect(const char* name) { return twin->place(name); }

  void typeKeys(const QString& text) {
    xdotool({"type", "--delay", "30", text});
    QThread::msleep(100);
  }
  void pressKey(const char* key) {
    xdotool({"key", QString::fromLatin1(key)});
    QThread::msleep(100);
  }

  // Waits until every panel's area on the screen equals its expected picture; fails with
  // the number of differing pixels, and saves what the screen showed.
  void expectPanels(const std::map<QString, QImage>& expected, const char* when) {
    QElapsedTimer timer;
    timer.start();
    std::map<QString, int> differing;
    QImage screen;
    do {
      QThread::msleep(100);
      screen = screenNow();
      differing.clear();
      for (const auto& [name, picture] : expected) {
        const QRect place = controlRect(name.toLatin1().constData());
        const QRect area(
            QPoint(origin.x(), canvasTop) + (QPointF(place.topLeft()) * ratio()).toPoint(),
            picture.size());
        const QImage shown = screen.copy(area);
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
          for (int x = 0; x < picture.width(); ++x) {
            count += shown.pixel(x, y) != picture.pixel(x, y) ? 1 : 0;
          }
        }
        if (count > 0) {
          differing[name] = count;
        }
      }
    } while (!differing.empty() && timer.elapsed() < 5000);
    for (const auto& [name, count] : differing) {
      ADD_FAILURE() << when << ": " << name.toStdString() << " differs from its drawing in "
                    << count << " pixels";
    }
    if (const QByteArray dir = qgetenv("QUELLOR_SCREENSHOT_DIR"); !dir.isEmpty()) {
      screen.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(when) + ".png"));
    }
  }

  QProcess program;
  QString windowId;
  QPoint origin;
  int canvasTop = 0;
  std::unique_ptr<Twin> twin;
};

struct ScreenRun {
  const char* name;
  std::vector<const char*> menuPath;
  const char* upperShow;
  QStringList upperKeys;  // typed from the first entry, Tab between them
  QStringList lowerKeys;  // typed from the first lower entry
  const char* firstUpperEntry;
  const char* firstLowerEntry;
  QString upperScript;  // the same presses for the script mode
  QString lowerScript;
  QStringList upperPanels;
  QStringList panels;
  const char* helpItem;
  const char* returnButton;
};

TEST_F(RealWindow, EachScreenShowsItsDrawingsAndAHelpPageKeepsTheKeys) {
  const ScreenRun runs[] = {
      {"infinite-walls",
       {"mnuunidimensional", "mnuinf"},
       "Command1",
       {"3", "1", "1"},
       {"2", "1.5", "1", "0.3"},
       "Text2",
       "Text10",
       "menu mnuinf\ntype Text2 3\ntype Text4 1\ntype Text6 1\nclick Command1\n",
       "type Text10 2\ntype Text12 1.5\ntype Text14 1\ntype Text16 0.3\nclick Command2\n",
       {"Picture1", "Picture3"},
       {"Picture1", "Picture2", "Picture3", "Picture4"},
       "mnuinfinitas",
       "Command7"},
      {"finite-wall",
       {"mnuunidimensional", "mnufin"},
       "Command3",
       {"3", "5", "1", "4"},
       {"1", "1", "1", "4"},
       "Text2",
       "Text10",
       "menu mnufin\ntype Text2 3\ntype Text4 5\ntype Text6 1\ntype Text8 4\nclick Command3\n",
       "type Text10 1\ntype Text12 1\ntype Text14 1\ntype Text16 4\nclick Command4\n",
       {"Picture1", "Picture3"},
       {"Picture1", "Picture2", "Picture3", "Picture4"},
       "mnufinitas",
       "Command8"},
      {"two-dimensional",
       {"mnubidimensional"},
       "Command5",
       {"3", "2"},
       {"2", "2"},
       "Text4",
       "Text12",
       "menu mnubidimensional\ntype Text4 3\ntype Text8 2\nclick Command5\n",
       "type Text12 2\ntype Text16 2\nclick Command6\n",
       {"Picture6", "Picture8"},
       {"Picture6", "Picture7", "Picture8"},
       "mnubidimensionais",
       "Command9"},
  };
  for (const ScreenRun& screen : runs) {
    SCOPED_TRACE(screen.name);
    Twin both(windowSize());
    both.run(screen.upperScript + screen.lowerScript);
    const auto expected = both.panels(screen.panels);
    Twin upper(windowSize());
    upper.run(screen.upperScript);
    const auto expectedUpper = upper.panels(screen.upperPanels);
    chooseMenu("mnupoco", screen.menuPath);
    // The focus is in the first entry: a student just types.
    for (const QString& keys : screen.upperKeys) {
      typeKeys(keys);
      pressKey("Tab");
    }
    clickAt(controlRect(screen.upperShow).center());
    clickAt(controlRect(screen.firstLowerEntry).center());
    for (qsizetype i = 0; i < screen.lowerKeys.size(); ++i) {
      typeKeys(screen.lowerKeys[i]);
      pressKey(i + 1 < screen.lowerKeys.size() ? "Tab" : "Return");
    }
    expectPanels(expected, screen.name);

    // Keys typed on the help page go nowhere, not into the entry that had the focus before
    // it: pressing "Show" again draws the same pictures.
    clickAt(controlRect(screen.firstUpperEntry).center());
    chooseMenu("mnuajuda", {screen.helpItem});
    typeKeys(QStringLiteral("99"));
    pressKey("Tab");
    typeKeys(QStringLiteral("7"));
    clickAt(controlRect(screen.returnButton).center());
    qobject_cast<QAbstractButton*>(twin->form.control(QString::fromLatin1(screen.returnButton)))
        ->click();
    clickAt(controlRect(screen.upperShow).center());
    expectPanels(expectedUpper, (std::string(screen.name) + "-after-help").c_str());
  }
}

// The program started in a language: its menus, captions and drawings in that language,
// a number typed with the language's decimal comma read as meant, the same pictures as
// a twin in the same language draws them; the screenshot is the finite wall as a class
// sees it.
class RealWindowInLanguage : public RealWindow, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    setLanguage(QString::fromLatin1(GetParam()));
    program.setArguments({QStringLiteral("--language"), QString::fromLatin1(GetParam())});
    RealWindow::SetUp();
  }
  void TearDown() override {
    RealWindow::TearDown();
    setLanguage(QStringLiteral("en"));
  }
};

TEST_P(RealWindowInLanguage, ShowsTheFiniteWallInItsLanguage) {
  Twin both(windowSize());
  both.run(
      "menu mnufin\ntype Text2 3\ntype Text4 5\ntype Text6 1\ntype Text8 2,5\nclick Command3\n"
      "type Text10 1\ntype Text12 1\ntype Text14 1\ntype Text16 4\nclick Command4\n");
  const auto expected = both.panels({"Picture1", "Picture2", "Picture3", "Picture4"});
  // The twin read "2,5" as 2.5, as the language writes it.
  ASSERT_EQ(both.form.namedControls().field("Text8").text(), " 2,5");
  chooseMenu("mnupoco", {"mnuunidimensional", "mnufin"});
  for (const char* keys : {"3", "5", "1", "2,5"}) {
    typeKeys(QString::fromLatin1(keys));
    pressKey("Tab");
  }
  clickAt(controlRect("Command3").center());
  clickAt(controlRect("Text10").center());
  const QStringList lower = {"1", "1", "1", "4"};
  for (qsizetype i = 0; i < lower.size(); ++i) {
    typeKeys(lower[i]);
    pressKey(i + 1 < lower.size() ? "Tab" : "Return");
  }
  expectPanels(expected, (std::string("language_screen_") + GetParam()).c_str());
  // The window alone, menus included, as the documentation shows it.
  if (const QByteArray dir = qgetenv("QUELLOR_SCREENSHOT_DIR"); !dir.isEmpty()) {
    const QSize size = (QSizeF(windowSize()) * ratio()).toSize();
    screenNow()
        .copy(QRect(origin, size))
        .save(QDir(QString::fromLocal8Bit(dir))
                  .filePath(QStringLiteral("language_%1.png").arg(QLatin1String(GetParam()))));
  }
}

std::string languageName(const ::testing::TestParamInfo<const char*>& language) {
  return language.param;
}

INSTANTIATE_TEST_SUITE_P(Languages, RealWindowInLanguage, ::testing::Values("pt_BR", "es", "de"),
                         languageName);

// A superposition view plays by Space and by the mouse, pauses and steps by both: the
// density moves on the screen between frames while it plays and stands still once paused.
TEST_F(RealWindow, ASuperpositionPlaysPausesAndStepsByKeysAndMouse) {
  chooseMenu("mnupoco", {"mnuunidimensional", "mnusupinf"});
  QThread::msleep(500);
  const QRect place = controlRect("Density");
  const QRect area(QPoint(origin.x(), canvasTop) + (QPointF(place.topLeft()) * ratio()).toPoint(),
                   (QSizeF(place.size()) * ratio()).toSize());
  const auto density = [&area] { return screenNow().copy(area); };
  const auto center = [this](const char* name) { return controlRect(name).center(); };
  const QImage atRest = density();
  QThread::msleep(300);
  EXPECT_EQ(density(), atRest) << "the beat moved before it was asked to";

  clickAt(center("Play"));  // plays by the mouse; the button has the keys now
  QThread::msleep(400);
  const QImage first = density();
  QThread::msleep(300);
  const QImage second = density();
  EXPECT_NE(first, atRest) << "the mouse did not start the beat";
  EXPECT_NE(second, first) << "the density stood still while playing";

  pressKey("space");  // pauses
  QThread::msleep(300);
  const QImage paused = density();
  QThread::msleep(600);
  EXPECT_EQ(density(), paused) << "Space did not pause the beat";
  if (const QByteArray dir = qgetenv("QUELLOR_SCREENSHOT_DIR"); !dir.isEmpty()) {
    screenNow()
        .copy(QRect(origin, windowSize() * ratio()))
        .save(QDir(QString::fromLocal8Bit(dir)).filePath("superposition_paused.png"));
  }

  pressKey("Right");
  QThread::msleep(300);
  const QImage stepped = density();
  EXPECT_NE(stepped, paused) << "Right did not step the clock";
  QThread::msleep(400);
  EXPECT_EQ(density(), stepped) << "a step started the beat";

  clickAt(center("StepForward"));
  QThread::msleep(300);
  const QImage clicked = density();
  EXPECT_NE(clicked, stepped) << "the step button did not step the clock";

  pressKey("space");  // plays by the key
  QThread::msleep(400);
  const QImage playing = density();
  QThread::msleep(300);
  EXPECT_NE(density(), playing) << "Space did not start the beat";
  clickAt(center("Play"));  // pauses by the mouse
  QThread::msleep(300);
  const QImage stopped = density();
  QThread::msleep(500);
  EXPECT_EQ(density(), stopped) << "the mouse did not pause the beat";
}

// Each model screen leads by the mouse to its box's superposition view with the set it
// shows; the view opens with the keys on Play, so Space plays at once and the density
// moves, and Space pauses it again.
TEST_F(RealWindow, EachModelScreenLeadsToItsViewWhereSpacePlays) {
  struct Route {
    std::vector<const char*> menuPath;
    std::vector<const char*> upperRow;  // typed from the first entry, Tab between
    const char* viewItem;
  };
  const Route routes[] = {
      {{"mnuunidimensional", "mnuinf"}, {"2", "1", "1"}, "mnusupinf"},
      {{"mnuunidimensional", "mnufin"}, {"1", "3", "1", "2"}, "mnusupfin"},
      {{"mnubidimensional"}, {"2", "1"}, "mnusupbid"},
  };
  for (const Route& route : routes) {
    chooseMenu("mnupoco", route.menuPath);
    QThread::msleep(300);
    bool first = true;
    for (const char* value : route.upperRow) {
      if (!first) {
        pressKey("Tab");
      }
      first = false;
      typeKeys(QString::fromLatin1(value));
    }
    pressKey("Return");
    QThread::msleep(500);
    chooseMenu("mnupoco", {"mnuwatch"});
    // The twin cannot watch a set it has not shown: it opens the view by its own item.
    twin->form.menuItem(QString::fromLatin1(route.viewItem))->trigger();
    QCoreApplication::processEvents();
    QThread::msleep(500);
    const QRect place = controlRect("Density");
    const QRect area(QPoint(origin.x(), canvasTop) + (QPointF(place.topLeft()) * ratio()).toPoint(),
                     (QSizeF(place.size()) * ratio()).toSize());
    const auto density = [&area] { return screenNow().copy(area); };
    const QImage atRest = density();
    QThread::msleep(300);
    EXPECT_EQ(density(), atRest) << route.viewItem << ": the beat moved before it was asked to";
    pressKey("space");
    QThread::msleep(400);
    const QImage playing = density();
    QThread::msleep(300);
    EXPECT_NE(density(), playing) << route.viewItem << ": Space did not play the beat";
    pressKey("space");
    QThread::msleep(300);
    const QImage paused = density();
    QThread::msleep(500);
    EXPECT_EQ(density(), paused) << route.viewItem << ": Space did not pause the beat";
  }
}

// The window filling a projector's screen, as when maximised, and at 1024 x 768: the
// same pictures at every scale, also after Ctrl+Minus and Ctrl+0, and the help page's
// scroll bar and Return button on the screen.
TEST_F(RealWindow, ScalesToTheScreenAndByTheZoomKeys) {
  const QString upperScript =
      "menu mnufin\ntype Text2 20\ntype Text4 5\ntype Text6 100\ntype Text8 4\nclick Command3\n";
  const QString lowerScript =
      "type Text10 1\ntype Text12 1\ntype Text14 1\ntype Text16 4\nclick Command4\n";
  const QStringList panels = {"Picture1", "Picture2", "Picture3", "Picture4"};
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const std::pair<QSize, std::string> sizes[] = {{screen, "whole-screen"},
                                                 {QSize(1024, 768), "1024x768"}};
  for (const auto& [size, name] : sizes) {
    SCOPED_TRACE(name);
    resizeWindow(size.boundedTo(screen));
    chooseMenu("mnupoco", {"mnuunidimensional", "mnufin"});
    for (const char* keys : {"20", "5", "100", "4"}) {
      typeKeys(QString::fromLatin1(keys));
      pressKey("Tab");
    }
    clickAt(controlRect("Command3").center());
    clickAt(controlRect("Text10").center());
    for (const char* keys : {"1", "1", "1"}) {
      typeKeys(QString::fromLatin1(keys));
      pressKey("Tab");
    }
    typeKeys(QStringLiteral("4"));
    pressKey("Return");
    Twin fitted(windowSize());
    fitted.run(upperScript + lowerScript);
    expectPanels(fitted.panels(panels), name.c_str());

    pressKey("ctrl+minus");
    twin->form.zoomOut();
    Twin smaller(windowSize());
    smaller.run(upperScript + lowerScript);
    smaller.form.zoomOut();
    expectPanels(smaller.panels(panels), (name + "-smaller").c_str());

    pressKey("ctrl+0");
    twin->form.zoomToFit();
    expectPanels(fitted.panels(panels), (name + "-fitted-again").c_str());

    // The help page's bar and Return button lie inside the screen, and Return works.
    chooseMenu("mnuajuda", {"mnufinitas"});
    pressKey("End");
    const QRect onScreen(QPoint(0, 0), screen * ratio());
    for (const char* control : {"VScroll2", "Command8"}) {
      const QRect place = controlRect(control);
      const QRect shown(
          QPoint(origin.x(), canvasTop) + (QPointF(place.topLeft()) * ratio()).toPoint(),
          (QSizeF(place.size()) * ratio()).toSize());
      EXPECT_TRUE(onScreen.contains(shown)) << control;
    }
    if (const QByteArray dir = qgetenv("QUELLOR_SCREENSHOT_DIR"); !dir.isEmpty()) {
      screenNow().save(
          QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromStdString(name) + "-help.png"));
    }
    clickAt(controlRect("Command8").center());
    qobject_cast<QAbstractButton*>(twin->form.control(QStringLiteral("Command8")))->click();
    QCoreApplication::processEvents();
    expectPanels(fitted.panels(panels), (name + "-after-help").c_str());
  }
}

// The program as a class meets it on a projector: under a window manager, opened
// maximised on the 1920 x 1080 screen, driven by keys alone.
class Projector : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
      GTEST_SKIP() << "no window manager (openbox) to maximise the window";
    }
    if (qApp->devicePixelRatio() != 1) {
      GTEST_SKIP() << "a projector's screen is 1920 x 1080 logical pixels; at this ratio the "
                      "logical screen is smaller than the designed layout";
    }
    manager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    ASSERT_TRUE(manager.waitForStarted());
    QThread::msleep(1500);
  }
  void TearDown() override {
    program.kill();
    program.waitForFinished();
    manager.kill();
    manager.waitForFinished();
  }

  // Starts the program with `arguments` and waits for its window; its geometry on the
  // screen once it has stopped changing.
  QRect start(const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUELLOR_EXE), arguments);
    EXPECT_TRUE(program.waitForStarted());
    windowId =
        xdotool({"search", "--sync", "--onlyvisible", "--name", "^Quellor$"}).split('\n').value(0);
    EXPECT_FALSE(windowId.isEmpty());
    QRect last;
    for (int tries = 0; tries < 40; ++tries) {
      QThread::msleep(150);
      const QRect now = geometry();
      if (now == last && !now.isEmpty()) {
        break;
      }
      last = now;
    }
    return last;
  }

  QRect geometry() {
    QRect rect;
    for (const QString& line : xdotool({"getwindowgeometry", "--shell", windowId}).split('\n')) {
      const int value = line.section('=', 1).toInt();
      if (line.startsWith("X=")) {
        rect.moveLeft(value);
      } else if (line.startsWith("Y=")) {
        rect.moveTop(value);
      } else if (line.startsWith("WIDTH=")) {
        rect.setWidth(value);
      } else if (line.startsWith("HEIGHT=")) {
        rect.setHeight(value);
      }
    }
    return rect;
  }

  // Key presses one after the other, as "alt+t o f".
  void keys(const QString& sequence) {
    xdotool(QStringList{"key", "--delay", "80"} + sequence.split(' '));
    QThread::msleep(300);
  }
  void type(const char* text) {
    xdotool({"type", "--delay", "30", QString::fromLatin1(text)});
    QThread::msleep(100);
  }
  // Fills a row from the entry that has the focus, Tab between the values, and presses
  // its "Show" with Return.
  void fillRow(std::initializer_list<const char*> values) {
    bool first = true;
    for (const char* value : values) {
      if (!first) {
        keys(QStringLiteral("Tab"));
      }
      first = false;
      type(value);
    }
    keys(QStringLiteral("Return"));
  }

  // The smallest rectangle holding every pixel of `rgb` inside `area` of the screen.
  static QRect extentOf(const QImage& screen, QRgb rgb, const QRect& area) {
    QRect extent;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (screen.pixel(x, y) == rgb) {
          extent |= QRect(x, y, 1, 1);
        }
      }
    }
    return extent;
  }

  // The most common height of the vertical runs of `rgb`: the thickness of the
  // horizontal lines drawn in it.
  static int commonThickness(const QImage& screen, QRgb rgb, const QRect& area) {
    std::map<int, int> runs;
    for (int x = area.left(); x <= area.right(); ++x) {
      int run = 0;
      for (int y = area.top(); y <= area.bottom() + 1; ++y) {
        if (y <= area.bottom() && screen.pixel(x, y) == rgb) {
          ++run;
        } else if (run > 0) {
          ++runs[run];
          run = 0;
        }
      }
    }
    int best = 0;
    int count = 0;
    for (const auto& [length, n] : runs) {
      if (n > count) {
        best = length;
        count = n;
      }
    }
    return best;
  }

  QProcess manager;
  QProcess program;
  QString windowId;
};

// Maximised at 1920 x 1080, the finite wall's panels fill the window; every level line is
// at least two pixels thick and the marked one clearly heavier; the View menu opens from
// the keyboard and its Zoom Out makes the content smaller.
TEST_F(Projector, AMaximisedScreenFillsTheProjector) {
  const QRect window = start({});
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  ASSERT_GE(window.width(), screen.width() * 9 / 10) << "the window was not maximised";
  ASSERT_GE(window.height(), screen.height() * 8 / 10) << "the window was not maximised";

  keys(QStringLiteral("alt+t o f"));
  fillRow({"20", "5", "100", "4"});
  QThread::msleep(1500);
  QImage shown = screenNow();
  if (const QByteArray dir = qgetenv("QUELLOR_SCREENSHOT_DIR"); !dir.isEmpty()) {
    shown.save(
        QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("projector_1920x1080.png")));
  }

  const QRgb paleYellow = qRgb(255, 255, 192);
  const QRect panels = extentOf(shown, paleYellow, window & QRect(QPoint(0, 0), shown.size()));
  ASSERT_FALSE(panels.isEmpty()) << "no panel on the screen";
  const double across = panels.width() / static_cast<double>(window.width());
  const double down = panels.height() / static_cast<double>(window.height());
  EXPECT_GE(std::max(across, down), 0.85) << across << " x " << down;

  const int level = commonThickness(shown, qRgb(0, 0, 255), panels);
  const int marked = commonThickness(shown, qRgb(255, 0, 255), panels);
  EXPECT_GE(level, 2);
  EXPECT_GE(marked, 2 * level);

  // View, then Zoom Out by its underlined letter.
  keys(QStringLiteral("alt+v"));
  keys(QStringLiteral("o"));
  QThread::msleep(800);
  const QImage smaller = screenNow();
  const QRect zoomedOut = extentOf(smaller, paleYellow, window & QRect(QPoint(0, 0), shown.size()));
  EXPECT_LT(zoomedOut.width(), panels.width() * 0.9);
  EXPECT_GT(zoomedOut.width(), panels.width() * 0.7);
}

// Full screen (F11), each model screen fills the projector, whether it was opened by
// the keys or by the mouse; a help page keeps its own fit inside the screen.
TEST_F(Projector, FullScreenEveryScreenByKeysAndByMouse) {
  start({});
  keys(QStringLiteral("F11"));
  QThread::msleep(1000);
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const QRect full = geometry();
  ASSERT_EQ(full.size(), screen) << "F11 did not fill the screen";

  const auto capture = [&](const char* name) {
    QThread::msleep(1200);
    const QImage shown = screenNow();
    if (const QByteArray dir = qgetenv("QUELLOR_SCREENSHOT_DIR"); !dir.isEmpty()) {
      shown.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
    }
    return shown;
  };
  const auto expectFilled = [&](const QImage& shown, const char* what) {
    const QRect panels = extentOf(shown, qRgb(255, 255, 192), QRect(QPoint(0, 0), screen));
    EXPECT_GE(std::max(panels.width() / double(screen.width()),
                       panels.height() / double(screen.height())),
              0.85)
        << what;
  };

  // The square box by its keys, both states shown.
  keys(QStringLiteral("alt+t t"));
  fillRow({"3", "2"});
  // Tab leads from the upper row's last entry to the lower row's first.
  keys(QStringLiteral("Tab"));
  fillRow({"2", "3"});
  const QImage box = capture("projector_two_dim_full_screen");
  expectFilled(box, "the square box");
  // Both surfaces drawn: the upper one's blue and the lower one's red lines.
  EXPECT_GT(extentOf(box, qRgb(0, 0, 255), QRect(QPoint(0, 0), screen)).width(),
            screen.width() / 4);
  EXPECT_GT(extentOf(box, qRgb(255, 0, 0), QRect(QPoint(0, 0), screen)).width(),
            screen.width() / 4);

  // The infinite walls by the mouse: the menu bar's "Type of box", its submenu, the item.
  Form1 reference;
  reference.setAttribute(Qt::WA_DontShowOnScreen);
  reference.resize(screen);
  reference.show();
  QCoreApplication::processEvents();
  QMenuBar* bar = reference.menuBar();
  const auto click = [&](QPoint at) {
    xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    QThread::msleep(200);
    xdotool({"click", "1"});
    QThread::msleep(400);
  };
  QAction* top = reference.menuItem(QStringLiteral("mnupoco"));
  const QRect title = bar->actionGeometry(top);
  click(full.topLeft() + title.center());
  QMenu* menu = top->menu();
  menu->ensurePolished();
  const QRect one = menu->actionGeometry(reference.menuItem(QStringLiteral("mnuunidimensional")));
  const QPoint menuOrigin = full.topLeft() + QPoint(title.left(), bar->height());
  click(menuOrigin + one.center());
  QMenu* sub = reference.menuItem(QStringLiteral("mnuunidimensional"))->menu();
  sub->ensurePolished();
  const QRect inf = sub->actionGeometry(reference.menuItem(QStringLiteral("mnuinf")));
  click(menuOrigin + QPoint(menu->sizeHint().width(), one.top()) + inf.center());
  fillRow({"3", "1", "1"});
  keys(QStringLiteral("Tab"));
  fillRow({"2", "1", "1", ".5"});
  const QImage walls = capture("projector_infinite_walls_full_screen");
  expectFilled(walls, "the infinite walls");
  // The lower density with its shaded interval P(x < A), light red.
  EXPECT_GT(extentOf(walls, qRgb(255, 0, 0), QRect(QPoint(0, 0), screen)).width(),
            screen.width() / 8);

  // Its help page by the keys: the page and its frame stay inside the screen.
  keys(QStringLiteral("alt+h i"));
  const QImage page = capture("projector_help_full_screen");
  int white = 0;
  for (int x = 0; x < page.width(); x += 4) {
    white += page.pixel(x, page.height() / 2) == qRgb(255, 255, 255) ? 1 : 0;
  }
  EXPECT_GT(white, page.width() / 4 / 3) << "no page in the middle of the screen";
  keys(QStringLiteral("F11"));
}

// A geometry on the command line is honoured instead of opening maximised.
TEST_F(Projector, TheCommandLineGeometryWins) {
  const QRect window =
      start({QStringLiteral("-qwindowgeometry"), QStringLiteral("400x300+100+100")});
  EXPECT_EQ(window.size(), QSize(400, 300));
  EXPECT_NEAR(window.left(), 100, 40);
  EXPECT_NEAR(window.top(), 100, 60);
}

}  // namespace
}  // namespace quellor

namespace {

pid_t xvfb = 0;

// Starts a virtual X server on a free display and points DISPLAY at it.
bool startXvfb() {
  int fds[2];
  if (pipe(fds) != 0) {
    return false;
  }
  xvfb = fork();
  if (xvfb == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
           "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') {
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    return false;
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C");
  ::testing::InitGoogleTest(&argc, argv);
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
    std::fprintf(stderr,
                 "The real-window tests need Xvfb and xdotool (scripts/install-deps.sh).\n");
    return 1;
  }
  if (!startXvfb()) {
    std::fprintf(stderr, "Xvfb did not start.\n");
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  int status = 1;
  {
    QApplication app(argc, argv);
    status = RUN_ALL_TESTS();
  }
  kill(xvfb, SIGTERM);
  waitpid(xvfb, nullptr, 0);
  return status;
}
