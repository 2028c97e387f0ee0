// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/page_stack.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/language/language.h"
#include "app/window/picture_widget.h"
#include "app/window/scaled_layout.h"
#include "app/window/twips_rect.h"
#include "app/window/window_controls.h"
#include "app/window/window_style.h"
#include "numbers/single_precision.h"
#include "window/control_table.h"
#include "window/page_table.h"

namespace quellor {

namespace {

// The axis names left of the panels on the given screens, which a page covers only in
// part and so hides.
QStringList axisNamesOn(unsigned screens) {
  QStringList names;
  for (const ControlDesign& design : layoutControls()) {
    if (design.kind == ControlKind::AxisLabel && (design.screens() & screens) != 0) {
      names.push_back(QString::fromLatin1(design.name));
    }
  }
  return names;
}

}  // namespace

PageStack::PageStack(QWidget* canvas, ScaledLayout& layout, WindowControls& controls)
    : layout_(layout) {
  build(canvas, controls);
}

PageStack::~PageStack() = default;

void PageStack::retranslate() const {
  for (const auto& page : pages_) {
    // Described again in the new language when next shown.
    page->widget->setAccessibleDescription(QString());
    page->widget->update();
  }
}

void PageStack::build(QWidget* canvas, WindowControls& controls) {
  for (const PageDesign& d : pageDesigns()) {
    auto page = std::make_unique<Page>();
    page->name = QString::fromLatin1(d.name);
    page->id = d.id;
    page->designTwips = QRect(d.place.left, d.place.top, d.place.width, d.place.height);
    page->scrollName = QString::fromLatin1(d.scroll);
    page->factor = d.factor;
    // A help page belongs to its screen's help item and "Return" and hides its screen's
    // axis names; the constants page, which may lie over any screen, hides them all.
    if (const ModelScreen* model = modelScreen(d.screen)) {
      page->menuName = QString::fromLatin1(model->helpItem);
      page->returnName = QString::fromLatin1(model->returnButton);
      page->hiddenLabels = axisNamesOn(flagOf(d.screen));
    } else {
      page->menuName = QString::fromLatin1(kConstantsItem);
      page->hiddenLabels = axisNamesOn(kAllScreens);
    }
    page->topTwips = static_cast<float>(d.place.top);
    const PageId id = d.id;
    const QRect design = twipsRect(d.place);
    // The page is drawn from its source, part by part as it comes into view; its text is
    // laid out when it is shown, again only when the figures are needed at another
    // resolution, and let go when it is hidden.
    auto sheet = std::make_shared<std::unique_ptr<PageSheet>>();
    page->widget = new PictureWidget(
        canvas, Qt::white, design.size(),
        [id, size = design.size(), sheet](QPainter& painter, const QRectF& area, qreal resolution) {
          if (!*sheet || (*sheet)->resolution() != resolution ||
              (*sheet)->language() != currentLanguage()) {
            *sheet = std::make_unique<PageSheet>(id, size, resolution);
          }
          (*sheet)->paint(painter, area);
        },
        [sheet] { sheet->reset(); });
    addLastingControl(controls, layout_, page->widget, page->name, design);
    page->widget->setFocusPolicy(Qt::StrongFocus);
    page->widget->installEventFilter(this);
    if (!page->scrollName.isEmpty()) {
      // The value falls as the thumb moves down: from the design top (top / factor)
      // to the value that brings the page's bottom edge just under the bottom band.
      page->designValue = static_cast<int>(std::lround(d.place.top / d.factor));
      page->bottomValue =
          static_cast<int>(std::trunc((kPageWindowBottom - d.place.height) / d.factor));
      auto* bar = new QScrollBar(Qt::Vertical, canvas);
      bar->setRange(0, page->designValue - page->bottomValue);
      bar->setSingleStep(std::max(1, static_cast<int>(std::lround(240 / d.factor))));
      bar->setPageStep(
          std::max(1, static_cast<int>(std::lround(0.9 * (kPageWindowBottom - 495) / d.factor))));
      bar->setValue(0);
      Page* scrolled = page.get();
      connect(bar, &QScrollBar::valueChanged, this, [this, scrolled](int position) {
        setTopFromScroll(*scrolled, scrolled->designValue - position);
      });
      page->bar = bar;
      addLastingControl(controls, layout_, bar, page->scrollName, twipsRect(scrollBarPlace(d)));
    }
    clip(*page);
    pages_.push_back(std::move(page));
  }

  // The frame around the pages, above them.
  for (const FramePart& part : pageFrame()) {
    QWidget* panel = plainPanel(canvas, part.dark ? kDarkBlue : QColor(Qt::white));
    addLastingControl(controls, layout_, panel, QString::fromLatin1(part.name),
                      twipsRect(part.place));
    frame_.push_back(panel);
  }
}

void PageStack::showFrame() const {
  for (QWidget* panel : frame_) {
    panel->setVisible(true);
  }
}

void PageStack::clip(const Page& page) const {
  const QRect frame = layout_.scaled(twipsRect(kFrameLeft, 0, kFrameWidth, kPageFrameBottom));
  page.widget->setMask(QRegion(frame.translated(-page.widget->pos()) & page.widget->rect()));
}

void PageStack::clipToFrame() const {
  for (const auto& page : pages_) {
    clip(*page);
  }
}

bool PageStack::eventFilter(QObject* watched, QEvent* event) {
  const auto found = std::find_if(pages_.begin(), pages_.end(),
                                  [watched](const auto& page) { return page->widget == watched; });
  if (found == pages_.end() || (*found)->bar == nullptr) {
    return QObject::eventFilter(watched, event);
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
  return QObject::eventFilter(watched, event);
}

void PageStack::setTopFromScroll(Page& page, int value) {
  // The page's own range lies well inside 16 bits, so the value taken as a 16-bit
  // integer is the value itself, whoever the caller.
  const auto value16 =
      static_cast<std::int16_t>(std::clamp(value, page.bottomValue, page.designValue));
  page.topTwips = toSingle(static_cast<double>(value16) * page.factor);
  QRect design = layout_.designOf(page.widget);
  design.moveTop(twipsToPixels(page.topTwips));
  layout_.place(page.widget, design);
  clip(page);
}

bool PageStack::isPage(const QString& name) const {
  return std::any_of(pages_.begin(), pages_.end(),
                     [&](const auto& page) { return page->name == name; });
}

float PageStack::pageTop(const QString& name) const {
  for (const auto& page : pages_) {
    if (page->name == name) {
      return page->topTwips;
    }
  }
  return 0;
}

void PageStack::setScrollValue(const QString& name, int value) {
  for (const auto& page : pages_) {
    if (page->scrollName == name) {
      const int clamped = std::clamp(value, page->bottomValue, page->designValue);
      const int position = page->designValue - clamped;
      if (page->bar->value() == position) {
        // Same position: the value-changed event is still raised, as for a user's click.
        setTopFromScroll(*page, clamped);
      } else {
        page->bar->setValue(position);
      }
      return;
    }
  }
}

int PageStack::scrollValue(const QString& name) const {
  for (const auto& page : pages_) {
    if (page->scrollName == name) {
      return page->designValue - page->bar->value();
    }
  }
  return 0;
}

}  // namespace quellor
