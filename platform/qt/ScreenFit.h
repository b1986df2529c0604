#pragma once
// A window's designed size, made to fit the screen it opens on: what is larger than the screen's
// free area (less a margin for the frame) shrinks to it, so that no window opens past the edges of
// a small screen.
#include <QGuiApplication>
#include <QScreen>
#include <QSize>

namespace platform::qt {

inline QSize FitToScreen(QSize designed) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return designed;
    const QRect area = screen->availableGeometry();
    // The share of the free area left for the window's frame and title bar.
    constexpr double kWidthShare = 0.98;
    constexpr double kHeightShare = 0.95;
    return designed.boundedTo(
        QSize(static_cast<int>(area.width() * kWidthShare), static_cast<int>(area.height() * kHeightShare)));
}

}  // namespace platform::qt
