// The game window's rink refresh on a prepared sample-league game: the shootout shooter on
// marker 1, the puck beside its carrier, the acting position and the rush caption; and the
// game itself untouched by the drawing.
#include <gtest/gtest.h>

#include "gamescreen/rink/GameRink.h"
#include "gamescreen/rink/RinkModel.h"
#include "tests/gamescreen/SampleGame.h"

namespace {

using engine::Word;
using gamescreen::GameRink;
using gamescreen::Nearest;
using gamescreen::RinkModel;

constexpr double kWidth = 660 * 15, kHeight = 280 * 15;

struct Rink {
    pelvane::test::SampleGame s;
    GameRink rink;
    gamescreen::RinkSettings settings;

    explicit Rink(int orientation) {
        settings.RinkOrientation = orientation;
        settings.SkaterMoveSpeed = 0;
    }
    engine::Game& g() { return *s.game; }
    const RinkModel& draw(Word situation, int puckSide) {
        g().flow.PlaySituation = situation;
        g().flow.PuckSide = puckSide;
        g().flow.DefendingSide = 3 - puckSide;
        ++g().flow.PlayNumber;
        const bool vertical = settings.RinkOrientation == 1;
        rink.Refresh(g(), &s.league, settings, nullptr, vertical ? kHeight : kWidth,
                     vertical ? kWidth : kHeight);
        return rink.model;
    }
};

TEST(GameRink, ShootoutShowsTheShooterAloneInHisColoursWithThePuckAtHisStick) {
    struct Case {
        int orientation, side;
        double left, top;  // fractions of the picture for marker 1 on the horizontal rink
    };
    for (const Case c :
         {Case{0, 1, 0.76, 0.49}, Case{0, 2, 0.21, 0.49}, Case{1, 1, 0, 0}, Case{1, 2, 0, 0}}) {
        Rink f(c.orientation);
        f.g().ice.ActingSlot = f.s.slotAt(c.side, 2);
        f.g().ice.ActingPlayerName = "Shooter Name";
        const RinkModel& m = f.draw(Word::Shootout, c.side);
        const auto& l = m.label(1);
        const double W = m.PictureWidth, H = m.PictureHeight, w = l.Width, h = l.Height;
        SCOPED_TRACE(testing::Message() << c.orientation << " side " << c.side);
        for (int k = 2; k <= 11; ++k) {
            if (k != 6) {
                EXPECT_FALSE(m.label(k).Visible) << k;
            }
        }
        ASSERT_TRUE(l.Visible);
        EXPECT_TRUE(m.shape(1).Visible);
        const int goalie = c.side == 1 ? 6 : 12;
        EXPECT_EQ(m.shape(1).BackColor, m.shape(goalie).BackColor);
        EXPECT_EQ(l.TextColor, m.label(goalie).TextColor);
        ASSERT_TRUE(m.Puck.Visible);
        if (c.orientation == 0) {
            EXPECT_DOUBLE_EQ(l.Left, c.left * W);
            EXPECT_DOUBLE_EQ(l.Top, c.top * H);
            EXPECT_EQ(m.Puck.Left, c.side == 1 ? Nearest(l.Left + 0.6 * w) : Nearest(l.Left - 0.8 * w));
            EXPECT_EQ(m.Puck.Top, Nearest(l.Top + m.Puck.Height / 2));
        } else {
            EXPECT_EQ(l.Caption, "Shooter Name");
            EXPECT_DOUBLE_EQ(l.Left, W / 2 - w / 2);
            EXPECT_DOUBLE_EQ(l.Top, H / 2);
            EXPECT_EQ(m.Puck.Left, Nearest(w / 2 + l.Left - 130));
            EXPECT_EQ(m.Puck.Top, c.side == 1 ? Nearest(l.Top + h) : Nearest(l.Top - m.Puck.Height));
        }
    }
}

TEST(GameRink, ShooterCaptionFollowsTheCaptionStyleOnTheHorizontalRink) {
    // Record text: "Zoë", "<b>Al Nordé & <i>" and "Åldervoss, Nørd" in Windows-1252.
    struct Case {
        int style;
        const char* first;
        const char* caption;
    };
    const Case cases[] = {
        {0, "Zo\xEB", "10.0"},
        {1, "Zo\xEB", "Z<"},
        {1, "", " <"},  // a blank first name gives a blank initial
        {2, "Zo\xEB", "7"},
        {3, "Zo\xEB", "Z<"},
        {4, "Zo\xEB", "\xC5ldervoss, N\xF8rd"},
        {7, "Zo\xEB", "Z<"},
    };
    for (const Word situation : {Word::PenaltyShot, Word::Shootout})
        for (int side : {1, 2})
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << "side " << side << " style " << c.style << " first '"
                                                << c.first << "' shootout " << (situation == Word::Shootout));
                Rink f(0);
                const int slot = f.s.slotAt(side, 1);
                core::PlayerRecord& p =
                    f.g().Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
                p.FirstName = c.first;
                p.LastName = "<b>Al Nord\xE9 & <i>";
                p.ShortName = "\xC5ldervoss, N\xF8rd  ";
                p.UniformNumber = " 7";
                p.OffenseRating = 100;
                p.DefenseRating = 55;
                p.GoalieRating = 30;
                f.g().ice.ActingSlot = slot;
                f.settings.MarkerCaptionStyle = c.style;
                EXPECT_EQ(f.draw(situation, side).label(1).Caption, c.caption);
            }
}

// Name captions chosen during a game (from the game window's set-up) get their wide labels at
// the next drawing, and short captions chosen back get the short ones.
TEST(GameRink, LabelsAreSizedAgainWhenTheCaptionStyleTurnsToOrFromNames) {
    Rink f(0);
    const std::pair<int, double> cases[] = {{0, 300}, {4, 1200}, {1, 300}, {4, 1200}, {4, 1200}, {3, 300}};
    for (const auto& [style, width] : cases) {
        f.settings.MarkerCaptionStyle = style;
        const RinkModel& m = f.draw(Word::FaceoffCenter1, 1);
        EXPECT_DOUBLE_EQ(m.label(1).Width, width) << style;
        EXPECT_DOUBLE_EQ(m.label(12).Width, width) << style;
        EXPECT_EQ(m.NameCaptionFlag, style == 4 ? 1 : 0) << style;
    }
}

TEST(GameRink, ShootoutGoalieCaptionsFollowTheStyleOrShowShortNamesUpright) {
    struct Case {
        int orientation, style;
        bool pulled;  // the visitors' position 6 holds an extra attacker
        const char* visitor;
        const char* home;
    };
    const Case cases[] = {
        {0, 0, false, "8.0", "10.0"},      {0, 0, true, "0.0", "10.0"}, {0, 1, false, "EV", "OH"},
        {0, 2, false, "31", "1"},          {0, 3, false, "G", "G"},     {0, 4, false, "Vale", "Holm"},
        {1, 0, false, "E.Vale", "O.Holm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orientation << " style " << c.style << " pulled " << c.pulled);
        Rink f(c.orientation);
        f.settings.MarkerCaptionStyle = c.style;
        const std::pair<const char*, const char*> names[] = {{"", ""}, {"Erik", "Vale"}, {"Ola", "Holm"}};
        for (int side = 1; side <= 2; ++side) {
            auto& p = f.g().Sides.SidePlayers[static_cast<std::size_t>(side)]
                                             [static_cast<std::size_t>(f.s.slotAt(side, 6))];
            p.FirstName = names[side].first;
            p.LastName = std::string(names[side].second) + "   ";
            p.ShortName = std::string(1, p.FirstName[0]) + "." + names[side].second + "  ";
            p.UniformNumber = side == 1 ? "31" : " 1";
            p.GoalieRating = side == 1 ? 80 : 100;
            p.OffenseRating = 0;
        }
        f.g().ice.ExtraAttacker[1] = c.pulled ? 1 : 0;
        f.g().ice.ActingSlot = f.s.slotAt(2, 2);
        const RinkModel& m = f.draw(Word::Shootout, 2);
        EXPECT_EQ(m.label(6).Caption, c.visitor);
        EXPECT_EQ(m.label(12).Caption, c.home);
    }
}

TEST(GameRink, PuckSitsBesideItsCarrier) {
    // Open play on the horizontal rink: right of a visitor carrier, left of a home one, and on
    // the far side of a carrier behind the net.
    for (int side : {1, 2}) {
        for (int spot : {3, 1}) {
            Rink f(0);
            f.g().ice.ChosenSlot = 2;
            f.g().ice.ActingSlot = f.s.slotAt(side, 2);
            f.g().ice.SpotCodes[2] = spot;
            const RinkModel& m = f.draw(Word::OffenseShooter, side);
            ASSERT_EQ(f.rink.ActingPosition(), 2);
            const auto& L = m.label(RinkModel::Marker(side, 2));
            ASSERT_TRUE(L.Visible);
            const int puckSide = spot == 1 ? 3 - side : side;
            SCOPED_TRACE(testing::Message() << "side " << side << " spot " << spot);
            EXPECT_TRUE(m.Puck.Visible);
            EXPECT_EQ(m.Puck.Top, Nearest(L.Height / 2 + L.Top - m.Puck.Height / 2));
            EXPECT_EQ(m.Puck.Left, puckSide == 1 ? Nearest(L.Left + m.MarkerLabelWidth - 0.1 * m.Puck.Width)
                                                 : Nearest(L.Left - 0.9 * m.Puck.Width));
        }
    }
    // A faceoff on the vertical rink: between the visitor's taker and the home side's own taker.
    Rink v(1);
    const RinkModel& m = v.draw(Word::FaceoffCenter1, 1);
    const int t1 = m.FaceoffTakerPosition[1], t2 = m.FaceoffTakerPosition[2];
    ASSERT_GE(t2, 1);
    const double h = m.label(1).Height;
    EXPECT_TRUE(m.Puck.Visible);
    EXPECT_DOUBLE_EQ(m.Puck.Top, h + (h + m.label(t1).Top + m.label(6 + t2).Top) / 2);
    EXPECT_DOUBLE_EQ(m.Puck.Left, m.label(t1).Left + m.MarkerLabelWidth / 2.0 - m.Puck.Height / 2);
}

TEST(GameRink, ActingPositionComesFromTheActingSlotOrADefencemanInOwnZone) {
    pelvane::test::SampleGame s;
    engine::Game& g = *s.game;
    core::Dice dice(7);
    g.flow.PuckSide = 1;
    g.flow.PlaySituation = Word::OffenseZone;
    g.ice.ActingSlot = s.slotAt(1, 3);
    EXPECT_EQ(gamescreen::DisplayActingPosition(g, 0, dice), 3);
    EXPECT_EQ(gamescreen::DisplayActingPosition(g, 5, dice), 5);
    g.ice.ActingSlot = 0;
    EXPECT_EQ(gamescreen::DisplayActingPosition(g, 0, dice), 0);
    // In the own zone a defenceman takes the puck, either one about half the time.
    g.flow.PlaySituation = Word::DefenseZone;
    int left = 0;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
        const int p = gamescreen::DisplayActingPosition(g, 0, dice);
        ASSERT_TRUE(p == 4 || p == 5);
        left += p == 4 ? 1 : 0;
    }
    EXPECT_NEAR(left, kDraws / 2, kDraws * 0.05);  // 5% tolerance, over 4 standard deviations
}

TEST(GameRink, RushCaptionJoinsTheRushersShortNames) {
    pelvane::test::SampleGame s;
    engine::Game& g = *s.game;
    g.flow.PuckSide = 2;
    auto shortName = [&](int p) {
        std::string n = g.Sides.SidePlayers[2][static_cast<std::size_t>(s.slotAt(2, p))].ShortName;
        while (!n.empty() && n.back() == ' ') n.pop_back();
        return n;
    };
    g.marks.RushJoiners = {0, 1, 1, 0, 1, 0, 0};
    EXPECT_EQ(gamescreen::RushPlayersCaption(g),
              " " + shortName(1) + " - " + shortName(2) + " - " + shortName(4) + " ");
    g.marks.RushJoiners = {};
    EXPECT_EQ(gamescreen::RushPlayersCaption(g), "  ");
}

TEST(GameRink, DrawingNeverTakesTheGamesDiceNorChangesTheGame) {
    Rink drawn(0), untouched(0);
    for (Word w : {Word::FaceoffCenter1, Word::Rush, Word::OffenseZone, Word::DefenseZone, Word::NeutralZone})
        drawn.draw(w, 1);
    EXPECT_EQ(drawn.s.dice.RollDie(1000000), untouched.s.dice.RollDie(1000000));
    EXPECT_EQ(drawn.g().ice.ChosenSlot, untouched.g().ice.ChosenSlot);
    // Fast mode and the continue box leave the rink as it stands.
    const double before = drawn.rink.model.label(1).Left;
    drawn.g().modes.FastMode = true;
    drawn.draw(Word::OffenseZone, 2);
    drawn.g().modes.FastMode = false;
    drawn.draw(Word::ContinueBox, 2);
    EXPECT_EQ(drawn.rink.model.label(1).Left, before);
}

}  // namespace
