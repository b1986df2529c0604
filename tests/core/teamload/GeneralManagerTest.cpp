#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/teamload/ComputerGM.h"
#include "core/teamload/GeneralManager.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace general_manager_test {

namespace {

using core::PlayerRecord;

constexpr int kTeam = 7;

// One team loaded into side 1 by hand: no files, a seeded dice, limits from the rules.
struct GmSide {
    std::unique_ptr<core::League> league = std::make_unique<core::League>();
    std::unique_ptr<core::EraTable> era = std::make_unique<core::EraTable>();
    core::Dice dice{77};
    std::unique_ptr<core::GameSides> sides = std::make_unique<core::GameSides>();
    int month = 3;
    int day = 10;
    core::TeamLoad load{*league, *era, dice, *sides, kTeam, 1, month, day, {}};

    GmSide() {
        league->Teams.resize(core::kTeamTableSize);
        league->Plans.resize(core::kTeamTableSize);
        sides->SideTeam[1] = kTeam;
        sides->SideControl[1] = "C";
        sides->SideSeasonGames[1] = 82;
        for (auto& year : era->Years) year.ProGames = 82;
        plan().ComputerGmRosterChanges = 1;
        plan().DefenceDressCode = 2;  // six defencemen
        rules().SkaterLimit = 15;
        rules().GoalieLimit = 2;
    }
    core::GamePlanRecord& plan() { return league->Plans[kTeam]; }
    core::RulesRecord& rules() { return league->Rules.LeagueRules; }
    PlayerRecord& player(int slot) { return sides->SidePlayers[1][slot]; }

    // A regular: a full real season at 20 minutes a game.
    PlayerRecord& add(int slot, char position, int games = 82) {
        PlayerRecord& p = player(slot);
        p.TeamNumber = kTeam;
        p.PlayerNumber = static_cast<std::int16_t>(100 + slot);
        p.BaseYear = 2008;
        p.PlaysLeftWing = position == 'L';
        p.PlaysCenter = position == 'C';
        p.PlaysRightWing = position == 'R';
        p.PlaysDefense = position == 'D';
        p.PlaysGoal = position == 'G';
        p.OffenseRating = 50;
        p.DefenseRating = 50;
        p.GoalieRating = 60;
        p.GoalieTargetStarts = 41;
        p.stats(1).GamesPlayed = static_cast<std::uint8_t>(games);
        p.stats(1).IceSeconds = games * 20 * 60;
        sides->IceMinutesPerGame[1][1][slot] = 20;
        return p;
    }
    // 3 goalies, 8 defencemen and 15 forwards.
    void add26() {
        int slot = 1;
        for (int i = 0; i < 3; ++i) add(slot++, 'G');
        for (int i = 0; i < 8; ++i) add(slot++, 'D');
        for (char c : std::string("CCCCCLLLLLRRRRR")) add(slot++, c);
    }
    void limits() { core::SetSideRosterLimits(load); }
    bool dressed(int slot) { return sides->AvailableFlags[1][slot] == 0 && player(slot).InactiveMark == 0; }
    struct Counts {
        int goalies = 0, defence = 0, forwards = 0;
    };
    Counts counts() {
        Counts c;
        for (int s = 1; s <= 50; ++s) {
            if (player(s).TeamNumber != kTeam || !dressed(s)) continue;
            if (player(s).PlaysGoal)
                ++c.goalies;
            else if (player(s).PlaysDefense)
                ++c.defence;
            else
                ++c.forwards;
        }
        return c;
    }
};

TEST(GeneralManager, BringsATwentySixPlayerTeamToTheLimits) {
    // With and without the league's permission to rest players.
    for (int leagueAllows : {0, 1}) {
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            GmSide t;
            t.dice.Seed(seed);
            t.rules().RosterRuleFlag = static_cast<std::uint8_t>(leagueAllows);
            t.add26();
            t.limits();
            core::SetRosterToLeagueLimit(t.load);
            SCOPED_TRACE("league allows " + std::to_string(leagueAllows) + " seed " + std::to_string(seed));
            const GmSide::Counts c = t.counts();
            EXPECT_EQ(c.defence, 6);
            EXPECT_EQ(c.forwards, 9);
            EXPECT_EQ(c.goalies, 2);
            EXPECT_EQ(t.sides->DressedSkaterCount[1], 15);
            EXPECT_EQ(t.sides->DressedDefenceCount[1], 6);
        }
    }
}

TEST(GeneralManager, RunValuesAndProtection) {
    GmSide t;
    t.add26();
    t.league->Teams[kTeam].ReplayWins = 10;
    t.league->Teams[kTeam].ReplayLosses = 9;
    t.add(30, 'C', 20).stats(1).IceSeconds = 20 * 15 * 60;  // 20 games at 15 minutes: not a regular
    t.player(30).CentreDepth = 10;                          // even though first on the centre chart
    t.add(31, 'C', 76);                                     // 76 of 80 games: a regular
    t.player(31).stats(1).IceSeconds = 0;
    t.era->forYear(2008).ProGames = 80;
    t.limits();
    core::SetRosterToLeagueLimit(t.load);
    EXPECT_EQ(t.sides->GmSeasonInfo[1], 82);
    EXPECT_EQ(t.sides->GmSeasonInfo[2], 19);
    EXPECT_EQ(t.sides->GamesRemaining, 63);
    EXPECT_EQ(t.sides->ProtectMarks[30], 0);
    EXPECT_EQ(t.sides->ProtectMarks[31], 1);
}

TEST(GeneralManager, ProtectionRules) {
    struct Case {
        int games;
        double minutes;
        int centreDepth, defenceDepth, forwardUnit;
        bool protectedPlayer;
    };
    // Era games 100: most of the season, or many minutes in enough of it, or a top place on a
    // chart or the first two units; few games at few minutes undo it all.
    const Case cases[] = {
        {95, 5, 0, 0, 0, true},     {94, 5, 0, 0, 0, false},   {30, 19.5, 0, 0, 0, true},
        {29, 19.5, 0, 0, 0, false}, {40, 18.5, 0, 0, 0, true}, {50, 17.5, 0, 0, 0, true},
        {60, 16.5, 0, 0, 0, true},  {70, 15.5, 0, 0, 0, true}, {69, 15.5, 0, 0, 0, false},
        {60, 14, 9, 0, 0, true},    {50, 14, 9, 0, 0, false},  {60, 14, 0, 8, 0, true},
        {60, 14, 0, 7, 0, false},   {60, 14, 0, 0, 2, true},   {60, 14, 0, 0, 3, false},
        {45, 15.5, 9, 0, 0, false}, {55, 15.5, 9, 0, 0, true}, {35, 17.5, 9, 0, 0, false},
    };
    for (const Case& c : cases) {
        GmSide t;
        t.era->forYear(2008).ProGames = 100;
        PlayerRecord& p = t.add(5, 'C', c.games);
        p.stats(1).IceSeconds = static_cast<std::int32_t>(c.minutes * 60 * (c.games + 1) + 0.5);
        p.CentreDepth = static_cast<std::uint8_t>(c.centreDepth);
        p.DefenceDepth = static_cast<std::uint8_t>(c.defenceDepth);
        if (c.forwardUnit != 0) p.SavedForwardPlaces[static_cast<std::size_t>(c.forwardUnit - 1)] = 2;
        t.limits();
        core::SetRosterToLeagueLimit(t.load);
        EXPECT_EQ(t.sides->ProtectMarks[5] == 1, c.protectedPlayer)
            << c.games << " games at " << c.minutes << " minutes, depth " << c.centreDepth << "/"
            << c.defenceDepth << ", unit " << c.forwardUnit;
    }
}

TEST(GeneralManager, RunsThatChangeNothing) {
    struct Case {
        const char* what;
        bool netClient, inGame, resumed;
        const char* control;
        int request;
    };
    const Case cases[] = {
        {"network client", true, false, false, "C", 1},
        {"human side in a game without a request", false, true, false, "H", 0},
        {"resumed game", false, true, true, "C", 0},
    };
    for (const Case& c : cases) {
        GmSide t;
        t.add26();
        t.limits();
        t.sides->GameInProgress = c.inGame;
        t.sides->GameKind = "L";
        t.sides->ResumePending = c.resumed;
        t.sides->SideControl[1] = c.control;
        t.sides->GmUserRequest = static_cast<std::int16_t>(c.request);
        t.sides->ProtectMarks[5] = 1;  // left from an earlier run
        core::SetRosterToLeagueLimit(t.load, c.netClient);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(t.counts().forwards, 15);
        EXPECT_EQ(t.counts().goalies, 3);
        EXPECT_EQ(t.sides->ProtectMarks[5], 1);
    }
}

TEST(GeneralManager, NoSkaterLimitDressesEveryForwardWhoCanPlay) {
    GmSide t;
    t.rules().SkaterLimit = 26;  // "No Limit"
    t.add26();
    for (int s = 12; s <= 26; ++s) t.player(s).InactiveMark = 99;
    t.player(26).InjuryReturnMonth = 5;  // the one who cannot
    t.limits();
    core::SetRosterToLeagueLimit(t.load);
    EXPECT_EQ(t.counts().forwards, 14);
    EXPECT_FALSE(t.dressed(26));
}

TEST(GeneralManagerChoices, NoDressableForwardChangesNothing) {
    GmSide t;
    t.add(12, 'C').InjuryReturnMonth = 4;
    t.add(13, 'L').SuspensionGames = 2;
    t.add(14, 'R').TeamNumber = kTeam + 1;
    for (int s : {12, 13, 14}) {
        t.sides->ActiveFlags[1][s] = 1;
        t.sides->AvailableFlags[1][s] = 1;
    }
    t.sides->GmSeasonInfo = {0, 82, 1};
    core::DressForward(t.load);
    for (int s : {12, 13, 14}) EXPECT_EQ(t.sides->AvailableFlags[1][s], 1);
    EXPECT_EQ(t.sides->DressedSkaterCount[1], 0);
}

TEST(GeneralManagerChoices, ScratchGoalieNeverTakesTheDaysStarter) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        GmSide t;
        t.dice.Seed(seed);
        t.add(2, 'G').GoalieTargetStarts = 0;  // the likelier one to go
        t.add(3, 'G');
        for (int s : {2, 3}) t.sides->ActiveFlags[1][s] = 1;
        t.sides->GameInProgress = true;
        t.plan().DateFlag(3, 10) = 2;
        core::ScratchGoalie(t.load);
        EXPECT_TRUE(t.dressed(2));
        EXPECT_FALSE(t.dressed(3));
    }
}

TEST(GeneralManagerChoices, AForwardWithoutStatisticsIsPassedOverNotAStop) {
    GmSide t;
    t.add(2, 'C').BaseYear = 0;
    t.add(3, 'L');
    for (int s : {2, 3}) t.sides->ActiveFlags[1][s] = 1;
    t.sides->GmSeasonInfo = {0, 82, 1};
    t.sides->DressedSkaterCount[1] = 2;
    t.sides->DressedForwardCount[1] = 2;
    core::ScratchForward(t.load);
    EXPECT_TRUE(t.dressed(2));
    EXPECT_FALSE(t.dressed(3));
    EXPECT_EQ(t.player(3).InactiveMark, 99);
    EXPECT_EQ(t.sides->DressedForwardCount[1], 1);
}

TEST(GeneralManagerChoices, DressGoalieHalvesAGoalieAheadOfHisShare) {
    // Both at or past their target starts (0): 100000 x real games. Slot 2 has started a game
    // of the team's 3 and so is ahead of his share: about 1001600 x 0.5 loses to 501600.
    for (int started : {0, 1}) {
        GmSide t;
        t.add(2, 'G', 10).GoalieTargetStarts = 0;
        t.player(2).stats(2).GamesPlayed = static_cast<std::uint8_t>(started);
        t.add(3, 'G', 5).GoalieTargetStarts = 0;
        for (int s : {2, 3}) {
            t.sides->ActiveFlags[1][s] = 1;
            t.sides->AvailableFlags[1][s] = 1;
        }
        core::DressGoalie(t.load);
        EXPECT_EQ(t.dressed(2), started == 0) << "started " << started;
        EXPECT_EQ(t.dressed(3), started == 1) << "started " << started;
    }
}

TEST(GeneralManagerChoices, ScratchForwardPrefersAnEmergenciesOnlyPlayer) {
    // Neither has real games, so no pace term: 9850 + 10000 + 10000 (not marked) each; the
    // emergencies-only winger adds 10000, the centre x 1.5 for the centres above 0.35 x 20.
    GmSide t;
    t.add(2, 'L', 0).OnlyActiveInEmergencies = 1;
    t.add(3, 'C', 0);
    for (int s : {2, 3}) {
        t.player(s).OffenseRating = 0;
        t.player(s).DefenseRating = 0;
        t.sides->ActiveFlags[1][s] = 1;
    }
    t.sides->GmSeasonInfo = {0, 82, 1};
    t.sides->DressedSkaterLimit[1] = 20;
    t.sides->DressedCentreCount[1] = 8;
    core::ScratchForward(t.load);
    EXPECT_FALSE(t.dressed(2));
    EXPECT_TRUE(t.dressed(3));
}

TEST(GeneralManagerChoices, DailyScratchDateDecidesDuringAGame) {
    GmSide t;
    t.plan().UseDailyDressed = 1;
    t.add(2, 'C');
    t.add(3, 'C').MissedGameDates[4] = 310;  // scratched on the game's date
    for (int s : {2, 3}) t.sides->ActiveFlags[1][s] = 1;
    t.sides->GmSeasonInfo = {0, 82, 1};
    t.sides->GameInProgress = true;
    core::ScratchForward(t.load);
    EXPECT_FALSE(t.dressed(3));
    EXPECT_TRUE(t.dressed(2));
}

}  // namespace

TEST(GeneralManagerChoices, DefencemenAreChosenByDefenceForwardsByOffence) {
    // Two skaters of each kind without real games (so no pace term): one rated 9.0 offence and
    // 1.0 defence, one the other way round. A forward's score counts offence three times, a
    // defenceman's defence: 150 + 3 x 90 + 10 + 1000 + 280 = 1710 against 1390, far above the
    // last d10.
    struct Case {
        const char* what;
        char position;
        bool dressing;
        int chosen;  // slot 2 the offensive one, slot 3 the defensive one
    };
    const Case cases[] = {
        {"dress a forward", 'L', true, 2},
        {"dress a defenceman", 'D', true, 3},
        {"scratch a forward", 'L', false, 3},
        {"scratch a defenceman", 'D', false, 3},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            GmSide t;
            t.dice.Seed(seed);
            for (int s : {2, 3}) {
                PlayerRecord& p = t.add(s, c.position, 0);
                p.OffenseRating = s == 2 ? 90 : 10;
                p.DefenseRating = s == 2 ? 10 : 90;
                t.sides->ActiveFlags[1][s] = 1;
                t.sides->AvailableFlags[1][s] = c.dressing ? 1 : 0;
            }
            t.sides->GmSeasonInfo = {0, 82, 1};
            t.sides->DressedSkaterLimit[1] = 18;
            if (c.dressing) {
                c.position == 'D' ? core::DressDefenceman(t.load) : core::DressForward(t.load);
            } else {
                t.sides->DressedSkaterCount[1] = 2;
                t.sides->DressedForwardCount[1] = c.position == 'D' ? 0 : 2;
                t.sides->DressedDefenceCount[1] = c.position == 'D' ? 2 : 0;
                c.position == 'D' ? core::ScratchDefenceman(t.load) : core::ScratchForward(t.load);
            }
            SCOPED_TRACE(std::string(c.what) + " seed " + std::to_string(seed));
            const int other = c.chosen == 2 ? 3 : 2;
            EXPECT_EQ(t.dressed(c.chosen), c.dressing);
            EXPECT_EQ(t.dressed(other), !c.dressing);
        }
    }
}

namespace {

TEST(GeneralManagerAvailability, CasesOnTheGameDate) {
    struct Case {
        const char* what;
        bool inGame;
        const char* kind;
        int month, day;
        int notDressedBefore;  // the saved flag of a resumed game
        bool resumed;
        int active, notDressed;
    };
    // The player: inactive from 5/10 to 5/20, injured until 4/12, scratched by the user.
    const Case cases[] = {
        {"inside the inactive period, league game", true, "L", 5, 15, 0, false, 0, 1},
        {"inactive period skipped in a playoff game", true, "P", 5, 15, 0, false, 1, 0},
        {"injury return day itself", true, "L", 4, 12, 0, false, 1, 0},
        {"the day before the return", true, "L", 4, 11, 0, false, 1, 1},
        {"injured, no game in progress", false, "L", 4, 12, 0, false, 1, 1},
        {"exhibition without roster limits", true, "E", 4, 1, 0, false, 1, 0},
        {"resumed game keeps the saved flag", true, "L", 4, 12, 1, true, 0, 1},
    };
    for (const Case& c : cases) {
        GmSide t;
        core::PlayerRecord& p = t.add(6, 'C');
        p.InactiveStartMonth[2] = 5;
        p.InactiveStartDay[2] = 10;
        p.InactiveStopMonth[2] = 5;
        p.InactiveStopDay[2] = 20;
        p.InjuryReturnMonth = 4;
        p.InjuryReturnDay = 12;
        t.sides->GameInProgress = c.inGame;
        t.sides->GameKind = c.kind;
        t.sides->ResumePending = c.resumed;
        t.sides->AvailableFlags[1][6] = static_cast<std::int16_t>(c.notDressedBefore);
        t.month = c.month;
        t.day = c.day;
        core::SetPlayerAvailability(t.load, 6);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(t.sides->ActiveFlags[1][6], c.active);
        EXPECT_EQ(t.sides->AvailableFlags[1][6], c.notDressed);
    }
}

TEST(GeneralManagerDepth, ImportedTextsAddTheirBonuses) {
    GmSide t;
    for (int slot = 1; slot <= 4; ++slot) t.add(slot, 'C');
    t.sides->ImportedDepthText[4] = "C1";
    t.sides->ImportedPowerPlayText[3] = "pp1";  // compared in upper case
    t.sides->ImportedPowerPlayText[2] = "XX";   // unknown: no bonus, reported once
    t.sides->ImportedPowerPlayText[1] = "YY";
    core::RankForwardDepth(t.load);
    EXPECT_EQ(t.player(4).CentreDepth, 10);
    core::RankPowerPlayDepth(t.load);
    EXPECT_EQ(t.player(3).PowerPlayForwardDepth2, 10);
    EXPECT_EQ(t.player(1).PowerPlayForwardDepth2, 9);
    ASSERT_EQ(t.load.messages.size(), 1u);
    EXPECT_EQ(t.load.messages[0], "MISSING PP SLOT TEXT");
}

}  // namespace

namespace {

TEST(GeneralManagerAutofill, FreshTeamGetsFullLinesPairsAndSevenExtraAttackers) {
    GmSide t;
    t.add26();
    for (int s = 1; s <= 26; ++s) t.player(s).OffenseRating = static_cast<std::uint8_t>(30 + s);
    // As team loading does for a plan it sets up for the first time.
    core::RankForwardDepth(t.load);
    core::RankDefenceDepth(t.load);
    core::RankPowerPlayDepth(t.load);
    core::RankPenaltyKillDepth(t.load);
    core::RankGoalieDepth(t.load);
    t.sides->AutofillUseInactive = 1;
    core::BuildAllLines(t.load);
    for (int unit = 1; unit <= 4; ++unit) {
        std::set<int> places;
        for (int s = 1; s <= 50; ++s)
            if (t.sides->LineMembership[unit][1][s] != 0) places.insert(t.sides->LineMembership[unit][1][s]);
        EXPECT_EQ(places, (std::set<int>{1, 2, 3})) << "line " << unit;
        std::set<int> pair;
        for (int s = 1; s <= 50; ++s)
            if (t.sides->PairMembership[unit][1][s] != 0) pair.insert(t.sides->PairMembership[unit][1][s]);
        EXPECT_EQ(pair, (std::set<int>{1, 2})) << "pair " << unit;
    }
    std::set<int> orders;
    for (int s = 1; s <= 50; ++s)
        if (t.player(s).ExtraAttackerOrder != 0) orders.insert(t.player(s).ExtraAttackerOrder);
    EXPECT_EQ(orders, (std::set<int>{9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(t.player(26).ExtraAttackerOrder, 15);  // the best attacker first
}

}  // namespace

namespace {

TEST(GeneralManager, RestingPartTimersStillEndsAtTheLimits) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        GmSide t;
        t.dice.Seed(seed);
        t.rules().RosterRuleFlag = 1;
        t.rules().SkaterLimit = 18;
        t.league->Teams[kTeam].ReplayWins = 20;
        t.league->Teams[kTeam].ReplayLosses = 20;
        int slot = 1;
        for (int i = 0; i < 3; ++i) t.add(slot++, 'G', 30).GoalieTargetStarts = 27;
        // Regulars and part-timers whose real seasons show missed games.
        for (char c : std::string("DDDDDDDCCCCCLLLLLRRRRR")) {
            const bool partTimer = slot % 3 == 0;
            PlayerRecord& p = t.add(slot, c, partTimer ? 35 : 82);
            if (partTimer) t.sides->IceMinutesPerGame[1][1][slot] = 11;
            p.stats(2).GamesPlayed = 40;
            ++slot;
        }
        t.player(9).InjuryReturnMonth = 6;  // cannot be dressed
        t.limits();
        core::SetRosterToLeagueLimit(t.load);
        SCOPED_TRACE("seed " + std::to_string(seed));
        const GmSide::Counts c = t.counts();
        EXPECT_EQ(c.defence, 6);
        EXPECT_EQ(c.forwards, 12);
        EXPECT_EQ(c.goalies, 2);
        EXPECT_FALSE(t.dressed(9));
    }
}

TEST(GeneralManager, RestingTakesSixToEightAndNeverOnAUserRequest) {
    // Six regular defencemen and nine part-time forwards dressed (15, the limit), nine regular
    // forwards marked scratched. The team does not let the computer change its roster, so the
    // regulars keep their marks, but the league lets it rest players. Every part-timer has a
    // real season of missed games, so resting takes them until its count of 5 + d3 is reached;
    // the forwards then dressed in their place are the regulars. A user's request never rests.
    for (int request : {0, 1}) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            GmSide t;
            t.dice.Seed(seed);
            t.rules().RosterRuleFlag = 1;
            t.plan().ComputerGmRosterChanges = 0;
            int slot = 1;
            for (int i = 0; i < 6; ++i) t.add(slot++, 'D');
            for (char c : std::string("CCCLLLRRR")) {
                t.add(slot, c, 1).stats(1).IceSeconds = 8 * 60;
                t.sides->IceMinutesPerGame[1][1][slot++] = 8;
            }
            for (char c : std::string("CCCLLLRRR")) t.add(slot++, c).InactiveMark = 99;
            t.limits();
            t.sides->GmUserRequest = static_cast<std::int16_t>(request);
            core::SetRosterToLeagueLimit(t.load);
            int regularsDressed = 0, partTimersDressed = 0;
            for (int s = 7; s <= 15; ++s) partTimersDressed += t.dressed(s);
            for (int s = 16; s <= 24; ++s) regularsDressed += t.dressed(s);
            SCOPED_TRACE("request " + std::to_string(request) + " seed " + std::to_string(seed));
            EXPECT_EQ(t.counts().defence, 6);
            EXPECT_EQ(t.counts().forwards, 9);
            if (request == 1) {
                EXPECT_EQ(regularsDressed, 0);
            } else {
                EXPECT_GE(regularsDressed, 6);
                EXPECT_LE(regularsDressed, 8);
            }
            EXPECT_EQ(regularsDressed + partTimersDressed, 9);
        }
    }
}

TEST(GeneralManagerChoices, GoalieScoresWeighDepthRatingAndTargetStarts) {
    // Two goalies alike but for the named fields, both with a full real season (so past every
    // threshold of the rest test) and no replay games. DressGoalie adds 100 a depth place and
    // 10 a rating point, each above the 1000 + d10 spread; ScratchGoalie starts from
    // 10 x (500 - target starts - replay games), so the one with the fewer target starts goes.
    struct Case {
        const char* what;
        bool dressing;
        int depth2, rating2, target2;
        int depth3, rating3, target3;
        int chosen;
    };
    const Case cases[] = {
        {"dress: first on the goalie chart", true, 0, 60, 0, 10, 60, 0, 3},
        {"dress: eleven rating points outweigh a depth place", true, 0, 71, 0, 1, 60, 0, 2},
        {"scratch: fewer target starts", false, 0, 60, 60, 0, 60, 20, 3},
        {"scratch: fewer target starts, other slot", false, 0, 60, 20, 0, 60, 60, 2},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
            GmSide t;
            t.dice.Seed(seed);
            for (int s : {2, 3}) {
                PlayerRecord& p = t.add(s, 'G');
                p.GoaliePriority = static_cast<std::uint8_t>(s == 2 ? c.depth2 : c.depth3);
                p.GoalieRating = static_cast<std::uint8_t>(s == 2 ? c.rating2 : c.rating3);
                p.GoalieTargetStarts = static_cast<std::uint8_t>(s == 2 ? c.target2 : c.target3);
                t.sides->ActiveFlags[1][s] = 1;
                t.sides->AvailableFlags[1][s] = c.dressing ? 1 : 0;
            }
            c.dressing ? core::DressGoalie(t.load) : core::ScratchGoalie(t.load);
            SCOPED_TRACE(std::string(c.what) + " seed " + std::to_string(seed));
            const int other = c.chosen == 2 ? 3 : 2;
            EXPECT_EQ(t.dressed(c.chosen), c.dressing);
            EXPECT_EQ(t.dressed(other), !c.dressing);
        }
    }
}

TEST(GeneralManagerChoices, DressForwardPrefersAMinutesRegular) {
    // Two marked forwards (so no pace term) with 70 of 82 real games: not nine-tenths regulars,
    // but the one at 19 minutes a game is a minutes regular (over 18 minutes, 80 per cent of the
    // season) and the one at 17 is not. Only that bonus parts them.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        GmSide t;
        t.dice.Seed(seed);
        for (int s : {2, 3}) {
            t.add(s, 'L', 70).stats(1).IceSeconds = (s == 3 ? 19 : 17) * 60 * 71;
            t.sides->ActiveFlags[1][s] = 1;
            t.sides->AvailableFlags[1][s] = 1;
            t.sides->ProtectMarks[static_cast<std::size_t>(s)] = 1;
        }
        t.sides->GmSeasonInfo = {0, 82, 1};
        core::DressForward(t.load);
        EXPECT_TRUE(t.dressed(3)) << "seed " << seed;
        EXPECT_FALSE(t.dressed(2)) << "seed " << seed;
    }
}

}  // namespace

}  // namespace general_manager_test
