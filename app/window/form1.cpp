// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/form1.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "app/language/language.h"
#include "app/window/accessible_names.h"
#include "app/window/plot_panel.h"
#include "app/window/row_hints.h"
#include "app/window/text_fit.h"
#include "app/window/twips_rect.h"
#include "app/window/window_style.h"
#include "numbers/decimal_separator.h"
#include "session/screen_registry.h"
#include "window/control_table.h"
#include "window/page_table.h"
#include "window/show_steps.h"

namespace quellor {

namespace {

// Each Ctrl+Plus makes the content this much larger, each Ctrl+Minus smaller, within the
// limits below.
constexpr double kZoomStep = 1.25;
constexpr double kSmallestFactor = 0.5;
constexpr double kLargestFactor = 4;

// The menus' captions by item, in English; retranslate() shows them in the language
// chosen. The help items are the pages' own.
struct MenuCaption {
  const char* item;
  const char* caption;
};
constexpr MenuCaption kMenuCaptions[] = {
    {"mnupoco", QT_TRANSLATE_NOOP("quellor::Form1", "&Type of box")},
    {"mnuunidimensional", QT_TRANSLATE_NOOP("quellor::Form1", " &one-dimensional box")},
    {"mnusair", QT_TRANSLATE_NOOP("quellor::Form1", "&Exit")},
    {"mnuview", QT_TRANSLATE_NOOP("quellor::Form1", "&View")},
    {"mnuzoomin", QT_TRANSLATE_NOOP("quellor::Form1", "Zoom &In")},
    {"mnuzoomout", QT_TRANSLATE_NOOP("quellor::Form1", "Zoom &Out")},
    {"mnufit", QT_TRANSLATE_NOOP("quellor::Form1", "&Fit to Window")},
    {"mnufullscreen", QT_TRANSLATE_NOOP("quellor::Form1", "F&ull Screen")},
    {"mnulanguage", QT_TRANSLATE_NOOP("quellor::Form1", "&Language")},
    {"mnuajuda", QT_TRANSLATE_NOOP("quellor::Form1", "&Help")},
    {"mnuinfinitas", QT_TRANSLATE_NOOP("quellor::Form1", " two &infinite walls")},
    {"mnufinitas", QT_TRANSLATE_NOOP("quellor::Form1", " one &finite wall")},
    {"mnubidimensionais", QT_TRANSLATE_NOOP("quellor::Form1", " two-&dimensional  box")},
    {kConstantsItem, QT_TRANSLATE_NOOP("quellor::Form1", " Useful &Constants")},
    {"mnusuperposition", QT_TRANSLATE_NOOP("quellor::Form1", " &Superposition in time")},
    {"mnuwatch", QT_TRANSLATE_NOOP("quellor::Form1", " Watch two of these levels in ti&me")},
    {"mnuabout", QT_TRANSLATE_NOOP("quellor::Form1", "&About Quellor")},
};

}  // namespace

Form1::Form1(QWidget* parent) : QMainWindow(parent), dialogPrompt_(this) {
  setWindowTitle(QStringLiteral("Quellor"));
  // The designed layout lies on a canvas shown at one scale, centred on the window's
  // background where the window's shape differs from the design's.
  view_ = new QScrollArea(this);
  view_->setObjectName(QStringLiteral("view"));
  view_->setFrameShape(QFrame::NoFrame);
  view_->setAlignment(Qt::AlignCenter);
  view_->setFocusPolicy(Qt::NoFocus);
  setColors(view_, kDarkBlue, Qt::white);
  setColors(view_->viewport(), kDarkBlue, Qt::white);
  canvas_ = new QWidget;
  canvas_->setObjectName(QStringLiteral("Form1"));
  setColors(canvas_, kDarkBlue, Qt::white);
  canvas_->resize(layoutSize());
  view_->setWidget(canvas_);
  view_->installEventFilter(this);
  setCentralWidget(view_);
  // Before any widget exists, so that no accessible object is made without its role.
  installAccessibleRoles();
  // The screens' controls are made when first needed (see buildScreens()): the first
  // picture, the title, shows none of them.
  buildPages();
  nameLastingControls(controls_.byName());
  buildMenus();
  applyStacking();
  connectExportMenus();
  // Opened no larger than the screen leaves room for; the content fits whatever size.
  QSize opening = layoutSize() + QSize(0, menuBar()->sizeHint().height());
  if (const QScreen* shownOn = screen(); shownOn != nullptr) {
    opening = opening.boundedTo(shownOn->availableGeometry().size());
  }
  resize(opening);
}

Form1::~Form1() = default;

double Form1::scaleFactor() const {
  return layout_.factor();
}

void Form1::zoomIn() {
  setChosenFactor(layout_.factor() * kZoomStep);
}

void Form1::zoomOut() {
  setChosenFactor(layout_.factor() / kZoomStep);
}

void Form1::zoomToFit() {
  chosenFactor_.reset();
  refit();
}

void Form1::buildScreens() {
  if (screensBuilt_) {
    return;
  }
  screensBuilt_ = true;
  const std::size_t lastingCount = controls_.all().size();
  buildControls();
  connectClock();
  bindScreens();
  // In the order they were designed in, as if made before the pages and the title: the
  // window's dump lists them first, and the pages lie over them.
  controls_.putFirst(lastingCount);
  applyStacking();
  applyTabOrder();
  connectPanelMenus();
  retranslate();
}

void Form1::buildScreensAfterFirstPaint() {
  if (!screensBuilt_) {
    controls_.widget(kTitle).installEventFilter(this);
  }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::Resize) {
    refit();
  }
  // The title is being painted for the first time: the screens are made in the first idle
  // moment after it is on the screen.
  if (event->type() == QEvent::Paint && watched == controls_.control(QString::fromLatin1(kTitle))) {
    watched->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] { buildScreens(); });
  }
  if (event->type() == QEvent::EnabledChange && watched->isWidgetType()) {
    explainLowerRow();
  }
  return QMainWindow::eventFilter(watched, event);
}

void Form1::setChosenFactor(double factor) {
  chosenFactor_ = std::clamp(factor, kSmallestFactor, kLargestFactor);
  refit();
}

QRect Form1::shownArea() const {
  const QRect whole(QPoint(0, 0), layoutSize());
  if (screen_ == Screen::Title || pageShown_) {
    return whole;
  }
  // A window no larger than the design shows the whole design as it was laid out; a larger
  // one, a projector's or a maximised desktop's, gives the screen's own content the room.
  if (ScaledLayout::fitFactor(view_->size(), whole.size()) <= 1) {
    return whole;
  }
  return twipsRect(contentOf(screen_));
}

void Form1::refit() {
  // A window not yet shown has no size of its own to fit; its first showing fits it.
  if (!isVisible()) {
    return;
  }
  const QRect area = shownArea();
  const double factor =
      chosenFactor_ ? *chosenFactor_ : ScaledLayout::fitFactor(view_->size(), area.size());
  if (factor <= 0 || (factor == layout_.factor() && area.topLeft() == layout_.origin() &&
                      canvas_->size() == ScaledLayout::scaled(area, factor).size())) {
    return;
  }
  layout_.setView(factor, area.topLeft());
  canvas_->resize(ScaledLayout::scaled(QRect(QPoint(0, 0), area.size()), factor).size());
  if (pages_ != nullptr) {
    pages_->clipToFrame();
  }
}

void Form1::buildViewMenu(QMenuBar* bar) {
  QMenu* view = bar->addMenu(QString());
  view->menuAction()->setObjectName(QStringLiteral("mnuview"));
  controls_.addMenuItem(view->menuAction());
  const auto item = [this, view](const char* name, QList<QKeySequence> keys, auto slot) {
    QAction* action = view->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    controls_.addMenuItem(action);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  item("mnuzoomin", {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
       [this] { zoomIn(); });
  item("mnuzoomout", {QKeySequence::ZoomOut}, [this] { zoomOut(); });
  item("mnufit", {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { zoomToFit(); });
  view->addSeparator();
  QAction* full =
      item("mnufullscreen", {QKeySequence(Qt::Key_F11)}, [this](bool on) { setFullScreen(on); });
  full->setCheckable(true);
  fullScreenItem_ = full;
  view->addSeparator();
  buildLanguageMenu(view);
}

void Form1::buildLanguageMenu(QMenu* view) {
  // Each language by its own name, so that a reader finds theirs whatever is shown.
  QMenu* menu = view->addMenu(QString());
  menu->menuAction()->setObjectName(QStringLiteral("mnulanguage"));
  controls_.addMenuItem(menu->menuAction());
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  for (const Language& language : languages()) {
    QAction* action = menu->addAction(language.name);
    action->setObjectName(QStringLiteral("mnulang_") + language.code);
    action->setCheckable(true);
    action->setChecked(language.code == currentLanguage());
    group->addAction(action);
    controls_.addMenuItem(action);
    connect(action, &QAction::triggered, this, [code = language.code] { setLanguage(code); });
  }
}

void Form1::retranslate() {
  for (const MenuCaption& caption : kMenuCaptions) {
    if (QAction* action = controls_.menuItem(QString::fromLatin1(caption.item))) {
      action->setText(tr(caption.caption));
    }
  }
  for (const ScreenRegistration& registration : screenRegistry()) {
    if (QAction* action = controls_.menuItem(QString::fromLatin1(registration.menuItem))) {
      action->setText(
          QCoreApplication::translate(registration.captionContext, registration.caption));
    }
  }
  for (const Language& language : languages()) {
    if (QAction* action = controls_.menuItem(QStringLiteral("mnulang_") + language.code)) {
      action->setChecked(language.code == currentLanguage());
    }
  }
  for (const ControlDesign& design : layoutControls()) {
    if (design.text[0] == '\0' || design.kind == ControlKind::EchoValue) {
      continue;
    }
    const QString text = QCoreApplication::translate(kControlsContext, design.text);
    QWidget* control = controls_.control(QString::fromLatin1(design.name));
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
      label->setText(text);
    }
    fitText(control);
  }
  for (const Screen screen : kModelScreens) {
    if (auto* button = qobject_cast<QPushButton*>(
            controls_.control(QString::fromLatin1(modelScreen(screen)->returnButton)))) {
      button->setText(tr("&Return"));
      fitText(button);
    }
  }
  pages_->retranslate();
  controls_.widget(kTitle).update();
  if (session_ != nullptr) {
    translateClockButtons();
    // Every entry reads in the new language, and the screen shown is drawn again from its
    // own values, so that its captions, numbers and summaries follow the language.
    session_->languageChanged(decimalSeparator());
    if (screenHasClock() && !beatPlaying()) {
      tellBeat(true);
    }
  }
  nameLastingControls(controls_.byName());
  nameScreenControls(controls_.byName(), screen_);
  explainLowerRow();
}

void Form1::setFullScreen(bool on) {
  if (on == isFullScreen()) {
    return;
  }
  if (on) {
    wasMaximized_ = isMaximized();
    showFullScreen();
  } else if (wasMaximized_) {
    showMaximized();
  } else {
    showNormal();
  }
}

void Form1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && fullScreenItem_ != nullptr) {
    fullScreenItem_->setChecked(isFullScreen());
  }
  // A minimised window shows no beat, so its clock stands.
  if (event->type() == QEvent::WindowStateChange && isMinimized()) {
    pauseBeat();
  }
  if (event->type() == QEvent::LanguageChange) {
    retranslate();
  }
  QMainWindow::changeEvent(event);
}

QSize Form1::layoutSize() {
  // About 15,000 x 10,800 twips: wide enough for the "&Return" buttons, which end at
  // 15,015, and tall enough for the page frame's bottom band.
  return QSize(twipsToPixels(15030), twipsToPixels(kPageFrameBottom));
}

QWidget* Form1::makeControl(const ControlMaking& making) {
  const QFont labelFont = sansFont(8.25, true);
  const QFont entryFont = sansFont(8.25, false);
  const QRect rect = twipsRect(making.place);
  QWidget* widget = nullptr;
  switch (making.kind) {
    case ControlKind::Panel: {
      // A little smaller than the entries, near the width of the classic panel font,
      // so that numbers fit the places the drawings give them.
      PanelLook look{making.ink, kPaleYellow, sansFont(7.5, false)};
      widget = new PlotPanel(canvas_, rect.size(), look);
      break;
    }
    case ControlKind::Entry: {
      auto* entry = new QLineEdit(canvas_);
      entry->setAlignment(Qt::AlignCenter);
      layout_.setFont(entry, entryFont);
      entry->setTextMargins(0, 0, 0, 0);
      entry->setMaxLength(WindowControls::kEntryMaxLength);
      setColors(entry, Qt::white, Qt::black);
      widget = entry;
      break;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(making.text, canvas_);
      layout_.setFont(button, entryFont);
      // A longer language's caption is drawn smaller rather than cut off.
      new TextFit(button);
      widget = button;
      break;
    }
    case ControlKind::Label:
    case ControlKind::EchoHeader:
    case ControlKind::EchoValue:
    case ControlKind::Readout:
    case ControlKind::AxisLabel: {
      auto* label = new QLabel(making.text, canvas_);
      label->setAlignment(Qt::AlignCenter);
      label->setFocusPolicy(Qt::NoFocus);
      if (making.kind == ControlKind::Label) {
        setColors(label, kDarkBlue, kYellow);
        layout_.setFont(label, labelFont);
        new TextFit(label);
      } else if (making.kind == ControlKind::EchoHeader) {
        setColors(label, kPaleYellow, kDarkBlue);
        layout_.setFont(label, labelFont);
        new TextFit(label);
      } else if (making.kind == ControlKind::EchoValue || making.kind == ControlKind::Readout) {
        setColors(label, kPaleYellow, Qt::black);
        layout_.setFont(label, entryFont);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (making.echoFits) {
          new TextFit(label);
        }
      } else {
        setColors(label, kDarkBlue, kLabelYellow);
        const double points = making.font == LabelFont::Symbol14   ? 14.25
                              : making.font == LabelFont::Symbol20 ? 20.25
                                                                   : 8.25;
        layout_.setFont(label, sansFont(points, true));
        // A superscript lies partly over the bar beside it: without a ground of its own
        // it leaves the bar whole.
        if (making.font == LabelFont::Sans && making.text == QLatin1String("2")) {
          label->setAutoFillBackground(false);
        }
      }
      widget = label;
      break;
    }
  }
  widget->setObjectName(QString::fromLatin1(making.name));
  layout_.place(widget, rect);
  widget->setVisible(false);
  controls_.add(widget);
  if (auto* panel = qobject_cast<PlotPanel*>(widget)) {
    controls_.addPanel(panel);
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    controls_.addButton(button);
  } else {
    controls_.addTextBox(widget);
  }
  return widget;
}

void Form1::buildControls() {
  for (const ControlDesign& design : layoutControls()) {
    QWidget* widget = makeControl({.kind = design.kind,
                                   .name = design.name,
                                   .place = {design.left, design.top, design.width, design.height},
                                   .text = QString::fromUtf8(design.text),
                                   .ink = rgbColor(design.foreRgb),
                                   .font = design.font,
                                   .echoFits = design.kind == ControlKind::Readout});
    if (auto* entry = qobject_cast<QLineEdit*>(widget)) {
      // Enter reads the row's entries and draws them, as its "Show" does.
      connect(entry, &QLineEdit::returnPressed, this,
              [this, row = design.row] { pressShowOfRow(row); });
    }
  }
}

void Form1::bindScreens() {
  // A control missing from the window stops the start here, not a later press.
  session_ = std::make_unique<Session>(controls_);
  for (const Screen screen : kModelScreens) {
    for (const Row row : {Row::Upper, Row::Lower}) {
      auto* show = qobject_cast<QPushButton*>(
          &controls_.widget(nameOf(screen, row, Role::Show, ControlKind::Button)));
      connect(show, &QPushButton::clicked, this, [this, screen, row] {
        const EntryHint comma = commaHintOfRow(screen, row);
        session_->logic(screen)->show(row);
        enableWatchItem();
        if (comma.entry != nullptr) {
          pointOut(comma.entry, comma.text);
        }
      });
      if (row == Row::Lower) {
        show->installEventFilter(this);
      }
    }
  }
}

void Form1::buildMenus() {
  QMenuBar* bar = menuBar();
  const auto named = [this](QAction* action, const char* name) {
    action->setObjectName(QString::fromLatin1(name));
    controls_.addMenuItem(action);
    return action;
  };

  QMenu* poco = bar->addMenu(QString());
  named(poco->menuAction(), "mnupoco");
  QMenu* uni = poco->addMenu(QString());
  named(uni->menuAction(), "mnuunidimensional");
  // Every screen's item, in the menu its registration names, in the registry's order.
  for (const ScreenRegistration& registration : screenRegistry()) {
    QMenu* menu = controls_.menuItem(QString::fromLatin1(registration.menu))->menu();
    const Screen screen = registration.screen;
    connect(named(menu->addAction(QString()), registration.menuItem), &QAction::triggered, this,
            [this, screen] { openScreen(screen); });
  }
  // From a model screen to its box's superposition view, with the levels it shows.
  poco->addSeparator();
  QAction* watch = named(poco->addAction(QString()), "mnuwatch");
  watch->setEnabled(false);
  connect(watch, &QAction::triggered, this, [this] { watchInTime(); });

  connect(named(bar->addAction(QString()), "mnusair"), &QAction::triggered, this,
          [this] { confirmExit(); });
  // The desktop's key for quitting asks the same question as "&Exit"; closing the window
  // by its frame still ends the program without asking.
  auto* quit = new QAction(this);
  quit->setShortcuts({QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)});
  quit->setShortcutContext(Qt::WindowShortcut);
  connect(quit, &QAction::triggered, this, [this] { confirmExit(); });
  addAction(quit);

  buildViewMenu(bar);

  QMenu* help = bar->addMenu(QString());
  named(help->menuAction(), "mnuajuda");
  // One item per page, in the pages' order.
  for (std::size_t i = 0; i < pages_->size(); ++i) {
    QAction* action = help->addAction(QString());
    action->setObjectName(pages_->page(i).menuName);
    controls_.addMenuItem(action);
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, i] { showPage(i); });
  }
  buildViewHelpItem(help);
  // Last, below the pages, so that they keep their places; always available.
  help->addSeparator();
  connect(named(help->addAction(QString()), "mnuabout"), &QAction::triggered, this,
          [this] { showAbout(); });
  retranslate();
}

void Form1::applyStacking() {
  // Bottom to top: the model screens (already created), the help pages, the frame,
  // the constants page, the page controls, the backdrop and the title picture.
  for (const char* name : layersOverScreens()) {
    controls_.widget(name).raise();
  }
}

void Form1::applyTabOrder() {
  QWidget* previous = nullptr;
  for (const ControlDesign* design : tabOrder()) {
    QWidget* widget = &controls_.widget(design->name);
    if (previous != nullptr) {
      setTabOrder(previous, widget);
    }
    previous = widget;
  }
}

void Form1::enableHelpItemsFor(Screen screen) {
  for (const Screen other : kModelScreens) {
    const char* item = modelScreen(other)->helpItem;
    controls_.action(item).setEnabled(other == screen);
  }
  controls_.action(kConstantsItem).setEnabled(true);
  controls_.action("mnusuperposition").setEnabled(viewScreenOf(screen) != nullptr && hasViewHelp());
}

void Form1::applyVisibleSet(Screen screen) {
  std::set<const QWidget*> shown;
  for (const char* name : controlsOf(screen)) {
    shown.insert(controls_.control(QString::fromLatin1(name)));
  }
  for (QWidget* widget : controls_.all()) {
    widget->setVisible(shown.contains(widget));
  }
  nameScreenControls(controls_.byName(), screen);
  explainLowerRow();
}

void Form1::openScreen(Screen screen) {
  if (registrationOf(screen) == nullptr) {
    return;
  }
  buildScreens();
  stopBeat();
  // The screen left keeps what it must for its next opening; this one opens as its logic
  // says: a model screen empty, a view drawn from its entries.
  session_->open(screen);
  screenOpened();
}

void Form1::screenOpened() {
  const Screen screen = session_->screen();
  screen_ = screen;
  enableHelpItemsFor(screen);
  applyVisibleSet(screen);
  setScreenFocusable(true);
  focusBeforePage_ = nullptr;
  pageShown_ = false;
  refit();
  if (screenHasClock()) {
    tellBeat(true);
  }
  enableWatchItem();
  focusOpenedScreen();
}

void Form1::enableWatchItem() {
  controls_.action("mnuwatch").setEnabled(session_ != nullptr && session_->canWatchInTime());
}

void Form1::watchInTime() {
  if (session_ == nullptr || !session_->canWatchInTime()) {
    return;
  }
  stopBeat();
  session_->watchInTime();
  screenOpened();
}

bool Form1::screenHasClock() const {
  return session_ != nullptr && session_->current() != nullptr && session_->current()->hasClock();
}

void Form1::restoreScreen(Screen screen) {
  enableHelpItemsFor(screen);
  applyVisibleSet(screen);
  pageShown_ = false;
  refit();
  setScreenFocusable(true);
  if (focusBeforePage_ != nullptr && focusBeforePage_->isVisibleTo(this) &&
      focusBeforePage_->isEnabled()) {
    focusBeforePage_->setFocus(Qt::OtherFocusReason);
  } else {
    focusOpenedScreen();
  }
  focusBeforePage_ = nullptr;
  if (std::exchange(beatResumesAfterPage_, false)) {
    toggleBeat();
  }
}

bool Form1::onScreen(const QWidget* widget) const {
  return isLayoutControl(widget->objectName().toStdString());
}

void Form1::setScreenFocusable(bool focusable) {
  for (QWidget* widget : controls_.all()) {
    if (!onScreen(widget)) {
      continue;
    }
    if (qobject_cast<QLineEdit*>(widget) != nullptr ||
        qobject_cast<QPushButton*>(widget) != nullptr ||
        qobject_cast<PlotPanel*>(widget) != nullptr) {
      widget->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
    }
  }
}

void Form1::focusOpenedScreen() {
  // A screen with a clock opens drawn: the keys go to its Play button, so that Space
  // plays at once. Otherwise the first upper entry of the screen: n on the
  // one-dimensional screens, nx on the two-dimensional one.
  if (screenHasClock()) {
    controls_.widget(controlOf(Role::Play, ControlKind::Button, flagOf(screen_)).name)
        .setFocus(Qt::OtherFocusReason);
  } else if (const char* first = firstEntryOf(screen_)) {
    controls_.widget(first).setFocus(Qt::OtherFocusReason);
  }
}

void Form1::pressShowOfRow(Row row) {
  if (screen_ == Screen::Title) {
    return;
  }
  // The clock's entry belongs to no row: Enter there shows the screen's only set.
  const bool upperRow = row != Row::Lower;
  auto* show = qobject_cast<QPushButton*>(&controls_.widget(
      nameOf(screen_, upperRow ? Row::Upper : Row::Lower, Role::Show, ControlKind::Button)));
  if (show->isEnabled() && show->isVisibleTo(this)) {
    show->click();
  } else if (!upperRow && show->isVisibleTo(this)) {
    pointOut(focusWidget(), lowerRowWaitsHint());
  }
}

Form1::EntryHint Form1::commaHintOfRow(Screen screen, Row row) const {
  for (const ControlDesign& c : layoutControls()) {
    if (c.kind == ControlKind::Entry && c.row == row && c.roleOn(screen) != Role::None) {
      if (auto* entry = qobject_cast<QLineEdit*>(controls_.control(c.name))) {
        if (QString hint = decimalCommaHint(entry->text()); !hint.isEmpty()) {
          return {entry, hint};
        }
      }
    }
  }
  return {};
}

void Form1::pointOut(QWidget* near, const QString& text) {
  if (near == nullptr) {
    near = this;
  }
  lastHint_ = text;
  QToolTip::showText(near->mapToGlobal(QPoint(0, near->height())), text, near);
}

void Form1::explainLowerRow() {
  if (modelScreen(screen_) == nullptr) {
    return;
  }
  const auto* show =
      &controls_.widget(nameOf(screen_, Row::Lower, Role::Show, ControlKind::Button));
  const QString why = show->isEnabled() ? QString() : lowerRowWaitsHint();
  for (const ControlDesign& c : layoutControls()) {
    if (c.row == Row::Lower && c.roleOn(screen_) != Role::None &&
        (c.kind == ControlKind::Entry || c.kind == ControlKind::Button)) {
      QWidget& widget = controls_.widget(c.name);
      widget.setToolTip(why);
      widget.setAccessibleDescription(why);
    }
  }
}

void Form1::showAbout() {
  prompt_->ask(tr("Quellor %1\n\nSee the stationary states of a particle in a box: "
                  "wavefunctions, energy levels and tunnelling.\n\n"
                  "Licence: GNU General Public License, version 3 or any later version "
                  "(GPL-3.0-or-later). This is free software: you may share and change it "
                  "under that licence. It comes with no warranty.")
                   .arg(QStringLiteral(QUELLOR_VERSION))
                   .toStdString(),
               tr("About Quellor").toStdString(), PromptIcon::Information, PromptButtons::Ok);
}

void Form1::confirmExit() {
  if (prompt_->ask(tr("Confirm exit ?").toStdString(), tr("Exit").toStdString(),
                   PromptIcon::Exclamation, PromptButtons::OkCancel) == PromptAnswer::Ok) {
    emit exitConfirmed();
  }
}

void Form1::setPrompt(MessagePrompt* prompt) {
  prompt_ = prompt != nullptr ? prompt : &dialogPrompt_;
}

// Scheduled, not painted here: the handler that asks ends within a frame or two, and the
// window paints once, with everything drawn, when it does.
void Form1::refreshWindow() {
  update();
}

QMetaObject::Connection Form1::onExitConfirmed(std::function<void()> then) {
  return connect(this, &Form1::exitConfirmed, this, std::move(then));
}

}  // namespace quellor
