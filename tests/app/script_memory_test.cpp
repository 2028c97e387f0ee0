// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The script mode processes the events the window would after each command; before,
// every screen switch left about 3 KB of deferred repaints behind, for good.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMenuBar>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "app/script/form1_script.h"
#include "app/script/script_mode.h"
#include "app/window/form1.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUELLOR_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELLOR_ASAN 1
#endif
#endif

#ifdef QUELLOR_ASAN
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace quellor {
namespace {

// Bytes the program holds on its heap now.
std::int64_t heapInUse() {
#ifdef QUELLOR_ASAN
  return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 info = mallinfo2();
  return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#endif
}

// The process's resident memory now.
std::int64_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::int64_t size = 0;
  std::int64_t resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

std::string screenSwitches(int count) {
  static const char* const kMenus[] = {"menu mnuinf\n", "menu mnufin\n", "menu mnubidimensional\n"};
  std::string script;
  for (int i = 0; i < count; ++i) {
    script += kMenus[i % 3];
  }
  return script;
}

#ifndef QUELLOR_ASAN
constexpr int kSwitches = 20000;
#else
// Ten times slower under the sanitizer; a tenth of the switches still leaks 6 MB if
// the deferred repaints pile up, far above the bound below.
constexpr int kSwitches = 2000;
#endif

TEST(ScriptMemory, TwentyThousandScreenSwitchesLeaveMemoryFlat) {
  Form1 window;
  window.resize(Form1::layoutSize() + QSize(0, window.menuBar()->sizeHint().height()));
  window.show();
  QCoreApplication::processEvents();
  const int output = open("/dev/null", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(output, 0);
  std::ostringstream errors;
  Form1Script scripted(window);
  // The first paints of each screen fill the caches of fonts and pictures.
  ASSERT_EQ(runScript(scripted, screenSwitches(300), output, errors), 0) << errors.str();
  const std::int64_t heapBefore = heapInUse();
  const std::int64_t residentBefore = residentBytes();

  ASSERT_EQ(runScript(scripted, screenSwitches(kSwitches), output, errors), 0) << errors.str();
  close(output);
  EXPECT_EQ(window.ScreenMode(), (kSwitches - 1) % 3 + 1);  // the last of the cycle 1, 2, 3

  // Leaking 3 KB a switch would be some 60 MB after 20,000 switches.
  EXPECT_LT(heapInUse() - heapBefore, 1 << 20);
#ifndef QUELLOR_ASAN
  // The sanitizer keeps freed memory in quarantine, so only its heap count is exact.
  EXPECT_LT(residentBytes() - residentBefore, 8 << 20);
#else
  (void)residentBefore;
#endif
}

}  // namespace
}  // namespace quellor
