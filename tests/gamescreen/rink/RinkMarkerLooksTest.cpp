// The markers' looks: the ratings a situation shows, the rush by view, and the border colour a
// team's white colours give way to.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/RinkMarkersFixture.h"

namespace rink_marker_looks_test {

namespace {

using engine::Word;
using gamescreen::RinkModel;
using pelvane::test::Markers;
namespace markup = pelvane::test::markup;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

TEST(RinkMarkerLooks, RatingsFollowTheSituationAndTheRushHidesByView) {
    // Marker 2 (side 1 centre), 10 (side 2 left defence) and 12 (side 2 goalie) in the
    // horizontal rating captions, with side 2 holding the puck.
    struct Case {
        Word situation;
        const char *centre, *defence, *goalie;
    };
    const Case cases[] = {
        {Word::FaceoffCenter1, "7.1", "6.2", "9.3"},
        {Word::NeutralZone, "6.2", "7.1", "9.3"},
        {Word::Rush, "6.2", "7.1", "9.3"},
        {Word::OffenseZone, "6.2", "7.1", "9.3"},
    };
    for (const Case& c : cases) {
        Markers m(0);
        m.game->flow.PlaySituation = c.situation;
        m.game->flow.PuckSide = 2;
        m.game->flow.DefendingSide = 1;
        m.draw();
        EXPECT_EQ(m.model.label(2).Caption, c.centre) << engine::Text(c.situation);
        EXPECT_EQ(m.model.label(10).Caption, c.defence) << engine::Text(c.situation);
        EXPECT_EQ(m.model.label(12).Caption, c.goalie) << engine::Text(c.situation);
        for (int k = 1; k <= 12; ++k) EXPECT_TRUE(m.model.label(k).Visible) << engine::Text(c.situation) << k;
    }
    // The vertical rush shows the joiners, the extra attacker among them, and the defence back.
    Markers v(1);
    v.game->flow.PlaySituation = Word::Rush;
    v.game->ice.ExtraAttacker = {0, 1, 0};
    v.game->marks.RushJoiners = {0, 1, 0, 1, 0, 0, 0};
    v.extras.RushDefendersBack = {0, 0, 0, 0, 0, 1, 0};
    v.draw();
    const bool shown[13] = {false, true,  false, true,  false, false, false,  // side 1 attacks
                            false, false, false, false, true,  true};         // side 2 defends
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(v.model.label(k).Visible, shown[k]) << k;
}

// After the final horn a side whose net was empty still has its extra attacker in the goalie's
// place, the pull cleared: he shows as the skater he is. A goalie, and any player before the
// end, keeps the goalie's caption.
TEST(RinkMarkerLooks, AtTheGamesEndAnExtraAttackerInTheNetShowsAsASkater) {
    struct Case {
        bool over, goalie;
        int style;
        const char* caption;
    };
    const Case cases[] = {
        {true, false, 0, "7.1"}, {true, false, 3, "XA"},   {true, true, 0, "9.3"},
        {true, true, 3, "G"},    {false, false, 0, "9.3"}, {false, false, 3, "G"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.over) + " " + std::to_string(c.goalie) + " " + std::to_string(c.style));
        Markers m(0);
        m.game->flow.PlaySituation = Word::FaceoffCenter1;
        m.game->flow.GameOver = c.over;
        m.model.settings.MarkerCaptionStyle = c.style;
        m.game->Sides.SidePlayers[1][6].PlaysGoal = c.goalie ? 1 : 0;
        m.game->Sides.SidePlayers[2][6].PlaysGoal = 1;
        m.draw();
        EXPECT_EQ(m.model.label(6).Caption, c.caption);
        EXPECT_EQ(m.model.label(12).Caption, c.style == 0 ? "9.3" : "G");
    }
}

TEST(RinkMarkerLooks, BorderColourGivesWayToWhite) {
    // Colours as stored (red in the low byte) and as shown (0xRRGGBB).
    constexpr std::int32_t kWhite = 0xFFFFFF, kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;
    struct Case {
        int side;
        std::int32_t homeFore, third, roadFore;
        std::uint32_t border, text;
    };
    const Case cases[] = {
        {1, kRed, kBlue, kGreen, 0xFF0000, 0x00FF00},    {1, kWhite, kBlue, kGreen, 0x0000FF, 0x00FF00},
        {1, kWhite, kWhite, kGreen, 0x00FF00, 0x00FF00}, {2, kRed, kBlue, kGreen, 0x0000FF, 0xFF0000},
        {2, kRed, kWhite, kGreen, 0xFF0000, 0xFF0000},
    };
    for (const Case& c : cases) {
        Markers m(0);
        core::League league;
        league.Teams.resize(3);
        league.Plans.resize(3);
        core::TeamRecord& t = league.Teams[2];
        t.HomeForeColor = c.homeFore;
        t.ThirdColor = c.third;
        t.RoadForeColor = c.roadFore;
        t.RoadBackColor = kRed;
        t.HomeBackColor = kBlue;
        league.Plans[2].TeamFont = "  Nord\xE9 Sans   ";
        m.league = &league;
        m.game->Sides.SideTeam[at(c.side)] = 2;
        m.game->Sides.SideTeam[at(3 - c.side)] = 1;
        gamescreen::FitMarkerShapes(m.model, m.in());
        const int k = c.side == 1 ? 4 : 10;
        EXPECT_EQ(m.model.shape(k).BorderColor, c.border) << c.side << " " << c.homeFore << " " << c.third;
        EXPECT_EQ(m.model.label(k).TextColor, c.text) << c.side;
        EXPECT_EQ(m.model.shape(k).BackColor, c.side == 1 ? 0xFF0000u : 0x0000FFu) << c.side;
        EXPECT_EQ(m.model.label(k).FontName, "Nord\xE9 Sans");
    }
}

}  // namespace

}  // namespace rink_marker_looks_test
