// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/text_fit.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace quellor {

namespace {

void setSize(QFont& font, double size) {
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(size))));
  } else {
    font.setPointSizeF(std::max(1.0, size));
  }
}

}  // namespace

TextFit::TextFit(QWidget* control) : QObject(control), control_(control), own_(control->font()) {
  control->installEventFilter(this);
}

double TextFit::room(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    return label->contentsRect().width() - 2 * label->margin();
  }
  const int margin = control.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &control);
  return control.contentsRect().width() - 2 * margin;
}

QString TextFit::shownText(const QWidget& control) {
  QString text = control.property("text").toString();
  if (qobject_cast<const QAbstractButton*>(&control) != nullptr) {
    // "&&" is a shown ampersand, a single "&" marks the accelerator key.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  }
  return text;
}

void TextFit::fit() {
  if (!control_) {
    return;
  }
  // A hidden control's text is measured when it is shown: most controls of the window
  // are hidden at any time, and measuring loads the fonts of their sizes.
  pending_ = control_->isHidden();
  if (pending_) {
    return;
  }
  const QString text = shownText(*control_);
  const double space = room(*control_);
  QFont font = own_;
  const double width = QFontMetricsF(font).horizontalAdvance(text);
  if (space > 0 && width > space) {
    const bool pixels = own_.pixelSize() > 0;
    double size = pixels ? own_.pixelSize() : own_.pointSizeF();
    // Font widths do not scale exactly with the size: start from the proportional size
    // and step down until the text fits.
    size = size * space / width;
    for (int step = 0; step < 64; ++step) {
      setSize(font, size);
      if (QFontMetricsF(font).horizontalAdvance(text) <= space || size <= 1) {
        break;
      }
      size *= 0.97;
    }
  }
  if (font != control_->font()) {
    fitting_ = true;
    control_->setFont(font);
    fitting_ = false;
  }
}

bool TextFit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == control_) {
    if (event->type() == QEvent::FontChange && !fitting_) {
      own_ = control_->font();
      fit();
    } else if (event->type() == QEvent::Resize ||
               (event->type() == QEvent::ShowToParent && pending_)) {
      fit();
    }
  }
  return QObject::eventFilter(watched, event);
}

void fitText(QWidget* control) {
  if (control == nullptr) {
    return;
  }
  if (auto* fit = control->findChild<TextFit*>(QString(), Qt::FindDirectChildrenOnly)) {
    fit->fit();
  }
}

}  // namespace quellor
