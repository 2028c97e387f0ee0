// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/qt_controls.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace quellor {

// Keeps an echo box's text inside the box. The font the window gives the box (at its
// current scale) is remembered as the box's own; the text gets that font where it fits,
// else the largest smaller size at which it does. A font change that this object did
// not make is the window's, and becomes the box's own font.
class EchoFit final : public QObject {
 public:
  explicit EchoFit(QLabel* label) : QObject(label), label_(label), own_(label->font()) {
    label->installEventFilter(this);
  }

  void fit() {
    if (!label_) {
      return;
    }
    const QString text = label_->text();
    const double room = label_->contentsRect().width() - 2 * label_->margin();
    QFont font = own_;
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    if (room > 0 && width > room) {
      const bool pixels = own_.pixelSize() > 0;
      double size = pixels ? own_.pixelSize() : own_.pointSizeF();
      // Font widths do not scale exactly with the size: start from the proportional size
      // and step down until the text fits.
      size = size * room / width;
      for (int step = 0; step < 64; ++step) {
        setSize(font, size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= room || size <= 1) {
          break;
        }
        size *= 0.97;
      }
    }
    if (font != label_->font()) {
      fitting_ = true;
      label_->setFont(font);
      fitting_ = false;
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_) {
      if (event->type() == QEvent::FontChange && !fitting_) {
        own_ = label_->font();
        fit();
      } else if (event->type() == QEvent::Resize) {
        fit();
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static void setSize(QFont& font, double size) {
    if (font.pixelSize() > 0) {
      font.setPixelSize(std::max(1, static_cast<int>(std::floor(size))));
    } else {
      font.setPointSizeF(std::max(1.0, size));
    }
  }

  QPointer<QLabel> label_;
  QFont own_;
  bool fitting_ = false;
};

std::string WidgetTextField::text() const {
  return widget_ ? widget_->property("text").toString().toStdString() : std::string();
}

void WidgetTextField::setText(std::string_view text) {
  if (widget_) {
    widget_->setProperty("text", toQString(text));
  }
}

EchoBoxField::EchoBoxField(QLabel* label)
    : label_(label), fit_(label != nullptr ? new EchoFit(label) : nullptr) {}

std::string EchoBoxField::text() const {
  return label_ ? label_->text().toStdString() : std::string();
}

void EchoBoxField::setText(std::string_view text) {
  if (!label_) {
    return;
  }
  const QString shown = toQString(text);
  label_->setText(shown);
  // The blank of a newly opened screen and the empty text of a cleared box say nothing.
  const QString value = shown.trimmed();
  label_->setToolTip(value);
  label_->setAccessibleName(value);
  if (fit_) {
    fit_->fit();
  }
}

void WindowBusyCursor::setBusy(bool busy) {
  if (busy == busy_) {
    return;
  }
  busy_ = busy;
  if (qApp == nullptr) {
    return;
  }
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

PromptAnswer DialogPrompt::ask(std::string_view prompt, std::string_view title, PromptIcon icon,
                               PromptButtons buttons) {
  QMessageBox box(parent_);
  // The program's messages are plain text, whatever a file name in them looks like.
  box.setTextFormat(Qt::PlainText);
  box.setText(toQString(prompt));
  box.setWindowTitle(toQString(title));
  switch (icon) {
    case PromptIcon::None:
      box.setIcon(QMessageBox::NoIcon);
      break;
    case PromptIcon::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
    case PromptIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case PromptIcon::Exclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case PromptIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
  }
  if (buttons == PromptButtons::OkCancel) {
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  box.setDefaultButton(QMessageBox::Ok);
  // The hourglass must not hide the pointer while the user answers.
  const bool overridden = QApplication::overrideCursor() != nullptr;
  if (overridden) {
    QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  const int result = box.exec();
  if (overridden) {
    QApplication::restoreOverrideCursor();
  }
  return result == QMessageBox::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
}

}  // namespace quellor
