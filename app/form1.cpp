/*
 * Builds the main window from a control table and a fixed list of help pages, all placed in twips
 * on a canvas of fixed minimum size. Each control starts hidden and records the screen flags it
 * belongs to; openModelScreen and restoreModelScreen show exactly the controls whose flags match
 * the chosen mode, and they hide everything registered without flags, such as the pages, the
 * frame, the backdrop and the title. showPage lays a help page, its frame and a return button over
 * the current screen. A page's scroll bar moves the page through setPageTopFromScroll. Name
 * lookups map a control's name to its widget, panel, text field or button.
 */
#include "app/form1.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>
#include <stdexcept>

#include "app/control_table.h"
#include "app/page_pictures.h"
#include "app/picture_widget.h"
#include "app/plot_panel.h"
#include "app/twips.h"
#include "plot/number_text.h"

namespace quellor {

namespace {

// Colours as 8-bit RGB: dark blue is the canvas and label background, pale yellow the panels' back
// and the echo labels, and the two yellows the label and axis-label text.
const QColor kDarkBlue(0, 0, 128);
const QColor kPaleYellow(255, 255, 192);
const QColor kYellow(255, 255, 0);
const QColor kLabelYellow(255, 255, 128);

// The bottom of the page window: a scrolled page ends here, under the bottom band.
constexpr int kPageWindowBottom = 9960;

// Asks for DejaVu Sans with a sans-serif style hint, so Qt can fall back to another sans font when
// that family is absent; sizes are fractional points.
QFont sansFont(double points, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Sets both the Window and Base roles and both text roles, so plain widgets and line edits take
// the same colours; without autoFillBackground the Window colour would not be painted behind the
// widget.
void setColors(QWidget* widget, QColor background, QColor text) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// Unpacks 0xRRGGBB, for example 0xFF8000 to (255, 128, 0); any bits above the low 24 are ignored.
QColor rgbColor(unsigned rgb) {
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A solid block of one colour, with the text colour set the same so nothing drawn on it stands
// out.
QWidget* plainPanel(QWidget* parent, QColor color) {
  auto* panel = new QWidget(parent);
  setColors(panel, color, color);
  return panel;
}

}  // namespace

// One help page: its design rectangle in twips, the help menu item that opens it, an optional
// scroll bar, the return button and the labels it hides. topTwips is the page's current top, which
// the scroll bar changes.
struct Form1::Page {
  QString name;
  PageId id;
  QRect designTwips;
  QString menuName;
  QString scrollName;  // empty: the page fits and has no scroll bar
  // Twips per scroll unit: the page top is the scroll value times this factor.
  double factor = 1;
  QString returnName;  // empty: chosen by ScreenMode
  QStringList hiddenLabels;
  QWidget* widget = nullptr;
  QScrollBar* bar = nullptr;
  float topTwips = 0;
  int designValue = 0;  // scroll value of the design top (thumb at the top)
  int bottomValue = 0;  // scroll value that brings the page's bottom edge to the bottom band
};

// The order matters: the controls and pages must exist before the menus, stacking and tab order
// refer to them by name through byName_.
Form1::Form1(QWidget* parent) : QMainWindow(parent), dialogPrompt_(this) {
  setWindowTitle(QStringLiteral("Quellor"));
  canvas_ = new QWidget(this);
  canvas_->setObjectName(QStringLiteral("Form1"));
  setColors(canvas_, kDarkBlue, Qt::white);
  canvas_->setMinimumSize(layoutSize());
  setCentralWidget(canvas_);
  buildControls();
  buildPages();
  buildMenus();
  applyStacking();
  applyTabOrder();
}

Form1::~Form1() = default;

QSize Form1::layoutSize() {
  return QSize(twipsToPixels(15000), twipsToPixels(10800));
}

// Turns each control spec into a widget on the canvas, stores it in the map its kind needs
// (panels_, fields_ or buttons_), and registers it by name with its screen flags.
void Form1::buildControls() {
  const QFont labelFont = sansFont(8.25, true);
  const QFont entryFont = sansFont(8.25, false);
  for (const ControlSpec& spec : modelScreenControls()) {
    const QString name = QString::fromLatin1(spec.name);
    const QRect rect = twipsRect(spec.left, spec.top, spec.width, spec.height);
    QWidget* widget = nullptr;
    switch (spec.kind) {
      case ControlKind::Panel: {
        // A little smaller than the entries, near the width of the classic panel font,
        // so that numbers fit the places the drawings give them.
        PanelLook look{rgbColor(spec.foreRgb), kPaleYellow, sansFont(7.5, false)};
        auto* panel = new PlotPanel(canvas_, rect.size(), look);
        panels_.insert(name, panel);
        widget = panel;
        break;
      }
      case ControlKind::Entry: {
        auto* entry = new QLineEdit(canvas_);
        entry->setAlignment(Qt::AlignCenter);
        entry->setFont(entryFont);
        entry->setTextMargins(0, 0, 0, 0);
        setColors(entry, Qt::white, Qt::black);
        // Entries and every kind of label are wrapped as text fields, so field() finds both.
        fields_[name] = std::make_unique<WidgetTextField>(entry);
        widget = entry;
        break;
      }
      case ControlKind::Button: {
        auto* button = new QPushButton(QString::fromUtf8(spec.text), canvas_);
        button->setFont(entryFont);
        buttons_[name] = std::make_unique<WidgetButton>(button);
        widget = button;
        break;
      }
      case ControlKind::Label:
      case ControlKind::EchoHeader:
      case ControlKind::EchoValue:
      case ControlKind::AxisLabel: {
        auto* label = new QLabel(QString::fromUtf8(spec.text), canvas_);
        label->setAlignment(Qt::AlignCenter);
        label->setFocusPolicy(Qt::NoFocus);
        if (spec.kind == ControlKind::Label) {
          setColors(label, kDarkBlue, kYellow);
          label->setFont(labelFont);
        } else if (spec.kind == ControlKind::EchoHeader) {
          setColors(label, kPaleYellow, kDarkBlue);
          label->setFont(labelFont);
        } else if (spec.kind == ControlKind::EchoValue) {
          setColors(label, kPaleYellow, Qt::black);
          label->setFont(entryFont);
          label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        } else {
          setColors(label, kDarkBlue, kLabelYellow);
          // Only axis labels choose their size from the spec: 14.25 or 20.25 points for the two
          // symbol fonts, 8.25 otherwise.
          const double points = spec.font == LabelFont::Symbol14   ? 14.25
                                : spec.font == LabelFont::Symbol20 ? 20.25
                                                                   : 8.25;
          label->setFont(sansFont(points, true));
        }
        fields_[name] = std::make_unique<WidgetTextField>(label);
        widget = label;
        break;
      }
    }
    // Every control starts hidden; its screen flags decide later, in applyVisibleSet, when it is
    // shown.
    widget->setObjectName(name);
    widget->setGeometry(rect);
    widget->setVisible(false);
    screensOf_[widget] = spec.screens;
    byName_.insert(name, widget);
    controls_.push_back(widget);
  }

  // These names must be buttons in the control table: qobject_cast would otherwise give null, and
  // the connection would not be made. Each pair of buttons shows the upper and lower result of one
  // model.
  connect(qobject_cast<QPushButton*>(byName_["Command1"]), &QPushButton::clicked, this,
          [this] { infiniteWalls_.showUpper(*this); });
  connect(qobject_cast<QPushButton*>(byName_["Command2"]), &QPushButton::clicked, this,
          [this] { infiniteWalls_.showLower(*this); });
  connect(qobject_cast<QPushButton*>(byName_["Command3"]), &QPushButton::clicked, this,
          [this] { stepWall_.showUpper(*this); });
  connect(qobject_cast<QPushButton*>(byName_["Command4"]), &QPushButton::clicked, this,
          [this] { stepWall_.showLower(*this); });
  connect(qobject_cast<QPushButton*>(byName_["Command5"]), &QPushButton::clicked, this,
          [this] { twoDim_.showUpper(*this); });
  connect(qobject_cast<QPushButton*>(byName_["Command6"]), &QPushButton::clicked, this,
          [this] { twoDim_.showLower(*this); });
}

void Form1::buildPages() {
  // Registers a widget like buildControls does but without screen flags, so applyVisibleSet hides
  // it whenever a model screen opens.
  const auto addNamed = [this](QWidget* widget, const QString& name, QRect twips) {
    widget->setObjectName(name);
    widget->setGeometry(twips);
    widget->setVisible(false);
    byName_.insert(name, widget);
    controls_.push_back(widget);
  };

  struct PageDesign {
    const char* name;
    PageId id;
    int left, top, width, height;
    const char* menu;
    const char* scroll;
    int scrollWidth;
    double factor;
    const char* returnButton;
    QStringList hidden;
  };
  // Labels of the model screen that would show through a page; showPage hides them. The constants
  // page hides all of them.
  const QStringList oneDimLabels = {"Text34", "Text35", "Text36", "Text37", "Text43"};
  const QStringList finiteLabels = oneDimLabels + QStringList{"Text47", "Text48", "Text49"};
  const QStringList twoDimLabels = {"Text39", "Text40", "Text41", "Text42",
                                    "Text43", "Text44", "Text45"};
  const QStringList allLabels = {"Text34", "Text35", "Text36", "Text37", "Text39",
                                 "Text40", "Text41", "Text42", "Text43", "Text44",
                                 "Text45", "Text47", "Text48", "Text49"};
  // The order here is the page index used by showPage and by the help menu items.
  const std::array<PageDesign, 4> designs = {{
      {"Picture9", PageId::InfiniteWalls, 1200, 135, 11565, 26551, "mnuinfinitas", "VScroll1", 250,
       11.1, "Command7", oneDimLabels},
      {"Picture10", PageId::FiniteWall, 1200, 490, 11565, 44252, "mnufinitas", "VScroll2", 250,
       13.2, "Command8", finiteLabels},
      {"Picture11", PageId::TwoDimensional, 1200, 490, 11565, 14063, "mnubidimensionais",
       "VScroll3", 255, 4.8, "Command9", twoDimLabels},
      {"Picture18", PageId::Constants, 1200, 454, 11565, 9505, "mnuconstants", "", 0, 1, "",
       allLabels},
  }};

  for (std::size_t i = 0; i < designs.size(); ++i) {
    const PageDesign& d = designs[i];
    auto page = std::make_unique<Page>();
    page->name = QString::fromLatin1(d.name);
    page->id = d.id;
    page->designTwips = QRect(d.left, d.top, d.width, d.height);
    page->menuName = QString::fromLatin1(d.menu);
    page->scrollName = QString::fromLatin1(d.scroll);
    page->factor = d.factor;
    page->returnName = QString::fromLatin1(d.returnButton);
    page->hiddenLabels = d.hidden;
    page->topTwips = static_cast<float>(d.top);
    const PageId id = d.id;
    page->widget = new PictureWidget(
        canvas_, Qt::white, [id](QSize size, qreal ratio) { return pagePicture(id, size, ratio); });
    addNamed(page->widget, page->name, twipsRect(d.left, d.top, d.width, d.height));
    // Example, Picture9 (top 135, height 26551, factor 11.1): designValue = lround(12.16) = 12,
    // bottomValue = trunc(-16591 / 11.1) = -1494, range 0 to 1506, single step lround(21.6) = 22,
    // page step lround(767.4) = 767.
    if (!page->scrollName.isEmpty()) {
      // The value falls as the thumb moves down: from the design top (top / factor)
      // to the value that brings the page's bottom edge just under the bottom band.
      page->designValue = static_cast<int>(std::lround(d.top / d.factor));
      page->bottomValue = static_cast<int>(std::trunc((kPageWindowBottom - d.height) / d.factor));
      auto* bar = new QScrollBar(Qt::Vertical, canvas_);
      bar->setRange(0, page->designValue - page->bottomValue);
      bar->setSingleStep(std::max(1, static_cast<int>(std::lround(240 / d.factor))));
      bar->setPageStep(
          std::max(1, static_cast<int>(std::lround(0.9 * (kPageWindowBottom - 495) / d.factor))));
      // Position 0 is the design top. The bar is connected only after this call, so the page keeps
      // its exact design top until the user scrolls.
      bar->setValue(0);
      const int index = static_cast<int>(i);
      // The page is looked up again by index on each change, since the lambda holds no pointer to
      // it. The position is turned back into a value that falls as the thumb moves down.
      connect(bar, &QScrollBar::valueChanged, this, [this, index](int position) {
        setPageTopFromScroll(index,
                             pages_[static_cast<std::size_t>(index)]->designValue - position);
      });
      page->bar = bar;
      // All three bars take the same place at the right of the page window.
      addNamed(bar, page->scrollName, twipsRect(13320, 360, d.scrollWidth, 9615));
    }
    pages_.push_back(std::move(page));
  }

  // The frame around the page window: the top band, a thin white strip, left and right white
  // edges, and the bottom band, which starts at kPageWindowBottom.
  addNamed(plainPanel(canvas_, kDarkBlue), QStringLiteral("Picture12"),
           twipsRect(960, 0, 12255, 375));
  addNamed(plainPanel(canvas_, Qt::white), QStringLiteral("Picture16"),
           twipsRect(960, 360, 12060, 135));
  addNamed(plainPanel(canvas_, Qt::white), QStringLiteral("Picture15"),
           twipsRect(960, 480, 255, 9485));
  addNamed(plainPanel(canvas_, Qt::white), QStringLiteral("Picture13"),
           twipsRect(12760, 490, 255, 9470));
  addNamed(plainPanel(canvas_, kDarkBlue), QStringLiteral("Picture14"),
           twipsRect(960, 9960, 12615, 855));

  // Each return button brings back model screen 1, 2 or 3.
  const std::array<std::pair<const char*, std::int16_t>, 3> returns = {
      {{"Command7", 1}, {"Command8", 2}, {"Command9", 3}}};
  for (const auto& [name, mode] : returns) {
    auto* button = new QPushButton(QStringLiteral("&Return"), canvas_);
    button->setFont(sansFont(8.25, false));
    const QString qname = QString::fromLatin1(name);
    buttons_[qname] = std::make_unique<WidgetButton>(button);
    addNamed(button, qname, twipsRect(13800, 9480, 1215, 495));
    const std::int16_t screen = mode;
    connect(button, &QPushButton::clicked, this, [this, screen] { restoreModelScreen(screen); });
  }

  // The title screen: the title picture lying on a backdrop that hides everything else.
  QWidget* backdrop = plainPanel(canvas_, kDarkBlue);
  // The backdrop is tall enough to cover the whole canvas. With the title, it is the only thing
  // visible at start, until the first applyVisibleSet hides both.
  addNamed(backdrop, QStringLiteral("Picture17"), twipsRect(-240, 0, 15787, 245745));
  auto* title = new PictureWidget(
      canvas_, kDarkBlue, [](QSize size, qreal ratio) { return titlePicture(size, ratio); });
  addNamed(title, QStringLiteral("Picture5"), twipsRect(2160, 500, 11384, 9438));
  backdrop->setVisible(true);
  title->setVisible(true);
}

// named registers each action in menuByName_ and menuItems_, so menuItem() finds submenus and
// items alike.
void Form1::buildMenus() {
  QMenuBar* bar = menuBar();
  const auto named = [this](QAction* action, const char* name) {
    action->setObjectName(QString::fromLatin1(name));
    menuByName_.insert(action->objectName(), action);
    menuItems_.push_back(action);
    return action;
  };

  QMenu* poco = bar->addMenu(QStringLiteral("&Type of box"));
  named(poco->menuAction(), "mnupoco");
  QMenu* uni = poco->addMenu(QStringLiteral(" one-dimensional box"));
  named(uni->menuAction(), "mnuunidimensional");
  // The menu items open model screens 1 (two infinite walls), 2 (one finite wall) and 3
  // (two-dimensional).
  connect(named(uni->addAction(QStringLiteral(" two infinite walls")), "mnuinf"),
          &QAction::triggered, this, [this] { openModelScreen(1); });
  connect(named(uni->addAction(QStringLiteral(" one finite wall")), "mnufin"), &QAction::triggered,
          this, [this] { openModelScreen(2); });
  connect(named(poco->addAction(QStringLiteral(" two-dimensional box")), "mnubidimensional"),
          &QAction::triggered, this, [this] { openModelScreen(3); });

  connect(named(bar->addAction(QStringLiteral("&Exit")), "mnusair"), &QAction::triggered, this,
          [this] { confirmExit(); });

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  named(help->menuAction(), "mnuajuda");
  const std::array<const char*, 4> helpItems = {"mnuinfinitas", "mnufinitas", "mnubidimensionais",
                                                "mnuconstants"};
  const std::array<const char*, 4> helpCaptions = {" two infinite walls", " one finite wall",
                                                   " two-dimensional  box", " Useful Constants"};
  // The help items start disabled; enableHelpItemsFor turns them on once a model screen is chosen.
  // Item i opens page i of pages_.
  for (std::size_t i = 0; i < helpItems.size(); ++i) {
    QAction* action = named(help->addAction(QString::fromLatin1(helpCaptions[i])), helpItems[i]);
    action->setEnabled(false);
    const int page = static_cast<int>(i);
    connect(action, &QAction::triggered, this, [this, page] { showPage(page); });
  }
}

// Each raise puts the widget above all its siblings, so the last name listed ends on top.
void Form1::applyStacking() {
  // Bottom to top: the model screens (already created), the help pages, the frame,
  // the constants page, the page controls, the backdrop and the title picture.
  for (const char* name :
       {"Picture9", "Picture10", "Picture11", "Picture14", "Picture15", "Picture13", "Picture12",
        "Picture16", "Picture18", "VScroll1", "VScroll2", "VScroll3", "Command7", "Command8",
        "Command9", "Picture17", "Picture5"}) {
    byName_[QString::fromLatin1(name)]->raise();
  }
}

// Chains the entries and the six buttons in this order; widgets not listed keep Qt's default
// order.
void Form1::applyTabOrder() {
  QWidget* previous = nullptr;
  for (const char* name :
       {"Text2", "Text4", "Text6", "Text8", "Text10", "Text12", "Text14", "Text16", "Command1",
        "Command2", "Command3", "Command4", "Command5", "Command6"}) {
    QWidget* widget = byName_[QString::fromLatin1(name)];
    if (previous != nullptr) {
      setTabOrder(previous, widget);
    }
    previous = widget;
  }
}

// Only the help item of the given mode works; the constants item always does.
void Form1::enableHelpItemsFor(std::int16_t mode) {
  menuByName_["mnuinfinitas"]->setEnabled(mode == 1);
  menuByName_["mnufinitas"]->setEnabled(mode == 2);
  menuByName_["mnubidimensionais"]->setEnabled(mode == 3);
  menuByName_["mnuconstants"]->setEnabled(true);
}

// Any mode other than 1 or 2 is treated as two-dimensional. Widgets with no screen flags are
// hidden.
void Form1::applyVisibleSet(std::int16_t mode) {
  const unsigned flag = mode == 1 ? kInfiniteWalls : mode == 2 ? kFiniteWall : kTwoDimensional;
  for (QWidget* widget : controls_) {
    const auto it = screensOf_.find(widget);
    widget->setVisible(it != screensOf_.end() && (it->second & flag) != 0);
  }
}

// Records the mode that showPage later uses to pick a return button. It disables the lower-result
// button, shows the screen's controls, clears the mode's panels and blanks its fields.
void Form1::openModelScreen(std::int16_t mode) {
  screenMode_ = mode;
  enableHelpItemsFor(mode);
  const char* lower = mode == 1 ? "Command2" : mode == 2 ? "Command4" : "Command6";
  byName_[QString::fromLatin1(lower)]->setEnabled(false);
  applyVisibleSet(mode);

  QStringList panels;
  QStringList blanks;
  if (mode == 3) {
    panels = {"Picture6", "Picture7", "Picture8"};
    blanks = {"Text4", "Text8", "Text12", "Text16"};
  } else {
    panels = {"Picture1", "Picture2", "Picture3", "Picture4"};
    blanks = {"Text2",  "Text4",  "Text6",  "Text10", "Text12", "Text14",
              "Text16", "Text23", "Text24", "Text26", "Text27"};
    // The finite wall has three more fields to blank than the infinite walls.
    if (mode == 2) {
      blanks += {"Text8", "Text25", "Text28"};
    }
  }
  for (const QString& name : panels) {
    panels_[name]->list().clear();
    panels_[name]->update();
  }
  for (const QString& name : blanks) {
    // A single space, not an empty string, is written into each blanked field.
    fields_.at(name)->setText(" ");
  }
}

void Form1::restoreModelScreen(std::int16_t mode) {
  enableHelpItemsFor(mode);
  applyVisibleSet(mode);
}

void Form1::showPage(int pageIndex) {
  const Page& page = *pages_[static_cast<std::size_t>(pageIndex)];
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    // While a help page is shown only its own item works; the constants page leaves
    // " Useful Constants" as it was and disables the three help items.
    QAction* item = menuByName_[pages_[i]->menuName];
    // Example: showing page 1 enables only "mnufinitas"; showing the constants page disables the
    // other three items and leaves its own item as it was.
    if (page.id == PageId::Constants) {
      if (pages_[i]->id != PageId::Constants) {
        item->setEnabled(false);
      }
    } else {
      item->setEnabled(static_cast<int>(i) == pageIndex);
    }
  }
  page.widget->setVisible(true);
  for (const char* frame : {"Picture12", "Picture13", "Picture14", "Picture15", "Picture16"}) {
    byName_[QString::fromLatin1(frame)]->setVisible(true);
  }
  // The labels are hidden after the frame is shown, so model-screen labels under the page do not
  // show through it.
  for (const QString& label : page.hiddenLabels) {
    byName_[label]->setVisible(false);
  }
  if (page.bar != nullptr) {
    page.bar->setVisible(true);
  }
  // The constants page has no return button of its own: it uses the one of the current
  // screenMode_, and none when no model screen has been opened.
  QString returnName = page.returnName;
  if (returnName.isEmpty()) {
    returnName = screenMode_ == 1   ? "Command7"
                 : screenMode_ == 2 ? "Command8"
                 : screenMode_ == 3 ? "Command9"
                                    : "";
  }
  if (!returnName.isEmpty()) {
    byName_[returnName]->setVisible(true);
  }
}

void Form1::setPageTopFromScroll(int pageIndex, int value) {
  Page& page = *pages_[static_cast<std::size_t>(pageIndex)];
  // The value is narrowed to 16 bits before scaling. Example: value 12 with factor 11.1 gives
  // topTwips 133.2; the page then moves vertically to that top, converted to pixels.
  const auto value16 = static_cast<std::int16_t>(value);
  page.topTwips = toSingle(static_cast<double>(value16) * page.factor);
  page.widget->move(page.widget->x(), twipsToPixels(page.topTwips));
}

// exitConfirmed is emitted only when the user answers OK; Cancel leaves the window as it is.
void Form1::confirmExit() {
  if (prompt_->ask("Confirm exit ?", "Exit", PromptIcon::Exclamation, PromptButtons::OkCancel) ==
      PromptAnswer::Ok) {
    emit exitConfirmed();
  }
}

// A null prompt brings back the window's own dialog prompt.
void Form1::setPrompt(MessagePrompt* prompt) {
  prompt_ = prompt != nullptr ? prompt : &dialogPrompt_;
}

// repaint() paints at once rather than queuing an update.
void Form1::refreshWindow() {
  repaint();
}

// The name is read as UTF-8. An unknown name throws std::out_of_range with the name in its
// message; field and button do the same.
PlotSurface& Form1::panel(std::string_view name) {
  const auto it = panels_.find(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  if (it == panels_.end()) {
    throw std::out_of_range("no panel named " + std::string(name));
  }
  return it.value()->list();
}

TextField& Form1::field(std::string_view name) {
  const auto it = fields_.find(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  if (it == fields_.end()) {
    throw std::out_of_range("no text box named " + std::string(name));
  }
  return *it->second;
}

CommandButton& Form1::button(std::string_view name) {
  const auto it =
      buttons_.find(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  if (it == buttons_.end()) {
    throw std::out_of_range("no button named " + std::string(name));
  }
  return *it->second;
}

// Unlike panel, field and button, these three lookups return nullptr for an unknown name.
QWidget* Form1::control(const QString& name) const {
  return byName_.value(name, nullptr);
}
QAction* Form1::menuItem(const QString& name) const {
  return menuByName_.value(name, nullptr);
}
PlotPanel* Form1::plotPanel(const QString& name) const {
  return panels_.value(name, nullptr);
}

bool Form1::isPage(const QString& name) const {
  return std::any_of(pages_.begin(), pages_.end(),
                     [&](const auto& page) { return page->name == name; });
}

// Returns 0 for a name that is not a page.
float Form1::pageTop(const QString& name) const {
  for (const auto& page : pages_) {
    if (page->name == name) {
      return page->topTwips;
    }
  }
  return 0;
}

// Takes a design-relative value, clamps it to [bottomValue, designValue] and converts it to a bar
// position. Example, VScroll1: value 12 gives position 0; -2000 is clamped to -1494, giving
// position 1506.
void Form1::setScrollValue(const QString& name, int value) {
  for (const auto& page : pages_) {
    if (page->scrollName == name) {
      const int clamped = std::clamp(value, page->bottomValue, page->designValue);
      const int position = page->designValue - clamped;
      // QScrollBar emits valueChanged only when its value changes, so the page top is set here
      // directly.
      if (page->bar->value() == position) {
        // Same position: the value-changed event is still raised, as for a user's click.
        setPageTopFromScroll(static_cast<int>(&page - pages_.data()), clamped);
      } else {
        page->bar->setValue(position);
      }
      return;
    }
  }
}

// Returns the design-relative value, which is the inverse of setScrollValue's conversion, or 0 for
// a name that is not a scroll bar.
int Form1::scrollValue(const QString& name) const {
  for (const auto& page : pages_) {
    if (page->scrollName == name) {
      return page->designValue - page->bar->value();
    }
  }
  return 0;
}

}  // namespace quellor
