// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTest>

#include "app/window/form1.h"

namespace quellor {

// Shows the window at its designed size, exposed and active, as a user gets it.
inline ::testing::AssertionResult showAtDesignSize(Form1& window) {
  window.resize(Form1::layoutSize() + QSize(0, window.menuBar()->sizeHint().height()));
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    return ::testing::AssertionFailure() << "the window was never exposed";
  }
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) {
    return ::testing::AssertionFailure() << "the window never became active";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quellor
