/*
 * Draws and places the splash panel over the main window. The constructor creates all child
 * widgets hidden with the panel; LoadSplashScreen then sets texture, text and photo folder,
 * remembers the screen width and calls PlaceIn. PlaceIn turns the fractions of LayoutSplash into
 * widget rectangles and can be called again for another window size. Photos are loaded one at a
 * time by LoadOneSplashPicture, which needs the folder and a chosen file name to be set
 * beforehand.
 */
#include "shell/ui/Splash.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace shell {

namespace {

// Rounds the edges and takes the size from them, so rectangles that share an edge still meet after
// rounding. A left of 10.4 and a right of 15.7 become 10 and 16, width 6, where rounding the span
// of 5.3 would give 5.
QRect toRect(const LayoutRect& r) {
    return QRect(qRound(r.left), qRound(r.top), qRound(r.right()) - qRound(r.left),
                 qRound(r.bottom()) - qRound(r.top));
}

// The program's logo drawn at the given size: we ship no logo picture, so it is painted.
QPixmap paintLogo(QSize size) {
    // At least one pixel each way, because a QPainter cannot paint on a null pixmap.
    QPixmap logo(size.expandedTo(QSize(1, 1)));
    logo.fill(QColor(16, 40, 84));
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 215, 235), std::max(1, size.height() / 40)));
    p.drawRoundedRect(QRectF(logo.rect()).adjusted(3, 3, -3, -3), size.height() / 8.0, size.height() / 8.0);
    QFont font("Sans Serif");
    font.setBold(true);
    font.setPixelSize(std::max(6, size.height() * 2 / 5));
    // The text starts at two fifths of the height and shrinks pixel by pixel until it fills at
    // most nine tenths of the width. The floor of 6 ends the loop for very narrow sizes, where the
    // text may then be cut.
    while (font.pixelSize() > 6 &&
           QFontMetrics(font).horizontalAdvance("Pelvane Hockey") > size.width() * 9 / 10)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(logo.rect(), Qt::AlignCenter, "Pelvane Hockey");
    return logo;
}

}  // namespace

QString SplashLoadingText(int editionYear) {
    return QString(" Loading Pelvane Hockey %1.. ").arg(editionYear);
}

// The splash is placed in window coordinates, the other three inside the splash. For a screen 1000
// wide, a window of 1000 x 800 and a line height of 20, the splash is 400 x 280 at (300, 236), and
// the logo is 240 wide and about 80 high at (80, 80).
SplashGeometry LayoutSplash(double screenWidth, double windowWidth, double windowHeight, double lineHeight) {
    SplashGeometry g;
    g.splash.width = 0.4 * screenWidth;
    g.splash.height = 0.7 * g.splash.width;
    g.splash.left = 0.5 * windowWidth - g.splash.width / 2;
    g.splash.top = 0.47 * windowHeight - g.splash.height / 2;

    g.logo.width = 0.6 * g.splash.width;
    g.logo.height = g.logo.width * 956 / 2865;
    g.logo.left = g.splash.width / 2 - g.logo.width / 2;
    g.logo.top = g.splash.height / 2 - g.logo.height / 2 - lineHeight;

    g.frame.width = 1.06 * g.logo.width;
    g.frame.height = 1.1 * g.logo.height;
    g.frame.left = g.logo.left - 0.05 * g.logo.width;
    g.frame.top = g.logo.top - 0.05 * g.logo.height;

    g.loadingLine.width = g.frame.width;
    g.loadingLine.height = lineHeight;
    g.loadingLine.left = g.frame.left;
    g.loadingLine.top = g.frame.top + 1.2 * g.frame.height;
    return g;
}

Splash::Splash(QWidget* mainWindow) : QFrame(mainWindow) {
    setObjectName("SplashPicture");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(28, 52, 96));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    MainMenuShape0 = new QFrame(this);
    MainMenuShape0->setObjectName("MainMenuShape0");
    MainMenuShape0->setFrameShape(QFrame::Box);
    MainMenuShape0->setLineWidth(2);
    SplashQMXImage = new QLabel(this);
    SplashQMXImage->setObjectName("SplashQMXImage");
    SplashQMXImage->setScaledContents(true);
    SplashLoadingLabel = new QLabel(this);
    SplashLoadingLabel->setObjectName("SplashLoadingLabel");
    SplashLoadingLabel->setAlignment(Qt::AlignCenter);
    OffscreenLabel = new QLabel(this);
    OffscreenLabel->setObjectName("Label2");
    OffscreenLabel->move(-9999, -9999);
    // The photo places are hidden one by one because Qt shows a parent's children along with it
    // unless they were explicitly hidden. All of them are children of the splash, which deletes
    // them.
    for (int i = 0; i <= 15; ++i) {
        auto* image = new QLabel(this);
        image->setScaledContents(true);
        image->hide();
        SplashPlayerImage.push_back(image);
        auto* shape = new QFrame(this);
        shape->setFrameShape(QFrame::Box);
        shape->hide();
        PlayerPhotoShape.push_back(shape);
    }
    hide();
}

void Splash::LoadSplashScreen(const QPixmap* texture, const QString& photoFolder, int editionYear,
                              int screenWidth, QSize windowSize) {
    // The brush keeps its own shared copy of the pixmap, so the caller's texture need not live on.
    // Without a texture the present background stays.
    if (texture && !texture->isNull()) {
        QPalette pal = palette();
        pal.setBrush(QPalette::Window, QBrush(*texture));
        setPalette(pal);
    }
    SplashLoadingLabel->setText(SplashLoadingText(editionYear));
    SplashPhotoListPath = photoFolder;
    for (int i = 0; i <= 15; ++i) {
        SplashPlayerImage[static_cast<std::size_t>(i)]->hide();
        SplashPlayerImage[static_cast<std::size_t>(i)]->setFrameShape(QFrame::NoFrame);
        PlayerPhotoShape[static_cast<std::size_t>(i)]->hide();
    }
    hide();
    // PlaceIn reads the stored width and the label's size hint, so both the width and the loading
    // text must be set before it is called.
    screenWidth_ = screenWidth;
    PlaceIn(windowSize);
    raise();
    show();
}

void Splash::PlaceIn(QSize windowSize) {
    const double lineHeight = SplashLoadingLabel->sizeHint().height();
    const SplashGeometry g = LayoutSplash(screenWidth_, windowSize.width(), windowSize.height(), lineHeight);
    setGeometry(toRect(g.splash));
    SplashQMXImage->setGeometry(toRect(g.logo));
    // The logo is painted at the size the label was just given, so the geometry must be set first.
    SplashQMXImage->setPixmap(paintLogo(SplashQMXImage->size()));
    MainMenuShape0->setGeometry(toRect(g.frame));
    SplashLoadingLabel->setGeometry(toRect(g.loadingLine));
}

void Splash::LoadOneSplashPicture(int index) {
    if (SplashPhotoListFile.isEmpty() || index < 0 || index > 15) return;
    QLabel* place = SplashPlayerImage[static_cast<std::size_t>(index)];
    // Hidden before the file is tried, so a failed load does not leave the previous photo
    // standing. A bad index or an empty file name returns earlier and changes nothing.
    place->hide();
    const QFileInfo file(QDir(SplashPhotoListPath).filePath(SplashPhotoListFile));
    if (!file.exists() || file.size() <= 10) return;
    QPixmap photo;
    if (!photo.load(file.filePath())) return;
    place->setPixmap(photo);
    place->show();
}

}  // namespace shell
