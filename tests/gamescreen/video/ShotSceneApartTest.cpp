// The shot video's scene on the rink the zone play drew: no marker shown stands on another, on
// either rink and with any caption style, and the puck and the spots the flight aims at stay with
// the shooter, the blocker and the screen they belong to.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/settings/DisplayTemplates.h"
#include "gamescreen/rink/RinkRefresh.h"
#include "gamescreen/video/ShotLog.h"
#include "gamescreen/video/ShotVideo.h"
#include "tests/support/RinkMarkersFixture.h"
#include "tests/support/TempFolder.h"

namespace shot_scene_apart_test {

namespace {

using engine::Word;
using gamescreen::RinkModel;

struct QuietPacer : gamescreen::VideoPacer {
    void Show(const RinkModel&) override {}
    void Sleep(int) override {}
    void Yield() override {}
};

using pelvane::test::MarkerBox;
using Box = MarkerBox;
Box boxOf(const RinkModel& m, int k) { return pelvane::test::MarkerBoxOf(m, k); }
bool meet(const Box& a, const Box& b) { return pelvane::test::BoxesMeet(a, b); }

// Twelve players on the ice with names that are record text and hold markup characters.
struct Rink {
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    RinkModel model;
    gamescreen::ShotLog log;
    gamescreen::ShotScene scene;
    QuietPacer pacer;
    core::Dice dice;

    Rink(int orientation, int captionStyle, std::uint64_t seed) : dice(seed) {
        game->modes.ZoomTarget = Word::None;
        model.settings.RinkOrientation = orientation;
        model.settings.MarkerCaptionStyle = captionStyle;
        if (orientation == 1)
            gamescreen::SizeRinkModel(model, 4500, 10500);
        else
            gamescreen::SizeRinkModel(model, 10080, 4500);
        pelvane::test::PutMarkupPlayersOnIce(*game);
        game->flow.StrengthText = "5-5";
    }
};

// The play began in the attacking zone of `side` with slots 1 to 6 on the ice; the engine then
// moved on to a faceoff at centre ice with the next line (slots 7 to 11, named "Nextline").
// The rink shows that faceoff; `startModel` the play's start.
void changeLinesAfterThePlay(Rink& r, int side, const core::DisplayTemplateSet& templates,
                             RinkModel& startModel) {
    engine::Game& g = *r.game;
    for (int s = 1; s <= 2; ++s)
        for (int p = 7; p <= 11; ++p) {
            core::PlayerRecord& next =
                g.Sides.SidePlayers[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)];
            next.ShortName = next.LastName = "Nextline" + std::to_string(p);
            next.OffenseRating = 99;
        }
    g.flow.PlayNumber = 1;
    g.marks.PlayStartSides = {side, 3 - side};
    g.marks.PreviousOnIce = g.ice.OnIceSlots;
    g.resolution.StartSituation = Word::OffenseZone;
    g.ice.SkatersOnIce = {0, 5, 5};
    g.marks.PlayStartSkaters = g.ice.SkatersOnIce;
    for (int s = 1; s <= 2; ++s)
        for (int p = 1; p <= 5; ++p)
            g.ice.OnIceSlots[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)] = p + 6;
    g.flow.PlaySituation = Word::FaceoffCenter1;
    g.flow.PuckSide = 1;
    g.flow.DefendingSide = 2;
    gamescreen::RefreshRink(r.model, {g, nullptr, {}}, templates, r.dice);
    auto start = std::make_unique<engine::Game>(g);
    gamescreen::RestorePlayStart(*start, Word::FaceoffCenter1);
    startModel = r.model;
    gamescreen::RefreshRink(startModel, {*start, nullptr, {}}, templates, r.dice);
}

}  // namespace

// Both rinks, rating and name captions, both sides shooting, every range, the spot behind the net,
// rebounds, bad angles, blockers and screens: 1,920 scenes. Before, the screen stood on the
// goalie's ellipse in every scene with a screen on the horizontal rink, and the blocker on
// the shooter or a skater in many.
TEST(ShotSceneApart, NoShownMarkerStandsOnAnotherAndTheSpotsFollowTheirMarkers) {
    core::DisplayTemplateSet templates;
    pelvane::test::TempFolder tmp;
    core::LoadDisplayTemplates(templates, tmp.path(), tmp.path() / "none");
    ASSERT_GT(templates.DisplayTemplateCount, 0);
    const Word calls[] = {Word::Shoot, Word::Penetrate, Word::Rush};
    const Word results[] = {Word::Save, Word::Goal, Word::Miss, Word::Block};
    const int ranges[] = {1, 2, 3, gamescreen::kEmptyNetRange};
    int scenes = 0, withScreen = 0, withBlocker = 0;
    for (int orientation : {0, 1})
        for (int captions : {0, 4})
            for (int side : {1, 2})
                for (std::uint64_t seed = 1; seed <= 240; ++seed) {
                    Rink r(orientation, captions, seed);
                    engine::Game& g = *r.game;
                    g.flow.PuckSide = side;
                    g.flow.DefendingSide = 3 - side;
                    g.flow.PlaySituation = Word::OffenseZone;
                    g.flow.PlayNumber = 1;
                    g.marks.PlayStartSides[0] = side;
                    gamescreen::RefreshRink(r.model, {g, nullptr, {}}, templates, r.dice);
                    const auto L = std::size_t{1};
                    r.log.Sides[L] = side;
                    r.log.ShooterSlots[L] = 1 + static_cast<int>(seed % 5);
                    r.log.Calls[L] = calls[seed % 3];
                    r.log.Situations[L] = seed % 7 == 0 ? Word::Rush : Word::OffenseZone;
                    r.log.Results[L] = results[(seed / 3) % 4];
                    r.log.Ranges[L] = ranges[(seed / 2) % 4];
                    r.log.Spots[L] = seed % 11 == 0 ? 1 : 3;
                    r.log.BlockerPositions[L] = static_cast<int>((seed / 5) % 6);
                    // A screen is another attacker than the shooter.
                    const int screenSlot = static_cast<int>((seed / 7) % 6);
                    r.log.ScreenSlots[L] = screenSlot == r.log.ShooterSlots[L] ? 0 : screenSlot;
                    r.log.BadAngleFlags[L] = seed % 13 == 0 ? 1 : 0;
                    r.log.ReboundFlags[L] = seed % 17 == 0 ? 1 : 0;
                    r.log.ClockSeconds[L] = 600;
                    gamescreen::ShotVideoInputs in{g, r.log, 1, {0, 0, false, false}, nullptr, nullptr};
                    gamescreen::DrawShotVideoScene(r.model, r.scene, in, r.dice, r.pacer);
                    const RinkModel& m = r.model;
                    const std::string where = "orientation " + std::to_string(orientation) + " captions " +
                                              std::to_string(captions) + " side " + std::to_string(side) +
                                              " seed " + std::to_string(seed) + ": ";
                    // Every skater's shape follows his label.
                    for (int k = 1; k <= 11; ++k) {
                        EXPECT_EQ(m.shape(k).Visible, m.label(k).Visible) << where << k;
                    }
                    for (int a = 1; a <= 12; ++a) {
                        if (!m.label(a).Visible) continue;
                        const Box box = boxOf(m, a);
                        // As the zone play keeps them: the caption inside the picture, the
                        // whole marker between its upper and lower edges.
                        const auto& l = m.label(a);
                        EXPECT_TRUE(l.Left >= 0 && l.Left + l.Width <= m.PictureWidth && box.top >= 0 &&
                                    box.bottom <= m.PictureHeight)
                            << where << a << " off the picture";
                        for (int b = a + 1; b <= 12; ++b)
                            if (m.label(b).Visible) {
                                EXPECT_FALSE(meet(box, boxOf(m, b))) << where << a << " and " << b;
                            }
                    }
                    const double P = r.scene.PuckSize;
                    const int blocker = r.log.BlockerPositions[L];
                    if (blocker > 0) {
                        ++withBlocker;
                        const auto& b = m.label(blocker + (side == 2 ? 0 : 6));
                        EXPECT_TRUE(b.Visible) << where;
                        EXPECT_EQ(r.scene.BlockSpotX, static_cast<long>(gamescreen::Nearest(b.Left)))
                            << where;
                        const double y = orientation == 0 ? b.Top - P / 2
                                         : side == 1      ? b.Top - P / 2
                                                          : b.Height + b.Top - P / 2;
                        EXPECT_EQ(
                            orientation == 0 ? r.scene.HorizontalBlockSpotY : r.scene.VerticalBlockSpotY,
                            static_cast<long>(gamescreen::Nearest(y)))
                            << where;
                    }
                    const int screen = r.log.ScreenSlots[L];
                    if (screen > 0) {
                        ++withScreen;
                        const auto& t = m.label(screen + (side == 2 ? 6 : 0));
                        EXPECT_EQ(r.scene.ScreenSpotX, static_cast<long>(gamescreen::Nearest(t.Left)))
                            << where;
                        EXPECT_EQ(
                            orientation == 0 ? r.scene.HorizontalScreenSpotY : r.scene.VerticalScreenSpotY,
                            static_cast<long>(gamescreen::Nearest(t.Top - P / 2)))
                            << where;
                    }
                    // The puck stays on the shooter's stick: beside his label's middle on the
                    // horizontal rink, at his label's corner on the upright one.
                    const auto& s = m.label(r.scene.ShooterMarker);
                    if (orientation == 1) {
                        const double x = side == 1 ? s.Left + s.Width - 0.7 * P : s.Left - 0.7 * P;
                        EXPECT_DOUBLE_EQ(m.Puck.Left, x) << where;
                    } else if (r.scene.PuckSpotY > 3 * m.Puck.Width &&
                               r.scene.PuckSpotY < m.PictureHeight - 3 * m.Puck.Width) {
                        EXPECT_DOUBLE_EQ(r.scene.PuckSpotY, s.Top + s.Height / 2 - m.Puck.Height / 2)
                            << where;
                    }
                    ++scenes;
                }
    EXPECT_EQ(scenes, 1920);
    EXPECT_GT(withScreen, 1000);
    EXPECT_GT(withBlocker, 1000);
}

// The rink is refreshed for the next decision before a play is shown: after a line change at a
// faceoff at centre ice the markers hold the new line there. The scene shows the play's own
// skaters where the play's start drew them: each marker the start showed, captioned as it was
// (the markup names of slots 1 to 5), none of the next line's.
TEST(ShotSceneApart, TheSkatersOfThePlaysStartStandInTheSceneAfterALineChange) {
    core::DisplayTemplateSet templates;
    pelvane::test::TempFolder tmp;
    core::LoadDisplayTemplates(templates, tmp.path(), tmp.path() / "none");
    for (int orientation : {0, 1})
        for (int captions : {0, 4})
            for (int side : {1, 2}) {
                Rink r(orientation, captions, 5);
                engine::Game& g = *r.game;
                RinkModel startModel;
                changeLinesAfterThePlay(r, side, templates, startModel);

                const auto L = std::size_t{1};
                r.log.Sides[L] = side;
                r.log.ShooterSlots[L] = 2;
                r.log.Situations[L] = Word::OffenseZone;
                r.log.Results[L] = Word::Save;
                r.log.Ranges[L] = 2;
                r.log.Spots[L] = 3;
                r.log.ClockSeconds[L] = 600;
                gamescreen::ShotVideoInputs in{g,       r.log,   1,          {0, 0, false, false},
                                               nullptr, nullptr, &startModel};
                gamescreen::DrawShotVideoScene(r.model, r.scene, in, r.dice, r.pacer);
                const RinkModel& m = r.model;
                const std::string where = "orientation " + std::to_string(orientation) + " captions " +
                                          std::to_string(captions) + " side " + std::to_string(side) + ": ";
                const int shooter = r.scene.ShooterMarker;
                EXPECT_EQ(shooter, 2 + 6 * side - 6) << where;
                int shown = 0, awayFromCentre = 0;
                for (int k = 1; k <= 11; ++k) {
                    if (k == 6) continue;
                    const auto& l = m.label(k);
                    EXPECT_EQ(l.Caption.find("Nextline"), std::string::npos) << where << k;
                    if (captions == 0) {
                        EXPECT_EQ(l.Caption.find("9.9"), std::string::npos) << where << k;
                    }
                    if (k == shooter) continue;
                    EXPECT_EQ(l.Caption, startModel.label(k).Caption) << where << k;
                    // One the start drew cut off by the picture's edge stays hidden.
                    const auto& was = startModel.label(k);
                    const double scroll = orientation == 1 ? m.ImageTop - startModel.ImageTop : 0;
                    const bool inPicture = was.Left >= 0 && was.Top + scroll >= 0 &&
                                           was.Left + was.Width <= m.PictureWidth &&
                                           was.Top + scroll + was.Height <= m.PictureHeight;
                    EXPECT_EQ(l.Visible, was.Visible && inPicture) << where << k;
                    if (!l.Visible) continue;
                    ++shown;
                    const double middle = orientation == 0 ? (l.Left + l.Width / 2) / m.PictureWidth
                                                           : (l.Top + l.Height / 2) / m.PictureHeight;
                    if (std::abs(middle - 0.5) > 0.12) ++awayFromCentre;
                    // Where the start drew him, give or take the step that keeps markers apart
                    // (on the upright rink it may move him across the ice).
                    if (orientation == 0) {
                        EXPECT_LT(std::abs(l.Left - was.Left), 2 * l.Width) << where << k;
                    }
                    EXPECT_LT(std::abs(l.Top - was.Top - scroll), 3 * l.Height) << where << k;
                }
                EXPECT_GE(shown, 6) << where;
                // In the attacking zone the play began in, not at the faceoff that follows it.
                EXPECT_GE(awayFromCentre, 4) << where;
                if (captions == 4) {
                    EXPECT_NE(m.label(shooter).Caption.find("ldervoss"), std::string::npos)
                        << where << m.label(shooter).Caption;
                }
            }
}

// The blocker and the screen stand where the log put them, by their places at the shot; after a
// line change the rink shows the next line in those places. Their markers name the players who
// blocked and screened, logged with the shot: a road shot and a home shot, both rinks, both
// caption kinds.
TEST(ShotSceneApart, TheBlockerAndTheScreenAreCaptionedAsLoggedAfterALineChange) {
    core::DisplayTemplateSet templates;
    pelvane::test::TempFolder tmp;
    core::LoadDisplayTemplates(templates, tmp.path(), tmp.path() / "none");
    for (int orientation : {0, 1})
        for (int captions : {0, 4})
            for (int side : {1, 2}) {
                Rink r(orientation, captions, 7);
                engine::Game& g = *r.game;
                // At the shot: slot 1 shoots, slot 2 screens at position 2, and the defending
                // side's slot 3 blocks at position 3, with a line of the play's own on the ice.
                gamescreen::ShotFacts f;
                f.actingSlot = 1;
                f.offenseSide = side;
                f.playCall = Word::Shoot;
                f.playResult = Word::Block;
                f.playSituation = Word::OffenseZone;
                f.shotRange = 2;
                f.spotCode = 3;
                f.engineBlocker = 3;
                f.defenseOnIce = {0, 1, 2, 3, 4, 5};
                f.screenSlot = 2;
                f.screenerSlot = 2;
                ASSERT_TRUE(gamescreen::LogShotForVideo(r.log, f, r.dice));
                r.log.ClockSeconds[1] = 600;
                RinkModel startModel;
                changeLinesAfterThePlay(r, side, templates, startModel);
                g.flow.PlayResult = Word::Block;
                gamescreen::ShotVideoInputs in{g,       r.log,   1,          {0, 0, false, false},
                                               nullptr, nullptr, &startModel};
                gamescreen::DrawShotVideoScene(r.model, r.scene, in, r.dice, r.pacer);
                const std::string where = "orientation " + std::to_string(orientation) + " captions " +
                                          std::to_string(captions) + " side " + std::to_string(side) + ": ";
                struct Logged {
                    int marker;
                    const char* name;    // the markup name of his roster slot
                    const char* rating;  // his offence, the rating caption
                };
                const Logged blocker{RinkModel::Marker(3 - side, 3), "<b>Al Nord\xE9 & <i>", "6.3"};
                const Logged screen{RinkModel::Marker(side, 2), "\xC5ldervoss, N\xF8rd", "6.2"};
                for (const Logged& who : {blocker, screen}) {
                    const auto& l = r.model.label(who.marker);
                    EXPECT_TRUE(l.Visible) << where << who.marker;
                    if (orientation == 0 && captions == 0) {
                        EXPECT_EQ(l.Caption, who.rating) << where << who.marker;
                    } else {
                        EXPECT_NE(l.Caption.find(std::string(who.name).substr(0, 10)), std::string::npos)
                            << where << who.marker << " " << l.Caption;
                    }
                }
            }
}

}  // namespace shot_scene_apart_test
