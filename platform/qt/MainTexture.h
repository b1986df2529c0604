#pragma once
// The main window's panel texture, which several windows borrow as their background: the picture
// of the main window's leader panel. Windows find it by the objects' names, so that they need not
// know the main window.
#include <QPixmap>
#include <QString>

class QWidget;

namespace platform::qt {

// The picture of the label `panelName` in the top-level window `mainWindowName`; a null pixmap
// when either is missing or the label shows no picture.
QPixmap MainWindowTexture(const QString& mainWindowName = QStringLiteral("HKMAINMENU"),
                          const QString& panelName = QStringLiteral("LeaderPicture"));

// Tiles the main window's texture over `window`'s background. Without a texture the window keeps
// its own look and false is returned.
bool UseMainWindowTexture(QWidget* window);

}  // namespace platform::qt
