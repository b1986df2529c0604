#include "platform/qt/MainTexture.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace platform::qt {

QPixmap MainWindowTexture(const QString& mainWindowName, const QString& panelName) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != mainWindowName) continue;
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
    window->setAutoFillBackground(true);
    return true;
}

}  // namespace platform::qt
