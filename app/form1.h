// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QMap>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/panel_export.h"
#include "app/qt_controls.h"
#include "app/scaled_layout.h"
#include "onedim/infinite_walls_screen.h"
#include "onedim/step_wall_screen.h"
#include "plot/control_table.h"
#include "plot/screen_controls.h"
#include "plot/screen_handles.h"
#include "render3d/surface_window.h"
#include "twodim/two_dim_screen.h"

class QAction;
class QMenu;
class QPrinter;
class QPushButton;
class QScrollArea;
class QScrollBar;

namespace quellor {

class PlotPanel;
class PagePictureWidget;

// The program's one window. It holds the controls of every screen at once; a screen
// is a set of them made visible. Controls carry their historical names as objectName.
class Form1 : public QMainWindow, public NamedControls {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  // NamedControls: the controls by name, for binding the screens' handles, the script
  // mode and tests.
  PlotSurface& panel(std::string_view name) override;
  TextField& field(std::string_view name) override;
  CommandButton& button(std::string_view name) override;
  BusyCursor& cursor() override { return busyCursor_; }
  MessagePrompt& prompt() override { return *prompt_; }
  void refreshWindow() override;

  // Message boxes go to `prompt` instead of the screen (the script mode answers them).
  void setPrompt(MessagePrompt* prompt);

  // The screen shown, as its number (0 the title, 1 to 3 the model screens).
  std::int16_t ScreenMode() const { return static_cast<std::int16_t>(screen_); }
  bool isBusy() const { return busyCursor_.isBusy(); }
  // Every named control in creation order, and every named menu item in bar order.
  const std::vector<QWidget*>& controls() const { return controls_; }
  const std::vector<QAction*>& menuItems() const { return menuItems_; }
  QWidget* control(const QString& name) const;
  QAction* menuItem(const QString& name) const;
  PlotPanel* plotPanel(const QString& name) const;
  // Top of a page picture in twips, as the scroll handlers store it.
  float pageTop(const QString& name) const;
  bool isPage(const QString& name) const;
  // Sets a page scroll bar to a value in its own units (top / factor), raising the
  // value-changed event as a user's scroll would.
  void setScrollValue(const QString& name, int value);
  int scrollValue(const QString& name) const;
  // The layout's own size in pixels.
  static QSize layoutSize();
  // The most an entry holds, in UTF-16 units, typed, pasted or set by a script.
  static constexpr int kEntryMaxLength = 32767;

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
  // chose another with zoomIn() or zoomOut() (Ctrl+Plus, Ctrl+Minus); zoomToFit()
  // (Ctrl+0) fits it again. Controls, fonts, panels, pages and the title all grow with it.
  double scaleFactor() const;
  void zoomIn();
  void zoomOut();
  void zoomToFit();

 protected:
  // A shown page takes the keys and the wheel and scrolls by them.
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // "&Exit" was confirmed: the program ends.
  void exitConfirmed();

 private:
  struct Page;

  void buildControls();
  void buildPages();
  void buildMenus();
  void buildZoomKeys();
  void setChosenFactor(double factor);
  void applyScale(double factor);
  void applyStacking();
  void applyTabOrder();

  void bindScreens();
  void openModelScreen(Screen screen);
  void restoreModelScreen(Screen screen);
  void enableHelpItemsFor(Screen screen);
  void applyVisibleSet(Screen screen);
  void showPage(int pageIndex);
  void setPageTopFromScroll(int pageIndex, int value);
  void clipPageToFrame(const Page& page);
  // While a page lies over the model screen, its entries and buttons leave the focus
  // chain, so no key typed on the page reaches them.
  void setModelScreenFocusable(bool focusable);
  void focusFirstEntry();
  void pressShowOfRow(bool upperRow);
  void confirmExit();
  void connectExportMenus();
  QMenu* exportMenu(const std::function<Picture()>& picture, const QString& stem,
                    const std::function<std::vector<const ValueTable*>()>& values);
  // The version, the licence and what the program is for, in a message box.
  void showAbout();

  Screen screen_ = Screen::Title;
  QScrollArea* view_ = nullptr;
  QWidget* canvas_ = nullptr;
  ScaledLayout layout_;
  std::optional<double> chosenFactor_;
  std::vector<QWidget*> controls_;
  std::vector<QAction*> menuItems_;
  QMap<QString, QWidget*> byName_;
  QMap<QString, QAction*> menuByName_;
  QMap<QString, PlotPanel*> panels_;
  std::map<QString, std::unique_ptr<WidgetTextField>> fields_;
  std::map<QString, std::unique_ptr<WidgetButton>> buttons_;
  std::vector<std::unique_ptr<Page>> pages_;
  std::map<QWidget*, unsigned> screensOf_;
  QWidget* focusBeforePage_ = nullptr;

  WindowBusyCursor busyCursor_;
  DialogPrompt dialogPrompt_;
  MessagePrompt* prompt_ = &dialogPrompt_;
  SaveFileChooser saveFileChooser_;
  PrintSetup printSetup_;

  SurfaceWindow surfaceWindow_;
  InfiniteWallsScreen infiniteWalls_;
  StepWallScreen stepWall_;
  TwoDimScreen twoDim_{surfaceWindow_};
  // Bound once the controls exist.
  std::optional<InfiniteWallsControls> infiniteWallsControls_;
  std::optional<StepWallControls> stepWallControls_;
  std::optional<SquareBoxControls> squareBoxControls_;
};

}  // namespace quellor
