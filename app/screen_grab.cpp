/*
 * Captures a widget as the screen shows it: pending events run first so queued paints land, then
 * the widget's rectangle, offset within its top-level window, is grabbed; a hidden window, or one
 * without a native window or screen, gives an empty image.
 */
#include "app/screen_grab.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace quellor {

QImage grabFromScreen(QWidget& widget) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  QWidget* top = widget.window();
  QWindow* handle = top->windowHandle();
  if (handle == nullptr || !top->isVisible() || handle->screen() == nullptr) {
    return {};
  }
  const QPoint origin = widget.mapTo(top, QPoint(0, 0));
  const QPixmap pixels = handle->screen()->grabWindow(top->winId(), origin.x(), origin.y(),
                                                      widget.width(), widget.height());
  return pixels.toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace quellor
