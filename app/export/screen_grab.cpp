// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/screen_grab.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <utility>

namespace quellor {

namespace {

// The offscreen platform at a device pixel ratio above 1 crops a window's own grab to
// the window's size in logical pixels, and paints the windows of a screen grab at their
// logical positions taken as device pixels. So the screen is grabbed from its corner to
// the widget's far corner, and the widget cut out where the platform put it.
QImage grabOffscreenScaled(QWidget& widget, QWindow& handle, qreal ratio) {
  const QPoint inWindow = widget.mapTo(widget.window(), QPoint(0, 0));
  const QPoint corner(handle.position().x() + static_cast<int>(std::lround(inWindow.x() * ratio)),
                      handle.position().y() + static_cast<int>(std::lround(inWindow.y() * ratio)));
  const QSize pixels(static_cast<int>(std::lround(widget.width() * ratio)),
                     static_cast<int>(std::lround(widget.height() * ratio)));
  const auto logical = [ratio](int device) { return static_cast<int>(std::ceil(device / ratio)); };
  QImage screen = handle.screen()
                      ->grabWindow(0, 0, 0, logical(corner.x() + pixels.width()),
                                   logical(corner.y() + pixels.height()))
                      .toImage();
  // A window at the screen's corner is the whole grab: no second copy of it.
  const QRect place(corner, pixels);
  QImage cut = place == screen.rect() ? std::move(screen) : screen.copy(place);
  cut.setDevicePixelRatio(ratio);
  return cut;
}

// The window's backing store as the offscreen screen shows it, or null where the store
// is not that: another platform, a store that is not an image, or one not yet painted at
// the window's present size (it would not hold the window as it stands).
QImage offscreenStore(QWidget& top, QWindow& handle, qreal ratio) {
  if (QGuiApplication::platformName() != QLatin1String("offscreen") || !handle.isExposed()) {
    return {};
  }
  QBackingStore* store = top.backingStore();
  QPaintDevice* device = store != nullptr ? store->paintDevice() : nullptr;
  if (device == nullptr || device->devType() != QInternal::Image) {
    return {};
  }
  const auto& pixels = *static_cast<const QImage*>(device);
  const QSize expected(static_cast<int>(std::lround(top.width() * ratio)),
                       static_cast<int>(std::lround(top.height() * ratio)));
  if (pixels.size() != expected || pixels.format() != QImage::Format_RGB32 ||
      pixels.devicePixelRatio() != ratio) {
    return {};
  }
  return pixels;
}

}  // namespace

void withScreenPixels(QWidget& window, const std::function<void(const QImage&)>& use) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  QWidget* top = window.window();
  QWindow* handle = top->windowHandle();
  if (top == &window && handle != nullptr && top->isVisible() && handle->screen() != nullptr) {
    const QImage store = offscreenStore(*top, *handle, handle->devicePixelRatio());
    if (!store.isNull()) {
      use(store);
      return;
    }
  }
  use(grabFromScreen(window));
}

QImage grabFromScreen(QWidget& widget) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  QWidget* top = widget.window();
  QWindow* handle = top->windowHandle();
  if (handle == nullptr || !top->isVisible() || handle->screen() == nullptr) {
    return {};
  }
  const qreal ratio = handle->devicePixelRatio();
  if (ratio != 1 && QGuiApplication::platformName() == QLatin1String("offscreen")) {
    return grabOffscreenScaled(widget, *handle, ratio).convertToFormat(QImage::Format_RGB32);
  }
  const QPoint origin = widget.mapTo(top, QPoint(0, 0));
  // The grab's pixels are let go of before the conversion, which can then work in place
  // instead of holding a second copy of the window.
  QImage image =
      handle->screen()
          ->grabWindow(top->winId(), origin.x(), origin.y(), widget.width(), widget.height())
          .toImage();
  return std::move(image).convertToFormat(QImage::Format_RGB32);
}

}  // namespace quellor
