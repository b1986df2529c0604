#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "core/league/League.h"
#include "gamescreen/rink/IcePhotos.h"
#include "tests/support/TempFolder.h"

namespace {

using gamescreen::PhotoInputs;
using gamescreen::PhotoPicture;
using gamescreen::RinkModel;
using gamescreen::RinkPhotos;

void writeFile(const std::filesystem::path& path, std::size_t bytes) {
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
}

// A horizontal rink 9000 x 4500 twips with all twelve labels 300 x 200 in mid-ice, every
// player named and none with a photo file unless a test gives him one.
struct Photos {
    pelvane::test::TempFolder tmp;
    PhotoInputs in;
    RinkModel rink;
    RinkPhotos photos;
    Photos() {
        in.photoFolder = tmp.path();
        in.iceWidth = in.iceImageWidth = 9000;
        in.iceHeight = 4500;
        in.windowHeight = 9000;
        in.imageScale = 1.5;
        for (int m = 1; m <= 12; ++m) {
            auto& l = rink.label(m);
            l.Left = 3000 + 100 * m;
            l.Top = 400 + 300 * ((m - 1) % 6);
            l.Width = 300;
            l.Height = 200;
            l.Visible = true;
            in.rosterSlots[static_cast<std::size_t>(m)] = m;
            in.players[static_cast<std::size_t>(m)] = {"First" + std::to_string(m),
                                                       "Last" + std::to_string(m),
                                                       "Screen" + std::to_string(m), "none.jpg"};
        }
    }
    void givePhoto(int m, const std::string& name = "player.jpg") {
        writeFile(tmp.path() / name, 40);
        in.players[static_cast<std::size_t>(m)].photoName = name;
    }
    void refresh(int border = 0) { gamescreen::RefreshRinkPhotos(photos, rink, in, border); }
    const gamescreen::ShownPhoto& onIce(int m) { return photos.onIce[static_cast<std::size_t>(m)]; }
    const gamescreen::ShownPhoto& border(int m) { return photos.border[static_cast<std::size_t>(m)]; }
};

TEST(IcePhotos, WhoShowsAPhotoBySituationAndPreference) {
    struct Case {
        const char* what;
        void (*set)(PhotoInputs&);
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"centre faceoff, Puck Handler: everyone",
         [](PhotoInputs& in) {
             in.faceoff = in.centreFaceoff = true;
             in.skaterPhotoMode = {1, 1};
         },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"centre faceoff, no skater photos: the goalies",
         [](PhotoInputs& in) {
             in.faceoff = in.centreFaceoff = true;
             in.skaterPhotoMode = {0, 0};
         },
         {6, 12}},
        {"off-centre faceoff: the takers and the goalies, even with locked places",
         [](PhotoInputs& in) {
             in.faceoff = true;
             in.lockPlaces = 1;
             in.faceoffTaker = {0, 2, 1};
         },
         {2, 6, 7, 12}},
        {"offensive zone, Puck Handler: the chosen attacker",
         [](PhotoInputs& in) {
             in.offense = true;
             in.skaterPhotoMode = {1, 1};
             in.chosenSlot = 3;
         },
         {3, 6, 12}},
        {"offensive zone, All Key Skaters: the attacking side",
         [](PhotoInputs& in) {
             in.offense = true;
             in.offenseSide = 2;
         },
         {6, 7, 8, 9, 10, 11, 12}},
        {"shooter: only the chosen attacker of the skaters",
         [](PhotoInputs& in) {
             in.offense = in.offenseShooter = true;
             in.chosenSlot = 2;
             in.coveringDefender = 4;
         },
         {2, 6, 12}},
        {"rush: joiners and the defencemen back; the attacking goalie stays out",
         [](PhotoInputs& in) {
             in.rush = true;
             in.rushAttackers = {0, 1, 1, 0, 0, 0, 0};
             in.rushDefenders = {0, 0, 0, 0, 1, 0, 0};
         },
         {1, 2, 10, 12}},
        {"click-to-shoot button up: nobody",
         [](PhotoInputs& in) {
             in.faceoff = in.centreFaceoff = true;
             in.clickToShootVisible = true;
         },
         {}},
        {"goalie photos off",
         [](PhotoInputs& in) {
             in.offense = true;
             in.goaliePhotos = {0, 0};
         },
         {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        Photos f;
        for (int m = 1; m <= 12; ++m) f.givePhoto(m);
        c.set(f.in);
        f.refresh();
        std::vector<int> shown;
        for (int m = 1; m <= 12; ++m)
            if (f.onIce(m).visible) shown.push_back(m);
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

TEST(IcePhotos, PictureTooltipAndFallbacks) {
    Photos f;
    f.in.faceoff = f.in.centreFaceoff = true;
    f.givePhoto(2, "centre.jpg");
    f.in.players[3].photoName = "../centre.jpg";  // a path part is refused even though the file is there
    f.in.extraAttacker[2] = 1;
    f.refresh();
    EXPECT_TRUE(f.onIce(2).visible);
    EXPECT_EQ(f.onIce(2).picture, PhotoPicture::Photo);
    EXPECT_EQ(f.onIce(2).file, f.tmp.path() / "centre.jpg");
    EXPECT_EQ(f.onIce(2).tooltip, " C First2 Last2 ");
    EXPECT_EQ(f.onIce(12).tooltip, " G First12 Last12 ");  // the extra attacker too
    for (int m : {1, 3, 8}) {
        EXPECT_FALSE(f.onIce(m).visible) << m;
        EXPECT_EQ(f.photos.photoLoaded[static_cast<std::size_t>(m)], 0) << m;
    }
    // With the generic fallback the missing ones show the picture of their position.
    f.in.genericFallback = 1;
    f.refresh();
    for (auto [m, kind] : {std::pair{1, 1}, {3, 1}, {4, 4}, {6, 5}, {12, 1}}) {
        EXPECT_TRUE(f.onIce(m).visible) << m;
        EXPECT_EQ(f.onIce(m).picture, PhotoPicture::Generic) << m;
        EXPECT_EQ(f.onIce(m).generic, kind) << m;
    }
    // In a shootout marker 1 shows the shooter's photo under its own player's name.
    f.in.faceoff = f.in.centreFaceoff = false;
    f.in.shootout = true;
    f.in.genericFallback = 0;
    f.in.shooter.photoName = "centre.jpg";
    f.refresh();
    EXPECT_EQ(f.onIce(1).file, f.tmp.path() / "centre.jpg");
    EXPECT_EQ(f.onIce(1).tooltip, " LW First1 Last1 ");
    // A zoom leaves every photo hidden and the sizes untouched.
    f.in.zoomRunning = true;
    f.photos.photoBaseSize = -1;
    f.refresh();
    for (int m = 1; m <= 12; ++m) EXPECT_FALSE(f.onIce(m).visible);
    EXPECT_EQ(f.photos.photoBaseSize, -1);
}

TEST(IcePhotos, SizesRoundedStepByStep) {
    struct Case {
        int orientation, size;
        bool rush, goalie;
        double width;
    };
    // Label height 200: horizontal B0 = 220, vertical 300.
    const Case cases[] = {
        {0, 1, true, false, 396},   // 220 x 1.2 = 264, x 1.5
        {0, 0, false, false, 198},  // x 0.9
        {0, 2, false, true, 330},   // goalie with "Large": B itself
        {0, 0, false, true, 264},   // goalie with "Small": 1.2 B
        {1, 1, false, false, 324},  // 360 x 0.9
    };
    for (const Case& c : cases) {
        Photos f;
        f.in.orientation = c.orientation;
        f.in.photoSize = {c.size, c.size};
        f.in.rush = c.rush;
        f.in.offense = !c.rush;
        const int m = c.goalie ? 6 : 1;
        f.givePhoto(m);
        gamescreen::ShowIceLabelPhoto(f.photos, f.rink, f.in, 1, c.goalie ? 6 : 1, m, m);
        EXPECT_DOUBLE_EQ(f.onIce(m).width, c.width) << c.orientation << c.size;
        EXPECT_DOUBLE_EQ(f.onIce(m).height, gamescreen::Nearest(c.width * 1.5));
        EXPECT_EQ(f.photos.icePhotoWidth, static_cast<int>(c.width));
    }
}

TEST(IcePhotos, PhotosStayInsideTheRinkAndPushTheirLabel) {
    Photos f;
    f.in.offense = true;
    f.in.offenseSide = 1;
    f.givePhoto(4);
    f.givePhoto(11);
    f.rink.label(4).Left = 30;
    f.rink.label(11).Left = 8800;
    f.refresh();
    const double W = f.onIce(4).width;  // 198
    EXPECT_EQ(f.onIce(4).left, 40);
    EXPECT_EQ(f.rink.label(4).Left, W + 40);
    // A home skater at the right edge: the photo at the edge, the label to its left.
    EXPECT_EQ(f.onIce(11).left, 9000 - 40 - W);
    EXPECT_EQ(f.rink.label(11).Left, 9000 - 40 - W - 300 - 40);
}

// Wherever a skater stands on the horizontal ice, with short or name captions, his photo is drawn
// beside his label and never over it, so the caption stays readable; the goalies too, on a rink
// picture as narrow as the game window gives at its smallest.
TEST(IcePhotos, APhotoNeverCoversItsOwnLabel) {
    struct Situation {
        const char* what;
        void (*set)(PhotoInputs&);
    };
    const Situation situations[] = {
        {"offensive zone", [](PhotoInputs& in) { in.offense = true; }},
        {"rush",
         [](PhotoInputs& in) {
             in.rush = true;
             in.rushAttackers = {0, 1, 1, 1, 1, 1, 0};
             in.rushDefenders = {0, 0, 0, 0, 1, 1, 0};
         }},
        {"centre faceoff", [](PhotoInputs& in) { in.faceoff = in.centreFaceoff = true; }},
        {"off-centre faceoff", [](PhotoInputs& in) { in.faceoff = true; }},
    };
    auto apart = [](const gamescreen::ShownPhoto& p, const gamescreen::MarkerLabel& l) {
        return p.left + p.width <= l.Left || l.Left + l.Width <= p.left || p.top + p.height <= l.Top ||
               l.Top + l.Height <= p.top;
    };
    for (const Situation& sit : situations)
        for (double labelWidth : {300.0, 1200.0})
            for (int offenseSide : {1, 2}) {
                Photos f;
                sit.set(f.in);
                f.in.offenseSide = offenseSide;
                for (int m = 1; m <= 12; ++m) f.givePhoto(m);
                for (double x = 40; x + labelWidth <= 8960; x += 220) {
                    for (int m = 1; m <= 12; ++m) {
                        auto& l = f.rink.label(m);
                        l.Width = labelWidth;
                        l.Height = 210;
                        // The goalies stand where the horizontal view puts them.
                        if (m == 6)
                            l.Left = 0.055 * 9000 + 0.4 * labelWidth;
                        else if (m == 12)
                            l.Left = 0.925 * 9000 - 0.6 * labelWidth;
                        else
                            l.Left = x;
                    }
                    f.refresh();
                    for (int m = 1; m <= 12; ++m) {
                        if (!f.onIce(m).visible) continue;
                        EXPECT_TRUE(apart(f.onIce(m), f.rink.label(m)))
                            << sit.what << ", label " << labelWidth << " wide at " << x << ", side "
                            << offenseSide << " on offence: marker " << m << "'s photo at " << f.onIce(m).left
                            << ".." << f.onIce(m).left + f.onIce(m).width << " over its label at "
                            << f.rink.label(m).Left << ".." << f.rink.label(m).Left + f.rink.label(m).Width;
                    }
                }
            }
}

TEST(BorderPhotos, ColumnsOutsideTheRinkBox) {
    Photos f;
    f.in.iceHeight = 1080;
    f.in.iceTop = 500;
    f.in.imageScale = 1.1;
    f.in.iceLeft = 1000;
    f.givePhoto(2);
    f.refresh(1);
    const auto& centre = f.border(2);
    EXPECT_EQ(centre.height, 180);
    EXPECT_EQ(centre.width, 164);
    EXPECT_EQ(centre.left, 1000 - 174);
    EXPECT_EQ(centre.tooltip, "  C Screen2  ");
    EXPECT_TRUE(centre.visible);
    EXPECT_EQ(f.border(6).left, 1000 - 598);
    EXPECT_FALSE(f.border(6).visible);  // no photo, no fallback
    // Side 1 runs 1, 4, 2, 5, 3 from the top of the box to its bottom; side 2 the other way.
    EXPECT_EQ(f.border(1).top, 500);
    EXPECT_EQ(f.border(3).top, 500 + 1080 - 180);
    EXPECT_EQ(f.border(9).top, 500);
    EXPECT_EQ(f.border(7).top, 500 + 1080 - 180);
    // Defencemen 45 twips from the centre photo, on the other side of it for the home side; the
    // home column 15 twips right of the box.
    EXPECT_EQ(f.border(4).top, 950 - 180 - 45);
    EXPECT_EQ(f.border(5).top, 950 + 180 + 45);
    EXPECT_EQ(f.border(10).top, 950 + 180 + 45);
    EXPECT_EQ(f.border(11).top, 950 - 180 - 45);
    EXPECT_EQ(f.border(8).left, 1000 + f.in.iceWidth + 15);
    EXPECT_EQ(f.border(12).left, 1000 + f.in.iceWidth + 164 + 270);

    // Too little room left of the box: narrower photos.
    f.in.iceLeft = 600;
    f.in.genericFallback = 1;
    f.in.extraAttacker[2] = 1;
    f.refresh(1);
    EXPECT_EQ(f.border(2).width, 120);
    EXPECT_EQ(f.border(2).height, 180);
    EXPECT_EQ(f.border(4).generic, 4);
    EXPECT_EQ(f.border(12).tooltip, "  XA Screen12  ");
    EXPECT_EQ(f.border(12).generic, 1);

    // The home-line hold hides the home skaters' border photos, whatever the rule; the
    // goalie's stays. Off the horizontal view there are none.
    f.in.extraAttacker[2] = 0;
    f.in.homeLineHoldGame = true;
    f.in.homeLinesAtFaceoffRule = 1;
    f.refresh(1);
    for (int m = 7; m <= 11; ++m) EXPECT_FALSE(f.border(m).visible) << m;
    EXPECT_TRUE(f.border(12).visible);
    EXPECT_TRUE(f.border(1).visible);
    f.in.orientation = 1;
    f.refresh(1);
    for (int m = 1; m <= 12; ++m) EXPECT_FALSE(f.border(m).visible) << m;
}

}  // namespace

namespace {

// The home-line hold follows the hidden lineup: a faceoff the visitors choose for against a
// computer-coached home side, or in a network game whoever coaches it (on either machine), never
// once the game is over, nor while a play is resolved.
TEST(IcePhotoInputs, TheHomeLineHoldOnlyWhileTheVisitorsChooseAFaceoff) {
    enum Net { None, Host, Client };
    struct Case {
        engine::Word situation;
        int puckSide;
        const char* homeControl;
        bool over, resolving;
        Net net;
        bool hold;
    };
    const Case cases[] = {
        {engine::Word::FaceoffCenter1, 1, "C", false, false, None, true},
        {engine::Word::FaceoffCenter1, 1, "C", true, false, None, false},
        {engine::Word::FaceoffCenter1, 1, "C", false, true, None, false},
        {engine::Word::FaceoffCenter1, 2, "C", false, false, None, false},
        {engine::Word::FaceoffCenter1, 1, "H", false, false, None, false},
        {engine::Word::OffenseZone, 1, "C", false, false, None, false},
        {engine::Word::FaceoffCenter1, 1, "H", false, false, Host, true},
        {engine::Word::FaceoffCenter1, 1, "H", false, false, Client, true},
        {engine::Word::FaceoffCenter1, 1, "H", false, true, Client, false},
        {engine::Word::FaceoffCenter1, 2, "H", false, false, Host, false},
    };
    for (const Case& c : cases) {
        auto game = std::make_unique<engine::Game>();
        game->flow.PlaySituation = c.situation;
        game->flow.PuckSide = c.puckSide;
        game->flow.GameOver = c.over;
        game->Sides.SideControl[1] = "H";
        game->Sides.SideControl[2] = c.homeControl;
        game->start.NetHost = c.net == Host;
        game->start.NetClient = c.net == Client;
        core::League league;
        gamescreen::RinkModel rink;
        gamescreen::RinkGameExtras extras = gamescreen::RinkExtrasOf(*game);
        extras.ResolvingPlay = c.resolving;
        const gamescreen::PhotoInputs in =
            gamescreen::PhotoInputsFor(*game, league, nullptr, rink, extras, {});
        EXPECT_EQ(in.homeLineHoldGame, c.hold) << engine::Text(c.situation) << " puck " << c.puckSide << " "
                                               << c.homeControl << " over " << c.over << " net " << c.net;
    }
}

// While a chosen change of one side waits, its markers picture the unit still on the ice; the
// other side's show who is on now.
TEST(IcePhotos, APendingChangePicturesTheUnitStillOnTheIce) {
    auto game = std::make_unique<engine::Game>();
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 6; ++p) {
            const auto s = static_cast<std::size_t>(side), pos = static_cast<std::size_t>(p);
            game->ice.OnIceSlots[s][pos] = 10 * side + p;
            game->marks.PreviousOnIce[s][pos] = 20 + 10 * side + p;
            game->Sides.SidePlayers[s][static_cast<std::size_t>(10 * side + p)].ShortName = "Now";
            game->Sides.SidePlayers[s][static_cast<std::size_t>(20 + 10 * side + p)].ShortName = "Before";
        }
    core::League league;
    gamescreen::RinkModel rink;
    const struct {
        std::array<int, 2> pending;
        int visitorFrom, homeFrom;  // 0 the lineup now, 20 the one before
    } cases[] = {{{0, 2}, 0, 0}, {{1, 2}, 0, 20}, {{1, 1}, 20, 0}};
    for (const auto& c : cases) {
        game->marks.LineChangeUnderway = c.pending;
        const PhotoInputs in = gamescreen::PhotoInputsFor(*game, league, nullptr, rink, {}, {});
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 6; ++p) {
                const auto m = static_cast<std::size_t>(RinkModel::Marker(side, p));
                const int from = side == 1 ? c.visitorFrom : c.homeFrom;
                EXPECT_EQ(in.rosterSlots[m], from + 10 * side + p)
                    << c.pending[0] << c.pending[1] << " " << m;
                EXPECT_EQ(in.players[m].screenName, from == 0 ? "Now" : "Before") << m;
            }
    }
}

}  // namespace
