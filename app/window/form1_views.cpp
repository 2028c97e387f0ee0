// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "app/window/form1.h"
#include "app/window/plot_panel.h"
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

}  // namespace

void Form1::buildViewControls() {
  const QFont labelFont = sansFont(8.25, true);
  const QFont entryFont = sansFont(8.25, false);
  QWidget* previous = nullptr;
  for (const ViewControlDesign& design : viewControls()) {
    const QString name = QString::fromLatin1(design.name);
    const QRect rect = twipsRect(design.left, design.top, design.width, design.height);
    QWidget* widget = nullptr;
    switch (design.kind) {
      case ControlKind::Panel:
        widget = new PlotPanel(canvas_, rect.size(),
                               PanelLook{Qt::black, kPaleYellow, sansFont(7.5, false)});
        break;
      case ControlKind::Entry: {
        auto* entry = new QLineEdit(canvas_);
        entry->setAlignment(Qt::AlignCenter);
        layout_.setFont(entry, entryFont);
        entry->setTextMargins(0, 0, 0, 0);
        entry->setMaxLength(WindowControls::kEntryMaxLength);
        setColors(entry, Qt::white, Qt::black);
        // Enter reads the entries and draws t = 0, as "Show" does.
        connect(entry, &QLineEdit::returnPressed, this, [this] {
          if (viewScreenOf(screen_) != nullptr) {
            qobject_cast<QPushButton*>(
                &controls_.widget(viewNameOf(ViewRole::Show, ControlKind::Button)))
                ->click();
          }
        });
        widget = entry;
        break;
      }
      case ControlKind::Button: {
        auto* button = new QPushButton(QString::fromUtf8(design.text), canvas_);
        layout_.setFont(button, entryFont);
        widget = button;
        break;
      }
      case ControlKind::Label:
      case ControlKind::EchoHeader:
      case ControlKind::EchoValue:
      case ControlKind::AxisLabel: {
        auto* label = new QLabel(QString::fromUtf8(design.text), canvas_);
        label->setAlignment(Qt::AlignCenter);
        label->setFocusPolicy(Qt::NoFocus);
        if (design.kind == ControlKind::EchoValue) {
          setColors(label, kPaleYellow, Qt::black);
          layout_.setFont(label, entryFont);
          label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        } else {
          setColors(label, kDarkBlue, kYellow);
          layout_.setFont(label, labelFont);
        }
        widget = label;
        break;
      }
    }
    widget->setObjectName(name);
    layout_.place(widget, rect);
    widget->setVisible(false);
    if (design.spoken != nullptr) {
      widget->setAccessibleName(QString::fromUtf8(design.spoken));
    }
    controls_.add(widget);
    if (auto* panel = qobject_cast<PlotPanel*>(widget)) {
      controls_.addPanel(panel);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      controls_.addButton(button);
    } else {
      controls_.addTextBox(widget);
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

  beatControls_.emplace(bindBeatControls(controls_));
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
    beat_.show(*beatControls_);
    tellBeat(true);
  });
  QPushButton* play = button(ViewRole::Play);
  play->setShortcut(QKeySequence(Qt::Key_Space));
  connect(play, &QPushButton::clicked, this, [this] { toggleBeat(); });
  connect(button(ViewRole::StepForward), &QPushButton::clicked, this, [this] {
    stopBeat();
    beat_.step(1, *beatControls_);
    tellBeat(true);
  });
  connect(button(ViewRole::StepBack), &QPushButton::clicked, this, [this] {
    stopBeat();
    beat_.step(-1, *beatControls_);
    tellBeat(true);
  });
  connect(button(ViewRole::Reset), &QPushButton::clicked, this, [this] {
    stopBeat();
    beat_.setTime(0, *beatControls_, true);
    tellBeat(true);
  });

  beatTimer_ = new QTimer(this);
  beatTimer_->setTimerType(Qt::PreciseTimer);
  beatTimer_->setInterval(kFrameMilliseconds);
  connect(beatTimer_, &QTimer::timeout, this, [this] { beatTick(); });
}

void Form1::buildViewMenuItems(QMenu* oneDimensional, QMenu* box) {
  for (const ViewScreen& view : viewScreens()) {
    QMenu* menu = view.view == View::SquareBox ? box : oneDimensional;
    QAction* action = menu->addAction(QString::fromUtf8(view.caption));
    action->setObjectName(QString::fromLatin1(view.menuItem));
    controls_.addMenuItem(action);
    const View which = view.view;
    connect(action, &QAction::triggered, this, [this, which] { openView(which); });
  }
}

void Form1::applyViewSet(View view) {
  for (QWidget* widget : controls_.all()) {
    const std::string name = widget->objectName().toStdString();
    bool shown = false;
    if (isViewControl(name)) {
      for (const ViewControlDesign& design : viewControls()) {
        if (name == design.name) {
          shown = design.shownOn(view);
        }
      }
    }
    widget->setVisible(shown);
  }
}

void Form1::openView(View view) {
  stopBeat();
  screen_ = viewScreen(view).screen;
  // The model screens' help pages are not this view's, and the pages return to a model
  // screen.
  for (const Screen other : kModelScreens) {
    controls_.action(modelScreen(other)->helpItem).setEnabled(false);
  }
  controls_.action(kConstantsItem).setEnabled(false);
  applyViewSet(view);
  setModelScreenFocusable(true);
  focusBeforePage_ = nullptr;
  pageShown_ = false;
  refit();
  beat_.open(view, *beatControls_);
  tellBeat(true);
  if (const char* first = firstEntryOf(view)) {
    controls_.widget(first).setFocus(Qt::OtherFocusReason);
  }
}

bool Form1::beatPlaying() const {
  return beatTimer_ != nullptr && beatTimer_->isActive();
}

void Form1::toggleBeat() {
  if (beatPlaying()) {
    pauseBeat();
    return;
  }
  // Never on its own: only in a window a person sees, on a view that moves.
  if (viewScreenOf(screen_) == nullptr || !isVisible() || isMinimized()) {
    return;
  }
  beatClock_.start();
  beatTimer_->start();
  qobject_cast<QPushButton*>(&controls_.widget(viewNameOf(ViewRole::Play, ControlKind::Button)))
      ->setText(QStringLiteral("Pause"));
  tellBeat(false);
}

void Form1::stopBeat() {
  if (beatTimer_ == nullptr) {
    return;
  }
  beatTimer_->stop();
  qobject_cast<QPushButton*>(&controls_.widget(viewNameOf(ViewRole::Play, ControlKind::Button)))
      ->setText(QStringLiteral("Play"));
}

void Form1::pauseBeat() {
  const bool wasPlaying = beatPlaying();
  stopBeat();
  if (wasPlaying && viewScreenOf(screen_) != nullptr) {
    beat_.setTime(beat_.time(), *beatControls_, true);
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
  beat_.advance(seconds, *beatControls_);
}

void Form1::tellBeat(bool still) {
  auto* density =
      controls_.plotPanel(QString::fromLatin1(viewNameOf(ViewRole::Density, ControlKind::Panel)));
  density->setAccessibleDescription(QString::fromStdString(beat_.spokenSummary(still)));
}

bool Form1::setViewTime(double t) {
  if (viewScreenOf(screen_) == nullptr) {
    return false;
  }
  stopBeat();
  beat_.setTime(t, *beatControls_, true);
  tellBeat(true);
  return true;
}

}  // namespace quellor
