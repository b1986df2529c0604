/*
 * Both lookups go through the application's top-level windows by object name and then search the
 * match's children for a named QLabel. Nothing is cached, so each call reads the label as it looks
 * at that moment.
 */
#include "platform/qt/MainTexture.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace platform::qt {

QPixmap MainWindowTexture(const QString& mainWindowName, const QString& panelName) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != mainWindowName) continue;
        // A window of the right name without the label does not end this search, while the colour
        // lookup below gives up at the first window that matches.
        if (const auto* panel = top->findChild<QLabel*>(panelName)) return panel->pixmap();
    }
    return {};
}

bool UseMainWindowTexture(QWidget* window) {
    const QPixmap texture = MainWindowTexture();
    if (window == nullptr || texture.isNull()) return false;
    QPalette palette = window->palette();
    palette.setBrush(QPalette::Window, QBrush(texture));
    window->setPalette(palette);
    // A child widget paints its palette's Window brush only with this set.
    window->setAutoFillBackground(true);
    return true;
}

std::optional<LabelColours> MainWindowLabelColours(const QString& mainWindowName, const QString& labelName) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != mainWindowName) continue;
        auto* label = top->findChild<QLabel*>(labelName);
        if (label == nullptr) return std::nullopt;
        // A style sheet's colours reach the palette when the label is polished.
        label->ensurePolished();
        const QPalette& p = label->palette();
        return LabelColours{p.color(label->foregroundRole()), p.color(label->backgroundRole())};
    }
    return std::nullopt;
}

}  // namespace platform::qt
