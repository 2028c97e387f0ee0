// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/window/page_stack.h"
#include "app/window/qt_controls.h"
#include "app/window/scaled_layout.h"
#include "app/window/window_controls.h"
#include "session/session.h"
#include "superview/beat_view.h"
#include "window/control_table.h"
#include "window/screen_controls.h"
#include "window/view_screens.h"

class QAction;
class QDialog;
class QMenu;
class QMenuBar;
class QPrinter;
class QPushButton;
class QScrollArea;
class QTimer;

namespace quellor {

class PlotPanel;
struct Picture;
struct ValueTable;

// The program's one window and its layout: the controls of every screen at once (a
// screen is a set of them made visible), the menus, the pages laid over them, and the
// scale the whole content is shown at. Its parts have their own homes: the named
// controls and the adapter the screens talk to (WindowControls), the pages
// (PageStack). The script mode drives it through an adapter of its own
// (app/script/form1_script.h).
class Form1 : public QMainWindow, public ScreenWindow {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  // ScreenWindow: what the "Show" actions use besides their controls.
  BusyCursor& cursor() override { return busyCursor_; }
  MessagePrompt& prompt() override { return *prompt_; }
  void refreshWindow() override;

  // The controls by name; the screens' handles are bound from them.
  WindowControls& namedControls() {
    buildScreens();
    return controls_;
  }

  // What the script mode and the tests ask of the window. Asking for the controls makes the
  // screens' controls first, so that every name answers, as it would once a screen has been opened.
  QWidget* control(const QString& name) const { return screens().control(name); }
  QAction* menuItem(const QString& name) const { return controls_.menuItem(name); }
  PlotPanel* plotPanel(const QString& name) const { return screens().plotPanel(name); }
  const std::vector<QWidget*>& controls() const { return screens().all(); }
  const std::vector<QAction*>& menuItems() const { return controls_.menuItems(); }
  // The screen shown, as its number (0 the title, 1 to 3 the model screens).
  std::int16_t ScreenMode() const { return static_cast<std::int16_t>(screen_); }
  bool isBusy() const { return busyCursor_.isBusy(); }
  bool isPage(const QString& name) const { return pages_->isPage(name); }
  float pageTop(const QString& name) const { return pages_->pageTop(name); }
  void setScrollValue(const QString& name, int value) { pages_->setScrollValue(name, value); }
  void setPrompt(MessagePrompt* prompt);
  QMetaObject::Connection onExitConfirmed(std::function<void()> then);
  bool setViewTime(double t);
  void setScripted(bool scripted);

  int scrollValue(const QString& name) const { return pages_->scrollValue(name); }
  // The layout's own size in pixels.
  static QSize layoutSize();
  // In a window on a screen, the screens' controls are made in the first idle moment
  // after the title has been painted, so that the first menu choice does not wait for
  // them and the first picture does not either. Otherwise they are made when first needed.
  void buildScreensAfterFirstPaint();

  // The menu of a panel and of the whole window, with the actions "Copy picture",
  // "Save picture as…", "Print…" and "Copy values". The caller owns the menu.
  QMenu* panelMenu(PlotPanel* panel);
  QMenu* windowMenu();
  // Where "Save picture as…" asks for a file name (empty: cancelled) and "Print…" for a
  // printer (false: cancelled). The window asks with Qt's dialogs; tests answer here.
  using SaveFileChooser = std::function<QString(const QString& suggestedName)>;
  using PrintSetup = std::function<bool(QPrinter& printer)>;
  void setSaveFileChooser(SaveFileChooser chooser);
  void setPrintSetup(PrintSetup setup);
  // The panels of the shown model screen, upper plot first.
  std::vector<PlotPanel*> shownPanels() const;

  // The factor the whole content is shown at: fitted to the window unless the reader
  // chose another with zoomIn() or zoomOut() (Ctrl+Plus, Ctrl+Minus, between half and
  // four times the designed size); zoomToFit() (Ctrl+0) fits it again. Controls, fonts, panels,
  // pages and the title all grow with it.
  double scaleFactor() const;
  void zoomIn();
  void zoomOut();
  void zoomToFit();
  // The last hint pointed out under an entry (a tooltip goes away; tests read it here).
  const QString& lastHint() const { return lastHint_; }

  // The superposition views (form1_views.cpp). The clock runs only after "Play" (or
  // Space) while a view shows in a window that is on the screen, not minimised; leaving
  // the view, hiding or minimising the window stops it.
  // The view shown; throws std::logic_error when no view shows.
  const BeatView& beatView() const;
  bool beatPlaying() const;
  // Sets the clock of the view shown and draws that instant, as a pause would leave it.
  void pauseBeat();

 protected:
  // The content is fitted again when the window's size changes.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Keeps the full-screen item's check mark true to the window, however it changed, and
  // the texts in the language chosen.
  void changeEvent(QEvent* event) override;

 signals:
  // "&Exit" was confirmed: the program ends.
  void exitConfirmed();

 private:
  // What a control of a layout table is made from: its kind, name and place, and the
  // little in which the tables' controls of one kind differ.
  struct ControlMaking {
    ControlKind kind;
    const char* name;
    TwipsRect place;
    QString text;            // a label's or button's caption; empty where it is given later
    QColor ink = Qt::black;  // a panel's drawing colour
    LabelFont font = LabelFont::Sans;  // an axis name's
    // A readout fits its text itself; the model screens' echo values get that from
    // their echo fields.
    bool echoFits = false;
  };
  // Makes a control with the program's look for its kind, at its place, hidden, and
  // registers it by name.
  QWidget* makeControl(const ControlMaking& making);
  // Makes the model screens' and the views' controls, once: their widgets, their bindings
  // to the screens, their place in the stacking and the tab order, their texts.
  void buildScreens();
  // The controls with the screens' controls made; building them changes nothing a
  // caller can see but their presence.
  const WindowControls& screens() const {
    const_cast<Form1*>(this)->buildScreens();
    return controls_;
  }
  void buildControls();
  void connectClock();
  void buildPages();
  void buildMenus();
  // "&View": zoom in and out, fit to the window, full screen, with their keys shown.
  void buildViewMenu(QMenuBar* bar);
  // "&Language" in the View menu: each language the program speaks, by its own name.
  void buildLanguageMenu(QMenu* view);
  // Shows every text of the window in the language chosen: menus, captions, accessible
  // names and descriptions, pages. Called once built and on each LanguageChange.
  void retranslate();
  void setFullScreen(bool on);
  void bindScreens();
  void setChosenFactor(double factor);
  // The part of the design the window shows: a model screen's own content on a window
  // larger than the design, else the whole design (the title, a page, a small window).
  QRect shownArea() const;
  // Shows shownArea() at the chosen factor, or fitted to the window and centred.
  void refit();
  void applyStacking();
  void applyTabOrder();

  // Opens a screen of the registry from its menu item.
  void openScreen(Screen screen);
  // Whether the screen shown runs a clock (a superposition view).
  bool screenHasClock() const;
  // What the window does for the screen the session has just opened: its controls, its
  // help items, its scale and where the keys go.
  void screenOpened();
  // The model screen's levels watched in time: its box's superposition view, started from
  // what it shows; the menu item for it is enabled only where that can be done.
  void watchInTime();
  void enableWatchItem();
  void toggleBeat();
  // Stops the clock where it stands, without drawing.
  void stopBeat();
  void beatTick();
  // After a show, a step, a pause or a set time: the density panel tells its values now.
  void tellBeat(bool still);
  // The views' captions, names and tooltips in the language spoken.
  void translateClockButtons();
  void buildViewHelpItem(QMenu* help);
  void showViewHelp();
  // Back from a page to the screen under it, a model screen or a view, as it was left.
  void restoreScreen(Screen screen);
  // The help items that work on a screen: its own page, the constants page and, on a
  // view, the views' page.
  void enableHelpItemsFor(Screen screen);
  static bool hasViewHelp();
  void applyVisibleSet(Screen screen);
  void showPage(std::size_t pageIndex);
  // While a page lies over a model screen or a view, its entries, buttons and panels leave
  // the focus chain, so no key typed on the page reaches them.
  void setScreenFocusable(bool focusable);
  bool onScreen(const QWidget* widget) const;
  // The first entry of the model screen or view shown.
  void focusOpenedScreen();
  void pressShowOfRow(Row row);
  // An entry of the row whose reading will stop at a decimal comma, and what to tell
  // about it; no entry when none will.
  struct EntryHint {
    QLineEdit* entry = nullptr;
    QString text;
  };
  EntryHint commaHintOfRow(Screen screen, Row row) const;
  // Shows a hint as a tooltip under the control it concerns.
  void pointOut(QWidget* near, const QString& text);
  // While the lower "Show" is disabled, its row's entries and button say why.
  void explainLowerRow();
  void confirmExit();
  // The window's own menu; connectPanelMenus() gives each panel its menu once made.
  void connectExportMenus();
  void connectPanelMenus();
  QMenu* exportMenu(const std::function<Picture()>& picture, const QString& stem,
                    const std::function<std::vector<const ValueTable*>()>& values);
  // The version, the licence and what the program is for, in a message box.
  void showAbout();

  Screen screen_ = Screen::Title;
  bool screensBuilt_ = false;
  QScrollArea* view_ = nullptr;
  QWidget* canvas_ = nullptr;
  ScaledLayout layout_;
  std::optional<double> chosenFactor_;
  QAction* fullScreenItem_ = nullptr;
  bool wasMaximized_ = true;
  bool pageShown_ = false;
  QString lastHint_;
  WindowControls controls_{*this};
  std::unique_ptr<PageStack> pages_;
  QWidget* focusBeforePage_ = nullptr;
  // The beat played when a page was laid over its view: the page's "Return" plays it on.
  bool beatResumesAfterPage_ = false;

  WindowBusyCursor busyCursor_;
  DialogPrompt dialogPrompt_;
  MessagePrompt* prompt_ = &dialogPrompt_;
  SaveFileChooser saveFileChooser_;
  PrintSetup printSetup_;

  // Every screen's logic, bound once the controls exist; what each shows is its own.
  std::unique_ptr<Session> session_;
  QTimer* beatTimer_ = nullptr;
  QDialog* viewHelp_ = nullptr;
  bool scripted_ = false;
  QElapsedTimer beatClock_;
};

}  // namespace quellor
