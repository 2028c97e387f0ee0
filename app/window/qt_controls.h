// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "app/window/text_fit.h"
#include "window/screen_controls.h"

namespace quellor {

// UTF-8 text of the model side as a QString.
inline QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An entry or a read-only box: any widget with a "text" property.
class WidgetTextField final : public TextField {
 public:
  explicit WidgetTextField(QWidget* widget) : widget_(widget) {}
  std::string text() const override;
  void setText(std::string_view text) override;

 private:
  QPointer<QWidget> widget_;
};

// An echo box: a read-only box the screens write the value used into. The value is
// shown whole: where it is wider than the box, in a font made just small enough that it
// fits, the box keeping its place and size; the box's tooltip and accessible name are
// the value too, so that it can be read at full size and is heard as shown. The fit
// follows the box's font and size as the window's scale changes them.
class EchoBoxField final : public TextField {
 public:
  explicit EchoBoxField(QLabel* label);
  std::string text() const override;
  void setText(std::string_view text) override;

 private:
  QPointer<QLabel> label_;
  QPointer<TextFit> fit_;
};

class WidgetButton final : public CommandButton {
 public:
  explicit WidgetButton(QAbstractButton* button) : button_(button) {}
  bool isEnabled() const override { return button_ && button_->isEnabled(); }
  void setEnabled(bool enabled) override {
    if (button_) {
      button_->setEnabled(enabled);
    }
  }

 private:
  QPointer<QAbstractButton> button_;
};

// The hourglass over the whole application while a "Show" action computes.
class WindowBusyCursor final : public BusyCursor {
 public:
  ~WindowBusyCursor() override { setBusy(false); }
  void setBusy(bool busy) override;
  bool isBusy() const { return busy_; }

 private:
  bool busy_ = false;
};

// A real modal message box.
class DialogPrompt final : public MessagePrompt {
 public:
  explicit DialogPrompt(QWidget* parent) : parent_(parent) {}
  PromptAnswer ask(std::string_view prompt, std::string_view title, PromptIcon icon,
                   PromptButtons buttons) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace quellor
