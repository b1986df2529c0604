#pragma once
// The main window's look that several windows borrow: its panel texture as their background (the
// picture of the main window's leader panel) and the colours of its current-league label. Windows
// find them by the objects' names, so that they need not know the main window.
#include <QColor>
#include <QPixmap>
#include <QString>
#include <optional>

class QWidget;

namespace platform::qt {

// The picture of the label `panelName` in the top-level window `mainWindowName`; a null pixmap
// when either is missing or the label shows no picture.
QPixmap MainWindowTexture(const QString& mainWindowName = QStringLiteral("HKMAINMENU"),
                          const QString& panelName = QStringLiteral("LeaderPicture"));

// Tiles the main window's texture over `window`'s background. Without a texture the window keeps
// its own look and false is returned.
bool UseMainWindowTexture(QWidget* window);

// The text and background colours the label `labelName` of the top-level window `mainWindowName`
// is drawn in (the current-league label: teal in the regular season, red in the playoffs);
// nothing when either is missing.
struct LabelColours {
    QColor text;
    QColor back;
};
std::optional<LabelColours> MainWindowLabelColours(
    const QString& mainWindowName = QStringLiteral("HKMAINMENU"),
    const QString& labelName = QStringLiteral("CurrentLabel"));

}  // namespace platform::qt
