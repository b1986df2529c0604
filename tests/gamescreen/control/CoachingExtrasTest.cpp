#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "gamescreen/control/GamePreview.h"
#include "gamescreen/control/GoaliePull.h"
#include "gamescreen/control/GoalieServerChoice.h"
#include "gamescreen/panels/PeriodRecap.h"
#include "gamescreen/panels/ShootoutShooterList.h"
#include "gamescreen/rink/ZoomChoice.h"
#include "platform/Text.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/MarkupNames.h"

namespace {

using engine::Word;
using gamescreen::GoalieChangeRefusal;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

TEST(ZoomChoice, EachItemIsValidOnlyWhileItsPointLiesAhead) {
    pelvane::test::SampleGame s;
    engine::Game& g = *s.game;
    struct Case {
        bool firstPlayRun;
        int period, secondsLeft, item;
        bool valid;
    };
    const Case cases[] = {
        {true, 2, 420, 0, false},                              // "1st Period - 10 Minutes" in the 2nd period
        {true, 2, 420, 3, false},                              // "End 1st Period"
        {true, 2, 420, 4, false},                              // "2nd Period - 10 Minutes" with 7:00 left
        {true, 2, 420, 5, true},                               // "2nd Period - 5 Minutes"
        {true, 2, 420, 7, true},                               // "End 2nd Period"
        {true, 2, 420, 11, true},                              // "3rd Period - 1 Minute"
        {true, 1, 420, 4, true},                               // a later period's timed point
        {true, 3, 59, 11, false},                              // "3rd Period - 1 Minute" with 0:59 left
        {true, 3, 60, 11, true},                               // ... and with 1:00 left
        {true, 3, 0, 12, true},                                // "End 3rd Period" at its end
        {true, 4, 300, 12, false},                             // overtime: every point has passed
        {true, 4, 300, 0, false},   {false, 2, 420, 0, true},  // before the first play every point is valid
        {false, 1, 480, 0, true},                              // even one behind the clock of a short period
        {true, 1, 1200, 13, false},                            // no such item
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "period " << c.period << " left " << c.secondsLeft << " item " << c.item);
        g.Sides.FirstPlayRun = c.firstPlayRun;
        g.clock.CurrentPeriod = c.period;
        g.clock.PeriodSecondsLeft = c.secondsLeft;
        EXPECT_EQ(gamescreen::ZoomItemValid(g, c.item), c.valid);
    }
    EXPECT_EQ(gamescreen::ZoomItemTarget(3), Word::ZoomEnd1);
    EXPECT_EQ(gamescreen::ZoomItemTarget(11), Word::Zoom3At1);
    EXPECT_EQ(gamescreen::ZoomItemTarget(13), Word::None);
}

// Side 2 of the sample game in a shootout, with its skaters' penalty-shot ratings set so the
// order is known.
struct Shootout : pelvane::test::SampleGame {
    std::vector<int> skaters;  // side 2's skaters in slot order
    Shootout() {
        engine::Game& g = *game;
        g.flow.PlaySituation = Word::Shootout;
        g.flow.PuckSide = 2;
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            core::PlayerRecord& p = g.Sides.SidePlayers[2][at(slot)];
            if (p.TeamNumber != g.Sides.SideTeam[2] || g.Sides.AvailableFlags[2][at(slot)] != 0 ||
                p.PlaysGoal == 1)
                continue;
            skaters.push_back(slot);
            p.PenaltyShotRating = 3;
            p.ScoringOutRating = 50;
        }
    }
    core::PlayerRecord& player(int slot) { return game->Sides.SidePlayers[2][at(slot)]; }
};

TEST(ShootoutShooterList, OffersOnlyEligibleSkatersBestFirstAndNamesTheProposedShooter) {
    Shootout f;
    engine::Game& g = *f.game;
    ASSERT_GE(f.skaters.size(), 8u);
    const int best = f.skaters[5], second = f.skaters[2], third = f.skaters[0];
    f.player(best).PenaltyShotRating = 9;
    f.player(second).PenaltyShotRating = 8;
    f.player(second).ScoringOutRating = 90;  // the outside shot only separates equal penalty shooters
    f.player(third).PenaltyShotRating = 8;
    f.player(third).ScoringOutRating = 10;
    const int inactive = f.skaters[1], injured = f.skaters[3], shot = f.skaters[4];
    g.Sides.AvailableFlags[2][at(inactive)] = 1;
    g.injury.GameInjuryStatus[2][at(injured)] = 2;
    g.participants.ShootoutShotTaken[2][at(shot)] = 1;
    g.ice.ActingSlot = shot;  // the proposal is named even when he may not shoot again

    const gamescreen::ShootoutListView list = gamescreen::FillShootoutList(g);
    ASSERT_EQ(list.rows.size(), f.skaters.size() - 3);
    EXPECT_EQ(list.rows[0].slot, best);
    EXPECT_EQ(list.rows[1].slot, second);
    EXPECT_EQ(list.rows[2].slot, third);
    for (const auto& row : list.rows) {
        EXPECT_NE(row.slot, inactive);
        EXPECT_NE(row.slot, injured);
        EXPECT_NE(row.slot, shot);
        EXPECT_NE(f.player(row.slot).PlaysGoal, 1);
    }
    const core::PlayerRecord& b = f.player(best);
    EXPECT_EQ(list.rows[0].text,
              "9 " + platform::TrimSpaces(b.FirstName) + " " + platform::TrimSpaces(b.LastName));
    EXPECT_EQ(list.proposedText, gamescreen::ShootoutRowText(g, 2, shot));

    // Nobody left to shoot: no rows, the proposal still named.
    for (int slot : f.skaters) g.participants.ShootoutShotTaken[2][at(slot)] = 1;
    const auto empty = gamescreen::FillShootoutList(g);
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_FALSE(empty.proposedText.empty());
}

// Equal scores are left where the list's exchange sort leaves them, not in slot order: four
// skaters scoring 1, 2, 2 and 3 in slot order come out 3, then the later 2, the earlier 2, and 1.
TEST(ShootoutShooterList, EqualScoresComeInTheExchangeSortsOrder) {
    Shootout f;
    engine::Game& g = *f.game;
    ASSERT_GE(f.skaters.size(), 4u);
    for (int slot : f.skaters) g.participants.ShootoutShotTaken[2][at(slot)] = 1;
    const int ratings[] = {1, 2, 2, 3};
    for (std::size_t k = 0; k < 4; ++k) {
        const int slot = f.skaters[k];
        g.participants.ShootoutShotTaken[2][at(slot)] = 0;
        f.player(slot).PenaltyShotRating = ratings[k];
    }
    const gamescreen::ShootoutListView list = gamescreen::FillShootoutList(g);
    ASSERT_EQ(list.rows.size(), 4u);
    const int expected[] = {f.skaters[3], f.skaters[2], f.skaters[1], f.skaters[0]};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(list.rows[k].slot, expected[k]) << k;
}

// A goalie's minor of side 2 served by the skater at position 2 of the unit that played.
struct GoaliePenalty : pelvane::test::SampleGame {
    GoaliePenalty() {
        engine::Game& g = *game;
        g.Sides.SideControl = {"", "C", "H"};
        g.participants.GoaliePenalty = 1;
        g.penalty.GoalieServerSide = 2;
        g.participants.PlayedOnIceSlots[2] = g.ice.OnIceSlots[2];
        g.participants.PlayedOnIceSlots[2][3] = 0;  // a place left empty
        const int server = slotAt(2, 2);
        g.penalty.GoalieServerSlot = server;
        g.box.PenaltyBoxSeconds[2][at(server)] = 87;
        g.box.PenaltyKindCode[2][at(server)] = 2;
        g.box.ShorthandedPenalty[2][at(server)] = 1;
        g.box.PenaltyCalledMark[2][at(server)] = -99;
        g.ice.OnIceSlots[2][2] = 0;  // the server left the ice for the box
    }
};

TEST(GoalieServerChoice, TheChosenSkaterServesWhatWasLeftAndTheProgramsChoiceLeavesTheBox) {
    GoaliePenalty f;
    engine::Game& g = *f.game;
    EXPECT_TRUE(gamescreen::GoalieServerChoiceDue(g));
    const int server = g.penalty.GoalieServerSlot;
    const gamescreen::GoalieServerChoiceView view = gamescreen::GoalieServerChoiceOf(g);
    EXPECT_EQ(view.label, "Choose skater to serve goalie penalty. Computer selected " +
                              platform::TrimSpaces(g.Sides.SidePlayers[2][at(server)].LastName) + ".");
    EXPECT_EQ(view.rows[2], std::string(37, '-'));
    EXPECT_EQ(view.rows[0].substr(0, 3), "LW ");
    EXPECT_EQ(view.rows[4].substr(0, 3), "RD ");

    EXPECT_EQ(gamescreen::ChooseGoalieServer(g, 2), gamescreen::GoalieServerOutcome::NoSkater);
    EXPECT_EQ(gamescreen::ChooseGoalieServer(g, 1), gamescreen::GoalieServerOutcome::Unchanged);
    EXPECT_EQ(g.box.PenaltyBoxSeconds[2][at(server)], 87);

    const int chosen = f.slotAt(2, 4);
    EXPECT_EQ(gamescreen::ChooseGoalieServer(g, 3), gamescreen::GoalieServerOutcome::Exchanged);
    EXPECT_EQ(g.box.PenaltyBoxSeconds[2][at(chosen)], 87);  // not a fresh 120-second minor
    EXPECT_EQ(g.box.PenaltyKindCode[2][at(chosen)], 2);
    EXPECT_EQ(g.box.ShorthandedPenalty[2][at(chosen)], 1);
    EXPECT_EQ(g.box.PenaltyCalledMark[2][at(chosen)], 0);
    EXPECT_EQ(g.box.PenaltyBoxSeconds[2][at(server)], 0);
    EXPECT_EQ(g.box.PenaltyKindCode[2][at(server)], 0);
    EXPECT_EQ(g.box.ShorthandedPenalty[2][at(server)], 0);
    // The side keeps its strength: the program's choice takes the server's place on the ice.
    EXPECT_EQ(f.slotAt(2, 4), server);

    struct Case {
        const char* what;
        std::function<void(engine::Game&)> set;
    };
    const Case notDue[] = {
        {"a computer side", [](engine::Game& h) { h.Sides.SideControl[2] = "C"; }},
        {"fast mode", [](engine::Game& h) { h.modes.FastMode = true; }},
        {"a zoom", [](engine::Game& h) { h.modes.ZoomTarget = Word::ZoomEnd2; }},
        {"the other machine's side", [](engine::Game& h) { h.start.NetLocalSide = 1; }},
        {"no goalie penalty", [](engine::Game& h) { h.participants.GoaliePenalty = 0; }},
    };
    for (const Case& c : notDue) {
        SCOPED_TRACE(c.what);
        GoaliePenalty fresh;
        c.set(*fresh.game);
        EXPECT_FALSE(gamescreen::GoalieServerChoiceDue(*fresh.game));
    }
}

TEST(GoaliePull, PullingEmptiesTheNetForSixSkatersAndPuttingBackRestoresTheGoalie) {
    pelvane::test::SampleGame s;
    engine::Game& g = *s.game;
    engine::GameContext ctx = s.ctx();
    g.flow.PlaySituation = Word::FaceoffCenter1;
    g.Sides.FirstPlayRun = true;  // a game under way: the strength is counted again
    const int goalie = s.slotAt(2, 6);
    ASSERT_EQ(g.Sides.SidePlayers[2][at(goalie)].PlaysGoal, 1);

    EXPECT_EQ(gamescreen::ToggleGoaliePull(ctx, 2), GoalieChangeRefusal::None);
    const int extra = s.slotAt(2, 6);
    EXPECT_NE(extra, 0);
    EXPECT_NE(g.Sides.SidePlayers[2][at(extra)].PlaysGoal, 1);
    EXPECT_EQ(g.ice.ExtraAttacker[2], 1);
    EXPECT_EQ(g.flow.StrengthText, "5-6");
    for (int p = 1; p <= 5; ++p) EXPECT_NE(s.slotAt(2, p), extra);

    EXPECT_EQ(gamescreen::ToggleGoaliePull(ctx, 2), GoalieChangeRefusal::None);
    EXPECT_EQ(s.slotAt(2, 6), goalie);
    EXPECT_EQ(g.ice.ExtraAttacker[2], 0);
    EXPECT_EQ(g.flow.StrengthText, "5-5");
}

TEST(GoaliePull, RefusedAfterOwnIcingAndWhileTheExtraAttackerPlaysInTheZone) {
    pelvane::test::SampleGame s;
    engine::Game& g = *s.game;
    engine::GameContext ctx = s.ctx();
    g.flow.PlaySituation = Word::FaceoffDefense21;
    g.incident.IcingLineLock[2] = 1;
    EXPECT_EQ(gamescreen::ToggleGoaliePull(ctx, 2), GoalieChangeRefusal::AfterIcing);
    EXPECT_EQ(g.ice.ExtraAttacker[2], 0);
    EXPECT_STREQ(gamescreen::GoalieChangeMessage(GoalieChangeRefusal::AfterIcing),
                 "You may not change lines after icing!");
    // An injury in the last play, or the rule allowing changes on icing, lifts the refusal.
    g.resolution.InjuryOnPlay = true;
    EXPECT_EQ(gamescreen::CheckGoalieChange(ctx, 2), GoalieChangeRefusal::None);
    g.resolution.InjuryOnPlay = false;
    s.league.Rules.LeagueRules.LineChangesOnIcing = 1;
    EXPECT_EQ(gamescreen::CheckGoalieChange(ctx, 2), GoalieChangeRefusal::None);
    s.league.Rules.LeagueRules.LineChangesOnIcing = 0;

    // Pulled already: putting the goalie back stays allowed after the icing...
    g.ice.ExtraAttacker[2] = 1;
    EXPECT_EQ(gamescreen::CheckGoalieChange(ctx, 2), GoalieChangeRefusal::None);
    // ...but not while the extra attacker is in an offensive-zone play, a shot or a rush.
    g.ice.ExtraAttackerOnIce[2] = 1;
    for (Word w : {Word::OffenseZone, Word::OffenseShooter, Word::Rush}) {
        g.flow.PlaySituation = w;
        EXPECT_EQ(gamescreen::CheckGoalieChange(ctx, 2), GoalieChangeRefusal::PlayInProgress);
    }
    g.flow.PlaySituation = Word::NeutralZone;
    EXPECT_EQ(gamescreen::CheckGoalieChange(ctx, 2), GoalieChangeRefusal::None);
    // Pulled but the extra attacker not yet on: the goalie may go back in during the play.
    g.ice.ExtraAttackerOnIce[2] = 0;
    g.flow.PlaySituation = Word::OffenseZone;
    EXPECT_EQ(gamescreen::CheckGoalieChange(ctx, 2), GoalieChangeRefusal::None);
}

TEST(PeriodRecap, RecapsThePeriodJustEndedWithPowerPlaysAsGoalsAndChances) {
    pelvane::test::SampleGame s;
    engine::Game& g = *s.game;
    g.clock.CurrentPeriod = 3;
    g.marks.ShotsByPeriod[1][2] = 11;
    g.marks.ShotsByPeriod[2][2] = 7;
    g.endStage.ScoringChancesByPeriod[1 * 21 + 2] = 4;
    g.resolution.PeriodBlockedShots[2][2] = 5;
    g.endStage.TeamPowerPlayGoalsByPeriod[1][2] = 1;
    g.specialTeams.PowerPlayOpportunitiesByPeriod[1 * 21 + 2] = 3;
    g.score.SideScores = {0, 2, 1};
    gamescreen::PeriodRecapView v = gamescreen::PeriodRecapOf(g, s.league, nullptr);
    EXPECT_EQ(v.title, "2nd Period Stats");
    EXPECT_EQ(v.heads[0], "SHOTS");
    EXPECT_EQ(v.heads[3], "POWER PLAYS");
    const std::array<std::string, 10> expected = {"11", "7", "4", "0", "0", "5", "1-3", "0-0", "", ""};
    EXPECT_EQ(v.stats, expected);
    EXPECT_EQ(v.scores[1], 2);
    EXPECT_EQ(v.teams[1].text, " " + platform::TrimSpaces(s.team(1).Nickname) + " ");

    struct Case {
        int period;
        bool over;
        Word situation;
        const char* title;
    };
    const Case titles[] = {
        {3, true, Word::FaceoffCenter1, "3rd Period Stats"},  // a game over in regulation
        {5, false, Word::FaceoffCenter1, "4th Period Stats"},  {4, false, Word::Shootout, "Overtime Stats"},
        {1, false, Word::FaceoffCenter1, "1st Period Stats"},   // 0 reads as the first
        {10, false, Word::FaceoffCenter1, "9th Period Stats"},  // a playoff game's sixth overtime
        {11, false, Word::FaceoffCenter1, " Period Stats"},
    };
    for (const Case& c : titles) {
        g.clock.CurrentPeriod = c.period;
        g.flow.GameOver = c.over;
        g.flow.PlaySituation = c.situation;
        EXPECT_EQ(gamescreen::PeriodRecapOf(g, s.league, nullptr).title, c.title);
    }
    // A shootout after the overtime: the clock has put the period back to the overtime's, whose
    // figures the recap shows.
    g.flow.GameOver = false;
    g.flow.PlaySituation = Word::Shootout;
    g.clock.CurrentPeriod = 4;
    g.marks.ShotsByPeriod[1][3] = 12;
    g.marks.ShotsByPeriod[1][4] = 3;
    const auto overtime = gamescreen::PeriodRecapOf(g, s.league, nullptr);
    EXPECT_EQ(overtime.period, 4);
    EXPECT_EQ(overtime.stats[0], "3");
    g.flow.PlaySituation = Word::FaceoffCenter1;
    // The statistics of a long game's late periods, up to the last one the tables keep.
    g.marks.ShotsByPeriod[1][10] = 6;
    g.marks.ShotsByPeriod[1][20] = 9;
    g.clock.CurrentPeriod = 11;
    EXPECT_EQ(gamescreen::PeriodRecapOf(g, s.league, nullptr).stats[0], "6");
    g.clock.CurrentPeriod = 25;
    EXPECT_EQ(gamescreen::PeriodRecapOf(g, s.league, nullptr).stats[0], "9");
    core::SetupRecord setup;
    g.clock.PeriodRecapPending = true;
    EXPECT_FALSE(gamescreen::PeriodRecapDue(g, &setup));
    setup.ShowPeriodRecaps = 1;
    EXPECT_TRUE(gamescreen::PeriodRecapDue(g, &setup));
}

TEST(PeriodRecap, NamesTakeTheScoreboardLabelsColours) {
    pelvane::test::SampleGame s;
    engine::Game& g = *s.game;
    s.team(1).Nickname = pelvane::test::markup::kNickname;
    s.team(1).HomeForeColor = 0x0000FF;  // stored as blue-green-red: red text
    s.team(1).HomeBackColor = 0x00FFFF;  // on yellow
    s.team(1).RoadForeColor = 0xFF0000;  // the road colours the board's frame takes, not the name
    s.team(1).RoadBackColor = 0x00FF00;
    const gamescreen::Colour red = gamescreen::DisplayColour(0x0000FF),
                             yellow = gamescreen::DisplayColour(0x00FFFF);
    struct Case {
        int scoreboardType;
        gamescreen::Colour fore, back;
    };
    // Team colours on the colour boards; white on black on the plain and retro boards.
    const Case cases[] = {{0, red, yellow},
                          {1, red, yellow},
                          {2, platform::colours::White, platform::colours::Black},
                          {4, platform::colours::White, platform::colours::Black}};
    core::SetupRecord setup;
    for (const Case& c : cases) {
        setup.ScoreboardType = static_cast<std::uint8_t>(c.scoreboardType);
        const gamescreen::ColouredText name = gamescreen::PeriodRecapOf(g, s.league, &setup).teams[1];
        EXPECT_EQ(name.text, " " + pelvane::test::markup::kNickname + " ") << c.scoreboardType;
        EXPECT_EQ(name.fore, c.fore) << c.scoreboardType;
        EXPECT_EQ(name.back, c.back) << c.scoreboardType;
    }
}

TEST(GamePreview, ShowsRecordsOutsideExhibitionsAndOnlyRealLogoFiles) {
    pelvane::test::SampleGame s;
    core::League& league = s.league;
    core::GameRecord game;
    game.VisitorTeam = 1;
    game.HomeTeam = 2;
    league.ScheduleGames.assign(1, game);
    core::TeamRecord& visitor = s.team(1);
    core::TeamRecord& home = s.team(2);
    visitor.ReplayWins = 5;
    visitor.ReplayLosses = 3;
    visitor.ReplayTies = 2;
    visitor.ReplayOvertimeLosses = 1;
    home.ReplayWins = home.ReplayLosses = home.ReplayTies = home.ReplayOvertimeLosses = 0;
    const auto folder = s.tmp.path() / "logos";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "good.jpg") << "not really a picture but long enough";
    std::ofstream(folder / "tiny.jpg") << "tiny";
    std::ofstream(folder / "other.png") << "long enough to count as a picture";
    visitor.LogoFile = "good.jpg";
    home.LogoFile = "tiny.jpg";

    league.Rules.LeagueRules.OvertimeLossPoint = 0;
    auto v = gamescreen::GamePreviewOf(league, 1, "Oct 12", "L", folder);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->teams[1].text, platform::TrimSpaces(visitor.City) + " 5-3-2");
    EXPECT_EQ(v->teams[2].text, platform::TrimSpaces(home.City));  // no decided game: the city alone
    EXPECT_EQ(v->arena, platform::TrimSpaces(home.Arena));
    EXPECT_EQ(v->date, "Oct 12");
    EXPECT_TRUE(v->logos[1]);
    EXPECT_FALSE(v->logos[2]);  // 10 bytes or less

    league.Rules.LeagueRules.OvertimeLossPoint = 1;
    EXPECT_EQ(gamescreen::GamePreviewOf(league, 1, "", "L", folder)->teams[1].text,
              platform::TrimSpaces(visitor.City) + " 5-3-1");
    EXPECT_EQ(gamescreen::GamePreviewOf(league, 1, "", "E", folder)->teams[1].text,
              platform::TrimSpaces(visitor.City));
    home.LogoFile = "other.png";
    EXPECT_FALSE(gamescreen::GamePreviewOf(league, 1, "", "L", folder)->logos[2]);
    home.LogoFile = "../logos/good.jpg";
    EXPECT_FALSE(gamescreen::GamePreviewOf(league, 1, "", "L", folder)->logos[2]);
    EXPECT_FALSE(gamescreen::GamePreviewOf(league, 0, "", "L", folder));
    EXPECT_FALSE(gamescreen::GamePreviewOf(league, 2, "", "L", folder));
}

}  // namespace
