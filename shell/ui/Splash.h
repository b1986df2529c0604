#pragma once
// The splash picture that covers the middle of the main window while it starts: the logo on
// the background texture, framed, and a loading line naming the edition. A child of the main
// window, not a window of its own; hidden once the opening screen is first painted or a
// command-bar button is pressed.
#include <QFrame>
#include <QString>
#include <vector>

#include "shell/MainCommands.h"

class QLabel;
class QPixmap;

namespace shell {

// " Loading Pelvane Hockey 2025.. "
QString SplashLoadingText(int editionYear);

struct SplashGeometry {
    LayoutRect splash;  // in the main window
    LayoutRect logo;    // the rest inside the splash
    LayoutRect frame;
    LayoutRect loadingLine;
};
// The splash 0.4 of the screen's width wide and 0.7 of that high, centred across the window
// with its centre at 47 % of the window's height; the logo 0.6 of its width in the logo
// picture's proportions (2865 x 956), raised by the loading line's height; the frame 5 % of
// the logo round it; the loading line under the frame.
SplashGeometry LayoutSplash(double screenWidth, double windowWidth, double windowHeight,
                            double loadingLineHeight);

class Splash : public QFrame {
    Q_OBJECT
public:
    explicit Splash(QWidget* mainWindow);

    // Builds and shows the splash (the load's last step). `texture` may be null.
    void LoadSplashScreen(const QPixmap* texture, const QString& photoFolder, int editionYear,
                          int screenWidth, QSize windowSize);
    // Places the splash and its parts for a window of that size (the screen width as loaded).
    void PlaceIn(QSize windowSize);
    // Loads the photo selected in SplashPhotoList into photo place `index` (0..15); a missing,
    // tiny or unreadable file leaves the place hidden.
    void LoadOneSplashPicture(int index);

    QLabel* SplashQMXImage = nullptr;
    QFrame* MainMenuShape0 = nullptr;  // MainMenuShape(0)
    QLabel* SplashLoadingLabel = nullptr;
    QLabel* OffscreenLabel = nullptr;
    // SplashPhotoList: the photo folder and the file chosen in it.
    QString SplashPhotoListPath;
    QString SplashPhotoListFile;
    std::vector<QLabel*> SplashPlayerImage;  // 0..15
    std::vector<QFrame*> PlayerPhotoShape;   // 0..15

private:
    int screenWidth_ = 0;
};

}  // namespace shell
