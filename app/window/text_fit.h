// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace quellor {

// Keeps a control's one-line text (a label's or a button's) inside the control. The font
// the window gives the control (at its current scale) is remembered as its own; the text
// gets that font where it fits, else the largest smaller size at which it does, the
// control keeping its place and size. A font change that this object did not make is the
// window's, and becomes the control's own font. A text that fits at the design size (every
// English one) keeps its font, so the layout stays as designed; a longer translation is
// drawn smaller rather than cut off.
class TextFit final : public QObject {
  // fitText() finds a control's TextFit by its type among the control's children.
  Q_OBJECT

 public:
  explicit TextFit(QWidget* control);

  // Fits the control's text again; its owner calls it after changing the text. A hidden
  // control's is fitted when it is shown.
  void fit();

  // The width a control's text may take: a label's contents, a button's inside its
  // margins.
  static double room(const QWidget& control);
  // The control's text as drawn, without the marks of its accelerator key.
  static QString shownText(const QWidget& control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> control_;
  QFont own_;
  bool fitting_ = false;
  // Asked to fit while hidden: fitted when shown.
  bool pending_ = false;
};

// Fits the text of a control that has a TextFit; nothing for one without.
void fitText(QWidget* control);

}  // namespace quellor
