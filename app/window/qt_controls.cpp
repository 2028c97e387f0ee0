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

#include "app/window/text_fit.h"

namespace quellor {

std::string WidgetTextField::text() const {
  return widget_ ? widget_->property("text").toString().toStdString() : std::string();
}

void WidgetTextField::setText(std::string_view text) {
  if (widget_) {
    widget_->setProperty("text", toQString(text));
    // A box that keeps its text inside (the views' clock) fits the new text.
    fitText(widget_);
  }
}

EchoBoxField::EchoBoxField(QLabel* label)
    : label_(label), fit_(label != nullptr ? new TextFit(label) : nullptr) {}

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
