// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QPushButton>
#include <QScrollBar>
#include <memory>

#include "app/window/accessible_names.h"
#include "app/window/form1.h"
#include "app/window/page_pictures.h"
#include "app/window/page_stack.h"
#include "app/window/picture_widget.h"
#include "app/window/twips_rect.h"
#include "app/window/window_style.h"
#include "window/control_table.h"
#include "window/page_table.h"
#include "window/view_screens.h"

// The pages of the window as it shows them: the "Return" buttons and the title, and what showing a
// help or constants page does to the rest of the window.
namespace quellor {

void Form1::buildPages() {
  pages_ = std::make_unique<PageStack>(canvas_, layout_, controls_);
  const auto addNamed = [this](QWidget* widget, const QString& name, QRect twips) {
    addLastingControl(controls_, layout_, widget, name, twips);
  };

  for (const Screen screen : kModelScreens) {
    // Its caption is given with the window's other texts, in the language chosen.
    auto* button =
        qobject_cast<QPushButton*>(makeControl({.kind = ControlKind::Button,
                                                .name = modelScreen(screen)->returnButton,
                                                .place = kReturnPlace,
                                                .text = QString()}));
    // Over a view, the constants page shows the "Return" of the view's box: it brings the
    // view back.
    connect(button, &QPushButton::clicked, this,
            [this, screen] { restoreScreen(viewScreenOf(screen_) != nullptr ? screen_ : screen); });
  }

  // The title screen: the title picture lying on a backdrop that hides everything else.
  QWidget* backdrop = plainPanel(canvas_, kDarkBlue);
  addNamed(backdrop, QString::fromLatin1(kBackdrop), twipsRect(kBackdropPlace));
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
  addNamed(title, QString::fromLatin1(kTitle), twipsRect(kTitlePlace));
  backdrop->setVisible(true);
  title->setVisible(true);
}

void Form1::showPage(std::size_t pageIndex) {
  // A page hides some of the screens' labels.
  buildScreens();
  const Page& page = pages_->page(pageIndex);
  for (std::size_t i = 0; i < pages_->size(); ++i) {
    // While a help page is shown only its own item works; the constants page leaves
    // " Useful Constants" as it was and disables the three help items.
    const Page& other = pages_->page(i);
    QAction& item = controls_.action(other.menuName);
    if (page.id == PageId::Constants) {
      if (other.id != PageId::Constants) {
        item.setEnabled(false);
      }
    } else {
      item.setEnabled(i == pageIndex);
    }
  }
  // The views' page waits too, as the other screens' help does.
  controls_.action("mnusuperposition").setEnabled(false);
  // Under a page the beat stands where it is, drawn as a pause leaves it; "Return" plays
  // it on if it was playing.
  if (viewScreenOf(screen_) != nullptr) {
    if (!pageShown_) {
      beatResumesAfterPage_ = beatPlaying();
    }
    pauseBeat();
  }
  pageShown_ = true;
  refit();
  page.widget->setVisible(true);
  describePage(*page.widget, page.id);
  pages_->showFrame();
  for (const QString& label : page.hiddenLabels) {
    controls_.widget(label).setVisible(false);
  }
  if (page.bar != nullptr) {
    page.bar->setVisible(true);
  }
  QString returnName = page.returnName;
  if (returnName.isEmpty()) {
    const ViewScreen* view = viewScreenOf(screen_);
    const ModelScreen* screen = modelScreen(view != nullptr ? view->box : screen_);
    returnName = screen != nullptr ? QString::fromLatin1(screen->returnButton) : QString();
  }
  if (!returnName.isEmpty()) {
    controls_.widget(returnName).setVisible(true);
  }
  // The page takes the keys: nothing typed may reach the entries it covers.
  if (QWidget* focused = focusWidget(); focused != nullptr && onScreen(focused)) {
    focusBeforePage_ = focused;
  }
  setScreenFocusable(false);
  page.widget->setFocus(Qt::OtherFocusReason);
}

}  // namespace quellor
