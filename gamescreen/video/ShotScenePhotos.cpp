#include "gamescreen/video/ShotScenePhotos.h"

#include <algorithm>

namespace gamescreen {

namespace {

std::size_t slotAt(int i) { return static_cast<std::size_t>(i); }

bool holdsPicture(const ShownPhoto& photo) { return photo.picture != PhotoPicture::None; }

// The penalty-shot or shootout shooter's own photo on marker 1, or the generic forward's picture
// when the league shows generic photos; hidden without either.
void loadShooterPhoto(RinkPhotos& photos, const PhotoInputs& in, int mode) {
    ShownPhoto& photo = photos.onIce[1];
    photo.picture = PhotoPicture::None;
    photo.file.clear();
    photo.visible = false;
    if (auto file = PlayerPhotoFile(in, in.shooter.photoName); !file.empty()) {
        photo.picture = PhotoPicture::Photo;
        photo.file = std::move(file);
        photo.visible = mode != 0;
    } else if (in.genericFallback == 1 && mode != 0) {
        photo.picture = PhotoPicture::Generic;
        photo.generic = 1;
        photo.visible = true;
    }
}

// The upright rink: the defending goalie's photo centred across his label, near the end of the
// picture he guards.
void placeUprightGoaliePhoto(RinkPhotos& photos, const RinkModel& model, const PhotoInputs& in, int d) {
    if (in.goaliePhotos[1] != 1) return;
    const int g = d == 1 ? 6 : 12;
    ShownPhoto& photo = photos.onIce[slotAt(g)];
    const MarkerLabel& l = model.label(g);
    photo.left = Nearest(l.Left + l.Width / 2 - photo.width / 2);
    photo.top = Nearest(d == 1 ? model.PictureHeight * 0.05 : model.PictureHeight * 0.95 - photo.height);
    photo.visible = in.extraAttacker[slotAt(d)] != 1 && holdsPicture(photo);
}

// The flat rink: the shooter's photo on the side of his label away from the net he attacks, the
// defending goalie's against the end boards, both goalies' by the preference.
void placeFlatPhotos(RinkPhotos& photos, const RinkModel& model, const ShotScene& scene,
                     const PhotoInputs& in, int s, int d, int m, int mode) {
    ShownPhoto& shooter = photos.onIce[slotAt(m)];
    const MarkerLabel& l = model.label(m);
    const double IH = model.PictureHeight;
    shooter.left = Nearest(s == 1 ? l.Left - shooter.width : l.Left + model.MarkerLabelWidth);
    double top = Nearest(l.Top + l.Height / 2 - shooter.height / 2);
    top = std::min(top, IH - shooter.height - 60);
    shooter.top = std::max(top, 60.0);
    if (mode == 0)
        shooter.visible = false;
    else if (photos.photoLoaded[slotAt(m)] == 1)
        shooter.visible = true;

    const int g = d == 1 ? 6 : 12;
    ShownPhoto& goalie = photos.onIce[slotAt(g)];
    const MarkerLabel& gl = model.label(g);
    goalie.left = d == 1 ? 40 : Nearest(model.ImageWidth - goalie.width - 40);
    goalie.top = Nearest(scene.DefendingGoalieTop + gl.Height / 2 - goalie.height / 2);
    for (int k = 1; k <= 2; ++k) {
        ShownPhoto& photo = photos.onIce[slotAt(6 * k)];
        if (in.goaliePhotos[0] == 0)
            photo.visible = false;
        else if (in.extraAttacker[slotAt(k)] != 1)
            photo.visible = holdsPicture(photo);
    }
}

// Each skater marker's photo laid out for the player on the ice at the play's start, then hidden
// unless he took the shot. Only the shooter's label may move for his photo: a photo that is not
// shown moves no one, and the puck stays on the shooter's stick.
void layOutSkaterPhotos(RinkPhotos& photos, RinkModel& model, ShotScene& scene, const PhotoInputs& in,
                        int shooterSlot) {
    for (int k = 1; k <= 2; ++k)
        for (int p = 1; p <= 5; ++p) {
            const int i = RinkModel::Marker(k, p);
            const int slot = in.rosterSlots[slotAt(i)];
            MarkerLabel& l = model.label(i);
            const double left = l.Left;
            ShowIceLabelPhoto(photos, model, in, k, p, i, slot);
            if (slot != shooterSlot || slot <= 0) {
                photos.onIce[slotAt(i)].visible = false;
                l.Left = left;
                continue;
            }
            const double dx = l.Left - left;
            if (dx == 0) continue;
            CentreShape(model, i);
            model.Puck.Left += dx;
            scene.PuckSpotX += dx;
        }
}

}  // namespace

void PlaceShotScenePhotos(RinkPhotos& photos, RinkModel& model, ShotScene& scene, const PhotoInputs& base,
                          const ShotLog& log, int line) {
    if (base.fastMode || base.zoomRunning || line < 1 || line > kShotLogLines) return;
    const auto L = slotAt(line);
    const int s = log.Sides[L];
    if (s != 1 && s != 2) return;
    const int d = log.DefendingSides[L] == 1 ? 1 : 2;
    const bool shootout =
        log.Situations[L] == engine::Word::PenaltyShot || log.Situations[L] == engine::Word::Shootout;
    // The scene's shooter stands for the play call's attacker while it is drawn.
    PhotoInputs in = base;
    in.chosenSlot = scene.ChosenSlot;
    in.iceWidth = model.PictureWidth;
    in.iceHeight = model.PictureHeight;
    in.iceImageWidth = model.ImageWidth;
    const bool upright = in.orientation == 1;
    const int mode = in.skaterPhotoMode[upright ? 1 : 0];
    const int m = shootout ? 1 : std::clamp(scene.ChosenSlot + 6 * s - 6, 1, kMarkers);

    if (upright)
        for (ShownPhoto& photo : photos.onIce) photo.visible = false;
    if (shootout) loadShooterPhoto(photos, in, mode);
    if (upright)
        placeUprightGoaliePhoto(photos, model, in, d);
    else
        placeFlatPhotos(photos, model, scene, in, s, d, m, mode);

    if (shootout) {
        for (int i = 1; i <= kMarkers; ++i)
            if (i % 6 != 0) photos.onIce[slotAt(i)].visible = false;
        return;
    }
    layOutSkaterPhotos(photos, model, scene, in, log.ShooterSlots[L]);
}

}  // namespace gamescreen
