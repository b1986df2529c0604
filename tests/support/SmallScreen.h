#pragma once
// Whether a window fits a 1366 x 768 screen: what its contents need is within that screen's free
// area, and it opens no larger than the screen it is shown on beyond that need.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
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

// No two shown controls side by side in one parent lie over each other: a label drawn under a
// list box, say. Frames and other containers are looked into, not compared.
inline void ExpectNoOverlappingControls(const QWidget& window) {
    const auto isControl = [](const QWidget* w) {
        return w->isVisible() && !w->isWindow() &&
               (w->inherits("QLabel") || w->inherits("QAbstractButton") || w->inherits("QComboBox") ||
                w->inherits("QLineEdit") || w->inherits("QAbstractSpinBox"));
    };
    const QList<QWidget*> all = window.findChildren<QWidget*>();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (!isControl(all[i])) continue;
        for (qsizetype j = i + 1; j < all.size(); ++j) {
            if (!isControl(all[j]) || all[j]->parentWidget() != all[i]->parentWidget()) continue;
            const QRect a = all[i]->geometry(), b = all[j]->geometry();
            EXPECT_FALSE(a.intersects(b))
                << window.windowTitle().toStdString() << ": " << all[i]->metaObject()->className() << " \""
                << all[i]->property("text").toString().toStdString() << "\" and "
                << all[j]->metaObject()->className() << " \""
                << all[j]->property("text").toString().toStdString() << "\"";
        }
    }
}

// Every shown one-line text label is wide and tall enough for its whole text in its own font:
// no score or name is cut at an edge.
inline void ExpectNoCutLabels(const QWidget& window) {
    for (const QLabel* l : window.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText ||
            l->text().contains('\n'))
            continue;
        const QFontMetrics fm(l->font());
        const QRect room = l->contentsRect();
        EXPECT_GE(room.width(), fm.horizontalAdvance(l->text()))
            << window.windowTitle().toStdString() << ": " << l->objectName().toStdString() << " \""
            << l->text().toStdString() << "\" is cut";
        EXPECT_GE(room.height(), fm.height())
            << window.windowTitle().toStdString() << ": " << l->objectName().toStdString() << " \""
            << l->text().toStdString() << "\" is cut";
    }
}

}  // namespace pelvane::test
