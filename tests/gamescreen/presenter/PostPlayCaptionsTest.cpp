// What follows the markers after a shown line's layout: the captions by rink and preference,
// the lineup rows of the side with the puck, the slot shown for an emptied position, and the
// photos put beside their markers with a marker nudged off the rink's edge.
#include <gtest/gtest.h>

#include <memory>

#include "gamescreen/presenter/PostPlayCaptions.h"
#include "gamescreen/presenter/PostPlayLayout.h"

namespace {

using gamescreen::RinkModel;
using gamescreen::RinkPhotos;
using gamescreen::RinkSettings;

// Tests the captions, lineup rows and photos that go with the rink's markers. Small tables check
// PostPlayCaption and PlacePostPlayPhoto on their own; ShowSideCaptions is then run on a game with
// an emptied position, and ShowPostPlayLayout runs the whole chain through a PostPlayDisplay.
// Markers 1 to 6 belong to side 1 and 7 to 12 to side 2, in position order, while the game's
// player tables are indexed by slot, so each caption goes from marker to position to slot to
// player. This helper fixes the full name, which is why the initials come out as "JT".
core::PlayerRecord player(const char* shortName, const char* number, int offence = 85) {
    core::PlayerRecord p;
    p.FirstName = "Jorund";
    p.LastName = "Tarrenby";
    p.ShortName = shortName;
    p.UniformNumber = number;
    p.OffenseRating = static_cast<std::uint8_t>(offence);
    return p;
}

TEST(PostPlayCaptions, CaptionsByRinkAndLabelPreference) {
    struct Case {
        const char* what;
        int orientation, style, position;
        core::PlayerRecord p;
        bool noStick, numbers;
        const char* caption;
    };
    // On the horizontal rink (orientation 0) the style picks the caption, with a rating shown in
    // tenths: 85 gives "8.5". Upright, the caption is built from number, name and position
    // whatever the rating. Long names lose parts in steps: 12 letters drop the number but keep
    // "-LW", 13 drop both.
    const Case cases[] = {
        {"rating", 0, 0, 1, player("Tarr", "12", 85), false, true, "8.5"},
        {"rating of ten", 0, 0, 1, player("Tarr", "12", 100), false, true, "10.0"},
        {"rating of nothing", 0, 0, 4, player("Tarr", "12", 0), false, true, "0.0"},
        {"initials", 0, 1, 2, player("Tarr", "12"), false, true, "JT"},
        {"uniform", 0, 2, 2, player("Tarr", " 7"), false, true, "7"},
        {"position", 0, 3, 4, player("Tarr", "12"), false, true, "LD"},
        {"name", 0, 4, 5, player("Tarr   ", "12"), false, true, "Tarr"},
        {"short name gets number and position", 1, 0, 1, player("Holms", " 7"), false, true, "7-Holms-LW"},
        {"numbers off", 1, 0, 1, player("Holms", " 7"), false, false, "Holms-LW"},
        {"13 letters take neither", 1, 0, 1, player("Abcdefghijklm", "12"), false, true, "Abcdefghijklm"},
        {"12 letters take the position only", 1, 0, 1, player("Abcdefghijkl", "12"), false, true,
         "Abcdefghijkl-LW"},
        {"no stick", 1, 0, 1, player("Holms", "7"), true, true, "7-NS! Holms-LW"},
        {"number 00 is shown", 1, 0, 2, player("Holms", "00"), false, true, "00-Holms-C"},
        {"letters are no number", 1, 0, 2, player("Holms", "AB"), false, true, "Holms-C"},
        {"blank number", 1, 0, 2, player("Holms", "  "), false, true, "Holms-C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RinkSettings s;
        s.RinkOrientation = c.orientation;
        s.MarkerCaptionStyle = c.style;
        s.ShowUniformNumbers = c.numbers ? 1 : 0;
        EXPECT_EQ(gamescreen::PostPlayCaption(c.p, c.position, c.noStick, s), c.caption);
    }
}

TEST(PostPlayCaptions, LineupRowsMarkTiredSkatersAndEmptiedPositionsShowThePlayStartPlayer) {
    const core::PlayerRecord p = player("Tarrenby       ", "12");
    EXPECT_EQ(gamescreen::PostPlayLineupLineOf(p, 80.6).energy, "80");
    // The fraction is cut, not rounded, so 79.9 reads "79" and still earns the tired mark, while
    // 80.6 reads a plain "80".
    EXPECT_EQ(gamescreen::PostPlayLineupLineOf(p, 79.9).energy, "79*");
    // The lineup row keeps the name's padding, unlike the marker caption, which trims it.
    EXPECT_EQ(gamescreen::PostPlayLineupLineOf(p, 80).name, "Tarrenby       ");

    auto game = std::make_unique<engine::Game>();
    engine::Game& g = *game;
    // Indexed by position, with entry 0 unused; a value of 0 means nobody stands there. Position 2
    // is empty now but held slot 4 at the start of the play, so PostPlaySlot falls back to 4.
    g.ice.OnIceSlots[1] = {0, 3, 0, 5, 6, 7, 1};
    g.marks.PreviousOnIce[1] = {0, 3, 4, 5, 6, 7, 1};
    g.Sides.SidePlayers[1][3] = player("Wing", "11");
    g.Sides.SidePlayers[1][4] = player("Centre", "14");
    g.energy.PlayerEnergy[1][4] = 60;
    EXPECT_EQ(gamescreen::PostPlaySlot(g, 1, 2), 4);
    EXPECT_EQ(gamescreen::PostPlaySlot(g, 1, 1), 3);

    RinkModel m;
    m.settings.MarkerCaptionStyle = 4;
    // A sentinel on every marker shows which captions the call leaves alone.
    for (int k = 1; k <= gamescreen::kMarkers; ++k) m.label(k).Caption = "old";
    gamescreen::PostPlayLineup lineup{};
    // With 0 in both tables there is no player to fall back to, so the row stays unwritten and the
    // marker keeps its old caption.
    g.marks.PreviousOnIce[1][3] = 0;  // right wing: nobody now, nobody at the start
    g.ice.OnIceSlots[1][3] = 0;
    gamescreen::ShowSideCaptions(m, g, 1, lineup);
    EXPECT_EQ(m.label(2).Caption, "Centre");
    // The row is found by position 2, but its energy comes from slot 4, where 60 was stored.
    EXPECT_EQ(lineup[2].energy, "60*");
    EXPECT_FALSE(lineup[3].written);
    EXPECT_EQ(m.label(3).Caption, "old");
    EXPECT_EQ(m.label(6).Caption, "old");  // the goalie's marker is never captioned here
    EXPECT_EQ(m.label(7).Caption, "old");  // nor the other side's in this step

    // Upright, "NS!" marks a skater who came into the play without his stick, not one who lost
    // it during the play.
    m.settings.RinkOrientation = 1;
    m.settings.ShowUniformNumbers = 0;
    // Stick marks are indexed by slot, so 4 is the centre here, not position 4.
    g.marks.NoStick[1][4] = 1;
    gamescreen::ShowSideCaptions(m, g, 1, lineup);
    EXPECT_EQ(m.label(2).Caption, "Centre-C");
    g.marks.NoStickAtPlayStart[1][4] = 1;
    g.marks.NoStick[1][4] = 0;
    gamescreen::ShowSideCaptions(m, g, 1, lineup);
    EXPECT_EQ(m.label(2).Caption, "NS! Centre-C");
}

TEST(PostPlayCaptions, PhotosStandBesideTheirMarkersAndPushMarkersOffTheEdges) {
    struct Case {
        const char* what;
        int orientation, marker;
        double left, top;  // the marker's place
        double x, y;       // the photo's
        // Differs from left only where the photo would have crossed a side edge and the marker had
        // to make room.
        double markerLeft;
    };
    // Rink 10080 x 4500 (upright 4500 x 10500), window 9000 high; markers 300 x 200;
    // photos 600 x 900, label width 300.
    const Case cases[] = {
        {"visitor: photo on the left", 0, 2, 3000, 2000, 2400, 1650, 3000},
        {"home: photo on the right", 0, 8, 3000, 2000, 3300, 1650, 3000},
        {"visitor at the left edge", 0, 1, 30, 2000, 40, 1650, 640},
        {"home at the right edge", 0, 9, 9500, 2000, 9440, 1650, 9100},
        {"near the top", 0, 3, 3000, 10, 2400, 40, 3000},
        {"near the bottom", 0, 4, 3000, 4300, 2400, 3560, 3000},
        {"upright: on the left", 1, 7, 2000, 5000, 1400, 4650, 2000},
        {"upright at the left edge", 1, 7, 100, 5000, 40, 4650, 640},
        {"upright near the window's foot", 1, 7, 2000, 8700, 1400, 8060, 2000},
        {"upright near the top", 1, 7, 2000, 0, 1400, 40, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RinkModel m;
        m.settings.RinkOrientation = c.orientation;
        m.PictureWidth = c.orientation == 1 ? 4500 : 10080;
        m.PictureHeight = c.orientation == 1 ? 10500 : 4500;
        m.MarkerLabelWidth = 300;
        auto& l = m.label(c.marker);
        l.Left = c.left;
        l.Top = c.top;
        l.Width = 300;
        l.Height = 200;
        RinkPhotos photos;
        photos.icePhotoWidth = 600;
        photos.icePhotoHeight = 900;
        photos.onIce[static_cast<std::size_t>(c.marker)].height = 900;
        photos.onIce[static_cast<std::size_t>(c.marker)].visible = true;
        // The last argument is the window height, which can limit the photo before the rink does.
        // Upright with the marker at 8700, the centred photo would end at 9250: inside the 10500
        // rink but past the 9000 window, so its top becomes 9000 - 900 - 40 = 8060.
        gamescreen::PlacePostPlayPhoto(m, photos, c.marker, 9000);
        const auto& photo = photos.onIce[static_cast<std::size_t>(c.marker)];
        // Side 1 takes marker left minus photo width (3000 - 600 = 2400), side 2 the marker's
        // right edge (3000 + 300 = 3300). Both are held 40 inside the rink, so 30 - 600 becomes 40
        // and 9800 becomes 10080 - 600 - 40 = 9440.
        EXPECT_EQ(photo.left, c.x);
        // The photo is centred on the marker's height: 2000 + 200 / 2 - 900 / 2 = 1650.
        EXPECT_EQ(photo.top, c.y);
        // At the left edge the marker moves flush to the photo, 40 + 600 = 640. At the right edge
        // a gap of 40 remains: 9440 - 300 - 40 = 9100.
        EXPECT_EQ(l.Left, c.markerLeft);
        // Placing alone does not hide a photo, even upright; the full layout does that.
        EXPECT_TRUE(photo.visible);
    }
}

TEST(PostPlayCaptions, ALayoutWithADisplayCaptionsMovesPhotosAndHidesThemUpright) {
    for (int orientation : {0, 1}) {
        SCOPED_TRACE(orientation);
        auto game = std::make_unique<engine::Game>();
        engine::Game& g = *game;
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 6; ++p) {
                // Slots 7 to 12 never equal their position, so a lookup by position instead of
                // slot would miss the named players.
                const int slot = p + 6;
                g.ice.OnIceSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] = slot;
                g.Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] =
                    player(side == 1 ? "Road" : "Home", "9");
                g.energy.PlayerEnergy[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] = 90;
            }
        g.ice.SkatersOnIce = {0, 5, 5};
        RinkModel m;
        m.settings.RinkOrientation = orientation;
        // Style 2 has no glide, so the markers already stand at their final places when the photos
        // are compared.
        m.settings.SkaterMoveStyle = 2;
        m.settings.MarkerCaptionStyle = 4;
        gamescreen::SizeRinkModel(m, orientation == 1 ? 4500 : 10080, orientation == 1 ? 10500 : 4500);
        RinkPhotos photos;
        photos.icePhotoWidth = 400;
        photos.icePhotoHeight = 600;
        // Every photo starts visible, so the upright run must actively hide them.
        for (auto& photo : photos.onIce) {
            photo.visible = true;
            photo.height = 600;
        }
        gamescreen::PostPlayDisplay display;
        display.photos = &photos;
        display.windowHeight = 12000;
        gamescreen::PostPlayFacts facts;
        // The layout scatters skaters at random, so the photo checks below are relative to each
        // marker's final place.
        core::Dice dice(5);
        // A positive result is the pause in milliseconds; -1 would mean the markers were not moved
        // and the checks below would prove nothing.
        ASSERT_GT(gamescreen::ShowPostPlayLayout(m, {g, nullptr, {}}, facts, {2, 'O'}, 0, dice, &display), 0);
        EXPECT_EQ(display.lineupSide, 2);
        EXPECT_EQ(display.lineup[1].energy, "90");
        EXPECT_FALSE(display.lineup[1].name.empty());
        EXPECT_EQ(m.label(1).Caption, orientation == 0 ? "Road" : "9-Road-LW");
        // Marker 11 is side 2's position 5 (11 - 6), hence "RD" in the upright caption.
        EXPECT_EQ(m.label(11).Caption, orientation == 0 ? "Home" : "9-Home-RD");
        for (int k = 1; k <= gamescreen::kMarkers; ++k) {
            const auto& photo = photos.onIce[static_cast<std::size_t>(k)];
            EXPECT_EQ(photo.visible, orientation == 0) << k;
            if (orientation == 0) {
                // The equation also holds after a left-edge push, where the marker ends flush with
                // the photo. A right-edge push would leave the 40 gap and not fit it.
                EXPECT_EQ(photo.left, k <= 6 ? gamescreen::Nearest(m.label(k).Left - 400)
                                             : gamescreen::Nearest(m.label(k).Left + m.label(k).Width))
                    << k;
            }
        }
    }
}

}  // namespace
