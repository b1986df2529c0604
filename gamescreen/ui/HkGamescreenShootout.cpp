// The shooter's picture in the shootout and penalty-shot play-call boxes: his photo when one is
// at hand, else his team's image from the scoreboard (gamescreen/ShootoutPanel.h).
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "gamescreen/ShootoutPanel.h"
#include "gamescreen/ui/HkGamescreen.h"

namespace gamescreen::ui {

namespace {

constexpr int kImageHeight = 64;

QLabel* shooterImage(const QString& name, QWidget* box) {
    auto* image = new QLabel(box);
    image->setObjectName(name);
    image->setScaledContents(true);
    image->setFixedSize(kImageHeight, kImageHeight);
    image->hide();
    if (auto* column = box->layout()) column->addWidget(image);
    return image;
}

}  // namespace

void HkGamescreen::buildShootoutImages() {
    ShootOutImage = shooterImage("ShootOutImage", ShootOutPlayCallPicture);
    PenaltyShotImage = shooterImage("PenaltyShotImage", PenaltyShotPlayCallPicture);
}

void HkGamescreen::paintShootoutImages(const engine::Game& game) {
    const ShootoutPictures pictures =
        ShootoutShooterPicture(game, sources_.league.Rules.ImageScale, sources_.photoFolder);
    if (!pictures.shown) return;
    const int side = DrawnOffenseSide(game) == 2 ? 2 : 1;
    ShootOutImage->setPixmap(TeamImage[static_cast<std::size_t>(side)]->pixmap());
    ShootOutImage->setFixedSize(kImageHeight, kImageHeight);
    ShootOutImage->show();
    PenaltyShotImage->setFixedSize(kImageHeight, kImageHeight);
    if (pictures.photo) {
        // A photo that will not decode leaves the team's image in place.
        QPixmap photo;
        if (photo.load(QString::fromStdString(pictures.file.string()))) {
            ShootOutImage->setPixmap(photo);
            const int width =
                std::max(1, static_cast<int>(std::lround(kImageHeight * pictures.widthPerHeight)));
            ShootOutImage->setFixedSize(width, kImageHeight);
            PenaltyShotImage->setFixedSize(width, kImageHeight);
        }
    }
    if (pictures.penaltyShotCopies) {
        PenaltyShotImage->setPixmap(ShootOutImage->pixmap());
        PenaltyShotImage->setVisible(!ShootOutImage->isHidden());
    }
}

}  // namespace gamescreen::ui
