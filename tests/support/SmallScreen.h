#pragma once
// Whether a window fits a 1366 x 768 screen: what its contents need is within that screen's free
// area, and it opens no larger than the screen it is shown on beyond that need.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace pelvane::test {

inline void ExpectFitsSmallScreen(const QWidget& window) {
    const QSize need = window.minimumSizeHint();
    EXPECT_LE(need.width(), 1366 * 98 / 100) << window.windowTitle().toStdString();
    EXPECT_LE(need.height(), 768 * 95 / 100) << window.windowTitle().toStdString();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(window.width(), std::max(area.width(), need.width())) << window.windowTitle().toStdString();
    EXPECT_LE(window.height(), std::max(area.height(), need.height())) << window.windowTitle().toStdString();
}

}  // namespace pelvane::test
