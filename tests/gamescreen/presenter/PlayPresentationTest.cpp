#include <gtest/gtest.h>

#include <array>

#include "gamescreen/GameScreenModel.h"
#include "gamescreen/presenter/PlayPresentation.h"
#include "tests/support/GameFixture.h"
#include "tests/support/MarkupNames.h"

namespace {

using gamescreen::PlayPresentation;
using gamescreen::PresentationSettings;
using gamescreen::PresentPlay;
using pelvane::test::GameFixture;

// A play of `count` lines "Line n"; `goalLine` carries the goal icon (0 none).
void fillPlay(engine::Game& g, int count, int goalLine = 0) {
    g.pbp.ClearPlayLines();
    for (int n = 1; n <= count; ++n) {
        const int at = g.pbp.NewPbpLine();
        g.pbp.PbpLines[static_cast<std::size_t>(at)] = "  Line " + std::to_string(n) + "   ";
    }
    if (goalLine > 0) g.pbp.PbpLineTickers[static_cast<std::size_t>(goalLine)] = 99;
}

TEST(PlayPresentationTest, TickerIconsByCode) {
    struct Case {
        int code;
        const char* text;
        const char* tip;
        bool keepsBack;
    };
    const Case cases[] = {
        {1, "P", " Penalty ", false},          {2, "-L-", " Line Change ", false},
        {99, "G!", " Goal! ", false},          {101, "S", " Shooting%: 0 to 6 ", false},
        {104, "S", " Shooting%: 26+ ", false}, {107, "S", " Shot ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto icon = gamescreen::TickerIconOf(c.code);
        ASSERT_TRUE(icon.has_value());
        EXPECT_EQ(icon->text, c.text);
        EXPECT_EQ(icon->tip, c.tip);
        EXPECT_EQ(!icon->back.has_value(), c.keepsBack);
    }
    EXPECT_EQ(gamescreen::TickerIconOf(99)->back, platform::Rgb(0, 255, 0));
    for (int code : {0, 3, 98, 100, 110}) EXPECT_FALSE(gamescreen::TickerIconOf(code).has_value()) << code;
}

// A shot's, a miss's, a block's or a save's spoken words are said only with the narrator's
// "Shots" on; any other line's words whatever it is.
TEST(PlayPresentationTest, TheNarratorSaysTheShotsOnlyWithItsShotsOn) {
    GameFixture env(1);
    for (const bool shots : {false, true}) {
        SCOPED_TRACE(shots);
        fillPlay(*env.game, 2);
        engine::PlayBuffers& pbp = env.game->pbp;
        pbp.PbpSpeechLines[1] = "Hometown wins the faceoff";
        pbp.PbpSpeechLines[2] = "saved by Goalie";
        pbp.PbpSpeechOfShot[2] = true;
        PresentationSettings s;
        s.narratorShots = shots;
        const PlayPresentation p = PresentPlay(*env.game, env.league, s, 0, 24);
        ASSERT_EQ(p.lines.size(), 2u);
        EXPECT_EQ(p.lines[0].speech, "Hometown wins the faceoff");
        EXPECT_EQ(p.lines[1].speech, shots ? "saved by Goalie" : "");
    }
    core::SetupRecord setup;
    setup.NarratorShots = 1;
    EXPECT_TRUE(gamescreen::PresentationSettingsOf(&setup).narratorShots) << "the preference's own box";
}

TEST(PlayPresentationTest, PeriodClockTexts) {
    struct Case {
        int seconds, tenths;
        const char* text;
    };
    const Case cases[] = {{1200, 0, "20:00"}, {754, 3, "12:34"}, {601, 0, "10:01"}, {65, 0, "1:05"},
                          {60, 9, "1:00"},    {59, 7, "59.7"},   {9, 4, "09.4"},    {0, 2, "00.2"}};
    for (const Case& c : cases)
        EXPECT_EQ(gamescreen::PeriodClockText(c.seconds, c.tenths), c.text) << c.seconds;
}

TEST(PlayPresentationTest, PanelGeometry) {
    const int sizes[] = {7, 9, 11, 13, 15};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(gamescreen::PbpFontSize(i), sizes[i]);
    EXPECT_EQ(gamescreen::PbpLabelHeight(15), 423);
    EXPECT_EQ(gamescreen::PbpPanelRows(100000, 300, 311), 24);  // a tall play box still gives 24
    EXPECT_EQ(gamescreen::PbpPanelRows(3000, 300, 311), 6);     // (3000 - 750 - 311) / 311
}

TEST(PlayPresentationTest, RowsScrollOncePastTheLastRow) {
    GameFixture env(1);
    PresentationSettings s;
    s.scrolling = true;
    struct Case {
        int lines, firstRow;
        int firstScrollingLine;  // 0: none scrolls
        int nextRow;
    };
    const Case cases[] = {
        {25, 0, 0, 25},   // lines 1..25 fill rows 0..24
        {27, 0, 26, 25},  // line 26 is the first to scroll
        {6, 20, 6, 25},   // line 5 lands on row 24, line 6 scrolls
        {5, 3, 0, 8},     // rows 3..7: the next play starts at row 8
        {0, 4, 0, 1},     // no lines: the next play starts at row 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines from row " << c.firstRow);
        fillPlay(*env.game, c.lines);
        const PlayPresentation p = PresentPlay(*env.game, env.league, s, c.firstRow, 24);
        ASSERT_EQ(p.lines.size(), static_cast<std::size_t>(c.lines));
        for (const auto& line : p.lines) {
            const bool shouldScroll = c.firstScrollingLine > 0 && line.line >= c.firstScrollingLine;
            EXPECT_EQ(line.scrolls, shouldScroll) << line.line;
            EXPECT_LE(line.row, 24);
            if (!shouldScroll) {
                EXPECT_EQ(line.row, c.firstRow + line.line - 1);
            }
        }
        EXPECT_EQ(p.nextRow, c.nextRow);
    }
    // Without scrolling every play starts a fresh panel; manual entry always starts at row 0.
    s.scrolling = false;
    fillPlay(*env.game, 5);
    EXPECT_EQ(PresentPlay(*env.game, env.league, s, 3, 24).nextRow, 0);
    env.game->modes.ManualEntry = true;
    EXPECT_EQ(PresentPlay(*env.game, env.league, s, 7, 24).lines.front().row, 0);
    // A shootout attempt's lines start at the panel's first row, scrolling or not.
    env.game->modes.ManualEntry = false;
    env.game->flow.PlaySituation = engine::Word::Shootout;
    s.scrolling = true;
    const PlayPresentation attempt = PresentPlay(*env.game, env.league, s, 7, 24);
    EXPECT_EQ(attempt.lines.front().row, 0);
    EXPECT_EQ(attempt.nextRow, 5);
}

TEST(PlayPresentationTest, GoalLampFollowsTheGoalLine) {
    GameFixture env(2);
    struct Case {
        int lines, goalLine;
        int lampLine;  // 0: no lamp
    };
    const Case cases[] = {{4, 2, 3}, {3, 3, 0}, {3, 0, 0}, {2, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "goal on " << c.goalLine << " of " << c.lines);
        fillPlay(*env.game, c.lines, c.goalLine);
        const PlayPresentation p = PresentPlay(*env.game, env.league, {}, 0, 24);
        for (const auto& line : p.lines) EXPECT_EQ(line.lampLit, line.line == c.lampLine) << line.line;
        EXPECT_EQ(p.lampLitAtEnd, c.lampLine > 0);
    }
    // A play run unseen lights nothing.
    fillPlay(*env.game, 4, 2);
    env.game->modes.FastMode = true;
    EXPECT_FALSE(PresentPlay(*env.game, env.league, {}, 0, 24).lampLitAtEnd);
    // A shootout attempt shows no ticker icon and lights nothing.
    env.game->modes.FastMode = false;
    env.game->flow.PlaySituation = engine::Word::Shootout;
    const PlayPresentation attempt = PresentPlay(*env.game, env.league, {}, 0, 24);
    EXPECT_FALSE(attempt.lampLitAtEnd);
    for (const auto& line : attempt.lines) EXPECT_FALSE(line.icon.has_value()) << line.line;
    env.game->flow.PlaySituation = engine::Word::Faceoff;
    EXPECT_TRUE(PresentPlay(*env.game, env.league, {}, 0, 24).lines[1].icon.has_value());
}

// The unit of a side made whole again goes with the line the engine noted it on, each
// player's last name and energy; a place nobody fills stays empty. A network game's lineups
// are the host's: no line there brings a unit.
TEST(PlayPresentationTest, AUnitBackAtFullStrengthGoesWithItsLine) {
    GameFixture env(2);
    engine::Game& g = *env.game;
    struct Case {
        bool netHost, netClient;
        int side;  // 0: no unit on the line
    };
    for (const Case c : {Case{false, false, 2}, Case{true, false, 0}, Case{false, true, 0}}) {
        SCOPED_TRACE(testing::Message() << "host " << c.netHost << " client " << c.netClient);
        fillPlay(g, 3);
        g.start.NetHost = c.netHost;
        g.start.NetClient = c.netClient;
        g.pbp.StrengthReturnSide[2] = 2;
        g.pbp.StrengthReturnSlots[2] = {0, 11, 12, 13, 14, 0};
        const int centre = 12;
        g.Sides.SidePlayers[2][12].LastName = pelvane::test::markup::kLast2;
        g.energy.PlayerEnergy[2][12] = 78.6;
        const PlayPresentation p = PresentPlay(g, env.league, {}, 0, 24);
        EXPECT_EQ(p.lines[0].unitBack.side, 0);
        EXPECT_EQ(p.lines[2].unitBack.side, 0);
        const auto& unit = p.lines[1].unitBack;
        ASSERT_EQ(unit.side, c.side);
        if (c.side == 0) continue;
        EXPECT_EQ(unit.rows[2].slot, centre);
        EXPECT_EQ(unit.rows[2].name, pelvane::test::markup::kLast2);
        EXPECT_EQ(unit.rows[2].energy, 78);
        EXPECT_EQ(unit.rows[5].slot, 0);
    }
}

TEST(PlayPresentationTest, PausesOfLinesAndEndOfPlay) {
    struct Case {
        int speed;
        bool sound;
        int pbpPause;
        bool lamp;
        int lineMs, endMs;
    };
    const Case cases[] = {
        {5, false, 6, false, 292, 2000},  // 5/6 * 0.35 s; all sound off adds a third of 6 s
        {5, true, 6, false, 350, 0},      // sound on: no quiet pause
        {0, true, 0, true, 58, 1500},     // the lamp's last moment
        {11, false, 0, true, 642, 1500},
    };
    GameFixture env(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " sound " << c.sound);
        PresentationSettings s;
        s.pbpSpeed = c.speed;
        s.soundOn = c.sound;
        s.pbpPause = c.pbpPause;
        fillPlay(*env.game, 3, c.lamp ? 1 : 0);
        const PlayPresentation p = PresentPlay(*env.game, env.league, s, 0, 24);
        for (const auto& line : p.lines) EXPECT_EQ(line.pauseMs, c.lineMs);
        EXPECT_EQ(p.endPauseMs, c.endMs);
    }
}

// The stuck horn and a fan on the ice sound on lines 2, 4 and 6 (anthem, crowd, action player)
// and hold every line of the play 501 ms longer; a play run unseen does neither.
TEST(PlayPresentationTest, AnArenaStoppageSoundsOnEveryOtherLineAndSlowsThePlay) {
    GameFixture env(3);
    engine::Game& g = *env.game;
    PresentationSettings s;
    s.pbpSpeed = 5;
    s.soundOn = true;
    for (const bool horn : {true, false}) {
        SCOPED_TRACE(horn ? "horn" : "fan");
        fillPlay(g, 7);
        g.stoppage.DelayHornStuck = horn ? 1 : 0;
        g.stoppage.DelayFanOnIce = horn ? 0 : 1;
        const PlayPresentation p = PresentPlay(g, env.league, s, 0, 24);
        ASSERT_EQ(p.lines.size(), 7u);
        for (const auto& line : p.lines) {
            EXPECT_EQ(line.pauseMs, 350 + 501) << line.line;
            const bool sounds = line.line == 2 || line.line == 4 || line.line == 6;
            EXPECT_EQ(line.arenaSound, sounds ? (horn ? "PVN buzzer.wav" : "PVN Boo.wav") : "") << line.line;
            if (sounds) {
                EXPECT_EQ(line.arenaPlayer, line.line / 2 - 1);
            }
        }
    }
    g.stoppage.DelayFanOnIce = 0;
    EXPECT_EQ(PresentPlay(g, env.league, s, 0, 24).lines[1].arenaSound, "");
}

TEST(PlayPresentationTest, LineTextAndResultWord) {
    GameFixture env(4);
    engine::Game& g = *env.game;
    fillPlay(g, 2);
    g.pbp.PbpLines[2] = std::string(74, 'x') + "  yz";  // cut at 75, then its trailing blanks go
    g.flow.PlayResult = engine::Word::Goal;
    PlayPresentation p = PresentPlay(g, env.league, {}, 0, 24);
    EXPECT_EQ(p.lines[0].text, " Line 1");
    EXPECT_EQ(p.lines[1].text, " " + std::string(74, 'x'));
    EXPECT_EQ(p.resultWord, " Goal ");
    EXPECT_EQ(p.resultBack, platform::Rgb(0, 255, 0));

    g.flow.PlayResult = engine::Word::OffenseShooter;
    g.ice.ActingPlayerName = "Karlsson";
    p = PresentPlay(g, env.league, {}, 0, 24);
    EXPECT_EQ(p.resultWord, " Karlsson with puck ");
    EXPECT_EQ(p.resultBack, platform::colours::White);
    g.flow.PlayResult = engine::Word::Faceoff;  // a result without a word shows no label
    EXPECT_TRUE(PresentPlay(g, env.league, {}, 0, 24).resultWord.empty());

    // A manual play's entry log keeps its leading blanks, to line up in its fixed-pitch font; in
    // a shootout the lines are the engine's own.
    g.modes.ManualEntry = true;
    g.pbp.PbpLines[1] = "   Faceoff Win: \xC5ldervoss, N\xF8rd   ";
    EXPECT_EQ(PresentPlay(g, env.league, {}, 0, 24).lines[0].text, "    Faceoff Win: \xC5ldervoss, N\xF8rd");
    g.flow.PlaySituation = engine::Word::Shootout;
    EXPECT_EQ(PresentPlay(g, env.league, {}, 0, 24).lines[0].text, " Faceoff Win: \xC5ldervoss, N\xF8rd");
}

}  // namespace

// With team colours on, a line takes its side's colours: the visitor's road colours, the home
// side's own, also when one team plays on both sides of an exhibition.
TEST(PlayPresentationTest, TeamColoursFollowTheLinesSide) {
    GameFixture env(5);
    engine::Game& g = *env.game;
    if (env.league.Teams.size() < 8) env.league.Teams.resize(8);
    for (const int t : {3, 7}) {
        core::TeamRecord& team = env.league.Teams[static_cast<std::size_t>(t)];
        team.RoadForeColor = 0x000011 * t;
        team.RoadBackColor = 0x001100 * t;
        team.HomeForeColor = 0x110000 * t;
        team.HomeBackColor = 0x111111 * t;
    }
    PresentationSettings s;
    s.teamColours = true;
    const std::array<std::array<int, 2>, 3> pairings{{{3, 7}, {7, 3}, {3, 3}}};
    for (const auto& teams : pairings) {
        SCOPED_TRACE(testing::Message() << teams[0] << " at " << teams[1]);
        g.Sides.SideTeam = {0, static_cast<std::int16_t>(teams[0]), static_cast<std::int16_t>(teams[1])};
        fillPlay(g, 3);
        g.pbp.PbpLineSides[1] = 1;
        g.pbp.PbpLineSides[2] = 2;
        g.pbp.PbpLineSides[3] = 0;
        const PlayPresentation p = PresentPlay(g, env.league, s, 0, 24);
        const core::TeamRecord& visitor = env.league.Teams[static_cast<std::size_t>(teams[0])];
        const core::TeamRecord& home = env.league.Teams[static_cast<std::size_t>(teams[1])];
        EXPECT_EQ(p.lines[0].fore, gamescreen::DisplayColour(visitor.RoadForeColor));
        EXPECT_EQ(p.lines[0].back, gamescreen::DisplayColour(visitor.RoadBackColor));
        EXPECT_EQ(p.lines[1].fore, gamescreen::DisplayColour(home.HomeForeColor));
        EXPECT_EQ(p.lines[1].back, gamescreen::DisplayColour(home.HomeBackColor));
        EXPECT_EQ(p.lines[2].fore, platform::colours::Black);  // a line of no side keeps the plain colours
        EXPECT_EQ(p.lines[2].back, platform::colours::White);
    }
}

namespace {

// A play of four lines on which the rink has something to show: the faceoff won by the home
// side and an icing on line 1, a goal on line 2 (the lamp comes on with line 3), two fighters on
// line 3 and a roughed-up pair on line 4.
void sceneFilledPlay(engine::Game& g) {
    fillPlay(g, 4, 2);
    g.flow.PlayResult = engine::Word::Goal;
    g.narration.IcingVideoLine = 1;
    g.participants.PbpLineDrawMark[1] = 1;
    g.participants.PbpLineDrawWinner[1] = 2;
    g.fightIncident.PbpFighterPositions[103] = 2;
    g.fightIncident.PbpFighterPositions[203] = 4;
    g.driver.ScrumLinePositions[104] = 1;
    g.driver.ScrumLinePositions[204] = 5;
}

}  // namespace

TEST(PlayPresentationTest, TheRinksScenesFollowTheLinesAndThePreferences) {
    GameFixture fx(1);
    engine::Game& g = *fx.game;
    const core::League& league = fx.league;
    sceneFilledPlay(g);
    PresentationSettings on;
    on.fightDisplays = on.faceoffDisplays = on.goalCelebration = on.penaltyLeavingIce = true;
    const PlayPresentation p = PresentPlay(g, league, on, 0, 24);
    ASSERT_EQ(p.lines.size(), 4u);
    EXPECT_TRUE(p.lines[0].icing);
    EXPECT_EQ(p.lines[0].drawWinner, 2);
    EXPECT_FALSE(p.lines[1].icing);
    EXPECT_EQ(p.lines[1].drawWinner, 0);
    EXPECT_FALSE(p.lines[1].celebrate);
    EXPECT_TRUE(p.lines[2].celebrate) << "with the lamp, the line after the goal";
    EXPECT_EQ(p.lines[2].scrumPositions, (std::array<int, 3>{0, 2, 4}));
    EXPECT_FALSE(p.lines[2].scrumRoughing);
    EXPECT_EQ(p.lines[3].scrumPositions, (std::array<int, 3>{0, 1, 5}));
    EXPECT_TRUE(p.lines[3].scrumRoughing);
    EXPECT_FALSE(p.scenes.penaltyWalk) << "a goal sends nobody to the box";

    // Each preference off takes its scene away; the icing has none of its own.
    const PlayPresentation off = PresentPlay(g, league, PresentationSettings{}, 0, 24);
    EXPECT_TRUE(off.lines[0].icing);
    for (const auto& line : off.lines) {
        EXPECT_EQ(line.drawWinner, 0) << line.line;
        EXPECT_FALSE(line.celebrate) << line.line;
        EXPECT_EQ(line.scrumPositions, (std::array<int, 3>{})) << line.line;
    }
    // The upright rink shows none of them.
    PresentationSettings upright = on;
    upright.verticalRink = true;
    for (const auto& line : PresentPlay(g, league, upright, 0, 24).lines) {
        EXPECT_FALSE(line.icing || line.celebrate || line.drawWinner != 0 || line.scrumPositions[1] != 0)
            << line.line;
    }

    // A penalty sends its players to the box once the lamp is out, unless the call is delayed;
    // a scrum after the whistle with no pair of its own is shown once the lines are over.
    g.flow.PlayResult = engine::Word::Penalty;
    g.marks.PenalizedOnIce[2][3] = 1;
    g.narration.PostWhistleScrum = true;
    const PlayPresentation penalty = PresentPlay(g, league, on, 0, 24);
    EXPECT_TRUE(penalty.scenes.penaltyWalk);
    EXPECT_FALSE(penalty.scenes.delayedPenalty);
    EXPECT_EQ(penalty.scenes.penalized[2][3], 1);
    EXPECT_TRUE(penalty.scenes.scrumAfterPlay);
    EXPECT_FALSE(penalty.lines[2].celebrate) << "no celebration without a goal";
    g.box.DelayedPenaltyState = 1;
    EXPECT_TRUE(PresentPlay(g, league, on, 0, 24).scenes.delayedPenalty);
    EXPECT_FALSE(PresentPlay(g, league, PresentationSettings{}, 0, 24).scenes.penaltyWalk);
    EXPECT_FALSE(PresentPlay(g, league, PresentationSettings{}, 0, 24).scenes.scrumAfterPlay);
}
