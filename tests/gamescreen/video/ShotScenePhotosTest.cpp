// The photos of a shot's scene on a bare game: which marker photos show, and where, once the scene
// is drawn, from a photo folder whose files have names that are not plain ASCII and hold markup.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "gamescreen/video/ShotScenePhotos.h"
#include "support/MarkupNames.h"
#include "support/ShotVideoScene.h"
#include "support/TempFolder.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace shot_scene_photos_test {

namespace {

using engine::Word;
using gamescreen::PhotoPicture;
using gamescreen::RinkModel;
using gamescreen::ShownPhoto;
using pelvane::test::shot_video::Scene;
namespace markup = pelvane::test::markup;

// Record text (Windows-1252) of the photo names; the files are on disk under their UTF-8 spelling.
const std::string kShooterPhoto = "\xC5ldervoss, N\xF8rd.bmp";
const std::string kShooterFile = "\xC3\x85ldervoss, N\xC3\xB8rd.bmp";
const std::string kTeammatePhoto = markup::kFirst2 + " " + markup::kLast2 + ".jpg";
const std::string kTeammateFile = markup::kFull2Utf8 + ".jpg";

constexpr double kPhotoW = 420, kPhotoH = 630;

struct Photos {
    pelvane::test::TempFolder folder;
    gamescreen::PhotoInputs in;
    gamescreen::RinkPhotos photos;

    explicit Photos(int orientation) {
        for (const std::string& file : {kShooterFile, kTeammateFile})
            std::ofstream(folder.path() / file) << std::string(64, 'x');
        in.orientation = orientation;
        in.goaliePhotos = {1, 1};
        in.skaterPhotoMode = {2, 2};
        in.photoFolder = folder.path();
        in.offense = true;
        in.offenseSide = 1;
        in.windowHeight = 30000;
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 6; ++p) {
                const int m = RinkModel::Marker(side, p);
                in.rosterSlots[static_cast<std::size_t>(m)] = p;
                in.players[static_cast<std::size_t>(m)] = {"First", "Last", "Short", "nophoto.bmp"};
            }
        // The refresh before the scene laid the goalies' photos out by their nets.
        for (std::size_t g : {6u, 12u}) {
            ShownPhoto& photo = photos.onIce[g];
            photo = {true, 111, 222, kPhotoW, kPhotoH, "", PhotoPicture::Photo, "goalie.bmp", 5, 0};
            photos.photoLoaded[g] = 1;
        }
    }
    // The player at side `side`'s position `p` (his roster slot is p) names a photo.
    void name(int side, int p, const std::string& photo) {
        in.players[static_cast<std::size_t>(RinkModel::Marker(side, p))].photoName = photo;
    }
    const ShownPhoto& at(int m) const { return photos.onIce[static_cast<std::size_t>(m)]; }
};

void draw(Scene& s, Photos& f) {
    auto in = s.in();
    gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
    gamescreen::PlaceShotScenePhotos(f.photos, s.model, s.scene, f.in, s.log, 1);
}

TEST(ShotScenePhotos, OnTheFlatRinkOnlyTheShooterAndTheGoaliesShowTheirPhotos) {
    struct Case {
        const char* name;
        int side;     // the shooting side; its position 2 shoots
        int mode;     // the skaters' photo preference
        int goalies;  // the goalies' photo preference
        bool shooterShown, goaliesShown;
    };
    const Case cases[] = {
        {"road shooter", 1, 2, 1, true, true},      {"home shooter", 2, 2, 1, true, true},
        {"puck handler only", 1, 1, 1, true, true}, {"no skater photos", 1, 0, 1, false, true},
        {"no goalie photos", 2, 2, 0, true, false},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            Scene s(0, seed);
            Photos f(0);
            f.in.offenseSide = c.side;
            // The upright rink's preferences differ: only the flat rink's count here.
            f.in.skaterPhotoMode = {c.mode, c.mode == 0 ? 2 : 0};
            f.in.goaliePhotos = {c.goalies, 1 - c.goalies};
            f.name(c.side, 2, kShooterPhoto);
            f.name(c.side, 3, kTeammatePhoto);  // a photo on disk, but he did not shoot
            s.logShot(c.side, Word::Save, 3);
            draw(s, f);

            const int shooter = RinkModel::Marker(c.side, 2);
            const auto& label = s.model.label(shooter);
            const ShownPhoto& photo = f.at(shooter);
            EXPECT_EQ(photo.visible, c.shooterShown);
            EXPECT_EQ(photo.picture, PhotoPicture::Photo);
            EXPECT_EQ(photo.file.filename(), kShooterFile);
            // Beside his label on the side away from the net he attacks, centred on it.
            EXPECT_EQ(photo.left + (c.side == 1 ? photo.width : 0),
                      c.side == 1 ? label.Left : label.Left + label.Width);
            EXPECT_NEAR(photo.top + photo.height / 2, label.Top + label.Height / 2, 1);
            EXPECT_GT(photo.width, 0);
            for (int m = 1; m <= 11; ++m) {
                if (m != shooter && m != 6) {
                    EXPECT_FALSE(f.at(m).visible) << m;
                }
            }

            // The defending goalie's photo against his end boards, level with where he stood
            // before leaning toward the shooter; the other goalie's where it was.
            const int d = 3 - c.side, g = 6 * d, other = 6 * c.side;
            EXPECT_EQ(f.at(g).visible, c.goaliesShown);
            EXPECT_EQ(f.at(other).visible, c.goaliesShown);
            EXPECT_EQ(f.at(g).left, d == 1 ? 40 : gamescreen::Nearest(s.model.ImageWidth - kPhotoW - 40));
            const double before = s.model.GoalieMarkerTop[static_cast<std::size_t>(d)];
            EXPECT_EQ(s.scene.DefendingGoalieTop, before);
            EXPECT_EQ(f.at(g).top, gamescreen::Nearest(before + s.model.label(g).Height / 2 - kPhotoH / 2));
            EXPECT_EQ(f.at(other).left, 111);
            EXPECT_EQ(f.at(other).top, 222);
        }
    }
}

TEST(ShotScenePhotos, AGoalieWithNoPictureOrAnExtraAttackerInHisPlaceIsLeftAsItWas) {
    Scene s(0, 3);
    Photos f(0);
    f.photos.onIce[6].picture = PhotoPicture::None;  // the road goalie has no photo at all
    f.photos.onIce[6].visible = false;
    f.photos.onIce[12].visible = false;  // the home side has its goalie pulled: stays as it was
    f.in.extraAttacker[2] = 1;
    s.game->ice.ExtraAttacker[2] = 1;
    f.name(1, 2, kShooterPhoto);
    s.logShot(1, Word::Goal, 3);
    draw(s, f);
    EXPECT_FALSE(f.at(6).visible);
    EXPECT_FALSE(f.at(12).visible);
    f.photos.onIce[12].visible = true;
    draw(s, f);
    EXPECT_TRUE(f.at(12).visible);
}

TEST(ShotScenePhotos, AShooterWhoWasNotOnTheIceAtThePlaysStartShowsNoPhoto) {
    // His line went on during the play: the markers show the play's start, where he was not.
    Scene s(0, 5);
    Photos f(0);
    f.name(1, 2, kShooterPhoto);
    f.in.rosterSlots[2] = 14;
    s.logShot(1, Word::Save, 3);
    draw(s, f);
    for (int m = 1; m <= 11; ++m) {
        if (m != 6) {
            EXPECT_FALSE(f.at(m).visible) << m;
        }
    }
}

TEST(ShotScenePhotos, AnExtraAttackerShootingKeepsHisPhotoBesideHim) {
    Scene s(0, 8);
    Photos f(0);
    f.in.extraAttacker[1] = 1;
    s.game->ice.ExtraAttacker[1] = 1;
    f.photos.onIce[6] = {false, 0, 0, kPhotoW, kPhotoH, "", PhotoPicture::Photo, "extra.bmp", 1, 0};
    gamescreen::ShotFacts facts;
    facts.actingSlot = 6;
    facts.offenseSide = 1;
    facts.playCall = Word::Shoot;
    facts.playResult = Word::Save;
    facts.playSituation = Word::OffenseZone;
    facts.shotRange = 3;
    facts.spotCode = 3;
    facts.defenseSkatersOnIce = 4;
    ASSERT_TRUE(gamescreen::LogShotForVideo(s.log, facts, s.dice));
    draw(s, f);
    const auto& label = s.model.label(6);
    EXPECT_TRUE(f.at(6).visible);
    EXPECT_EQ(f.at(6).left, gamescreen::Nearest(label.Left - kPhotoW));
    const double top = gamescreen::Nearest(label.Top + label.Height / 2 - kPhotoH / 2);
    EXPECT_EQ(f.at(6).top, std::max(60.0, std::min(top, s.model.PictureHeight - kPhotoH - 60)));
    // Near the bottom boards his photo stays 60 above them.
    s.model.label(6).Top = s.model.PictureHeight - 200;
    gamescreen::PlaceShotScenePhotos(f.photos, s.model, s.scene, f.in, s.log, 1);
    EXPECT_EQ(f.at(6).top, s.model.PictureHeight - kPhotoH - 60);
    // Without skater photos on the flat rink it is hidden, whatever the upright rink's choice.
    f.in.skaterPhotoMode = {0, 2};
    draw(s, f);
    EXPECT_FALSE(f.at(6).visible);
    // Without a picture loaded for him the photo keeps whether it showed.
    f.in.skaterPhotoMode = {2, 0};
    f.photos.photoLoaded[6] = 0;
    draw(s, f);
    EXPECT_FALSE(f.at(6).visible);
    f.photos.onIce[6].visible = true;
    draw(s, f);
    EXPECT_TRUE(f.at(6).visible);
}

TEST(ShotScenePhotos, OnTheUprightRinkOnlyTheDefendingGoaliesPhotoShows) {
    struct Case {
        const char* name;
        int side, goalies, pulled;
        bool shown;
    };
    const Case cases[] = {
        {"road shot", 1, 1, 0, true},
        {"home shot", 2, 1, 0, true},
        {"goalie photos off", 1, 0, 0, false},
        {"defending goalie pulled", 1, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(1, 4);
        Photos f(1);
        f.in.offenseSide = c.side;
        f.in.goaliePhotos = {1, c.goalies};
        const int d = 3 - c.side, g = 6 * d;
        f.in.extraAttacker[static_cast<std::size_t>(d)] = c.pulled;
        f.name(c.side, 2, kShooterPhoto);
        s.logShot(c.side, Word::Save, 3);
        draw(s, f);
        for (int m = 1; m <= 12; ++m) {
            if (m != g && m != RinkModel::Marker(c.side, 2)) {
                EXPECT_FALSE(f.at(m).visible) << m;
            }
        }
        EXPECT_EQ(f.at(g).visible, c.shown);
        if (c.goalies == 1) {
            const auto& label = s.model.label(g);
            EXPECT_EQ(f.at(g).left, gamescreen::Nearest(label.Left + label.Width / 2 - kPhotoW / 2));
            EXPECT_EQ(f.at(g).top, gamescreen::Nearest(d == 1 ? 0.05 * s.model.PictureHeight
                                                              : 0.95 * s.model.PictureHeight - kPhotoH));
        } else {
            EXPECT_EQ(f.at(g).left, 111);
        }
        // The shooter's photo stands beside his label, left of it, on the ice's side of the margin.
        const ShownPhoto& shooter = f.at(RinkModel::Marker(c.side, 2));
        EXPECT_TRUE(shooter.visible);
        EXPECT_EQ(shooter.file.filename(), kShooterFile);
        EXPECT_EQ(shooter.left + shooter.width, s.model.label(RinkModel::Marker(c.side, 2)).Left);
    }
}

TEST(ShotScenePhotos, APenaltyShotShowsTheGoaliesOnlyWithTheShootersPhotoLoaded) {
    for (int orientation : {0, 1}) {
        SCOPED_TRACE(orientation);
        Scene s(orientation, 6);
        Photos f(orientation);
        f.in.penaltyShot = true;
        f.in.shooter = {"First", "Last", "Short", kShooterPhoto};
        f.name(1, 1, kTeammatePhoto);  // marker 1's own player: not the one shown
        s.logShot(1, Word::Save, 1, 3, Word::PenaltyShot);
        s.log.Situations[1] = Word::PenaltyShot;
        draw(s, f);
        for (int m = 1; m <= 11; ++m) {
            if (m != 6) {
                EXPECT_FALSE(f.at(m).visible) << m;
            }
        }
        EXPECT_EQ(f.at(1).file.filename(), kShooterFile);
        EXPECT_EQ(f.at(12).visible, true);
    }
}

TEST(ShotScenePhotos, ASkaterWhosePhotoIsHiddenIsNotMovedForIt) {
    // The teammate stands against the left boards, where a photo beside him would leave the ice;
    // his photo is not shown, so his marker stays where the scene put it.
    Scene s(0, 9);
    Photos f(0);
    f.name(1, 3, kTeammatePhoto);
    f.name(1, 2, kShooterPhoto);
    s.logShot(1, Word::Save, 3);
    auto in = s.in();
    gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
    s.model.label(3).Left = 10;
    gamescreen::PlaceShotScenePhotos(f.photos, s.model, s.scene, f.in, s.log, 1);
    EXPECT_EQ(s.model.label(3).Left, 10);
    EXPECT_FALSE(f.at(3).visible);

    // The shooter there moves off the boards with his photo, and the puck with him.
    Scene t(0, 9);
    Photos h(0);
    h.name(1, 2, kShooterPhoto);
    t.logShot(1, Word::Save, 3);
    auto tin = t.in();
    gamescreen::DrawShotVideoScene(t.model, t.scene, tin, t.dice, t.pacer);
    t.model.label(2).Left = 10;
    const double puck = t.model.Puck.Left, spot = t.scene.PuckSpotX;
    gamescreen::PlaceShotScenePhotos(h.photos, t.model, t.scene, h.in, t.log, 1);
    const double moved = t.model.label(2).Left - 10;
    EXPECT_GT(moved, 0);
    EXPECT_EQ(t.model.Puck.Left, puck + moved);
    EXPECT_EQ(t.scene.PuckSpotX, spot + moved);
    EXPECT_TRUE(h.at(2).visible);
    EXPECT_EQ(h.at(2).left, 40);
}

}  // namespace

}  // namespace shot_scene_photos_test
