/*
 * Decides which players' photos appear on the rink, which picture each one shows, and how large
 * and where it is drawn. PhotoInputsFor flattens game state, setup and rink settings into one
 * PhotoInputs, so the drawing functions do not read the game. RefreshRinkPhotos then walks both
 * sides and six positions, filling one photo per marker on the ice and, when asked, one beside the
 * rink. For the ice photos, size comes before place, because the placing helper reads the width
 * and height just stored in RinkPhotos. That helper can also shift the marker labels in the shared
 * RinkModel.
 */
#include "gamescreen/rink/IcePhotos.h"

#include "core/league/League.h"
#include "core/records/SetupRecord.h"
#include "engine/game/StoredFlags.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

std::size_t photosAt(int i) { return static_cast<std::size_t>(i); }

// Positions outside 1..6 give an empty text, so the tooltip still builds without a code.
const char* positionText(int p) {
    static const std::array<const char*, 7> codes = {"", "LW", "C", "RW", "LD", "RD", "G"};
    return p >= 1 && p <= 6 ? codes[photosAt(p)] : "";
}

// Forwards share generic picture 1 and defencemen 4. Position 6 gets 5 as a goalie but 1 as an
// extra attacker, who counts as a forward.
int genericFor(int p, bool extraAttacker) {
    if (p <= 3) return 1;
    if (p <= 5) return 4;
    return extraAttacker ? 1 : 5;
}

bool offCentreFaceoff(const PhotoInputs& in) { return in.faceoff && !in.centreFaceoff; }
bool bigSituation(const PhotoInputs& in) {
    return in.rush || in.offenseShooter || in.penaltyShot || in.shootout;
}

// Default place beside the label, from its place and the photo size just set; may move the label.
void placeLabelPhoto(RinkPhotos& photos, RinkModel& rink, const PhotoInputs& in, int s, int p, int m,
                     double& left, double& top) {
    // A reference into the model: writing l.Left below moves the marker itself, and this runs
    // whether or not the photo ends up visible.
    MarkerLabel& l = rink.label(m);
    const double W = photos.icePhotoWidth, H = photos.icePhotoHeight;
    const double IW = in.iceWidth, IH = in.iceHeight;
    if (in.orientation == 0) {
        left = s == 1 ? l.Left - W : l.Left + l.Width;
        top = Nearest(l.Top + l.Height / 2 - H / 2);
        if (top < 40) top = 40;
        // The lower limit comes after the upper one and wins on a rink too low for both; the other
        // orientation clamps in the reverse order. With IH 1000 and H 200 the photo's top is at
        // most 760.
        if (H + top + 40 > IH) top = IH - H - 40;
        // Near the far end the attacker's photo goes to the other side of his label: for the
        // visitor that is past the label's right end, not a photo's width in, which drew the photo
        // over the caption whenever the label was wider than the photo.
        if (s == in.offenseSide) {
            if (s == 1 && left > 0.89 * IW) left = l.Left + l.Width;
            if (s == 2 && left < 0.11 * IW) left = l.Left - W;
        }
        // The photo is pulled inside the edge and the label pushed along to make room. With W 300
        // the photo spans 40 to 340 and the label starts at 340.
        if (left < 40) {
            left = 40;
            l.Left = W + 40;
        }
        // Mirror case at the right edge: with IW 9000, W 300 and a label 600 wide, the photo goes
        // to 8660 and the label to 8020, leaving 40 between them.
        if (W + left + 40 > IW) {
            left = IW - 40 - W;
            l.Left = left - photos.markerLabelWidth - 40;
        }
        // The player taking an off-centre draw has his photo centred above the label instead of
        // beside it. This uses the label's place after any shift made above.
        if (offCentreFaceoff(in) && p == in.faceoffTaker[photosAt(s)]) {
            left = Nearest(l.Left + photos.markerLabelWidth / 2.0 - W / 2);
            top = l.Top - H - 30;
        }
    } else {
        left = l.Left - W;
        if (left < 40) {
            left = 40;
            l.Left = W + 40;
        }
        top = Nearest(l.Top + l.Height / 2 - H / 2);
        // Here the bottom limit is the window height, not the ice height, and the 40 margin at the
        // top has the last word.
        if (H + top > in.windowHeight - 40) top = in.windowHeight - H - 40;
        if (top < 40) top = 40;
    }
}

PhotoPlayer photoPlayerOf(const core::PlayerRecord& r) {
    // Filled by position, so the order must match the field order of PhotoPlayer.
    return PhotoPlayer{r.FirstName, r.LastName, r.ShortName, r.PhotoName};
}

}  // namespace

// Collects what the photo functions need from the game. A null setup leaves the photo settings at
// their initial values. The rink box, window height, loaded uniforms and clickToShootVisible are
// not set here, so the caller has to supply them before drawing.
PhotoInputs PhotoInputsFor(const engine::Game& game, const core::League& league,
                           const core::SetupRecord* setup, const RinkModel& rink,
                           const RinkGameExtras& extras, const std::filesystem::path& photoFolder) {
    using engine::Word;
    PhotoInputs in;
    in.orientation = rink.settings.RinkOrientation == 1 ? 1 : 0;
    if (setup != nullptr) {
        for (std::size_t o = 0; o < 2; ++o) {
            in.goaliePhotos[o] = setup->GoaliePhotos[o];
            in.skaterPhotoMode[o] = setup->SkaterPhotoChoice[o];
            in.photoSize[o] = setup->PhotoSize[o];
        }
        in.genericFallback = setup->GenericPhotos;
        in.lockPlaces = setup->LockPlayerLocations;
        in.uniformInsteadOfPhoto = setup->UniformInsteadOfPhoto;
    }
    in.homeLinesAtFaceoffRule = rink.settings.ShowHomeLinesAtFaceoff;
    in.imageScale = league.Rules.ImageScale;
    in.photoFolder = photoFolder;

    const Word w = game.flow.PlaySituation;
    in.fastMode = game.modes.FastMode;
    in.zoomRunning = game.modes.ZoomTarget != Word::None;
    in.faceoff = engine::IsFaceoff(w);
    in.centreFaceoff = engine::Text(w).starts_with("FACEOFF-CENTER");
    in.offense = engine::StartsWith(w, engine::WordHead::Offense);
    in.offenseShooter = w == Word::OffenseShooter;
    in.rush = w == Word::Rush;
    in.penaltyShot = w == Word::PenaltyShot;
    in.shootout = w == Word::Shootout;
    in.offenseSide = game.flow.PuckSide == 2 ? 2 : 1;
    const int defence = 3 - in.offenseSide;
    // Later compared with positions 1..6, whereas CoveringDefenderSlot is a roster slot and must
    // be translated by the loop below: if it is 14 and the defending side has slot 14 at position
    // 4, coveringDefender becomes 4.
    in.chosenSlot = game.ice.ChosenSlot;
    for (int p = 1; p <= 5; ++p)
        if (game.marks.CoveringDefenderSlot > 0 &&
            game.ice.OnIceSlots[photosAt(defence)][photosAt(p)] == game.marks.CoveringDefenderSlot)
            in.coveringDefender = p;
    in.faceoffTaker = rink.FaceoffTakerPosition;
    for (int p = 1; p <= 6; ++p) in.rushAttackers[photosAt(p)] = game.marks.RushJoiners[photosAt(p)];
    for (int p = 4; p <= 5; ++p) in.rushDefenders[photosAt(p)] = extras.RushDefendersBack[photosAt(p)];
    for (int s = 1; s <= 2; ++s) in.extraAttacker[photosAt(s)] = game.ice.ExtraAttacker[photosAt(s)];
    // Holds back side 2's skaters at a faceoff while side 1 has the puck and side 2 is run by the
    // computer or the game is networked. It ends once the play is being resolved or the game is
    // over.
    in.homeLineHoldGame = in.faceoff && in.offenseSide == 1 && !extras.ResolvingPlay && !game.flow.GameOver &&
                          (engine::IsComputerSide(game.Sides, 2) || extras.NetworkGame) &&
                          !extras.NetworkRefresh;

    for (int s = 1; s <= 2; ++s) {
        // While a chosen change waits, the unit still on the ice is the one pictured.
        const bool pending = game.marks.LineChangeUnderway[0] == 1 && game.marks.LineChangeUnderway[1] == s;
        const auto& lineup =
            pending ? game.marks.PreviousOnIce[photosAt(s)] : game.ice.OnIceSlots[photosAt(s)];
        for (int p = 1; p <= 6; ++p) {
            const int m = RinkModel::Marker(s, p);
            const int slot = lineup[photosAt(p)];
            in.rosterSlots[photosAt(m)] = slot;
            in.hiddenMarker[photosAt(m)] = rink.MarkerHidden[RinkModel::Hid(s, p)];
            // An empty or out-of-range slot leaves a blank player, which keeps the roster array
            // from being indexed outside its slots.
            if (slot > 0 && slot <= core::kSideSlots)
                in.players[photosAt(m)] = photoPlayerOf(game.Sides.SidePlayers[photosAt(s)][photosAt(slot)]);
        }
    }
    const int acting = game.ice.ActingSlot;
    if (acting > 0 && acting <= core::kSideSlots)
        in.shooter = photoPlayerOf(game.Sides.SidePlayers[photosAt(in.offenseSide)][photosAt(acting)]);
    return in;
}

// Returns an empty path when no file matches; callers test for that to choose the generic picture
// or none.
std::filesystem::path PlayerPhotoFile(const PhotoInputs& in, const std::string& recordName) {
    return platform::FindPhotoFile(in.photoFolder, recordName, platform::PhotoFileRule{20, 6})
        .value_or(std::filesystem::path{});
}

// Fills the photo at marker m for side s and position p, where n is the roster slot. The steps run
// in order: size, picture, visibility, place. Several early returns leave the photo as it was,
// relying on RefreshRinkPhotos having hidden it first.
void ShowIceLabelPhoto(RinkPhotos& photos, RinkModel& rink, const PhotoInputs& in, int s, int p, int m,
                       int n) {
    if (in.fastMode) return;
    if (in.zoomRunning || m <= 0 || m > kMarkers || n > 50) return;
    const int o = in.orientation == 1 ? 1 : 0;
    ShownPhoto& photo = photos.onIce[photosAt(m)];
    const MarkerLabel& first = rink.label(1);

    // Sizes derive from label 1 for all markers, so photos of the same kind match even when their
    // captions differ in width.
    photos.markerLabelWidth = static_cast<int>(Nearest(first.Width));
    // With a label height of 300 in orientation 0, the base is 330; photo size 1 makes it 396 and
    // any other nonzero size 495.
    const double b0 = Nearest(first.Height * (o == 0 ? 1.1 : 1.5));
    const int size = in.photoSize[photosAt(o)];
    const double B = size == 0 ? b0 : Nearest(b0 * (size == 1 ? 1.2 : 1.5));
    photos.photoBaseSize = static_cast<int>(B);
    photos.photoBaseScaled = static_cast<int>(Nearest(B * in.imageScale));

    const bool extra = p == 6 && in.extraAttacker[photosAt(s)] == 1;
    const bool goalie = p == 6 && !extra;
    const bool skater = !goalie;
    // Markers 6 and 12 pass here although position 6 is not taking the draw, so goalies can keep
    // their photos.
    if (offCentreFaceoff(in) && p != in.faceoffTaker[photosAt(s)] && m != 6 && m != 12) {
        photo.visible = false;
        return;
    }
    const MarkerLabel& label = rink.label(m);
    if (n == 0 || !label.Visible) {
        photo.visible = false;
        return;
    }
    if (in.homeLineHoldGame && s == 2 && !goalie && in.homeLinesAtFaceoffRule == 0) return;

    const PhotoPlayer& player = in.players[photosAt(m)];
    photo.tooltip = std::string(" ") + positionText(p) + " " + platform::TrimSpaces(player.firstName) + " " +
                    platform::TrimSpaces(player.lastName) + " ";

    // The goalie factor falls as the chosen size grows, and it is tested first, so a rush or shot
    // does not enlarge goalies. A base of 330 at size 0 gives a goalie 396 wide and an ordinary
    // skater 297.
    double F = 0.9;
    if (goalie)
        F = size == 0 ? 1.2 : size == 1 ? 1.1 : 1.0;
    else if (bigSituation(in))
        F = 1.5;
    else if (in.centreFaceoff)
        F = 1.26;
    const double W = Nearest(B * F);
    const double H = Nearest(W * in.imageScale);
    photo.width = W;
    photo.height = H;
    photos.icePhotoWidth = static_cast<int>(W);
    photos.icePhotoHeight = static_cast<int>(H);

    photo.picture = PhotoPicture::None;
    photo.file.clear();
    photo.generic = genericFor(p, extra);  // also what a photo that will not decode falls back to
    photos.photoLoaded[photosAt(m)] = 0;
    // In a shootout or penalty shot, marker 1 takes the acting player's picture instead of that of
    // the player in the lineup.
    const std::string& name =
        (in.shootout || in.penaltyShot) && m == 1 ? in.shooter.photoName : player.photoName;
    bool loaded = false;
    if (auto file = PlayerPhotoFile(in, name); !file.empty()) {
        photo.picture = PhotoPicture::Photo;
        photo.file = std::move(file);
        loaded = true;
    } else if (in.genericFallback == 1) {
        photo.picture = PhotoPicture::Generic;
        photo.generic = genericFor(p, extra);
        loaded = true;
    }
    if (loaded) photos.photoLoaded[photosAt(m)] = 1;

    // Grants, then vetoes.
    const int mode = in.skaterPhotoMode[photosAt(o)];
    const bool defence = s != in.offenseSide;
    bool shown = false;
    if (skater) {
        shown = shown || (mode == 1 && in.offense && p == in.chosenSlot && !defence);
        shown = shown || (mode == 1 && in.offenseShooter && defence && p == in.coveringDefender);
        shown = shown || (mode == 2 && !defence);
        shown = shown || (mode != 0 && (in.offenseShooter || in.rush) && defence);
        shown = shown || (mode == 2 && in.rush);
        shown = shown || (mode != 0 && in.faceoff && p == in.faceoffTaker[photosAt(s)]);
        shown = shown || in.lockPlaces == 1;
    }
    shown = shown || in.centreFaceoff;
    shown = shown || (goalie && in.goaliePhotos[photosAt(o)] == 1);

    // Tested against the label's place before placeLabelPhoto can pull it back inside the ice.
    if (label.Left < 0 || label.Left > in.iceWidth || label.Top < 0 || label.Top > in.iceHeight)
        shown = false;
    if (in.hiddenMarker[photosAt(m)] == 1 || !loaded) shown = false;
    // Chosen by marker, not by role, so an extra attacker at marker 6 or 12 follows the goalie
    // setting here.
    if ((m == 6 || m == 12) ? in.goaliePhotos[photosAt(o)] == 0 : mode == 0) shown = false;
    if (offCentreFaceoff(in) && in.lockPlaces != 1 && skater && p != in.faceoffTaker[photosAt(s)])
        shown = false;
    // Leaves at most the chosen attacker and the players at position 6, whatever was granted
    // above.
    if (in.offenseShooter && p != 6 && (defence || p != in.chosenSlot)) shown = false;
    // Attackers need their joined flag, position 6 included. Of the defending side, forwards are
    // hidden and defencemen need their own flag, while its position 6 is not touched.
    if (in.rush) {
        if (!defence && in.rushAttackers[photosAt(p)] != 1) shown = false;
        if (defence && p >= 1 && p <= 3) shown = false;
        if (defence && (p == 4 || p == 5) && in.rushDefenders[photosAt(p)] == 0) shown = false;
    }
    if (in.clickToShootVisible) shown = false;

    double left = 0, top = 0;
    placeLabelPhoto(photos, rink, in, s, p, m, left, top);
    // Read only now, because placeLabelPhoto may have moved the label.
    const MarkerLabel& l = rink.label(m);
    const double Lx = l.Left, Ly = l.Top, Lw = l.Width, Lh = l.Height;
    if (o == 0) {
        if (in.centreFaceoff && shown) {
            left = s == 1 ? Lx - W - 40 : Lx + Lw + 40;
            top = Nearest(Ly + Lh / 2 - H / 2);
        }
        // Goalie photos stand at the ends of the rink, 40 from the edge, and take only their
        // height from the label.
        if (goalie) {
            left = s == 1 ? 40 : in.iceImageWidth - W - 40;
            top = Nearest(Ly + Lh / 2 - H / 2);
            if (left < 40) left = 40;
            if (W + left + 40 > in.iceWidth) left = in.iceWidth - W - 40;
        }
    } else {
        if (in.centreFaceoff && shown) {
            left = Nearest(Lx + Lw / 2 - W / 2);
            top = s == 1 ? Ly - H - 40 : Ly + Lh + 40;
        }
        if (goalie) {
            left = Nearest(Lx + first.Width / 2 - W / 2);
            top = Nearest(s == 1 ? Ly - H - 0.7 * Lh : Ly + Lh + 0.7 * Lh);
        }
        // The two photos at the dot go to opposite corners: side 1 stays left of its label and
        // drops one label height, side 2 moves to the right and rises by one.
        if (offCentreFaceoff(in) && p == in.faceoffTaker[photosAt(s)]) {
            if (s == 1) {
                top += first.Height;
            } else {
                left = Lx + first.Width + 20;
                top -= first.Height;
            }
        }
    }

    // Swaps the picture only after visibility is settled, so a player with neither photo nor
    // generic picture stays hidden even when the uniform is loaded.
    if (in.uniformInsteadOfPhoto == 1 && in.uniformLoaded[photosAt(s)]) {
        photo.picture = PhotoPicture::Uniform;
        photo.uniformSide = s;
    }
    photo.left = left;
    photo.top = top;
    photo.visible = shown;
}

// Places a player's photo in the margin beside the horizontal rink, side 1 to the left and side 2
// to the right. While side 2's lines are held back, its skaters and extra attacker are hidden but
// its goalie is not.
void ShowHorizontalLabelPhoto(RinkPhotos& photos, const PhotoInputs& in, int s, int p, int m, int n) {
    if (in.fastMode) return;
    const bool extra = p == 6 && in.extraAttacker[photosAt(s)] == 1;
    if (m > 0 && m <= kMarkers && in.homeLineHoldGame && s == 2 && (p != 6 || extra)) {
        photos.border[photosAt(m)].visible = false;
        return;
    }
    if (m <= 0 || m > kMarkers || n <= 0) return;
    ShownPhoto& photo = photos.border[photosAt(m)];
    const PhotoPlayer& player = in.players[photosAt(m)];
    const std::filesystem::path file = PlayerPhotoFile(in, player.photoName);
    photo.generic = genericFor(p, extra);

    const double IL = in.iceLeft, IT = in.iceTop, IW = in.iceWidth, IH = in.iceHeight;
    // Five photos and four gaps of 45 fill the ice height: with IH 6180 each is 1200 high, and the
    // rows start 0, 1245, 2490, 3735 and 4980 below the ice top.
    double PH = Nearest((IH - 180) / 5);
    double PW = Nearest(PH / in.imageScale);
    // Two columns plus 360 of spacing must fit left of the ice; otherwise the width follows the
    // margin. With IL 2000 the photo becomes 680 wide and 1020 high.
    if (PW * 2 + 360 > IL) {
        PW = Nearest(IL / 2.5 - 120);
        PH = Nearest(PW * 1.5);
    }
    // A rink box too low for photos leaves the photo its previous size.
    if (PW > 0 && PH > 0) {
        photo.width = PW;
        photo.height = PH;
    }
    double left = 0;
    // Position 6 gets an outer column of its own, beyond the one that holds the five skaters.
    if (s == 1)
        left = p == 6 ? IL - 2 * PW - 270 : IL - PW - 10;
    else
        left = p == 6 ? IL + IW + PW + 270 : IL + IW + 15;
    const double C = Nearest(IT + IH / 2);
    const double middle = Nearest(C - PH / 2);
    double top = middle;
    // Side 2 is mirrored, swapping rows 1 with 3 and 4 with 5, so its right wing stands level with
    // side 1's left wing. Positions 2 and 6 keep the middle row.
    const int row = s == 1 ? p : (p == 1 ? 3 : p == 3 ? 1 : p == 4 ? 5 : p == 5 ? 4 : p);
    switch (row) {
        case 1:
            top = middle - 2 * PH - 90;
            break;
        case 3:
            top = IT + IH - PH;
            break;
        case 4:
            top = middle - PH - 45;
            break;
        case 5:
            top = middle + PH + 45;
            break;
        default:
            break;
    }
    photo.tooltip = std::string("  ") + (extra ? "XA" : positionText(p)) + " " +
                    platform::TrimSpaces(player.screenName) + "  ";
    photo.left = left;
    photo.top = top;
    if (!file.empty()) {
        photo.picture = PhotoPicture::Photo;
        photo.file = file;
        photo.visible = true;
    } else if (in.genericFallback == 1) {
        photo.picture = PhotoPicture::Generic;
        photo.generic = genericFor(p, extra);
        photo.visible = true;
    } else {
        photo.visible = false;
    }
}

void RefreshRinkPhotos(RinkPhotos& photos, RinkModel& rink, const PhotoInputs& in, int borderPhotos) {
    if (in.fastMode) return;
    // Hidden up front because ShowIceLabelPhoto can return without touching a photo, which would
    // otherwise leave the previous situation's picture on the ice.
    for (ShownPhoto& p : photos.onIce) p.visible = false;
    for (int s = 1; s <= 2; ++s)
        for (int p = 1; p <= 6; ++p) {
            const int m = RinkModel::Marker(s, p);
            ShowIceLabelPhoto(photos, rink, in, s, p, m, in.rosterSlots[photosAt(m)]);
        }
    for (int s = 1; s <= 2; ++s)
        for (int p = 1; p <= 6; ++p) {
            const int m = RinkModel::Marker(s, p);
            // Empty slots are hidden here, since ShowHorizontalLabelPhoto returns for them without
            // clearing the old photo.
            if (in.orientation == 0 && borderPhotos == 1 && in.rosterSlots[photosAt(m)] > 0)
                ShowHorizontalLabelPhoto(photos, in, s, p, m, in.rosterSlots[photosAt(m)]);
            else
                photos.border[photosAt(m)].visible = false;
        }
}

}  // namespace gamescreen
