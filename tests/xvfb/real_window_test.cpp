// The program as a student meets it: the real executable in a real X window on a virtual
// display, driven by the mouse and the keyboard through the X server (xdotool), and judged
// by what the screen shows.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include <string>

#include "app/form1.h"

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

// Panel pictures drawn by the program's export for a script: what the panels must show.
std::map<QString, QImage> exportedPanels(const QString& script, const QStringList& panels) {
  QTemporaryDir dir;
  QString text = script;
  for (const QString& panel : panels) {
    text += QStringLiteral("save %1 %2/%1.png\n").arg(panel, dir.path());
  }
  QFile file(dir.filePath("script.txt"));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.toUtf8());
  file.close();
  run(QStringLiteral(QUELLOR_EXE), {QStringLiteral("--script"), file.fileName()});
  std::map<QString, QImage> pictures;
  for (const QString& panel : panels) {
    pictures[panel] = QImage(dir.filePath(panel + ".png")).convertToFormat(QImage::Format_RGB32);
  }
  return pictures;
}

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
    reference.ensurePolished();
    reference.menuBar()->ensurePolished();
    reference.resize(1000, 760);
  }

  void TearDown() override {
    program.kill();
    program.waitForFinished();
  }

  // Clicks at a point given in the window's client coordinates.
  void clickAt(QPoint point) {
    const QPoint at = point + QPoint(origin.x(), canvasTop);
    xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    xdotool({"click", "1"});
    QThread::msleep(150);
  }

  // Opens a menu of the bar and chooses an item, submenus included, all with the mouse.
  void chooseMenu(const char* barMenu, const std::vector<const char*>& path) {
    QMenuBar* bar = reference.menuBar();
    QAction* top = reference.menuItem(QString::fromLatin1(barMenu));
    const QRect title = bar->actionGeometry(top);
    const int barHeight = canvasTop - origin.y();
    QPoint mouse(origin.x() + title.center().x(), origin.y() + barHeight / 2);
    xdotool({"mousemove", "--sync", QString::number(mouse.x()), QString::number(mouse.y())});
    xdotool({"click", "1"});
    QThread::msleep(250);
    QMenu* menu = top->menu();
    QPoint menuOrigin(origin.x() + title.left(), canvasTop);
    for (std::size_t i = 0; i < path.size(); ++i) {
      QAction* item = reference.menuItem(QString::fromLatin1(path[i]));
      menu->ensurePolished();
      const QRect rect = menu->actionGeometry(item);
      const QPoint at = menuOrigin + rect.center();
      xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
      QThread::msleep(150);
      if (item->menu() != nullptr) {
        // A submenu opens to the right of its item.
        menuOrigin = menuOrigin + QPoint(menu->sizeHint().width(), rect.top());
        xdotool({"click", "1"});
        QThread::msleep(250);
        menu = item->menu();
      } else {
        xdotool({"click", "1"});
        QThread::msleep(250);
      }
    }
  }

  QRect controlRect(const char* name) {
    return reference.control(QString::fromLatin1(name))->geometry();
  }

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
        const QRect area =
            controlRect(name.toLatin1().constData()).translated(origin.x(), canvasTop);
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
  Form1 reference;  // never shown: where the real window puts its menus and controls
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
    const auto expected = exportedPanels(screen.upperScript + screen.lowerScript, screen.panels);
    const auto expectedUpper = exportedPanels(screen.upperScript, screen.upperPanels);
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
    clickAt(controlRect(screen.upperShow).center());
    expectPanels(expectedUpper, (std::string(screen.name) + "-after-help").c_str());
  }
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
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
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
