// The opening of a play step (agitated skaters, the frozen puck, the clean slate, the scrums at
// the end of the step) and the adjustments of the drawn result before the play is resolved, by
// their tables and as seeded shares. The narration and pickers they call are quiet.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/resolution/FrameSupport.h"
#include "engine/resolution/ResolutionSteps.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/engine/resolution/QuietServices.h"

namespace {

using engine::Game;
using engine::Word;
using pelvane::test::DriverFixture;
using pelvane::test::QuietServices;

// --- the opening ------------------------------------------------------------------------------

TEST(PlayOpening, AgitationBySkaterAndReplaySeason) {
    // Each row changes only what its name says from a rested left wing. Energy 94 is enough to
    // rule him out, and a tendency of 0 never gets past the last gate, since 20r + 5 is at least
    // 5.
    struct Case {
        const char* what;
        int energy;
        double tendency, replayTendency;  // kind 1 and kind 2 of the left wing
        int replayGames;
        int frequencyRule;
        double share;
    };
    // The left wing alone may be agitated. A candidate rolls d2 = 1 or has t1 > 10r + 5; the test
    // passes on 30r + 10 < replay games with 0.4r + 0.9 > the ratio, or on a d2 of 1; then
    // 20r + 5 <= t1.
    const Case cases[] = {
        {"tired (94)", 94, 50, 0, 0, 3, 0},
        {"no tendency", 100, 0, 0, 0, 3, 0},
        {"tendency 12, no replay games", 100, 12, 0, 0, 3, 0.85 * 0.5 * 0.35},
        {"tendency 50, no replay games", 100, 50, 0, 0, 3, 0.5},
        {"a long replay season", 100, 50, 0, 100, 3, 0.75 + 0.25 * 0.5},
        {"twice as quick to fight in the replay", 100, 50, 100, 100, 3, 0.5},
        {"the same, fights not realistic", 100, 50, 100, 100, 2, 0.75 + 0.25 * 0.5},
    };
    // Tendency 12, with r between 0 and 1: he is a candidate on a d2 of 1 or when r is under 0.7,
    // so 0.5 + 0.5 * 0.7 = 0.85. The d2 test then halves that, and 20r + 5 <= 12 needs r up to
    // 0.35. At tendency 50 the first and last gates always open, which leaves the test alone to
    // set the share.
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        // The rule matters only to the ratio check. With tendencies 50 and 100 the ratio is 2,
        // which 0.4r + 0.9 can never exceed, so rule 3 leaves just the d2 (0.5). Under rule 2 the
        // same ratio does not block, and the share goes back to 0.875.
        fx.league.Rules.LeagueRules.FightFrequency = static_cast<std::uint8_t>(c.frequencyRule);
        g.energy.PlayerEnergy[1][1] = c.energy;
        g.Sides.FightTendency[1][1][1] = c.tendency;
        g.Sides.FightTendency[2][1][1] = c.replayTendency;
        // Stats[1] is the season the replay test reads. At 0 games, 30r + 10 is never below it, so
        // only the d2 can pass; at 100 games it is always below.
        g.Sides.SidePlayers[1][1].Stats[1].GamesPlayed = static_cast<std::int16_t>(c.replayGames);
        constexpr int kPlays = 4000;
        int agitated = 0;
        for (int i = 0; i < kPlays; ++i) {
            // The opening can overwrite the result of the play, so it is put back before each run;
            // otherwise later plays would start from a different state than the first.
            g.flow.PlayResult = Word::Pass;
            engine::RunPlayOpening(fx.ctx);
            // The field holds a slot number, with 0 for nobody, so the comparison counts the plays
            // on which slot 1 was picked. The other side has no tendency set and must stay at 0 on
            // every play.
            agitated += g.resolution.AgitatedPlayers[1] == 1;
            EXPECT_EQ(g.resolution.AgitatedPlayers[2], 0) << c.what;
        }
        // One standard deviation is at most 0.008; the tolerance is four of them.
        EXPECT_NEAR(agitated / double(kPlays), c.share, 0.032) << c.what;
    }
}

TEST(PlayOpening, TheLowestAgitatedPositionWins) {
    // The left wing and a defenceman both qualify at times: the positions are tried 5 down to 1,
    // so the wing is the one when he passes (half the time), the defenceman only when the wing
    // fails and he passes (a quarter).
    QuietServices quiet;
    DriverFixture fx(&quiet.services);
    Game& g = *fx.game;
    // A tendency of 50 opens both tendency gates for certain (50 > 15 and 25 <= 50), so each
    // skater's chance comes down to one d2, which keeps the expected shares simple.
    for (const int slot : {1, 13}) {
        g.Sides.FightTendency[1][1][slot] = 50;
        g.Sides.SidePlayers[1][slot].Stats[1].GamesPlayed = 0;  // the d2 alone passes the test
    }
    constexpr int kPlays = 4000;
    int wing = 0, defence = 0;
    for (int i = 0; i < kPlays; ++i) {
        g.flow.PlayResult = Word::Pass;
        engine::RunPlayOpening(fx.ctx);
        wing += g.resolution.AgitatedPlayers[1] == 1;
        // One field per side holds the pick, so a play counts for the wing or for the defenceman,
        // never for both. The two shares add up to 0.75; in the other quarter both fail.
        defence += g.resolution.AgitatedPlayers[1] == 13;
    }
    EXPECT_NEAR(wing / double(kPlays), 0.5, 0.032);
    // The tolerance is tighter than the wing's because the spread of a share of 0.25 is smaller:
    // the square root of 0.25 * 0.75 / 4000 is about 0.0069, and four of those make 0.028.
    EXPECT_NEAR(defence / double(kPlays), 0.25, 0.028);
}

TEST(PlayOpening, ThePuckIsFrozenInTheZoneNowAndThen) {
    // The year rows take the two ends of the d30. 1960 is never above 1970 + d30, so each d200 of
    // 1 freezes the puck. 2010 is above even 1970 + 30, so only the d3 is left and the share falls
    // to 1/200 * 1/3. Rows with a tolerance of 0 fail on a single frozen puck.
    struct Case {
        const char* what;
        Word situation;
        int secondsLeft, year;
        bool extraAttacker;
        double share, tolerance;
    };
    // A d200 of 1, then a team year not above 1970 + d30, or a d3 of 1.
    const Case cases[] = {
        {"an old team", Word::OffenseZone, 600, 1960, false, 1.0 / 200, 0.0012},
        {"a modern team", Word::OffenseZone, 600, 2010, false, 1.0 / 600, 0.0007},
        {"in the neutral zone", Word::NeutralZone, 600, 1960, false, 0, 0},
        {"with a minute left", Word::OffenseZone, 60, 1960, false, 0, 0},
        {"at a net the defence has left empty", Word::OffenseZone, 600, 1960, true, 0, 0},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        fx.league.Teams[1].SeasonYear = static_cast<std::int16_t>(c.year);
        // Index 2 is the side without the puck. Its extra attacker stands for an empty net, where
        // the puck must not be frozen.
        g.ice.ExtraAttacker[2] = c.extraAttacker ? 1 : 0;
        // The events are rare, so many plays are needed: at 1/600 one standard deviation over
        // 60000 plays is about 0.00017, and the tolerance of 0.0007 is about four of them. Fewer
        // plays would need wider tolerances, and the two shares would be harder to tell apart.
        constexpr int kPlays = 60000;
        int frozen = 0;
        for (int i = 0; i < kPlays; ++i) {
            // Situation, clock and result are all set again before each step, so that every one of
            // the plays is an independent draw from the same start.
            g.flow.PlaySituation = c.situation;
            g.clock.PeriodSecondsLeft = c.secondsLeft;
            g.flow.PlayResult = Word::Pass;
            engine::BeginPlayStep(fx.ctx);
            frozen += g.flow.PlayResult == Word::PuckFrozen;
        }
        EXPECT_NEAR(frozen / double(kPlays), c.share, c.tolerance) << c.what;
    }
}

TEST(PlayOpening, TheCleanSlateOfAStep) {
    // The last three flags are the expected outcome. changeCalledOff means more than the change
    // mark being cleared: the unit from before the change must also be back on the ice.
    struct Case {
        const char* what;
        Word result, situation;
        int period, skaters2, changeUnderway;
        char zoneLetter;
        bool overtimeSkaterKept, guardKept, changeCalledOff;
    };
    // The first and last rows share result and zone letter and differ in the situation. Both clear
    // the change mark, but only the first brings the old unit back; on the rush the new skaters
    // stay.
    const Case cases[] = {
        {"a turnover in the own end", Word::ToDefense, Word::NeutralZone, 1, 5, 1, 'D', false, false, true},
        {"a turnover in the neutral zone", Word::ToNeutral, Word::NeutralZone, 1, 5, 1, 'N', false, false,
         false},
        {"a turnover up ice", Word::To, Word::NeutralZone, 1, 5, 0, 'O', false, false, false},
        {"overtime play, a man short", Word::Pass, Word::NeutralZone, 4, 4, 0, 'O', true, true, false},
        {"overtime faceoff", Word::Pass, Word::FaceoffCenter1, 4, 4, 0, 'O', false, true, false},
        {"a rush ends the change", Word::ToDefense, Word::Rush, 1, 5, 1, 'D', false, false, false},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.flow.PlayResult = c.result;
        g.flow.PlaySituation = c.situation;
        g.clock.CurrentPeriod = c.period;
        g.ice.SkatersOnIce[2] = c.skaters2;
        // Index 0 is a filler, as in the other arrays by side; sides are 1 and 2. The mark must
        // survive overtime play but not an overtime faceoff, while the guard set below survives
        // both.
        g.ice.OvertimeExtraSkater = {0, 1, 1};
        g.specialTeams.PowerPlayCountGuard = 2;
        g.marks.LineChangeUnderway[0] = c.changeUnderway;
        // The slots are unlike those the fixture has on the ice, so a restored unit can be told
        // from an untouched one: position 1 reads 4 after a restore and 1 otherwise.
        g.marks.PreviousOnIce[1] = {0, 4, 5, 6, 15, 16, 19};  // the unit before the change
        // When the change is called off, the acting slot must follow the restored unit: the choice
        // of 2 becomes slot 5, the second entry above. Otherwise it stays 2.
        g.ice.ChosenSlot = 2;
        engine::RunPlayOpening(fx.ctx);
        EXPECT_EQ(g.driver.ZoneLetter, c.zoneLetter) << c.what;
        EXPECT_EQ(g.ice.OvertimeExtraSkater[1], c.overtimeSkaterKept ? 1 : 0) << c.what;
        EXPECT_EQ(g.specialTeams.PowerPlayCountGuard, c.guardKept ? 2 : 0) << c.what;
        // The mark ends at 0 in three ways: the change was called off, none was underway, or a
        // rush ended it. Only the neutral-zone turnover leaves it at 1.
        EXPECT_EQ(g.marks.LineChangeUnderway[0], c.changeCalledOff || c.changeUnderway == 0 ? 0
                                                 : c.situation == Word::Rush                ? 0
                                                                                            : 1)
            << c.what;
        EXPECT_EQ(g.ice.OnIceSlots[1][1], c.changeCalledOff ? 4 : 1) << c.what;
        EXPECT_EQ(g.ice.ActingSlot, c.changeCalledOff ? 5 : 2) << c.what;
    }
}

// What the narration kept of the play before is that play's own: each once-a-play telling (zone
// advance, dump-in, check on the carrier, carry, skate to center) is free again, and the names it
// told (receiver, checked carrier, last pass, goalie's outlet, puck holder) are blank, the holder
// kept aside as the one who had the puck as the play began.
TEST(PlayOpening, ThePlayBeforesNarrationMarksAndNamesAreCleared) {
    DriverFixture fx;
    Game& g = *fx.game;
    auto& n = g.narration;
    // Everything the step should clear is first given a value other than its blank one, so a field
    // that the step forgets shows up in the checks below.
    n.ZoneAdvanceNarrated = n.DumpInNarrated = n.CarrierCheckNarrated = n.CarryNarrated = true;
    n.CenterIceNarrated = n.TakeawayNarrated = n.ForcedBlueLineEntry = true;
    // The names carry accents, quotes and markup, so the copy into the previous holder is also
    // checked to be byte for byte, with no escaping or trimming.
    n.PuckHolderName = "Zo\u00eb O'Brien, \"Jr\"";
    // This stale value must be overwritten. The order inside the step matters too: if the holder
    // were blanked before being copied, the previous holder would come out empty.
    n.PreviousPuckHolderName = "earlier";
    n.PickedReceiverName = "<b>Al Nord\u00e9 & <i>";
    n.PickedReceiverPosition = 3;
    n.CheckedCarrierName = "\u00c5ldervoss, N\u00f8rd";
    n.PasserName = "<b>Al Nord\u00e9 & <i>";
    n.PassReceiverName = "\u00c5ldervoss, N\u00f8rd";
    // The two flags start alike but have different lifetimes, which is why they are checked one by
    // one: the first belongs to the play, the second outlives it.
    n.SetupPassFlags = {1, 1};
    n.OutletReceiverSlot = 7;
    n.OutletReceiverSide = 2;
    n.CarryPosition = 4;
    n.DefenderPuckPosition = 6;
    g.participants.ZoneEntryPosition = 2;  // the last play's zone-entry carrier, home side
    g.participants.ZoneEntryMarker = 8;
    g.flow.PlayResult = Word::Pass;
    g.flow.PlaySituation = Word::NeutralZone;
    engine::BeginPlayStep(fx.ctx);
    // Both fields start above 0 (2 and 8), so a sum of 0 stands for both having been cleared. The
    // sum of four fields at the end of the test works the same way.
    EXPECT_EQ(g.participants.ZoneEntryPosition + g.participants.ZoneEntryMarker, 0);
    EXPECT_FALSE(n.ZoneAdvanceNarrated || n.DumpInNarrated || n.CarrierCheckNarrated || n.CarryNarrated ||
                 n.CenterIceNarrated || n.TakeawayNarrated || n.ForcedBlueLineEntry);
    EXPECT_EQ(n.PreviousPuckHolderName, "Zo\u00eb O'Brien, \"Jr\"");
    for (const std::string* name : {&n.PuckHolderName, &n.PickedReceiverName, &n.CheckedCarrierName,
                                    &n.PasserName, &n.PassReceiverName})
        EXPECT_EQ(*name, "");
    EXPECT_EQ(n.PickedReceiverPosition, 0);
    EXPECT_EQ(n.SetupPassFlags[0], 0);
    EXPECT_EQ(n.SetupPassFlags[1], 1);  // the told clear or dump stands until the next one
    EXPECT_EQ(n.OutletReceiverSlot + n.OutletReceiverSide + n.CarryPosition + n.DefenderPuckPosition, 0);
}

TEST(PlayOpening, ScrumsAtTheEndOfTheStep) {
    // Two routes to a scrum line share this table. Rows with agitated players try the scrum before
    // a faceoff; rows with an infraction have nobody agitated, so a line there can come only from
    // the penalty scrum.
    struct Case {
        const char* what;
        Word situation, result;
        int agitated1, agitated2;
        bool manual, narratedEarlier, shownEarlier;
        const char* infraction;
        double scrums;  // share of steps with a scrum line
    };
    const Case cases[] = {
        {"both sides agitated at a stoppage", Word::FaceoffCenter1, Word::Save, 1, 1, false, false, false, "",
         1},
        {"only one side agitated", Word::FaceoffCenter1, Word::Save, 1, 0, false, false, false, "", 0},
        {"play goes on", Word::OffenseZone, Word::Pass, 1, 1, false, false, false, "", 0},
        {"a scrum already told", Word::FaceoffCenter1, Word::Save, 1, 1, false, true, false, "", 0},
        {"an entered play", Word::FaceoffCenter1, Word::Save, 1, 1, true, false, false, "", 0},
        {"a boarding minor", Word::OffenseZone, Word::Penalty, 0, 0, false, false, false, "boarding", 0.5},
        {"a charging minor", Word::OffenseZone, Word::Penalty, 0, 0, false, false, false, "charging", 0.5},
        {"a hooking minor", Word::OffenseZone, Word::Penalty, 0, 0, false, false, false, "hooking", 0},
        {"a boarding minor after a scrum line", Word::OffenseZone, Word::Penalty, 0, 0, false, false, true,
         "boarding", 0},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        // For the rows at one half, one standard deviation over 2000 steps is about 0.011, and the
        // tolerance of 0.045 is four of them.
        constexpr int kSteps = 2000;
        int scrums = 0;
        for (int i = 0; i < kSteps; ++i) {
            g.flow.PlaySituation = c.situation;
            g.flow.PlayResult = c.result;
            g.resolution.AgitatedPlayers = {0, c.agitated1, c.agitated2};
            g.modes.ManualEntry = c.manual;
            // The two marks guard different routes: the table uses ScrumNarrated to hold back the
            // faceoff scrum and ScrumShown to hold back the penalty scrum. Both are set again each
            // step because a scrum sets ScrumShown, which would silence the steps after it.
            g.resolution.ScrumNarrated = c.narratedEarlier;
            g.resolution.ScrumShown = c.shownEarlier;
            g.marks.BoardsFight = false;
            g.penalty.PenaltySeverity = c.infraction;
            // The quiet service counts calls over its whole life, so a line told in this step
            // shows only as a rise over the count taken here.
            const int before = quiet.flow.count("DescribeAfterWhistle");
            engine::AddPreFaceoffScrum(fx.ctx);
            // For an entered play the test itself leaves this call out, so that row checks only
            // that the faceoff scrum respects manual entry.
            if (!c.manual) engine::AddPenaltyScrum(fx.ctx);
            if (quiet.flow.count("DescribeAfterWhistle") > before) {
                ++scrums;
                EXPECT_TRUE(g.resolution.ScrumShown) << c.what;
                // The mark was cleared at the top of the step, so finding it set means this step's
                // penalty scrum set it. Scrums before a faceoff are not held to it.
                if (c.result == Word::Penalty) {
                    EXPECT_TRUE(g.marks.BoardsFight) << c.what;
                }
            }
        }
        EXPECT_NEAR(scrums / double(kSteps), c.scrums, 0.045) << c.what;
    }
}

// --- the result adjustments -------------------------------------------------------------------

// Runs the adjustments on a fresh copy of the state `setUp` makes, `plays` times, and returns
// the share of plays for which `counted` holds afterwards.
template <class SetUp, class Counted>
double AdjustedShare(SetUp setUp, Counted counted, int plays, std::uint64_t seed = 1) {
    // One fixture and one run of dice serve all the plays. Only the fields reset in the loop are
    // put back, so `setUp` must write anything else it relies on, above all the play result, which
    // the adjustments may have changed on the play before.
    QuietServices quiet;
    DriverFixture fx(&quiet.services);
    fx.dice.Seed(seed);
    int n = 0;
    for (int i = 0; i < plays; ++i) {
        Game& g = *fx.game;
        // A delayed penalty or misconduct mark left by one play would change how the next is
        // adjusted, and the plays would no longer be independent.
        g.box.DelayedPenaltyState = 0;
        g.box.PenaltySides = {};
        g.box.PenaltyEventKind = 0;
        g.participants.GoaliePenalty = 0;
        g.incident.PuckOverGlass = 0;
        g.penalty.FightMisconductMark = {};
        g.penalty.FightGameMisconductMark = {};
        // This runs after the resets so that a case can override them, as the delayed-penalty case
        // does by setting the state to 2.
        setUp(fx);
        engine::ApplyResultAdjustments(fx.ctx);
        n += counted(*fx.game) ? 1 : 0;
    }
    return n / double(plays);
}

TEST(ResultAdjustments, ConversionsOfTheDrawnResult) {
    // The set-ups and conditions are std::function because each lambda has its own type and some
    // carry captures; this lets them stand in one table.
    struct Case {
        const char* what;
        std::function<void(DriverFixture&)> setUp;
        std::function<bool(const Game&)> counted;
        double share, tolerance;
    };
    // Returns a set-up for a clear from the given zone. Both situation fields get the zone, so
    // they cannot disagree about where the clear was made.
    auto clearFrom = [](Word call) {
        return [call](DriverFixture& fx) {
            Game& g = *fx.game;
            g.flow.PlayResult = Word::Clear;
            g.flow.CallSituation = call;
            g.flow.PlaySituation = call;
        };
    };
    auto rush = [](Word shape) {
        return [shape](DriverFixture& fx) {
            Game& g = *fx.game;
            g.flow.PlaySituation = Word::Rush;
            g.flow.RushType = shape;
            g.flow.PlayResult = Word::Save;
        };
    };
    auto is = [](Word w) { return [w](const Game& g) { return g.flow.PlayResult == w; }; };
    // For rushes the expected share joins two chances: one in 1000 first, then the rate for the
    // shape of the rush on the rest. A breakaway gives 0.001 + 0.999 * 0.02, about 0.021. The
    // called clears are a third of 0.04, about 0.0133. Cases with a tolerance of 0 must hold on
    // every play.
    const Case cases[] = {
        {"a long clear is saved one time in a hundred", clearFrom(Word::NeutralZone), is(Word::ClearSave),
         0.01, 0.004},
        {"and scores almost never", clearFrom(Word::NeutralZone), is(Word::ClearGoal), 0, 0.001},
        {"a clear from the own end goes over the glass one time in 25", clearFrom(Word::DefenseZone),
         [](const Game& g) { return g.incident.PuckOverGlass == 1; }, 0.04, 0.008},
        {"a third of those are called", clearFrom(Word::DefenseZone), is(Word::Penalty), 0.04 / 3, 0.005},
        {"a team before 2005 is never called",
         [&](DriverFixture& fx) {
             // Starts from the ordinary own-end clear and then changes one thing, so the drop from
             // 0.04 to 0 can be due only to the year. The next case does the same with the league
             // rule.
             clearFrom(Word::DefenseZone)(fx);
             fx.league.Teams[1].SeasonYear = 2004;
         },
         [](const Game& g) { return g.incident.PuckOverGlass == 1; }, 0, 0},
        {"nor a league without minors",
         [&](DriverFixture& fx) {
             clearFrom(Word::DefenseZone)(fx);
             fx.league.Rules.LeagueRules.MinorPenalties = 0;
         },
         [](const Game& g) { return g.incident.PuckOverGlass == 1; }, 0, 0},
        {"a penalty shot on a breakaway", rush(Word::Rush1On0), is(Word::PenaltyShot), 0.001 + 0.999 * 0.02,
         0.004},
        {"on a 2-on-1", rush(Word::Rush2On1), is(Word::PenaltyShot), 0.001 + 0.999 * 0.007, 0.0025},
        {"on a 3-on-2", rush(Word::Rush3On2), is(Word::PenaltyShot), 0.001 + 0.999 * 0.003, 0.0018},
        {"in fast mode a thirteenth line's penalty is a turnover",
         [](DriverFixture& fx) {
             fx.game->modes.FastMode = true;
             fx.game->pbp.PbpLineCount = 13;
             fx.game->flow.PlayResult = Word::Penalty;
         },
         is(Word::To), 1, 0},
        {"the twelfth line's penalty stays",
         [](DriverFixture& fx) {
             fx.game->modes.FastMode = true;
             fx.game->pbp.PbpLineCount = 12;
             fx.game->flow.PlayResult = Word::Penalty;
         },
         is(Word::Penalty), 1, 0},
        {"a rush turnover under a delayed penalty is a plain turnover",
         [](DriverFixture& fx) {
             fx.game->box.DelayedPenaltyState = 2;
             fx.game->flow.PlayResult = Word::ToRush;
         },
         is(Word::To), 1, 0},
        {"so with a defender without his stick",
         [](DriverFixture& fx) {
             // Side 2 defends here and slot 14 is one of its defencemen. The mark is not among the
             // fields reset between plays, but it cannot reach another case, since each case gets
             // its own fixture.
             fx.game->marks.NoStick[2][14] = 1;
             fx.game->flow.PlayResult = Word::ToRush;
         },
         is(Word::To), 1, 0},
        {"a neutral-zone turnover keeps its word",
         [](DriverFixture& fx) {
             fx.game->marks.NoStick[2][14] = 1;
             fx.game->flow.PlayResult = Word::ToNeutral;
         },
         is(Word::ToNeutral), 1, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from the same default seed, so a failing share comes out the same on
        // every run.
        const double share = AdjustedShare(c.setUp, c.counted, 20000);
        EXPECT_NEAR(share, c.share, c.tolerance) << c.what;
    }
}

TEST(ResultAdjustments, APowerPlayGoalThatWouldEndTheWrongPenaltyIsASave) {
    // Two things are needed for the goal to become a save: the coincidental time must be under 30
    // seconds, and another penalty must be running. The rows at 29 and 30 pin the limit, and the
    // last row takes the other penalty away.
    struct Case {
        const char* what;
        int coincidentalSeconds, ordinarySeconds;
        Word after;
    };
    // The defending side is a man short; one of its players sits a coincidental minor.
    const Case cases[] = {
        {"coincidental time nearly up, another minor running", 20, 60, Word::Save},
        {"coincidental time with 40 seconds left", 40, 60, Word::Goal},
        {"29 seconds left is nearly up", 29, 60, Word::Save},
        {"30 seconds left is not", 30, 60, Word::Goal},
        {"nobody else in the box", 20, 0, Word::Goal},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.ice.SkatersOnIce = {0, 5, 4};
        g.penalty.CoincidentalPenalty[2][5] = 1;
        g.box.PenaltyBoxSeconds[2][5] = c.coincidentalSeconds;
        // 0 seconds means that this player is not in the box, which leaves the coincidental minor
        // as the only penalty.
        g.box.PenaltyBoxSeconds[2][6] = c.ordinarySeconds;
        g.flow.PlayResult = Word::Goal;
        // One call per row is enough, because these outcomes are expected every time and not as a
        // share.
        engine::ApplyResultAdjustments(fx.ctx);
        EXPECT_EQ(g.flow.PlayResult, c.after) << c.what;
    }
}

TEST(ResultAdjustments, MisconductsWhenBothSidesArePenalized) {
    for (const bool gameMisconducts : {true, false}) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        fx.league.Rules.LeagueRules.GameMisconducts = gameMisconducts ? 1 : 0;
        constexpr int kPlays = 2000;
        int marked = 0, game = 0;
        for (int i = 0; i < kPlays; ++i) {
            // The marks are summed after every play, so any left standing would be counted again
            // on the next one.
            g.penalty.FightMisconductMark = {};
            g.penalty.FightGameMisconductMark = {};
            g.flow.PlayResult = Word::Penalty;
            g.box.PenaltySides = {0, 1, 1};
            g.box.PenaltyEventKind = 1;
            engine::ApplyResultAdjustments(fx.ctx);
            // Twelve players are looked at on each play, so `marked` is divided by 12 * 2000 =
            // 24000 below.
            for (int side = 1; side <= 2; ++side)
                for (int pos = 1; pos <= 6; ++pos) {
                    marked += g.penalty.FightMisconductMark[side][pos];
                    game += g.penalty.FightGameMisconductMark[side][pos];
                }
        }
        // Seven players in a hundred (no fight tendency), a fifth of them a game misconduct.
        EXPECT_NEAR(marked / (12.0 * kPlays), 0.07, 0.01);
        // This share is taken of the marked players and not of all: about 1680 are marked, and a
        // fifth of them is about 336. With the rule off, none may be a game misconduct.
        EXPECT_NEAR(game / double(marked), gameMisconducts ? 0.2 : 0, 0.05);
    }
}

TEST(ResultAdjustments, TheDelayedPenaltyIsSignalledAndPlayedOn) {
    // The four shares are of all plays, not of the signalled ones. Turnover is 0.9 * 0.8 * 0.8 =
    // 0.576 and save is 0.9 * 0.8 * 0.2 * 0.3 = 0.0432. They do not add up to 0.9: the shots that
    // are not saved, about 0.1, are not counted.
    struct Case {
        const char* what;
        int secondsLeft, shortestBox;
        double signalled, pass, turnover, save;
    };
    // Signalled nine times in ten; then a pass 1 in 5, a turnover 4 in 5 of which one in five is
    // a shot instead: saves on 1-30 of a d100.
    const Case cases[] = {
        {"with time to play", 600, 999, 0.9, 0.9 * 0.2, 0.9 * 0.8 * 0.8, 0.9 * 0.16 * 0.3},
        {"in the last minute and a half", 90, 999, 0, 0, 0, 0},
        {"a minute left", 60, 999, 0, 0, 0, 0},
        {"a box time ending in 20 seconds", 600, 20, 0, 0, 0, 0},
        {"a box time ending in 100 seconds", 600, 100, 0.9, 0.18, 0.576, 0.0432},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        constexpr int kPlays = 10000;
        int signalled = 0, pass = 0, turnover = 0, save = 0;
        for (int i = 0; i < kPlays; ++i) {
            // The state is read after the call to tell whether a penalty was signalled, so a 1
            // left from the play before would count a play that had no signal.
            g.box.DelayedPenaltyState = 0;
            g.clock.PeriodSecondsLeft = c.secondsLeft;
            g.driver.ShortestBoxSecondsCopy = c.shortestBox;
            g.flow.PlayResult = Word::Penalty;
            // Only side 2 is penalized, so the advantage checked below must go to side 1.
            g.box.PenaltySides = {0, 0, 1};
            g.box.PenaltyEventKind = 0;
            g.participants.GoaliePenalty = 0;
            engine::ApplyResultAdjustments(fx.ctx);
            // Plays without a signal are left out here, so in the rows with no signal the other
            // three counts stay at 0 as well.
            if (g.box.DelayedPenaltyState != 1) continue;
            ++signalled;
            pass += g.flow.PlayResult == Word::Pass;
            turnover += g.flow.PlayResult == Word::To;
            save += g.flow.PlayResult == Word::Save;
            EXPECT_EQ(g.resolution.DelayedPenaltyAdvantageSide, 1);
        }
        EXPECT_NEAR(signalled / double(kPlays), c.signalled, 0.015) << c.what;
        EXPECT_NEAR(pass / double(kPlays), c.pass, 0.015) << c.what;
        EXPECT_NEAR(turnover / double(kPlays), c.turnover, 0.02) << c.what;
        EXPECT_NEAR(save / double(kPlays), c.save, 0.01) << c.what;
    }
}

TEST(ResultAdjustments, StrengthSuffixOfThePuckSide) {
    // The numbers are skaters per side, with side 1 holding the puck. The suffix is told from that
    // side's view, so the same two strengths give opposite words when swapped.
    struct Case {
        int puck, defending;
        const char* suffix;
    };
    const Case cases[] = {{5, 4, " - Power Play"}, {4, 5, " - Shorthanded"}, {5, 5, ""}};
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        // A minor in the box takes a skater off his side.
        g.box.ShorthandedPenalty[1][15] = c.puck == 5 ? 0 : 1;
        // The test sets only the box marks and not the number of skaters, so the suffix has to
        // follow from who is in the box.
        g.box.ShorthandedPenalty[2][15] = c.defending == 5 ? 0 : 1;
        g.flow.PlayResult = Word::Pass;
        engine::ApplyResultAdjustments(fx.ctx);
        EXPECT_EQ(g.resolution.StrengthSuffix, c.suffix) << c.puck << "-" << c.defending;
    }
}

// A penalty service whose fighters are the two left wings.
struct WingsFight : pelvane::test::QuietPenalties {
    // Fixing the fighters takes the choice of who fights out of the draw, so the shares measured
    // below depend only on the instigator's own dice.
    void PickFighters(engine::GameContext& ctx) override {
        ctx.game.marks.PenalizedOnIce[1][1] = 1;
        ctx.game.marks.PenalizedOnIce[2][1] = 1;
    }
};

TEST(ResultAdjustments, AnInstigatorNowAndThen) {
    // A rating of 5 is no better than a d9 on 5 to 9, five faces of nine, so the share is 0.03 * 5
    // / 9, about 0.0167. The enforcer needs no such roll, which his rating of 9 shows: alone it
    // would pass one time in nine. Three season fights are above any d2, so the veteran is never
    // called.
    struct Case {
        const char* what;
        int sportsmanship, enforcer, seasonFights;
        double share;
    };
    // Three fights in a hundred are looked at; the defending fighter is the instigator when
    // he has not fought this game, at most a d2 fights this season, and is an enforcer or rates
    // no better than a d9 in sportsmanship.
    const Case cases[] = {
        {"a fair player", 5, 0, 0, 0.03 * 5 / 9.0},
        {"an enforcer", 9, 1, 0, 0.03},
        {"a veteran of three fights", 1, 1, 3, 0},
    };
    for (const Case& c : cases) {
        WingsFight fights;
        QuietServices quiet;
        // The fixture is given the services next, so the fighters are swapped in first. `fights`
        // is declared before both because only its address is kept here and it must outlive them.
        quiet.services.penalties = &fights;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        fx.league.Rules.LeagueRules.FightInstigator = 1;
        core::PlayerRecord& p = g.Sides.SidePlayers[2][1];
        p.SportsmanshipRating = static_cast<std::uint8_t>(c.sportsmanship);
        p.Enforcer = static_cast<std::uint8_t>(c.enforcer);
        p.SeasonFightCount = static_cast<std::uint8_t>(c.seasonFights);
        constexpr int kPlays = 20000;
        int instigated = 0;
        for (int i = 0; i < kPlays; ++i) {
            g.flow.PlayResult = Word::Penalty;
            g.box.PenaltySides = {0, 1, 1};
            g.box.PenaltyEventKind = 2;
            // Cleared so that the mark checked below comes from this play's instigator and not
            // from an earlier one.
            g.penalty.FightMisconductMark = {};
            g.resolution.InstigatorCalled = false;  // once per game: a new game each play
            engine::ApplyResultAdjustments(fx.ctx);
            // The test does not reset this field itself, so the share also depends on the
            // adjustments clearing it when no instigator is called.
            if (g.incident.FightInstigator == 1) {
                ++instigated;
                EXPECT_EQ(g.penalty.FightMisconductMark[2][1], 1);
            }
        }
        EXPECT_NEAR(instigated / double(kPlays), c.share, 0.005) << c.what;
    }
}

TEST(ResultAdjustments, AGoaliePassScoresOneTimeInThirtyWithoutHisPassing) {
    // The goalie cannot pass (rating 0): only the d30 turns the shot into a goal, on the half of
    // the plays the pass is looked at.
    QuietServices quiet;
    DriverFixture fx(&quiet.services);
    Game& g = *fx.game;
    // Slot 19 is the goalie. He gets assists but no passing rating, and the expected share has no
    // part for the assists: with a rating of 0 they must not add goals.
    g.Sides.SidePlayers[1][19].Stats[0].Assists = 30;
    g.Sides.SidePlayers[1][19].PassingRating = 0;
    constexpr int kPlays = 20000;
    int goals = 0;
    for (int i = 0; i < kPlays; ++i) {
        // A play that became a goal leaves that word behind, so the shot is set up anew each time,
        // along with the rebound to the goalie and the target of his pass.
        g.flow.PlayResult = Word::Save;
        g.flow.PreviousResult = Word::Save;
        g.flow.CallSituation = Word::OffenseZone;
        g.endStage.ReboundResult = Word::GoaliePass;
        g.resolution.GoaliePassTarget = 3;
        engine::ApplyResultAdjustments(fx.ctx);
        goals += g.flow.PlayResult == Word::Goal;
    }
    // Half the plays times one in thirty is about 0.0167, or some 333 goals in 20000 plays. The
    // tolerance of 0.004 is a little over four standard deviations.
    EXPECT_NEAR(goals / double(kPlays), 0.5 / 30, 0.004);
}

}  // namespace
