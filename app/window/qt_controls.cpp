// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/qt_controls.h"

#include <QApplication>
#include <QMessageBox>
#include <QVariant>

namespace quellor {

std::string WidgetTextField::text() const {
  return widget_ ? widget_->property("text").toString().toStdString() : std::string();
}

void WidgetTextField::setText(std::string_view text) {
  if (widget_) {
    widget_->setProperty("text", toQString(text));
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
