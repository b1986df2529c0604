// The game window's player photos: beside the rink markers for the key players of the
// situation, and along the rink's border for every player on the ice (gamescreen/IcePhotos.h).
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "gamescreen/video/ShotScenePhotos.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

namespace {

int pixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

QPixmap genericPicture(int kind, QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    PaintGenericPhoto(p, QRectF(QPointF(0, 0), QSizeF(size)), static_cast<GenericPicture>(kind));
    return picture;
}

// Shows one photo as decided; a file that will not decode falls back to the generic picture
// (hidden when that is off), so a broken file never leaves a stale or empty frame on the rink.
// A uniform photo shows the picture its side's holder has.
void showPhoto(QLabel* label, const ShownPhoto& photo, QPoint origin, bool generic,
               const std::array<QLabel*, 3>& uniforms) {
    if (!photo.visible || photo.width <= 0 || photo.height <= 0) {
        label->hide();
        return;
    }
    const QSize size(std::max(1, pixels(photo.width)), std::max(1, pixels(photo.height)));
    QPixmap picture;
    if (photo.picture == PhotoPicture::Photo) picture.load(QFile::decodeName(photo.file.c_str()));
    if (photo.picture == PhotoPicture::Uniform && (photo.uniformSide == 1 || photo.uniformSide == 2))
        picture = uniforms[static_cast<std::size_t>(photo.uniformSide)]->pixmap();
    if (picture.isNull() && (photo.picture == PhotoPicture::Generic || generic))
        picture = genericPicture(photo.picture == PhotoPicture::Generic ? photo.generic : 1, size);
    if (picture.isNull()) {
        label->hide();
        return;
    }
    label->setPixmap(picture);
    label->setToolTip(platform::qt::fromRecordText(photo.tooltip));
    label->setGeometry(QRect(origin + QPoint(pixels(photo.left), pixels(photo.top)), size));
    label->show();
    label->raise();
}

}  // namespace

void GameWindow::buildPhotos() {
    for (std::size_t m = 1; m <= kMarkers; ++m) {
        OlabImage[m] = new QLabel(IcePicture);
        OlabImage[m]->setObjectName(QString("OlabImage_%1").arg(m));
        // The border photos stand in the rink view's margin beside the rink, never over the
        // panels next to the view.
        HorOlabImage[m] = new QLabel(IcePicture);
        HorOlabImage[m]->setObjectName(QString("HorOlabImage_%1").arg(m));
        for (QLabel* l : {OlabImage[m], HorOlabImage[m]}) {
            l->setScaledContents(true);
            l->hide();
        }
    }
}

PhotoInputs GameWindow::photoInputs(const engine::Game& game, const RinkModel& model) const {
    PhotoInputs in = PhotoInputsFor(game, sources_.league, sources_.setup, model, RinkExtrasOf(game),
                                    sources_.photoFolder);
    const QRectF ice = IcePicture->iceRect();
    in.iceWidth = model.PictureWidth;
    in.iceHeight = model.PictureHeight;
    in.iceImageWidth = model.ImageWidth;
    in.windowHeight = height() * kTwipsPerPixel;
    in.iceLeft = ice.left() * kTwipsPerPixel;
    in.iceTop = ice.top() * kTwipsPerPixel;
    in.uniformLoaded = uniformHeld_;
    in.clickToShootVisible = ClickToShootShown();
    return in;
}

void GameWindow::showMarkerPhotos(bool border) {
    const QRectF ice = IcePicture->iceRect();
    const bool generic = sources_.setup != nullptr && sources_.setup->GenericPhotos == 1;
    for (std::size_t m = 1; m <= kMarkers; ++m) {
        showPhoto(OlabImage[m], photos_.onIce[m], ice.topLeft().toPoint(), generic, HiddenUniformImage);
        if (border) showPhoto(HorOlabImage[m], photos_.border[m], QPoint(0, 0), generic, HiddenUniformImage);
    }
}

void GameWindow::paintPhotos(const engine::Game& game) {
    const PhotoInputs in = photoInputs(game, rink_.model);
    RefreshRinkPhotos(photos_, rink_.model, in, sources_.setup != nullptr ? sources_.setup->BorderPhotos : 0);
    if (in.fastMode) return;
    showMarkerPhotos(true);
}

// A shot's scene moves the markers from where the refresh laid their photos out: the photos are
// laid out again for the scene, the shooter's beside him and the goalies' by their nets.
void GameWindow::paintShotScenePhotos(const engine::Game& playStart, int line, RinkModel& scene,
                                      ShotScene& values) {
    PhotoInputs in = photoInputs(playStart, scene);
    const auto L = static_cast<std::size_t>(line);
    const int side = videoLog_.Sides[L], slot = videoLog_.ShooterSlots[L];
    if ((side == 1 || side == 2) && slot >= 1 && slot <= core::kSideSlots) {
        const core::PlayerRecord& p =
            playStart.Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
        in.shooter = PhotoPlayer{p.FirstName, p.LastName, p.ShortName, p.PhotoName};
    }
    PlaceShotScenePhotos(photos_, scene, values, in, videoLog_, line);
    if (in.fastMode) return;
    showMarkerPhotos(false);
}

// While the shot prompt waits the markers stand in the shot's scene, away from the places the
// photos were laid out for: no photo shows until the next refresh lays them out again.
void GameWindow::hideMarkerPhotos() {
    for (std::size_t m = 1; m <= kMarkers; ++m) {
        photos_.onIce[m].visible = false;
        OlabImage[m]->hide();
    }
}

// A faceoff draw moves the takers about the puck: the skaters' photos leave the rink until the
// next refresh lays them out again; the goalies stay by their nets, and so do theirs.
void GameWindow::hideSkaterPhotos() {
    for (std::size_t m = 1; m <= kMarkers; ++m) {
        if (m == 6 || m == 12) continue;
        photos_.onIce[m].visible = false;
        OlabImage[m]->hide();
    }
}

// After a shown line's layout: each marker's photo follows its marker, keeping its picture and
// whether it shows.
void GameWindow::moveMarkerPhotos() {
    const QPoint origin = IcePicture->iceRect().topLeft().toPoint();
    for (std::size_t m = 1; m <= kMarkers; ++m) {
        const ShownPhoto& photo = photos_.onIce[m];
        if (!photo.visible) {
            OlabImage[m]->hide();
            continue;
        }
        OlabImage[m]->move(origin + QPoint(pixels(photo.left), pixels(photo.top)));
        OlabImage[m]->raise();
    }
}

}  // namespace gamescreen::ui
