#pragma once
// A window's designed size, made to fit the screen it opens on: what is larger than the screen's
// free area (less a margin for the frame) shrinks to it, so that no window opens past the edges of
// a small screen.
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QSize>
#include <QWidget>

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

// A window that fills most of the screen's height in its designed proportions: `heightShare` of
// the free height, the width following the designed ratio, and where that is wider than
// `widthShare` of the free width, that width with the height following it. Unlike FitToScreen it
// also grows a window on a large screen.
inline QSize FitToScreenHeight(QSize designed, double heightShare, double widthShare) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || designed.isEmpty()) return designed;
    const QRect area = screen->availableGeometry();
    int height = qRound(heightShare * area.height());
    int width = qRound(double(designed.width()) / designed.height() * height);
    if (width > widthShare * area.width()) {
        width = qRound(widthShare * area.width());
        height = qRound(double(designed.height()) / designed.width() * width);
    }
    return {width, height};
}

// A window drawn for a screen 18270 twips (1218 pixels) wide, scaled by the screen's width in its
// designed proportions, as long as the screen is larger than 1000 by 500 twips; never past the
// screen's free area.
inline QSize ScaleToScreenWidth(QSize designed) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || designed.isEmpty()) return designed;
    constexpr double kTwipsPerPixel = 15.0;
    constexpr double kDesignScreenTwips = 18270.0;
    const QRect area = screen->availableGeometry();
    if (area.width() * kTwipsPerPixel <= 1000 || area.height() * kTwipsPerPixel <= 500) return designed;
    const double scale = area.width() * kTwipsPerPixel / kDesignScreenTwips;
    const int width = qRound(designed.width() * scale);
    const int height = qRound(double(designed.height()) / designed.width() * width);
    return FitToScreen(QSize(width, height));
}

// Moves a shown window, its frame and title bar included, inside the screen's free area where the
// window manager placed it partly past an edge (below a parent that stands low, say). Run once
// the window is mapped, when its frame is known.
inline void KeepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    if (frame.bottom() > area.bottom()) frame.moveBottom(area.bottom());
    if (frame.right() > area.right()) frame.moveRight(area.right());
    if (frame.top() < area.top()) frame.moveTop(area.top());
    if (frame.left() < area.left()) frame.moveLeft(area.left());
    if (frame.topLeft() != window.frameGeometry().topLeft()) window.move(frame.topLeft());
}

// A page larger than a small screen's free area, placed in a frameless scroll area: the page fills the
// area when there is room and scrolls when there is not, so the window holding it can open smaller.
inline QScrollArea* ScrollWhenSmall(QWidget* page) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

}  // namespace platform::qt
