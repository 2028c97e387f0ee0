// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/accessible_names.h"
#include "app/form1.h"
#include "app/form1_page.h"
#include "app/page_pictures.h"
#include "app/picture_widget.h"
#include "app/twips.h"
#include "app/window_style.h"
#include "numbers/single_precision.h"
#include "plot/control_table.h"

// The help and constants pages of the window: laid over the model screen, framed, and
// scrolled by their bars.
namespace quellor {

namespace {

// The bottom of the page window: a scrolled page ends here, under the bottom band.
constexpr int kPageWindowBottom = 9960;

// The page frame's outer edges in twips, from the left of its top band to the right and
// bottom of its bottom band: no part of a page is ever drawn outside them.
constexpr int kFrameLeft = 960;
constexpr int kFrameWidth = 12615;
constexpr int kFrameHeight = 10815;

}  // namespace

void Form1::buildPages() {
  const auto addNamed = [this](QWidget* widget, const QString& name, QRect twips) {
    widget->setObjectName(name);
    layout_.place(widget, twips);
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
  const QStringList oneDimLabels = {"Text34", "Text35", "Text36", "Text37", "Text43"};
  const QStringList finiteLabels = oneDimLabels + QStringList{"Text47", "Text48", "Text49"};
  const QStringList twoDimLabels = {"Text39", "Text40", "Text41", "Text42",
                                    "Text43", "Text44", "Text45"};
  const QStringList allLabels = {"Text34", "Text35", "Text36", "Text37", "Text39",
                                 "Text40", "Text41", "Text42", "Text43", "Text44",
                                 "Text45", "Text47", "Text48", "Text49"};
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
    const QRect design = twipsRect(d.left, d.top, d.width, d.height);
    // The page is drawn from its source, part by part as it comes into view; its text is
    // laid out when it is shown, again only when the figures are needed at another
    // resolution, and let go when it is hidden.
    auto sheet = std::make_shared<std::unique_ptr<PageSheet>>();
    page->widget = new PictureWidget(
        canvas_, Qt::white, design.size(),
        [id, size = design.size(), sheet](QPainter& painter, const QRectF& area, qreal resolution) {
          if (!*sheet || (*sheet)->resolution() != resolution) {
            *sheet = std::make_unique<PageSheet>(id, size, resolution);
          }
          (*sheet)->paint(painter, area);
        },
        [sheet] { sheet->reset(); });
    addNamed(page->widget, page->name, design);
    page->widget->setFocusPolicy(Qt::StrongFocus);
    page->widget->installEventFilter(this);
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
      bar->setValue(0);
      const int index = static_cast<int>(i);
      connect(bar, &QScrollBar::valueChanged, this, [this, index](int position) {
        setPageTopFromScroll(index,
                             pages_[static_cast<std::size_t>(index)]->designValue - position);
      });
      page->bar = bar;
      addNamed(bar, page->scrollName, twipsRect(13320, 360, d.scrollWidth, 9615));
    }
    clipPageToFrame(*page);
    pages_.push_back(std::move(page));
  }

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

  for (const Screen screen : kModelScreens) {
    auto* button = new QPushButton(QStringLiteral("&Return"), canvas_);
    layout_.setFont(button, sansFont(8.25, false));
    const QString qname = QString::fromLatin1(modelScreen(screen)->returnButton);
    buttons_[qname] = std::make_unique<WidgetButton>(button);
    addNamed(button, qname, twipsRect(13800, 9480, 1215, 495));
    connect(button, &QPushButton::clicked, this, [this, screen] { restoreModelScreen(screen); });
  }

  // The title screen: the title picture lying on a backdrop that hides everything else.
  QWidget* backdrop = plainPanel(canvas_, kDarkBlue);
  addNamed(backdrop, QStringLiteral("Picture17"), twipsRect(-240, 0, 15787, 245745));
  // The density plot is the title's one part made of pixels, made once per resolution.
  struct Density {
    qreal resolution = 0;
    QImage image;
  };
  auto density = std::make_shared<Density>();
  auto* title = new PictureWidget(
      canvas_, kDarkBlue, titleDesignSize(),
      [density](QPainter& painter, const QRectF&, qreal resolution) {
        if (density->resolution != resolution) {
          density->image = titleDensity(resolution);
          density->resolution = resolution;
        }
        paintTitle(painter, density->image);
      },
      [density] { *density = Density(); });
  addNamed(title, QStringLiteral("Picture5"), twipsRect(2160, 500, 11384, 9438));
  backdrop->setVisible(true);
  title->setVisible(true);
}

void Form1::showPage(int pageIndex) {
  const Page& page = *pages_[static_cast<std::size_t>(pageIndex)];
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    // While a help page is shown only its own item works; the constants page leaves
    // " Useful Constants" as it was and disables the three help items.
    QAction* item = menuByName_[pages_[i]->menuName];
    if (page.id == PageId::Constants) {
      if (pages_[i]->id != PageId::Constants) {
        item->setEnabled(false);
      }
    } else {
      item->setEnabled(static_cast<int>(i) == pageIndex);
    }
  }
  page.widget->setVisible(true);
  describePage(*page.widget, page.id);
  for (const char* frame : {"Picture12", "Picture13", "Picture14", "Picture15", "Picture16"}) {
    byName_[QString::fromLatin1(frame)]->setVisible(true);
  }
  for (const QString& label : page.hiddenLabels) {
    byName_[label]->setVisible(false);
  }
  if (page.bar != nullptr) {
    page.bar->setVisible(true);
  }
  QString returnName = page.returnName;
  if (returnName.isEmpty()) {
    const ModelScreen* screen = modelScreen(screen_);
    returnName = screen != nullptr ? QString::fromLatin1(screen->returnButton) : QString();
  }
  if (!returnName.isEmpty()) {
    byName_[returnName]->setVisible(true);
  }
  // The page takes the keys: nothing typed may reach the entries it covers.
  if (QWidget* focused = focusWidget(); focused != nullptr && screensOf_.count(focused) != 0) {
    focusBeforePage_ = focused;
  }
  setModelScreenFocusable(false);
  page.widget->setFocus(Qt::OtherFocusReason);
}

void Form1::clipPageToFrame(const Page& page) {
  const QRect frame = layout_.scaled(twipsRect(kFrameLeft, 0, kFrameWidth, kFrameHeight));
  page.widget->setMask(QRegion(frame.translated(-page.widget->pos()) & page.widget->rect()));
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::Resize && !chosenFactor_) {
    applyScale(ScaledLayout::fitFactor(view_->size(), layoutSize()));
    return QMainWindow::eventFilter(watched, event);
  }
  const auto found = std::find_if(pages_.begin(), pages_.end(),
                                  [watched](const auto& page) { return page->widget == watched; });
  if (found == pages_.end() || (*found)->bar == nullptr) {
    return QMainWindow::eventFilter(watched, event);
  }
  QScrollBar* bar = (*found)->bar;
  if (event->type() == QEvent::Wheel) {
    QCoreApplication::sendEvent(bar, event);
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Home:
      case Qt::Key_End:
        QCoreApplication::sendEvent(bar, event);
        return true;
      case Qt::Key_Space:
        // As in a browser: Space pages down, Shift+Space up.
        bar->triggerAction((key->modifiers() & Qt::ShiftModifier) != 0
                               ? QAbstractSlider::SliderPageStepSub
                               : QAbstractSlider::SliderPageStepAdd);
        return true;
      default:
        break;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void Form1::setPageTopFromScroll(int pageIndex, int value) {
  Page& page = *pages_[static_cast<std::size_t>(pageIndex)];
  // The page's own range lies well inside 16 bits, so the value taken as a 16-bit
  // integer is the value itself, whoever the caller.
  const auto value16 =
      static_cast<std::int16_t>(std::clamp(value, page.bottomValue, page.designValue));
  page.topTwips = toSingle(static_cast<double>(value16) * page.factor);
  QRect design = layout_.designOf(page.widget);
  design.moveTop(twipsToPixels(page.topTwips));
  layout_.place(page.widget, design);
  clipPageToFrame(page);
}

bool Form1::isPage(const QString& name) const {
  return std::any_of(pages_.begin(), pages_.end(),
                     [&](const auto& page) { return page->name == name; });
}

float Form1::pageTop(const QString& name) const {
  for (const auto& page : pages_) {
    if (page->name == name) {
      return page->topTwips;
    }
  }
  return 0;
}

void Form1::setScrollValue(const QString& name, int value) {
  for (const auto& page : pages_) {
    if (page->scrollName == name) {
      const int clamped = std::clamp(value, page->bottomValue, page->designValue);
      const int position = page->designValue - clamped;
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

int Form1::scrollValue(const QString& name) const {
  for (const auto& page : pages_) {
    if (page->scrollName == name) {
      return page->designValue - page->bar->value();
    }
  }
  return 0;
}

}  // namespace quellor
