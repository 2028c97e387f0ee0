#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

// The window tests need an application object; they run headless and in the C locale
// whatever the environment says.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  std::setlocale(LC_ALL, "C");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
