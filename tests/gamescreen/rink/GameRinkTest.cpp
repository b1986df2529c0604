// The game window's rink refresh on a prepared sample-league game: the shootout shooter on
// marker 1, the puck beside its carrier, the acting position and the rush caption; and the
// game itself untouched by the drawing.
#include <gtest/gtest.h>

#include <array>

#include "core/records/SetupRecord.h"
#include "gamescreen/rink/GameRink.h"
#include "gamescreen/rink/RinkModel.h"
#include "platform/Colour.h"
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
        // The goalie he shoots at stays in his net.
        EXPECT_TRUE(m.label(c.side == 1 ? 12 : 6).Visible);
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
    {
        Rink f(0);
        const int slot = f.s.slotAt(1, 1);
        core::PlayerRecord& p = f.g().Sides.SidePlayers[1][static_cast<std::size_t>(slot)];
        // Record text, one byte a letter: the initials of "Åldervoss" and "Nørd" are two bytes.
        p.FirstName = "\xC5ldervoss";
        p.LastName = "N\xF8rd";
        p.ShortName = "<b>Al Nord\xE9 & <i>";
        p.UniformNumber = "  ";
        p.OffenseRating = 75;
        f.g().ice.ActingSlot = slot;
        const std::pair<int, std::string> cases[] = {
            {0, "7.5"}, {1, "\xC5N"}, {2, ""}, {3, "\xC5N"}, {4, "<b>Al Nord\xE9 & <i>"}};
        for (const auto& [style, caption] : cases) {
            f.settings.MarkerCaptionStyle = style;
            EXPECT_EQ(f.draw(Word::PenaltyShot, 1).label(1).Caption, caption) << style;
        }
    }
}

// Name captions chosen during a game (from the game window's set-up) get their wide labels at
// the next drawing, and short captions chosen back get the short ones. On the 9900-twip rink the
// base is Int(9900 x 1430 / 7364) = 1922, so a short label is 1922 x 0.15 = 288.3 and a name
// 1922 x 0.35 = 672.7; the upright rink, 4200 across, takes Int(4200 x 1420 / 7364) = 809 for
// every caption.
TEST(GameRink, LabelsAreSizedAgainWhenTheCaptionStyleTurnsToOrFromNames) {
    struct Case {
        int orientation, style;
        double width;
    };
    const Case cases[] = {{0, 0, 288.3}, {0, 4, 672.7}, {0, 1, 288.3}, {0, 4, 672.7}, {0, 4, 672.7},
                          {0, 3, 288.3}, {1, 0, 809},   {1, 4, 809},   {1, 2, 809}};
    Rink horizontal(0), upright(1);
    for (const Case& c : cases) {
        Rink& f = c.orientation == 1 ? upright : horizontal;
        f.settings.MarkerCaptionStyle = c.style;
        const RinkModel& m = f.draw(Word::FaceoffCenter1, 1);
        EXPECT_DOUBLE_EQ(m.label(1).Width, c.width) << c.orientation << " " << c.style;
        EXPECT_DOUBLE_EQ(m.label(12).Width, c.width) << c.orientation << " " << c.style;
        EXPECT_EQ(m.NameCaptionFlag, c.style == 4 ? 1 : 0) << c.style;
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
    // In the neutral zone after a takeaway the taker has the puck, even beside a chosen carrier;
    // in the offensive zone the chosen carrier keeps it.
    for (Word zone : {Word::NeutralZone, Word::OffenseZone}) {
        Rink f(0);
        f.g().ice.ChosenSlot = 2;
        f.g().ice.ActingSlot = f.s.slotAt(1, 2);
        f.g().participants.TakeawayPosition = 4;
        f.draw(zone, 1);
        RinkModel& m = f.rink.model;
        gamescreen::PlaceGamePuck(m, {f.g(), &f.s.league, {}}, 2);
        const int p = zone == Word::NeutralZone ? 4 : 2;
        const auto& L = m.label(RinkModel::Marker(1, p));
        SCOPED_TRACE(engine::Text(zone));
        EXPECT_EQ(m.Puck.Top, Nearest(L.Height / 2 + L.Top - m.Puck.Height / 2));
        EXPECT_EQ(m.Puck.Left, Nearest(L.Left + m.MarkerLabelWidth - 0.1 * m.Puck.Width));
    }
    // On a rush on the vertical rink (open play puts it beside him as above): at the lower right
    // of a visitor carrier's marker, the upper left of a home one's.
    for (int side : {1, 2}) {
        Rink f(1);
        f.draw(Word::Rush, side);
        RinkModel& m = f.rink.model;
        gamescreen::PlaceGamePuck(m, {f.g(), &f.s.league, {}}, 2);
        const auto& L = m.label(RinkModel::Marker(side, 2));
        const double Q = m.Puck.Height;
        EXPECT_DOUBLE_EQ(m.Puck.Left, side == 1 ? L.Left + m.label(1).Width - Q + Q / 5 : L.Left - Q / 5)
            << side;
        EXPECT_DOUBLE_EQ(m.Puck.Top, side == 1 ? L.Top + m.label(1).Height - 0.4 * Q : L.Top - Q / 2) << side;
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

TEST(GameRink, InOpenPlayThePuckGoesToTheLastOfThePlaysEvents) {
    // Who came up with the puck and who took it away count in the own half; the goalie's outlet
    // and the last pass receiver anywhere; in the offensive zone the chosen carrier (2) has it.
    struct Case {
        const char* what;
        Word zone;
        int carrierSlot, carrierPos, takeaway, outlet, receiver;
        int position;  // beside whose marker the puck lies
    };
    const Case cases[] = {
        {"nothing happened", Word::DefenseZone, 0, 0, 0, 0, 0, 2},
        {"a recovery in the neutral zone", Word::NeutralZone, 9, 3, 0, 0, 0, 3},
        {"a recovery without a slot", Word::NeutralZone, 0, 3, 0, 0, 0, 2},
        {"a recovery in the offensive zone", Word::OffenseZone, 9, 3, 0, 0, 0, 2},
        {"a takeaway after the recovery", Word::NeutralZone, 9, 3, 4, 0, 0, 4},
        {"a recovery and a takeaway in a retreat", Word::NeutralZoneRetreat, 9, 3, 4, 0, 0, 2},
        {"a takeaway in the offensive zone", Word::OffenseZone, 0, 0, 4, 0, 0, 2},
        {"the goalie's outlet after a takeaway", Word::DefenseZone, 0, 0, 4, 5, 0, 5},
        {"a pass after the outlet", Word::DefenseZone, 9, 3, 4, 5, 1, 1},
        {"a pass to the sixth place", Word::NeutralZone, 0, 0, 0, 0, 6, 6},
        {"a pass in the offensive zone", Word::OffenseZone, 0, 0, 0, 5, 1, 2},
        {"no place for the receiver", Word::NeutralZone, 9, 3, 0, 0, 7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rink f(0);
        f.g().ice.ChosenSlot = 2;
        f.g().ice.ActingSlot = f.s.slotAt(1, 2);
        f.draw(c.zone, 1);
        engine::NarrationState& nar = f.g().narration;
        nar.LastCarrierSlot = c.carrierSlot;
        nar.LastCarrierPos = c.carrierPos;
        f.g().participants.TakeawayPosition = c.takeaway;
        nar.OutletPos = c.outlet;
        nar.PassReceiverPos = c.receiver;
        RinkModel& m = f.rink.model;
        for (int p = 1; p <= 6; ++p) {
            m.label(RinkModel::Marker(1, p)).Left = 1000.0 * p;
            m.label(RinkModel::Marker(1, p)).Top = 300.0 * p;
        }
        gamescreen::PlaceGamePuck(m, {f.g(), &f.s.league, {}}, 2);
        const auto& L = m.label(RinkModel::Marker(1, c.position));
        EXPECT_EQ(m.Puck.Top, Nearest(L.Height / 2 + L.Top - m.Puck.Height / 2));
        EXPECT_EQ(m.Puck.Left, Nearest(L.Left + m.MarkerLabelWidth - 0.1 * m.Puck.Width));
    }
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
    // Also in the neutral zone, and when the chosen position stands empty; elsewhere an empty
    // position stays chosen.
    g.flow.PlaySituation = Word::NeutralZone;
    g.ice.OnIceSlots[1][2] = 0;
    for (int chosen : {0, 2}) {
        const int p = gamescreen::DisplayActingPosition(g, chosen, dice);
        EXPECT_TRUE(p == 4 || p == 5) << chosen << " " << p;
    }
    g.flow.PlaySituation = Word::OffenseZone;
    EXPECT_EQ(gamescreen::DisplayActingPosition(g, 2, dice), 2);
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

TEST(GameRink, AZonePlayKeepsItsTemplateUntilTheNextPlay) {
    for (Word zone : {Word::OffenseZone, Word::DefenseZone, Word::NeutralZone}) {
        SCOPED_TRACE(engine::Text(zone));
        Rink f(0);
        f.draw(Word::FaceoffCenter1, 1);
        const int chosen = f.draw(zone, 1).ChosenDisplayTemplate;
        EXPECT_NE(chosen, 0);  // the zone is drawn from a template
        // Redrawn for the same decision, every time: the same template.
        for (int again = 0; again < 12; ++again) {
            f.rink.Refresh(f.g(), &f.s.league, f.settings, nullptr, kWidth, kHeight);
            EXPECT_EQ(f.rink.model.ChosenDisplayTemplate, chosen);
        }
    }
}

TEST(GameRink, AHiddenMarkerLosesItsShapeToo) {
    Rink f(0);
    f.draw(Word::FaceoffCenter1, 1);
    ASSERT_TRUE(f.rink.model.shape(RinkModel::Marker(2, 2)).Visible);
    // The home centre goes to the box: four skaters hide his marker, shape and all.
    f.g().ice.SkatersOnIce = {0, 5, 4};
    const RinkModel& m = f.draw(Word::NeutralZone, 1);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(m.shape(k).Visible, m.label(k).Visible) << k;
    EXPECT_FALSE(m.label(RinkModel::Marker(2, 2)).Visible);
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

namespace {

TEST(GameRinkPuck, SizeFollowsThePreferenceAndTheWindowsWidthAndColoursItsFillAndBorder) {
    struct Case {
        int size, orientation;
        double window, width;
    };
    const Case cases[] = {
        {10, 1, 14790, 180},
        {10, 0, 14790, 144},
        {5, 0, 14790, 102},
        {1, 1, 29580, 144},
        {4, 0, 20000, (4 * 0.07 * 120 + 60) / 14790 * 20000},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(gamescreen::PuckWidthTwips(c.size, c.orientation, c.window), c.width, 1e-9)
            << c.size << " " << c.orientation;

    core::SetupRecord setup;
    setup.PuckBackColor = platform::Rgb(0x12, 0x34, 0x56);
    setup.PuckBorderColor = platform::Rgb(0xAB, 0xCD, 0xEF);
    Rink f(0);
    f.settings = gamescreen::RinkSettingsFrom(setup, f.s.league.Rules.LeagueRules);
    EXPECT_EQ(f.settings.PuckBackColor, 0x123456u);
    EXPECT_EQ(f.settings.PuckBorderColor, 0xABCDEFu);
    f.settings.SkaterMoveSpeed = 0;
    f.settings.PuckWidth = 170;
    const RinkModel& m = f.draw(Word::NeutralZone, 1);
    EXPECT_EQ(m.Puck.Width, 170);
    EXPECT_EQ(m.Puck.Height, 170);
}

TEST(GameRinkPhotos, MarkerPhotoSizeByOrientationAndThePhotoSizeOfThatOrientation) {
    struct Case {
        int orientation, small0, size1;  // the photo sizes of the horizontal and vertical rinks
        int shown;
    };
    // Label height 210: 1.1 of it lying, two thirds upright, then 1.2 or 1.4, rounded each time.
    const Case cases[] = {
        {0, 0, 2, 231}, {0, 1, 0, 277}, {0, 2, 0, 323}, {1, 2, 0, 140}, {1, 0, 1, 168}, {1, 0, 2, 196},
    };
    for (const Case& c : cases) {
        gamescreen::RinkSettings settings;
        settings.RinkOrientation = c.orientation;
        settings.PhotoSize = {c.small0, c.size1};
        EXPECT_EQ(gamescreen::MarkerPhotoSizeFor(settings, 210), c.shown)
            << c.orientation << c.small0 << c.size1;
    }
    // A size chosen during the game counts at the next drawing.
    Rink f(0);
    f.draw(Word::NeutralZone, 1);
    f.settings.PhotoSize = {2, 0};
    EXPECT_EQ(f.draw(Word::NeutralZone, 1).MarkerPhotoSize,
              gamescreen::MarkerPhotoSizeFor(f.settings, f.rink.model.label(1).Height));
    EXPECT_GT(f.rink.model.MarkerPhotoSize, 231);
    core::SetupRecord setup;
    setup.PhotoSize = {1, 2};
    EXPECT_EQ(gamescreen::RinkSettingsFrom(setup, f.s.league.Rules.LeagueRules).PhotoSize,
              (std::array<int, 2>{1, 2}));
}

}  // namespace
