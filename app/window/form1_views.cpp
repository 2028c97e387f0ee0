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
#include "window/view_table.h"

// The superposition views in the window: their widgets from the views' layout table,
// their menu items beside the model screens' items, and the clock that animates them.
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
    ViewRole role = ViewRole::None;
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
      switch (key->key()) {
        case Qt::Key_Space:
          role = ViewRole::Play;
          break;
        case Qt::Key_Right:
          role = ViewRole::StepForward;
          break;
        case Qt::Key_Left:
          role = ViewRole::StepBack;
          break;
        case Qt::Key_Home:
          role = ViewRole::Reset;
          break;
        default:
          break;
      }
    }
    if (role == ViewRole::None) {
      return QObject::eventFilter(watched, event);
    }
    event->accept();
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
      qobject_cast<QPushButton*>(
          window_.control(QString::fromLatin1(viewNameOf(role, ControlKind::Button))))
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

void Form1::translateViewControls() {
  for (const ViewControlDesign& design : viewControls()) {
    QWidget* widget = control(QString::fromLatin1(design.name));
    if (design.spoken != nullptr) {
      widget->setAccessibleName(QCoreApplication::translate(kControlsContext, design.spoken));
    }
    const QString text = QCoreApplication::translate(kControlsContext, design.text);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget);
               label != nullptr && design.kind == ControlKind::Label) {
      label->setText(text);
    }
    fitText(widget);
  }
  const auto button = [this](ViewRole role) {
    return qobject_cast<QPushButton*>(
        control(QString::fromLatin1(viewNameOf(role, ControlKind::Button))));
  };
  if (beatPlaying()) {
    button(ViewRole::Play)->setText(tr("Pause"));
    fitText(button(ViewRole::Play));
  }
  button(ViewRole::Play)->setToolTip(tr("Play or pause the beat (Space)"));
  button(ViewRole::StepForward)->setToolTip(tr("One step of the clock on (Right)"));
  button(ViewRole::StepBack)->setToolTip(tr("One step of the clock back (Left)"));
  button(ViewRole::Reset)->setToolTip(tr("The clock back to t = 0 (Home)"));
}

void Form1::buildViewControls() {
  QWidget* previous = nullptr;
  for (const ViewControlDesign& design : viewControls()) {
    // The captions are given in the language chosen, below; the clock's text is written
    // by the view, not by an echo field, so it fits its text itself.
    QWidget* widget = makeControl({.kind = design.kind,
                                   .name = design.name,
                                   .place = {design.left, design.top, design.width, design.height},
                                   .text = QString(),
                                   .echoFits = true});
    if (auto* entry = qobject_cast<QLineEdit*>(widget)) {
      // Enter reads the entries and draws t = 0, as "Show" does.
      connect(entry, &QLineEdit::returnPressed, this, [this] {
        if (viewScreenOf(screen_) != nullptr) {
          qobject_cast<QPushButton*>(
              &controls_.widget(viewNameOf(ViewRole::Show, ControlKind::Button)))
              ->click();
        }
      });
    }
  }
  // Each label leads to its entry.
  for (const ViewControlDesign& design : viewControls()) {
    if (design.kind == ControlKind::Label) {
      qobject_cast<QLabel*>(&controls_.widget(design.name))
          ->setBuddy(&controls_.widget(viewNameOf(design.role)));
    }
  }
  for (const ViewControlDesign* design : viewTabOrder()) {
    QWidget* widget = &controls_.widget(design->name);
    if (previous != nullptr) {
      setTabOrder(previous, widget);
    }
    previous = widget;
  }

  // The density panel tells a listener its values when the clock stands, not with every
  // frame: its description is set by tellBeat(), not by each new drawing.
  controls_.plotPanel(QString::fromLatin1(viewNameOf(ViewRole::Density, ControlKind::Panel)))
      ->list()
      .setSummaryHook({});

  const auto button = [this](ViewRole role) {
    return qobject_cast<QPushButton*>(&controls_.widget(viewNameOf(role, ControlKind::Button)));
  };
  connect(button(ViewRole::Show), &QPushButton::clicked, this, [this] {
    stopBeat();
    session_->show(Row::Upper);
    tellBeat(true);
  });
  // Space plays and pauses, the arrows step and Home resets on the view's buttons and
  // panels; an entry keeps the keys for its text. The keys are taken before a focused
  // button's own Space, so that Space always plays and pauses, as its tooltip says.
  QPushButton* play = button(ViewRole::Play);
  auto* keys = new ClockKeys(this);
  for (const ViewControlDesign& design : viewControls()) {
    if (design.kind == ControlKind::Button || design.kind == ControlKind::Panel) {
      controls_.widget(design.name).installEventFilter(keys);
    }
  }

  connect(play, &QPushButton::clicked, this, [this] { toggleBeat(); });
  connect(button(ViewRole::StepForward), &QPushButton::clicked, this, [this] {
    stopBeat();
    session_->current()->step(1);
    tellBeat(true);
  });
  connect(button(ViewRole::StepBack), &QPushButton::clicked, this, [this] {
    stopBeat();
    session_->current()->step(-1);
    tellBeat(true);
  });
  connect(button(ViewRole::Reset), &QPushButton::clicked, this, [this] {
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

void Form1::openView(View view) {
  buildScreens();
  stopBeat();
  screen_ = viewScreen(view).screen;
  // The model screens' help pages are not this view's; the constants page is.
  enableHelpItemsFor(screen_);
  applyVisibleSet(screen_);
  setScreenFocusable(true);
  focusBeforePage_ = nullptr;
  pageShown_ = false;
  refit();
  session_->open(screen_);
  tellBeat(true);
  focusFirstEntry();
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
  if (scripted_ || viewScreenOf(screen_) == nullptr || !isVisible() || isMinimized()) {
    return;
  }
  session_->current()->startClock();
  beatClock_.start();
  beatTimer_->start();
  qobject_cast<QPushButton*>(&controls_.widget(viewNameOf(ViewRole::Play, ControlKind::Button)))
      ->setText(tr("Pause"));
  fitText(controls_.control(QString::fromLatin1(viewNameOf(ViewRole::Play, ControlKind::Button))));
  tellBeat(false);
}

void Form1::stopBeat() {
  if (beatTimer_ == nullptr) {
    return;
  }
  beatTimer_->stop();
  qobject_cast<QPushButton*>(&controls_.widget(viewNameOf(ViewRole::Play, ControlKind::Button)))
      ->setText(tr("Play"));
  fitText(controls_.control(QString::fromLatin1(viewNameOf(ViewRole::Play, ControlKind::Button))));
}

void Form1::pauseBeat() {
  const bool wasPlaying = beatPlaying();
  stopBeat();
  if (wasPlaying && viewScreenOf(screen_) != nullptr) {
    ScreenLogic& view = *session_->current();
    view.setTime(view.time(), true);
    tellBeat(true);
  }
}

void Form1::beatTick() {
  if (viewScreenOf(screen_) == nullptr || !isVisible() || isMinimized()) {
    stopBeat();
    return;
  }
  const double seconds =
      std::min(static_cast<double>(beatClock_.nsecsElapsed()) * 1e-9, kLongestFrameSeconds);
  beatClock_.restart();
  session_->current()->advance(seconds);
}

void Form1::tellBeat(bool still) {
  auto* density =
      controls_.plotPanel(QString::fromLatin1(viewNameOf(ViewRole::Density, ControlKind::Panel)));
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
  if (viewScreenOf(screen_) == nullptr) {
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
