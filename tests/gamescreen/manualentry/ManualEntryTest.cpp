// The manual-entry panel as data: what a build shows, how clicks keep the lists, when GO is
// ready, the window's clock and time controls, a whole game entered by hand, the line lists and
// the shootout list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/control/Decisions.h"
#include "engine/driver/PlayDriver.h"
#include "engine/game/OnIce.h"
#include "engine/lines/LineupCheck.h"
#include "gamescreen/manualentry/ManualEntryPanel.h"
#include "gamescreen/manualentry/ManualEntryPosting.h"
#include "platform/Text.h"
#include "season/PostingClockService.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/ManualEntryFixture.h"
#include "tests/support/MarkupNames.h"

namespace {

using engine::Word;
using namespace gamescreen;
using Entry = pelvane::test::ManualEntryGame;

TEST(ManualEntryPanel, BuildOutsideAFaceoffOffersTheFourteenResultsAndARedGo) {
    Entry e;
    e.openPlay(2);
    const MeList& results = e.panel.List[kMeResultList];
    ASSERT_EQ(results.items.size(), 14u);
    EXPECT_EQ(results.items.front(), "Goal");
    EXPECT_EQ(results.items.back(), "Injury");
    EXPECT_EQ(e.panel.Label[kMeResultList].caption, "Result");
    EXPECT_EQ(e.panel.Label[kMePuckList].caption, e.trimmedAbbr(2) + " Puck");
    EXPECT_EQ(e.panel.List[kMePuckList].items.size(), 6u);
    EXPECT_EQ(e.panel.goCaption(), "GO");
    EXPECT_EQ(e.panel.goColour(), kMeRed);
    EXPECT_FALSE(e.panel.List[kMeLocationList].visible);  // no location until a shot result
    EXPECT_EQ(e.panel.commandCaptions[4], "E-" + e.trimmedAbbr(1));
}

TEST(ManualEntryPanel, FaceoffBuildNamesTheWinnersWithTheUntrimmedAbbreviation) {
    Entry e;
    e.team(1).Abbreviation = "AB ";  // a two-letter abbreviation keeps its blank
    e.game->flow.PlaySituation = Word::FaceoffCenter1;
    BuildManualEntryPanel(e.panel, e.c);
    const MeList& results = e.panel.List[kMeResultList];
    ASSERT_EQ(results.items.size(), 2u);
    EXPECT_EQ(results.items[0], "Win AB ");
    EXPECT_EQ(results.items[1], "Win " + e.abbr(2));
    EXPECT_EQ(e.panel.Label[kMeResultList].caption, "Faceoff");
    EXPECT_FALSE(e.panel.List[kMePuckList].enabled);
    EXPECT_FALSE(e.panel.List[kMeSecondList].enabled);
    // A winner chosen is ready; a second click keeps him chosen.
    e.click(kMeResultList, 1);
    EXPECT_EQ(e.panel.goCaption(), "GO!");
    e.click(kMeResultList, 1);
    EXPECT_TRUE(results.isChosen(1));
    // Two winners at once (the clicks never leave two, the check still refuses them).
    e.panel.List[kMeResultList].choose(0, true);
    CheckManualEntryReady(e.panel, e.c);
    EXPECT_EQ(e.panel.goCaption(), "GO");
}

// What a build shows, cell by cell: each column's rows with the stored 15-character short
// names, an empty place as hyphens, the headers' captions in their team's own colours, the
// clock buttons' two steps, the location column's first row, and no possession left pending.
TEST(ManualEntryPanel, ABuildShowsEachColumnsRowsCaptionsAndTeamColours) {
    namespace mk = pelvane::test::markup;
    Entry e;
    e.team(1).City = mk::kCity;
    e.team(2).City = mk::kFirst2 + " " + mk::kLast2 + "   ";
    e.team(1).HomeForeColor = 0x112233;
    e.team(1).HomeBackColor = 0x445566;
    e.team(2).HomeForeColor = 0x778899;
    e.team(2).HomeBackColor = 0xAABBCC;
    e.league.Rules.LeagueRules.DefaultClockChange = {5, 10};
    engine::Game& g = *e.game;
    const auto name = [&](int side, int pos) -> std::string& {
        return g.Sides
            .SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(e.slotAt(side, pos))]
            .ShortName;
    };
    name(1, 1) = mk::kFirst1 + " " + mk::kLast1.substr(0, 11);  // 15 characters, nothing to pad
    name(1, 2) = mk::kFirst2;                                   // stored short: padded to 15
    name(2, 6) = "Nord\xE9 & <i>";
    g.ice.OnIceSlots[1][5] = 0;
    e.panel.ManualEntryPossession = 2;
    e.openPlay(1);
    EXPECT_EQ(e.panel.ManualEntryPossession, 0);
    const auto field = [&](int pos) { return (name(1, pos) + std::string(15, ' ')).substr(0, 15); };
    const std::vector<std::string> puckRows = {"LW Zo\xEB O'Brien, \"J", " C <b>Al          ",
                                               "RW " + field(3),         "LD " + field(4),
                                               "--------------------",   " G " + field(6)};
    EXPECT_EQ(e.panel.List[kMePuckList].items, puckRows);
    const MeLabel& puck = e.panel.Label[kMePuckList];
    EXPECT_EQ(puck.caption, e.trimmedAbbr(1) + " Puck");
    EXPECT_EQ(puck.fore, 0x112233u);
    EXPECT_EQ(puck.back, 0x445566u);
    EXPECT_EQ(e.panel.commandCaptions[6], "-5");
    EXPECT_EQ(e.panel.commandCaptions[7], "+10");
    const MeList& location = e.panel.List[kMeLocationList];
    EXPECT_EQ(location.items, (std::vector<std::string>{"In", "Mid", "Out", "Deflect", "Rush"}));
    EXPECT_EQ(location.chosen, (std::vector<bool>{true, false, false, false, false}));

    // A faceoff: both sides' columns headed by their whole trimmed team names in their colours.
    g.flow.PlaySituation = Word::FaceoffCenter1;
    BuildManualEntryPanel(e.panel, e.c);
    EXPECT_EQ(e.panel.Label[kMePuckList].caption, mk::kCity);
    const MeLabel& second = e.panel.Label[kMeSecondList];
    EXPECT_EQ(second.caption, mk::kFirst2 + " " + mk::kLast2);
    EXPECT_EQ(second.fore, 0x778899u);
    EXPECT_EQ(second.back, 0xAABBCCu);
    ASSERT_EQ(e.panel.List[kMeSecondList].items.size(), 6u);
    EXPECT_EQ(e.panel.List[kMeSecondList].items[5], " G Nord\xE9 & <i>    ");
}

TEST(ManualEntryPanel, GoalIsReadyOnceTheScorerIsChosenAndAssistsKeepTheirRules) {
    Entry e;
    e.openPlay(1);
    e.click(kMeResultList, kMeGoal);
    EXPECT_EQ(e.panel.goCaption(), "GO");
    EXPECT_EQ(e.panel.Label[kMeLocationList].caption, "Shot Type");
    e.click(kMePuckList, 1);  // the centre scores
    EXPECT_EQ(e.panel.goCaption(), "GO!");
    EXPECT_EQ(e.panel.goColour(), kMeGreen);

    const MeList& assists = e.panel.List[kMeSecondList];
    ASSERT_EQ(assists.items.size(), 8u);
    EXPECT_EQ(assists.items[6], "Unassisted");
    e.click(kMeSecondList, 1);  // the scorer himself
    EXPECT_EQ(e.beeps, 1);
    EXPECT_FALSE(assists.isChosen(1));
    e.click(kMeSecondList, 0);
    e.click(kMeSecondList, 2);
    e.click(kMeSecondList, 3);  // a third assist: two beeps, refused
    EXPECT_EQ(e.beeps, 3);
    EXPECT_FALSE(assists.isChosen(3));
    EXPECT_EQ(assists.countChosen(0, 5), 2);
    e.click(kMeSecondList, 6);  // "Unassisted" clears the others
    EXPECT_EQ(assists.countChosen(0, 5), 0);
    EXPECT_TRUE(assists.isChosen(6));
    // The goalie as an assist is asked about while he is in net; No unchooses him.
    e.answer = false;
    e.click(kMeSecondList, 5);
    ASSERT_EQ(e.asked.size(), 1u);
    EXPECT_EQ(e.asked[0], "Select the Goalie for an Assist?");
    EXPECT_FALSE(assists.isChosen(5));
    // An assistant who has since become the scorer beeps even as he is taken off the assists.
    e.click(kMeSecondList, 6);
    e.click(kMeSecondList, 0);
    e.click(kMePuckList, 0);
    const int beepsBefore = e.beeps;
    e.click(kMeSecondList, 0);
    EXPECT_EQ(e.beeps, beepsBefore + 1);
    EXPECT_FALSE(assists.isChosen(0));
}

TEST(ManualEntryPanel, TheGoalieQuestionAndTheDelayedPenaltyBoxByResult) {
    Entry e;
    e.answer = false;
    for (int row = 0; row < static_cast<int>(kMeResultTexts.size()); ++row) {
        SCOPED_TRACE(kMeResultTexts[static_cast<std::size_t>(row)]);
        e.openPlay(1);
        e.asked.clear();
        e.panel.delayedPenaltyVisible = true;  // as the game screen opens with it
        e.click(kMeResultList, row);
        // Offsides and every result after it hide "Dly Pen"; Icing and those before keep it.
        EXPECT_EQ(e.panel.delayedPenaltyVisible, row <= 9);
        if (row > 10) continue;
        const MeList& puck = e.panel.List[kMePuckList];
        ASSERT_TRUE(platform::TrimSpaces(puck.items[5]).starts_with("G")) << puck.items[5];
        e.click(kMePuckList, 5);
        // Goal to Clear ask, and No takes the goalie out; Icing and Offsides keep him unasked.
        const bool asks = row < 9;
        EXPECT_EQ(e.asked, asks ? std::vector<std::string>{"Select the Goalie for this play result?"}
                                : std::vector<std::string>{});
        EXPECT_EQ(puck.isChosen(5), !asks);
    }
}

TEST(ManualEntryPanel, ReadinessByResult) {
    struct Case {
        int result;
        std::vector<int> offense, defense;  // rows chosen in the fight and injury lists
        bool ready;
        int fightPairs;
    };
    const Case cases[] = {
        {kMeFight, {0, 1}, {0}, false, 0},   {kMeFight, {0}, {2}, true, 1},
        {kMeFight, {0, 1}, {2, 3}, true, 2}, {kMeFight, {}, {}, false, 0},
        {kMeInjury, {0}, {0}, false, 0},     {kMeInjury, {}, {3}, true, 0},
    };
    for (const Case& k : cases) {
        Entry e;
        e.openPlay(1);
        e.click(kMeResultList, k.result);
        for (int r : k.offense) e.click(kMeOffenseFightList, r);
        for (int r : k.defense) e.click(kMeDefenseFightList, r);
        EXPECT_EQ(e.panel.go == MeGoFace::Ready, k.ready) << k.result << " " << k.offense.size();
        if (k.ready && k.result == kMeFight) {
            EXPECT_EQ(e.panel.FightPairs, k.fightPairs);
        }
    }
}

// The results that name a defending player wait for him; the puck column counts all six rows.
TEST(ManualEntryPanel, ReadinessOfTheSecondPlayerAndThePuckColumn) {
    struct Case {
        const char* what;
        int result;
        int puckRow;    // -1: none chosen
        int secondRow;  // -1: none chosen
        bool ready;
    };
    const Case cases[] = {
        {"a hit without the hit player", kMeHit, 1, -1, false},
        {"a hit", kMeHit, 1, 2, true},
        {"a takeaway without the player", kMeTake, 1, -1, false},
        {"a takeaway", kMeTake, 1, 0, true},
        {"a giveaway needs nobody else", kMeGive, 1, -1, true},
        {"a goal by the goalie's row", kMeGoal, 5, -1, true},
        {"a lost puck by the goalie's row", kMeLost, 5, -1, true},
        {"a goal by nobody", kMeGoal, -1, -1, false},
    };
    for (const Case& c : cases) {
        Entry e;
        e.openPlay(1);
        e.click(kMeResultList, c.result);
        if (c.puckRow >= 0) e.click(kMePuckList, c.puckRow);
        if (c.secondRow >= 0) e.click(kMeSecondList, c.secondRow);
        EXPECT_EQ(e.panel.go == MeGoFace::Ready, c.ready) << c.what;
    }
}

TEST(ManualEntryPanel, PossessionAndPenaltyRowsDecideReadiness) {
    Entry e;
    e.openPlay(1);
    e.click(kMeResultList, kMeMiss);
    e.click(kMePuckList, 0);
    EXPECT_EQ(e.panel.go, MeGoFace::NotReady);  // the possession is still to be chosen
    const MeList& poss = e.panel.List[kMePossessionList];
    ASSERT_EQ(poss.items.size(), 2u);
    EXPECT_EQ(poss.items[1], "Poss: " + e.abbr(2));
    e.click(kMePossessionList, 1);
    EXPECT_EQ(e.panel.go, MeGoFace::Ready);
    EXPECT_EQ(e.panel.ManualEntryPossession, 2);

    e.click(kMeResultList, kMeSave);
    ASSERT_EQ(poss.items.size(), 3u);
    EXPECT_EQ(poss.items[0], "Faceoff");
    e.click(kMePossessionList, 0);
    EXPECT_EQ(e.panel.go, MeGoFace::Ready);
    EXPECT_EQ(e.panel.ManualEntryPossession, 0);
    ManualEntryDelayedPenaltyClicked(e.panel, true);
    EXPECT_FALSE(poss.visible);

    e.click(kMeResultList, kMePenalty);
    EXPECT_FALSE(e.panel.List[kMePuckList].visible);
    EXPECT_TRUE(e.panel.Combo[25].visible);
    EXPECT_TRUE(e.panel.Combo[36].visible);
    EXPECT_FALSE(e.panel.Combo[26].visible);
    EXPECT_EQ(e.panel.go, MeGoFace::NotReady);  // every kind box on the dashes
    ManualEntryComboChosen(e.panel, e.c, 22, 1, e.user);
    EXPECT_EQ(e.panel.go, MeGoFace::Ready);
    EXPECT_FALSE(e.panel.delayedPenaltyVisible);  // a result after Icing hides "Dly Pen"
}

TEST(ManualEntryPanel, PenaltyKindsTheLeagueDoesNotUseAreRefused) {
    Entry e;
    e.league.Rules.LeagueRules.DoubleMinors = 0;
    e.openPlay(1);
    e.click(kMeResultList, kMePenalty);
    ManualEntryComboChosen(e.panel, e.c, 21, 3, e.user);  // "Dbl Minor"
    ASSERT_EQ(e.told.size(), 1u);
    EXPECT_EQ(e.told[0], "Not allowed in league rules!");
    EXPECT_EQ(e.panel.Combo[21].index, 0);
    EXPECT_EQ(e.panel.go, MeGoFace::NotReady);
    ManualEntryComboChosen(e.panel, e.c, 21, 6, e.user);  // "Major + G" is never restricted
    EXPECT_EQ(e.told.size(), 1u);
    EXPECT_EQ(e.panel.Combo[21].index, 6);
    EXPECT_EQ(e.panel.go, MeGoFace::Ready);
}

// A user's side without its left wing holds the entry up until he mends it; a computer side's
// lineup is mended by its own line change at GO, and the entry is played with a full unit.
TEST(ManualEntryPanel, AnInvalidLineupOfAUsersSideShowsLinesAndGoPostsNothing) {
    for (const char* coach : {"H", "C"}) {
        SCOPED_TRACE(coach);
        const bool user = *coach == 'H';
        Entry e;
        e.game->Sides.SideControl[2] = coach;
        e.openPlay(1);
        e.click(kMeResultList, kMeGoal);
        e.click(kMePuckList, 1);
        ASSERT_EQ(e.panel.go, MeGoFace::Ready);
        e.game->ice.OnIceSlots[2][1] = 0;  // side 2 without its left wing
        e.click(kMePuckList, 2);
        EXPECT_EQ(e.panel.goCaption(), user ? "Lines!" : "GO!");
        const int goals = e.game->score.SideScores[1];
        const int plays = e.game->flow.PlayNumber;
        EXPECT_EQ(ManualEntryGo(e.panel, e.c), !user);
        if (user) {
            EXPECT_EQ(e.panel.LineupCheckSide, 2);
            EXPECT_EQ(e.panel.goCaption(), "GO");
            EXPECT_EQ(e.panel.goColour(), kMeRed);
            EXPECT_EQ(e.game->score.SideScores[1], goals);
            EXPECT_EQ(e.game->flow.PlayNumber, plays);
        } else {
            EXPECT_EQ(e.game->score.SideScores[1], goals + 1);
            EXPECT_GT(e.game->marks.PreviousOnIce[2][1], 0) << "the play began without a left wing";
        }
    }
}

TEST(ManualEntryControls, ClockStepsAndTheTimeBox) {
    Entry e;
    e.league.Rules.LeagueRules.DefaultClockChange = {10, 10};
    e.openPlay(1);
    e.game->clock.PeriodSecondsLeft = 17;
    ManualEntryClockMinus(e.c);
    EXPECT_EQ(e.game->clock.PeriodSecondsLeft, 7);
    EXPECT_EQ(e.game->clock.PlayTime, 10);
    ManualEntryClockMinus(e.c);
    EXPECT_EQ(e.game->clock.PlayTime, 7);  // exactly the 7 seconds left, which end the period
    EXPECT_EQ(e.game->clock.CurrentPeriod, 2);

    Entry f;
    f.league.Rules.LeagueRules.DefaultClockChange = {10, 10};
    f.openPlay(1);
    f.game->clock.PeriodSecondsLeft = 1195;  // 19:55 of a 20-minute period
    EXPECT_FALSE(ManualEntryClockPlus(f.c, f.user));
    EXPECT_EQ(f.beeps, 1);
    EXPECT_EQ(f.game->clock.PeriodSecondsLeft, 1195);
    f.game->clock.PeriodSecondsLeft = 1100;
    EXPECT_TRUE(ManualEntryClockPlus(f.c, f.user));
    EXPECT_EQ(f.game->clock.PeriodSecondsLeft, 1110);
    f.game->clock.PeriodSecondsLeft = 1190;  // back to exactly the period's length is allowed
    EXPECT_TRUE(ManualEntryClockPlus(f.c, f.user));
    EXPECT_EQ(f.game->clock.PeriodSecondsLeft, 1200);
    EXPECT_EQ(f.beeps, 1);

    f.game->clock.PeriodSecondsLeft = 35;
    ManualEntryTimeChanged(f.panel, f.c, "9999", f.user);
    EXPECT_EQ(f.panel.timeText, "35");
    EXPECT_EQ(f.beeps, 2);
    ManualEntryTimeChanged(f.panel, f.c, "0", f.user);
    EXPECT_EQ(f.panel.timeText, "");
    ManualEntryTimeChanged(f.panel, f.c, "12", f.user);
    EXPECT_EQ(f.panel.timeText, "12");
    // A fraction counts as it stands: above nothing it stays, past the clock it is cut back.
    ManualEntryTimeChanged(f.panel, f.c, "0.5", f.user);
    EXPECT_EQ(f.panel.timeText, "0.5");
    ManualEntryTimeChanged(f.panel, f.c, "35.5", f.user);
    EXPECT_EQ(f.panel.timeText, "35");
    EXPECT_EQ(f.beeps, 3);
}

TEST(ManualEntryControls, TheSwitchMakesBothSidesHumanAndOnlyHidesInAShootout) {
    Entry e;  // switched on by the fixture
    EXPECT_TRUE(e.game->modes.ManualEntry);
    EXPECT_TRUE(e.panel.visible);
    EXPECT_EQ(e.game->Sides.SideControl[1], "H");
    EXPECT_EQ(e.game->Sides.SideControl[2], "H");
    SwitchManualEntry(e.panel, e.c);
    EXPECT_FALSE(e.game->modes.ManualEntry);
    EXPECT_FALSE(e.panel.visible);
    EXPECT_EQ(e.game->Sides.SideControl[1], "H");  // off leaves them human
    SwitchManualEntry(e.panel, e.c);
    e.game->flow.PlaySituation = Word::Shootout;
    SwitchManualEntry(e.panel, e.c);
    EXPECT_FALSE(e.panel.visible);
    EXPECT_TRUE(e.game->modes.ManualEntry);  // the mode stays
}

TEST(ManualEntryControls, TheDefaultTimeSurvivesOnlyAChangedEntry) {
    Entry e;
    e.league.Rules.LeagueRules.ManualEntryTime = "12";
    e.openPlay(1);
    EXPECT_EQ(e.panel.timeText, "12");
    ManualEntryTimeChanged(e.panel, e.c, "20", e.user);  // no result chosen: not kept
    BuildManualEntryPanel(e.panel, e.c);
    EXPECT_EQ(e.panel.timeText, "12");
    e.league.Rules.LeagueRules.ManualEntryTime = "0";
    BuildManualEntryPanel(e.panel, e.c);
    EXPECT_EQ(e.panel.timeText, "");
}

}  // namespace

// A whole sample-league game entered by hand through the panel: faceoffs won in turn, shots,
// turnovers, hits, blocks, penalties and goals with their assists, 30 seconds a play. It ends,
// posts once, and the box score holds the entered scorers, assistants and penalised players.
TEST(ManualEntryGame, AWholeGameEnteredByHandEndsAndPostsItsEntries) {
    Entry e;
    season::PostingClockService& posting = e.posting;
    posting.SetGameFacts({.GameYear = 2024, .EntryDate = "02-12-2025"});
    engine::Game& g = *e.game;
    core::PerSide<std::array<int, core::kSideSlots + 1>> goals{}, assists{}, penalties{};
    int entries = 0, faceoffs = 0;
    auto nameOf = [&](int side, int slot) {
        return platform::TrimSpaces(
            g.Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)].LastName);
    };
    auto fillEmptyPlaces = [&](int side) {
        const auto sd = static_cast<std::size_t>(side);
        auto& on = g.ice.OnIceSlots[sd];
        for (int pos = 1; pos <= 5; ++pos) {
            if (engine::FindLineupProblem(e.c, side) == engine::LineupProblem::None) return;
            if (on[static_cast<std::size_t>(pos)] > 0 || (pos == 2 && g.ice.SkatersOnIce[sd] == 4)) continue;
            for (int slot = 1; slot <= core::kSideSlots; ++slot) {
                const auto sl = static_cast<std::size_t>(slot);
                const core::PlayerRecord& r = g.Sides.SidePlayers[sd][sl];
                const bool plays = pos <= 3 ? !r.PlaysDefense || r.PlaysCenter : r.PlaysDefense != 0;
                if (r.LastName.empty() || !plays || g.box.PenaltyBoxSeconds[sd][sl] > 0 ||
                    g.Sides.AvailableFlags[sd][sl] != 0 ||
                    std::find(on.begin(), on.end(), slot) != on.end() || slot == g.ice.CurrentGoalies[sd])
                    continue;
                on[static_cast<std::size_t>(pos)] = slot;
                break;
            }
        }
    };
    while (!g.flow.GameOver) {
        ASSERT_LT(++entries, 3000) << "the game does not end";
        ASSERT_NE(g.flow.PlaySituation, Word::Shootout);
        BuildManualEntryPanel(e.panel, e.c);
        e.panel.timeText = "30";
        const int off = g.flow.PuckSide, def = 3 - off;
        if (engine::IsFaceoff(g.flow.PlaySituation)) {
            e.click(kMeResultList, faceoffs++ % 2);
        } else {
            const bool late = g.clock.CurrentPeriod >= 3 && g.clock.PeriodSecondsLeft < 300;
            const bool tied = g.score.SideScores[1] == g.score.SideScores[2];
            const int step = (late && tied) ? 0 : entries % 7;
            if (step == 0) {  // a goal by a forward, assisted by the left defenceman
                const int row = entries % 3;
                e.click(kMeResultList, kMeGoal);
                e.click(kMePuckList, row);
                if (e.slotAt(off, 4) > 0) e.click(kMeSecondList, 3);
            } else if (step == 1 || step == 2) {  // a save (faceoff) or a miss (the puck kept)
                e.click(kMeResultList, step == 1 ? kMeSave : kMeMiss);
                e.click(kMePuckList, 1);
                e.click(kMePossessionList, 0);
            } else if (step == 3) {
                e.click(kMeResultList, kMeGive);
                e.click(kMePuckList, 0);
            } else if (step == 4) {
                e.click(kMeResultList, kMeHit);
                e.click(kMePuckList, 2);
                e.click(kMeSecondList, 5);  // "Computer" picks the hitter
            } else if (step == 5) {         // a minor to the defending side's right defenceman
                e.click(kMeResultList, kMePenalty);
                ManualEntryComboChosen(e.panel, e.c, 35, 1, e.user);
            } else {
                e.click(kMeResultList, kMeBlock);
                e.click(kMePuckList, 1);
                e.click(kMeSecondList, 3);
                e.click(kMePossessionList, 1);
            }
        }
        if (e.panel.go != MeGoFace::Ready) {
            // A penalty leaves a place empty: the user sends a rested player there, as the
            // line grids would, then the entry stands.
            for (int side = 1; side <= 2; ++side) fillEmptyPlaces(side);
            CheckManualEntryReady(e.panel, e.c);
            if (e.panel.go != MeGoFace::Ready) continue;  // a penalty row left empty: enter afresh
        }
        // Who the entry credits, read from the panel before it posts.
        const MeList& puck = e.panel.List[kMePuckList];
        const int row = puck.current;
        const std::string choice = e.panel.ManualEntryChoice;
        const int scorer = row >= 0 ? e.slotAt(off, row + 1) : 0;
        const int helper = e.panel.List[kMeSecondList].isChosen(3) ? e.slotAt(off, 4) : 0;
        const int boxed = e.slotAt(def, 5);
        ASSERT_TRUE(ManualEntryGo(e.panel, e.c)) << choice;
        if (choice == "GOAL" && scorer > 0) {
            ++goals[static_cast<std::size_t>(off)][static_cast<std::size_t>(scorer)];
            if (helper > 0 && helper != scorer)
                ++assists[static_cast<std::size_t>(off)][static_cast<std::size_t>(helper)];
        }
        if (choice == "PENALTY" && boxed > 0)
            ++penalties[static_cast<std::size_t>(def)][static_cast<std::size_t>(boxed)];
    }
    ASSERT_EQ(posting.GamesPosted(), 1) << posting.LastOutcome().message;
    ASSERT_TRUE(posting.LastOutcome().posted) << posting.LastOutcome().message;
    std::string box;
    for (const std::string& line : posting.LastGame().TextBoxLines) box += line + "\n";
    int goalsEntered = 0;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const auto s = static_cast<std::size_t>(side);
            const auto p = static_cast<std::size_t>(slot);
            const core::PlayerRecord& player = g.Sides.SidePlayers[s][p];
            goalsEntered += goals[s][p];
            EXPECT_EQ(player.stats(3).Goals, goals[s][p]) << nameOf(side, slot);
            EXPECT_EQ(player.stats(3).Assists, assists[s][p]) << nameOf(side, slot);
            if (goals[s][p] + assists[s][p] + penalties[s][p] > 0) {
                EXPECT_NE(box.find(nameOf(side, slot)), std::string::npos) << nameOf(side, slot);
            }
            if (penalties[s][p] > 0) {
                EXPECT_GE(player.GameMinors, penalties[s][p]) << nameOf(side, slot);
            }
        }
    EXPECT_EQ(goalsEntered, g.score.SideScores[1] + g.score.SideScores[2]);
    EXPECT_GT(goalsEntered, 3);
    EXPECT_NE(box.find("Scoring Summary"), std::string::npos);
    EXPECT_NE(box.find("Penalty Summary"), std::string::npos);
}

TEST(ManualEntryLines, LnTurnsTheLineListsToASideAndAsksFirstWhileLinesAreLocked) {
    struct Case {
        Word situation;
        bool locked;
    };
    const Case cases[] = {{Word::Rush, true},           {Word::OffenseShooter, true},
                          {Word::Shootout, true},       {Word::NeutralZone, false},
                          {Word::DefenseZone, false},   {Word::OffenseZone, false},
                          {Word::FaceoffCenter1, false}};
    for (const Case& k : cases) {
        Entry e;
        e.openPlay(1);
        e.game->flow.PlaySituation = k.situation;
        EXPECT_EQ(ManualEntryLinesLocked(*e.game), k.locked) << engine::Text(k.situation);
        e.answer = false;
        EXPECT_EQ(ManualEntryShowLines(e.panel, e.c, 2, e.user), !k.locked) << engine::Text(k.situation);
        ASSERT_EQ(e.asked.size(), k.locked ? 1u : 0u) << engine::Text(k.situation);
        if (k.locked) {
            EXPECT_EQ(e.asked[0], "Line Changes Locked! Continue?");
        }
        EXPECT_EQ(ManualEntryLinesSide(e.panel, *e.game), k.locked ? 1 : 2) << engine::Text(k.situation);
        e.answer = true;
        EXPECT_TRUE(ManualEntryShowLines(e.panel, e.c, 2, e.user));
        EXPECT_EQ(ManualEntryLinesSide(e.panel, *e.game), 2);
    }
    // With the panel down the lists follow the puck again.
    Entry e;
    e.openPlay(1);
    ASSERT_TRUE(ManualEntryShowLines(e.panel, e.c, 2, e.user));
    SwitchManualEntry(e.panel, e.c);
    EXPECT_EQ(ManualEntryLinesSide(e.panel, *e.game), 1);
}

TEST(ManualEntryShootout, TheShootoutListStatesTheAttemptAndOverrulesTheRoll) {
    Entry e;
    e.game->flow.PlaySituation = Word::Shootout;
    FillManualEntryShootoutList(e.panel, *e.game);
    ASSERT_EQ(e.panel.ShootoutList.items, (std::vector<std::string>{"Goal", "Save"}));
    EXPECT_TRUE(e.panel.ShootoutList.visible);
    // Nothing chosen, or both: the attempt waits and the user is told.
    EXPECT_FALSE(ManualEntryShootoutReady(e.panel, e.c, e.user));
    e.click(99, 0);
    e.click(99, 1);
    EXPECT_FALSE(ManualEntryShootoutReady(e.panel, e.c, e.user));
    EXPECT_EQ(e.told,
              (std::vector<std::string>{"You must select a play result!", "You must select a play result!"}));
    e.click(99, 0);  // "Goal" off again: "Save" alone
    EXPECT_TRUE(ManualEntryShootoutReady(e.panel, e.c, e.user));
    EXPECT_EQ(e.game->marks.ManualShootoutResult, 2);
    EXPECT_EQ(e.panel.ShootoutList.countChosen(0, 1), 1);  // kept until the attempt is taken
    ManualEntryShootoutTaken(e.panel, e.c);
    EXPECT_EQ(e.game->marks.ManualShootoutResult, 2);
    EXPECT_EQ(e.panel.ShootoutList.countChosen(0, 1), 0);  // the next attempt starts afresh

    // The entered result stands whatever the dice give: many attempts, each entered both ways.
    for (int attempt = 0; attempt < 40; ++attempt) {
        for (int entered = 1; entered <= 2; ++entered) {
            Entry s;
            for (int r = 0; r < attempt; ++r) s.dice.RollDie(1000);
            s.game->flow.PlaySituation = Word::Shootout;
            s.game->flow.PuckSide = 1;
            s.game->flow.ShootoutRound = 1;
            s.game->ice.ActingSlot = s.slotAt(1, 2);
            FillManualEntryShootoutList(s.panel, *s.game);
            s.click(99, entered - 1);
            ASSERT_TRUE(ManualEntryShootoutReady(s.panel, s.c, s.user));
            engine::ShootoutCommandClicked(s.c);
            EXPECT_EQ(s.game->flow.PlayResult, entered == 1 ? Word::ShootoutGoal : Word::ShootoutMiss)
                << attempt;
            EXPECT_EQ(s.game->marks.ManualShootoutResult, 0);
        }
    }
}

namespace {

// A time typed for an entry is the user's once the entry is complete, whether it was typed
// before the result was chosen or after: the panel built again before GO (a line change
// rebuilds it) keeps it rather than putting back the league's default.
TEST(ManualEntryControls, ATimeTypedForACompleteEntryOutlivesARebuild) {
    for (const bool typedFirst : {true, false}) {
        SCOPED_TRACE(typedFirst ? "typed before the result" : "typed after it");
        Entry e;
        e.league.Rules.LeagueRules.ManualEntryTime = "12";
        e.openPlay(1);
        if (typedFirst) ManualEntryTimeChanged(e.panel, e.c, "15", e.user);
        e.click(kMeResultList, kMeGoal);
        e.click(kMePuckList, 1);
        if (!typedFirst) ManualEntryTimeChanged(e.panel, e.c, "15", e.user);
        EXPECT_EQ(e.panel.goCaption(), "GO!");
        BuildManualEntryPanel(e.panel, e.c);
        EXPECT_EQ(e.panel.timeText, "15");
    }
}

}  // namespace
