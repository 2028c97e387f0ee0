// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "app/language/language.h"
#include "app/window/form1.h"
#include "app/window/plot_panel.h"
#include "app/window/text_fit.h"
#include "app/window/twips_rect.h"
#include "app/window/window_style.h"
#include "window/page_table.h"
#include "window/view_screens.h"

// The superposition views in the window: the clock that animates them, its keys and
// buttons, and their help page.
namespace quellor {

namespace {

// The animation's frame interval: a 30 Hz clock. Each frame moves the clock by the real
// time since the last one, so a late frame never slows the beat down.
constexpr int kFrameMilliseconds = 33;
// A frame later than this (the machine was busy, the window was dragged) moves the clock
// no further than this, so that the beat does not jump.
constexpr double kLongestFrameSeconds = 0.25;

// The help page of the views, among the program's resources.
constexpr char kViewHelpPage[] = "qrc:/pages/superposition.html";

// The views' help page in the language in use, where it has one, else the English page.
QUrl viewHelpPage() {
  const QString translated = QStringLiteral(":/pages/%1/superposition.html").arg(currentLanguage());
  return QUrl(QFile::exists(translated) ? QStringLiteral("qrc") + translated
                                        : QString::fromLatin1(kViewHelpPage));
}

}  // namespace

namespace {

// The clock's keys on the view's buttons and panels: each is the click of its button.
class ClockKeys : public QObject {
 public:
  explicit ClockKeys(Form1* window) : QObject(window), window_(*window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
      return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    Role role = Role::None;
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
      switch (key->key()) {
        case Qt::Key_Space:
          role = Role::Play;
          break;
        case Qt::Key_Right:
          role = Role::StepForward;
          break;
        case Qt::Key_Left:
          role = Role::StepBack;
          break;
        case Qt::Key_Home:
          role = Role::Reset;
          break;
        default:
          break;
      }
    }
    if (role == Role::None) {
      return QObject::eventFilter(watched, event);
    }
    event->accept();
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
      qobject_cast<QPushButton*>(window_.control(QString::fromLatin1(
                                     controlOf(role, ControlKind::Button, kAllBeats).name)))
          ->click();
    }
    // The override is taken so that no shortcut sees the key, and the press here: a
    // focused button never gets it, so its release clicks nothing more.
    return event->type() != QEvent::ShortcutOverride;
  }

 private:
  Form1& window_;
};

}  // namespace

void Form1::translateClockButtons() {
  const auto button = [this](Role role) {
    return qobject_cast<QPushButton*>(
        control(QString::fromLatin1(controlOf(role, ControlKind::Button, kAllBeats).name)));
  };
  if (beatPlaying()) {
    button(Role::Play)->setText(tr("Pause"));
    fitText(button(Role::Play));
  }
  button(Role::Play)->setToolTip(tr("Play or pause the beat (Space)"));
  button(Role::StepForward)->setToolTip(tr("One step of the clock on (Right)"));
  button(Role::StepBack)->setToolTip(tr("One step of the clock back (Left)"));
  button(Role::Reset)->setToolTip(tr("The clock back to t = 0 (Home)"));
}

void Form1::connectClock() {
  // The density panel tells a listener its values when the clock stands, not with every
  // frame: its description is set by tellBeat(), not by each new drawing.
  controls_
      .plotPanel(QString::fromLatin1(controlOf(Role::Density, ControlKind::Panel, kAllBeats).name))
      ->list()
      .setSummaryHook({});

  const auto button = [this](Role role) {
    return qobject_cast<QPushButton*>(
        &controls_.widget(controlOf(role, ControlKind::Button, kAllBeats).name));
  };
  connect(button(Role::Show), &QPushButton::clicked, this, [this] {
    stopBeat();
    session_->show(Row::Upper);
    tellBeat(true);
  });
  // Space plays and pauses, the arrows step and Home resets on the view's buttons and
  // panels; an entry keeps the keys for its text. The keys are taken before a focused
  // button's own Space, so that Space always plays and pauses, as its tooltip says.
  QPushButton* play = button(Role::Play);
  auto* keys = new ClockKeys(this);
  for (const ControlDesign& design : layoutControls()) {
    if ((design.screens() & kAllBeats) != 0 &&
        (design.kind == ControlKind::Button || design.kind == ControlKind::Panel)) {
      controls_.widget(design.name).installEventFilter(keys);
    }
  }

  connect(play, &QPushButton::clicked, this, [this] { toggleBeat(); });
  connect(button(Role::StepForward), &QPushButton::clicked, this, [this] {
    stopBeat();
    session_->current()->step(1);
    tellBeat(true);
  });
  connect(button(Role::StepBack), &QPushButton::clicked, this, [this] {
    stopBeat();
    session_->current()->step(-1);
    tellBeat(true);
  });
  connect(button(Role::Reset), &QPushButton::clicked, this, [this] {
    stopBeat();
    session_->current()->setTime(0, true);
    tellBeat(true);
  });

  beatTimer_ = new QTimer(this);
  beatTimer_->setTimerType(Qt::PreciseTimer);
  beatTimer_->setInterval(kFrameMilliseconds);
  connect(beatTimer_, &QTimer::timeout, this, [this] { beatTick(); });
}

void Form1::buildViewHelpItem(QMenu* help) {
  QAction* action = help->addAction(QStringLiteral(" &Superposition in time"));
  action->setObjectName(QStringLiteral("mnusuperposition"));
  controls_.addMenuItem(action);
  action->setEnabled(false);
  connect(action, &QAction::triggered, this, [this] { showViewHelp(); });
}

// The page about superpositions, in a window of its own beside the view, so that the
// student can read it while the beat plays.
bool Form1::hasViewHelp() {
  return QFile::exists(QString::fromLatin1(kViewHelpPage).mid(3));
}

void Form1::showViewHelp() {
  if (viewHelp_ == nullptr) {
    viewHelp_ = new QDialog(this);
    viewHelp_->setObjectName(QStringLiteral("superpositionHelp"));
    viewHelp_->setWindowTitle(tr("Superposition in time"));
    auto* browser = new QTextBrowser(viewHelp_);
    browser->setObjectName(QStringLiteral("superpositionPage"));
    browser->setAccessibleName(tr("help: superposition in time"));
    browser->setOpenExternalLinks(false);
    // The style of the program's other pages.
    if (QFile css(QStringLiteral(":/pages/page.css")); css.open(QIODevice::ReadOnly)) {
      browser->document()->setDefaultStyleSheet(QString::fromUtf8(css.readAll()));
    }
    auto* layout = new QVBoxLayout(viewHelp_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    viewHelp_->resize(twipsToPixels(9000), twipsToPixels(9000));
  }
  // Opened again after a change of language, the page follows it; otherwise it keeps its place.
  auto* browser = viewHelp_->findChild<QTextBrowser*>(QStringLiteral("superpositionPage"));
  if (browser->source() != viewHelpPage()) {
    browser->setSource(viewHelpPage());
    viewHelp_->setWindowTitle(tr("Superposition in time"));
    browser->setAccessibleName(tr("help: superposition in time"));
  }
  viewHelp_->show();
  viewHelp_->raise();
  viewHelp_->activateWindow();
}

bool Form1::beatPlaying() const {
  return beatTimer_ != nullptr && beatTimer_->isActive();
}

void Form1::toggleBeat() {
  if (beatPlaying()) {
    pauseBeat();
    return;
  }
  // Never on its own: only in a window a person sees, never while a script drives it.
  if (scripted_ || !screenHasClock() || !isVisible() || isMinimized()) {
    return;
  }
  session_->current()->startClock();
  beatClock_.start();
  beatTimer_->start();
  qobject_cast<QPushButton*>(
      &controls_.widget(controlOf(Role::Play, ControlKind::Button, kAllBeats).name))
      ->setText(tr("Pause"));
  fitText(controls_.control(
      QString::fromLatin1(controlOf(Role::Play, ControlKind::Button, kAllBeats).name)));
  tellBeat(false);
}

void Form1::stopBeat() {
  if (beatTimer_ == nullptr) {
    return;
  }
  beatTimer_->stop();
  qobject_cast<QPushButton*>(
      &controls_.widget(controlOf(Role::Play, ControlKind::Button, kAllBeats).name))
      ->setText(tr("Play"));
  fitText(controls_.control(
      QString::fromLatin1(controlOf(Role::Play, ControlKind::Button, kAllBeats).name)));
}

void Form1::pauseBeat() {
  const bool wasPlaying = beatPlaying();
  stopBeat();
  if (wasPlaying && screenHasClock()) {
    ScreenLogic& view = *session_->current();
    view.setTime(view.time(), true);
    tellBeat(true);
  }
}

void Form1::beatTick() {
  if (!screenHasClock() || !isVisible() || isMinimized()) {
    stopBeat();
    return;
  }
  const double seconds =
      std::min(static_cast<double>(beatClock_.nsecsElapsed()) * 1e-9, kLongestFrameSeconds);
  beatClock_.restart();
  session_->current()->advance(seconds);
}

void Form1::tellBeat(bool still) {
  auto* density = controls_.plotPanel(
      QString::fromLatin1(controlOf(Role::Density, ControlKind::Panel, kAllBeats).name));
  density->setAccessibleDescription(
      QString::fromStdString(session_->current()->spokenSummary(still)));
}

void Form1::setScripted(bool scripted) {
  scripted_ = scripted;
  if (scripted) {
    stopBeat();
  }
}

bool Form1::setViewTime(double t) {
  if (!screenHasClock()) {
    return false;
  }
  stopBeat();
  session_->current()->setTime(t, true);
  tellBeat(true);
  return true;
}

const BeatView& Form1::beatView() const {
  const auto* view =
      session_ != nullptr ? dynamic_cast<const BeatView*>(session_->current()) : nullptr;
  if (view == nullptr) {
    throw std::logic_error("no superposition view shows");
  }
  return *view;
}

}  // namespace quellor
