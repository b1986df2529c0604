/*
 * Draws the outcome of a play and then bends it to the call, the clock and the score. DrawOutcome
 * expects g.weights to hold cumulative bounds already, and it leaves its choice in PlayResult and
 * the penalty fields; DrawFight works out the details when a fight comes up. AdjustResult can
 * overwrite that choice, CheckRandomStoppage can turn it into a delay, and NarrateStoppage tells
 * the delay and resets the game to a center faceoff. PickScreener stands apart and names a player
 * in front of the net. The order of dice rolls is part of the behavior, so conditions that roll
 * must keep their place.
 */
#include "engine/driver/PlayDraw.h"

#include <algorithm>
#include <cstdlib>

#include "engine/driver/OutcomeWeights.h"
#include "engine/game/DrawnTests.h"
#include "engine/game/OnIce.h"
#include "platform/Text.h"

namespace engine {

using namespace play;

namespace {

// Used when a rule overrides the drawn result: the sides, the penalized players and the event kind
// go together, or a penalty from the dropped outcome would live on.
void voidPenalty(Game& g) {
    g.box.PenaltySides = {};
    for (auto& side : g.marks.PenalizedOnIce) side.fill(0);
    g.box.PenaltyEventKind = 0;
}

// Appends "<team city, trimmed><tail>" as the play's next event summary line, reusing the
// line's storage.
void addEventLine(GameContext& ctx, int side, const char* tail) {
    Game& g = ctx.game;
    std::string& line = g.pbp.EventSummaryLines[static_cast<std::size_t>(g.pbp.NewEventSummaryLine())];
    line.assign(platform::TrimSpacesView(SideTeamRecord(ctx, side).City));
    line += tail;
}

// Side 0 marks a line that belongs to neither team.
void writeLine(Game& g, const char* text, int side = 0) {
    const int n = g.pbp.NewPbpLine();
    g.pbp.PbpLines[static_cast<std::size_t>(n)] = text;
    g.pbp.PbpLineSides[static_cast<std::size_t>(n)] = side;
}

// The play a faceoff hands over. The faceoff moves the situation to the winner's zone before
// the play is run, so the situation alone never shows it; the faceoff's own mark does.
bool followsFaceoff(const Game& g) {
    return IsFaceoff(g.flow.PlaySituation) || g.participants.PlayStartedWithFaceoff == 1;
}

bool isShotResult(Word r) {
    return r == Word::Goal || r == Word::Miss || r == Word::Save || r == Word::Block;
}

}  // namespace

// The first bound that reaches the roll wins, so the tests must follow the order in which the
// bounds were summed. With bounds of 200 and 210, a roll of 200 is Setup and 201 to 210 are
// PenaltyDef. A band whose bound equals the one before it cannot be hit, and whatever lies above
// the last bound is a turnover.
DrawBand BandOf(const PlayWeights& b, int roll) {
    if (roll <= b.SetupWeight) return DrawBand::Setup;
    if (roll <= b.PenaltyDefWeight) return DrawBand::PenaltyDef;
    if (roll <= b.PenaltyOffWeight) return DrawBand::PenaltyOff;
    if (roll <= b.PenaltyBothWeight) return DrawBand::PenaltyBoth;
    if (roll <= b.FightWeight) return DrawBand::Fight;
    if (roll <= b.PassWeight) return DrawBand::Pass;
    if (roll <= b.GoalWeight) return DrawBand::Goal;
    if (roll <= b.SaveWeight) return DrawBand::Save;
    if (roll <= b.BlockWeight) return DrawBand::Block;
    if (roll <= b.MissWeight) return DrawBand::Miss;
    if (roll <= b.ClearWeight) return DrawBand::Clear;
    if (roll <= b.OffsidesWeight) return DrawBand::Offsides;
    return DrawBand::Turnover;
}

void DrawOutcome(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;

    // Most draws are simply won and played back: no outcome for the resolution.
    if (followsFaceoff(g) && dice.RollDie(10) <= 8) {
        g.flow.PlayResult = Word::None;
        return;
    }
    // The default stands when no case below names another result, as with a turnover fraction
    // beyond all three shares.
    g.flow.PlayResult = Word::To;
    // Setup is tested first and the roll is at most 1000, so a draw play that was won is certain
    // to set up.
    if (g.marks.DrawPlayWon == 1) g.weights.SetupWeight = 1000;

    switch (BandOf(g.weights, dice.RollDie(1000))) {
        case DrawBand::Setup:
            g.flow.PlayResult = Word::OffenseZone;
            // A set draw play always sets up plainly: its shooter die would decide nothing.
            if (g.marks.DrawPlayWon != 1 && dice.RollDie(100) <= 20) g.flow.PlayResult = Word::OffenseShooter;
            // Cleared before the shooter is picked, so that an exclusion left from an earlier play
            // does not carry over.
            g.driver.ExcludedShooterSlot = 0;
            addEventLine(ctx, P, " gains the offensive zone");
            ctx.participants.PickShooter(ctx);
            ctx.participants.PickPassers(ctx);
            if (g.flow.PlayResult == Word::OffenseShooter) ctx.participants.PickCoveringDefender(ctx);
            ctx.participants.AssignZoneSpots(ctx);  // the spots decide who may shoot: every mode
            ctx.participants.SetSpotPhrases(ctx);
            break;
        case DrawBand::PenaltyDef:
            g.flow.PlayResult = Word::Penalty;
            g.box.PenaltySides[D] = 1;
            break;
        case DrawBand::PenaltyOff:
            g.flow.PlayResult = Word::Penalty;
            g.box.PenaltySides[P] = 1;
            break;
        case DrawBand::PenaltyBoth:
            g.flow.PlayResult = Word::Penalty;
            g.box.PenaltySides[1] = g.box.PenaltySides[2] = 1;
            // Kind 1 stands for penalties on both sides, kind 2 for a fight. One-sided penalties
            // leave the kind as it was.
            g.box.PenaltyEventKind = 1;
            break;
        case DrawBand::Fight:
            g.flow.PlayResult = Word::Penalty;
            g.box.PenaltyEventKind = 2;
            // DrawFight sets the result, both sides and the kind itself, so it does not depend on
            // the lines above and can be called alone.
            DrawFight(ctx);
            break;
        case DrawBand::Pass:
            g.flow.PlayResult = Word::Pass;
            addEventLine(ctx, P, " cycles the puck");
            if (g.flow.PlayCall == Word::Retreat) g.flow.PlayResult = Word::Retreat;
            break;
        case DrawBand::Goal:
            g.flow.PlayResult = Word::Goal;
            break;
        case DrawBand::Save:
            g.flow.PlayResult = Word::Save;
            break;
        case DrawBand::Block:
            g.flow.PlayResult = Word::Block;
            ctx.participants.PickShotBlocker(ctx);
            break;
        case DrawBand::Miss:
            g.flow.PlayResult = Word::Miss;
            break;
        case DrawBand::Clear:
            g.flow.PlayResult = Word::Clear;
            // These three run in order and the later one wins: a skate-pass call ends as a miss
            // even after an offensive-zone faceoff win. The last turns 15 in 100 called clears
            // from the defense zone into "ToDefense".
            if (g.marks.OffenseZoneFaceoffWin == 1) g.flow.PlayResult = Word::To;
            if (g.flow.PlayCall == Word::SkatePass) g.flow.PlayResult = Word::Miss;
            if (g.flow.PlayCall == Word::Clear && g.marks.OffenseZoneFaceoffWin != 1 &&
                g.flow.PlaySituation == Word::DefenseZone && dice.RollDie(100) <= 15)
                g.flow.PlayResult = Word::ToDefense;
            break;
        case DrawBand::Offsides:
            g.flow.PlayResult = g.marks.OffsideWaived == 1 ? Word::To : Word::Offsides;
            break;
        case DrawBand::Turnover: {
            // The shares are stacked. With 0.3, 0.4 and 0.1, a fraction of 0.65 goes to neutral,
            // 0.75 to a rush, and 0.9 passes them all and keeps the default. They are narrowed to
            // float so that both sides of each comparison have the same precision.
            const float r = dice.Fraction();
            const float toDefense = static_cast<float>(g.weights.ToDefenseShare);
            const float toNeutral = static_cast<float>(g.weights.ToNeutralShare);
            const float toRush = static_cast<float>(g.weights.ToRushShare);
            if (r <= toDefense)
                g.flow.PlayResult = Word::ToDefense;
            else if (r <= toDefense + toNeutral)
                g.flow.PlayResult = Word::ToNeutral;
            else if (r <= toDefense + toNeutral + toRush)
                g.flow.PlayResult = Word::ToRush;
            // Noted before the result can change, so that both tests below judge what was drawn.
            // Play in the offense zone or on a rush does not fall back this way, nor does play
            // after an offensive-zone faceoff win.
            const bool backward =
                g.flow.PlayResult == Word::ToNeutral || g.flow.PlayResult == Word::ToDefense;
            if (backward && (IsOffenseSituation(g.flow.PlaySituation) || g.flow.PlaySituation == Word::Rush))
                g.flow.PlayResult = Word::To;
            if (backward && g.marks.OffenseZoneFaceoffWin == 1) g.flow.PlayResult = Word::To;
            const int lead = g.score.SideScores[D] - g.score.SideScores[P];
            // From the third period on, a defending side that leads breaks out less often. A lead
            // of 1 passes the die of 3 once in three and then loses the rush 7 times in 10. The
            // second test starts at a lead of 2, which passes one time in four.
            if (g.flow.PlayResult == Word::ToRush && g.clock.CurrentPeriod >= 3) {
                if (drawnDieTest(dice, 3, [&](int d) { return lead >= d; }) && dice.RollDie(10) <= 7)
                    g.flow.PlayResult = Word::To;
                if (g.flow.PlayResult == Word::ToRush &&
                    drawnDieTest(dice, 4, [&](int d) { return lead >= 1 + d; }) && dice.RollDie(10) <= 7)
                    g.flow.PlayResult = Word::To;
            }
            // A short-handed break. Each test can only make the result "TO-RUSH": once it is,
            // the tests after it decide nothing and draw nothing.
            Word& result = g.flow.PlayResult;
            if (result != Word::ToRush && g.ice.SkatersOnIce[D] < g.ice.SkatersOnIce[P] &&
                dice.RollDie(3) == 1) {
                if (dice.RollDie(10) <= 2) result = Word::ToRush;
                const int shortHanded = TeamShortHandedGoals(g);
                if (result != Word::ToRush && dice.RollDie(10) <= 3 &&
                    drawnDieTest(dice, 10, [&](int d) { return shortHanded >= d; }))
                    result = Word::ToRush;
                // The later the season, the likelier this step: 1970 and before cannot pass the
                // year die, 1978 passes 8 times in 15, and 1985 onward always. A failed year test
                // still has one chance in five.
                const int year = SideTeamRecord(ctx, D).SeasonYear;
                if (result != Word::ToRush &&
                    (drawnDieTest(dice, 15, [&](int d) { return year >= 1970 + d; }) ||
                     dice.RollDie(5) == 1)) {
                    // One of positions 1 to 3 is picked, and a slot below 1 means nobody stands
                    // there. A rating of 65 passes for dice up to 35, which is half the time; 30
                    // or less cannot pass.
                    const int forward = OnIce(g, D, dice.RollDie(3));
                    if (forward >= 1 && drawnDieTest(dice, 70, [&](int d) {
                            return Player(g, D, forward).OffenseRating >= 30 + d;
                        }))
                        result = Word::ToRush;
                    if (result != Word::ToRush) {
                        // The last chance is a weak defenceman of the side with the puck, at
                        // position 4 or 5. Here a low rating helps the break: 35 passes on 36 of
                        // the 70 faces, above 70 on none.
                        const int defenceman = OnIce(g, P, 3 + dice.RollDie(2));
                        if (defenceman >= 1 && drawnDieTest(dice, 70, [&](int d) {
                                return Player(g, P, defenceman).DefenseRating <= d;
                            }))
                            result = Word::ToRush;
                    }
                }
            }
            break;
        }
    }
}

// Counts games between the two teams whichever was at home. It walks the whole list, so DrawFight
// calls it only when PriorMeetings is negative.
int MeetingsOf(const std::vector<core::GameRecord>& played, int a, int b) {
    int meetings = 0;
    for (const core::GameRecord& game : played)
        if ((game.VisitorTeam == a && game.HomeTeam == b) || (game.VisitorTeam == b && game.HomeTeam == a))
            ++meetings;
    return meetings;
}

// Decides how many on each side fight, whether it grows into a line brawl and whether the goalies
// join. It starts from one fighter a side; later steps read and replace that count, so they cannot
// be reordered.
void DrawFight(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const int defendingYear = SideTeamRecord(ctx, D).SeasonYear;
    // Rolls anew at each call once the year is 1971 or later, so two calls can disagree. Seasons
    // 1971 to 1982 always pass, 1983 to 1988 less and less often, 1989 and later not at all.
    auto eraTest = [&] { return defendingYear >= 1971 && defendingYear < 1982 + dice.RollDie(7); };

    g.fight.LineBrawl[0] = 0;
    g.flow.PlayResult = Word::Penalty;
    g.box.PenaltySides[1] = g.box.PenaltySides[2] = 1;
    g.box.PenaltyEventKind = 2;

    PerSide<int> skaters{};
    PerSide<int> willing{};
    for (int side = 1; side <= 2; ++side) {
        for (int pos = 1; pos <= 5; ++pos) {
            const int slot = OnIce(g, side, pos);
            if (slot < 1) continue;
            ++skaters[side];
            const core::PlayerRecord& p = Player(g, side, slot);
            const int s = p.SportsmanshipRating;
            // A low rating means a short temper. A 1 always passes, a 3 passes the first die one
            // time in three, a 5 needs the era test or the rare last chance, and above 7 nobody
            // passes.
            const bool temper = s <= dice.RollDie(3) || (s <= dice.RollDie(5) && eraTest()) ||
                                (dice.RollDie(100) == 1 && s <= dice.RollDie(7));
            // A player who has already fought in this game is out, save for one chance in a
            // hundred.
            const bool fresh = p.CurrentGameFights == 0 || dice.RollDie(100) == 1;
            if (temper && fresh) ++willing[side];
        }
    }

    if (dice.RollDie(2) == 1 || eraTest()) {
        // Each k flips its own coin and the largest that passes stays, even if a smaller one
        // failed. With three willing on both sides this loop yields 3 half the time, and 2 or 1 a
        // quarter each.
        for (int k = 2; k <= 5; ++k)
            if (skaters[1] >= k && skaters[2] >= k && dice.RollDie(2) == 1 && willing[1] >= k &&
                willing[2] >= k)
                g.box.PenaltySides[1] = g.box.PenaltySides[2] = k;
    }

    // One fighter a side gets through both dice one time in four; two or more always do.
    if (g.box.PenaltySides[D] >= dice.RollDie(2) && g.box.PenaltySides[P] >= dice.RollDie(2)) {
        PerSide<int> ready{};
        for (int side = 1; side <= 2; ++side)
            for (int pos = 1; pos <= 5; ++pos) {
                const int slot = OnIce(g, side, pos);
                if (slot < 1) continue;
                const core::PlayerRecord& p = Player(g, side, slot);
                // A looser test than the one for `willing`: any rating under 10 will do, with no
                // temper die. The counts decide only whether there are enough for a brawl.
                if (p.SportsmanshipRating < 10 && (p.CurrentGameFights == 0 || dice.RollDie(100) == 1))
                    ++ready[side];
            }

        int grudge = 0;
        const int team1 = g.Sides.SideTeam[1];
        const int team2 = g.Sides.SideTeam[2];
        // A negative PriorMeetings means the number was not worked out beforehand, so the league's
        // played games are counted now. Three meetings are enough for a grudge.
        const int meetings = g.fight.PriorMeetings >= 0 ? g.fight.PriorMeetings
                                                        : MeetingsOf(ctx.league.PlayedGames, team1, team2);
        if (meetings >= 3) grudge = 1;
        if (grudge == 0) {
            bool hothead = false;
            // The first pass only asks whether somebody loses his temper. The second rolls afresh
            // and also wants a player who has not fought yet, so passing the first does not settle
            // the second. A rating of 4 passes either die one time in four, 5 or more never.
            for (int pos = 1; pos <= 5 && !hothead; ++pos) {
                const int slot = OnIce(g, 1, pos);
                if (slot >= 1 && Player(g, 1, slot).SportsmanshipRating <= dice.RollDie(4)) hothead = true;
            }
            if (hothead) {
                for (int pos = 1; pos <= 5 && grudge == 0; ++pos) {
                    const int slot = OnIce(g, 1, pos);
                    if (slot < 1) continue;
                    const core::PlayerRecord& p = Player(g, 1, slot);
                    if (p.SportsmanshipRating <= dice.RollDie(4) &&
                        (p.CurrentGameFights == 0 || dice.RollDie(100) == 1))
                        grudge = 1;
                }
            }
        }
        // A grudge out of nothing, one time in 50, but not while more than 600 seconds remain in
        // the first period.
        if (grudge == 0 && !(g.clock.CurrentPeriod == 1 && g.clock.PeriodSecondsLeft > 600) &&
            dice.RollDie(50) == 1)
            grudge = 1;
        // Early seasons mostly drop the grudge: up to 1940 the year test always holds, 1948 passes
        // on 7 of 15 faces, and from 1955 on it fails. Of those that pass, nine in ten lose it.
        if (defendingYear < 1940 + dice.RollDie(15) && dice.RollDie(10) <= 9) grudge = 0;

        // The count starts over from one a side, and within this block only a line brawl raises it
        // again.
        g.box.PenaltySides[1] = g.box.PenaltySides[2] = 1;
        g.fight.LineBrawl[0] = 0;
        if (grudge == 1 && dice.RollDie(5) == 1 && ready[1] >= dice.RollDie(2) + 1 &&
            ready[2] >= dice.RollDie(2) + 1 && skaters[1] == skaters[2] && g.ice.ExtraAttacker[1] == 0 &&
            g.ice.ExtraAttacker[2] == 0) {
            // The roll for 5 comes last and beats the roll for 4, so five skaters give 5 a quarter
            // of the time and 4 or 3 three eighths each. The min keeps n within the skaters on the
            // ice.
            int n = 3;
            if (skaters[1] >= 4 && dice.RollDie(2) == 1) n = 4;
            if (skaters[1] == 5 && dice.RollDie(4) == 1) n = 5;
            n = std::min(n, skaters[1]);
            g.box.PenaltySides[1] = g.box.PenaltySides[2] = n;
            // Manual entry gets no automatic brawl; with the mark at 0 the count falls back to one
            // a side at the end of this block.
            g.fight.LineBrawl[0] = g.modes.ManualEntry == 1 ? 0 : 1;
            const int y = SideTeamRecord(ctx, 2).SeasonYear;
            // The season of side 2's team decides whether the brawl stands. From 1972 to 1980
            // neither year test can hold and it is kept; 1985 matches the later range and loses it
            // 99 times in 100, as does 1965 in the test that follows.
            if (y > 1968 + dice.RollDie(3)) {
                if (((1980 + dice.RollDie(3) <= y && y <= 1990 + dice.RollDie(5)) || y >= 1995) &&
                    dice.RollDie(100) <= 99)
                    g.fight.LineBrawl[0] = 0;
            }
            if (y <= 1968 + dice.RollDie(3) && dice.RollDie(100) <= 99) g.fight.LineBrawl[0] = 0;
            if (g.fight.LineBrawl[0] == 0) g.box.PenaltySides[1] = g.box.PenaltySides[2] = 1;
        }
    }

    // Away from the boards, eight in ten brawls lose the mark, but the fighter counts set above
    // are kept.
    if (g.marks.BoardsFight == 0 && dice.RollDie(10) <= 8) g.fight.LineBrawl[0] = 0;

    g.fight.GoaliesFighting = 0;
    // The goalies may join only when several fight on each side, at full strength, and at least
    // one skater a side stays out of it.
    if (g.box.PenaltySides[1] >= 2 && g.box.PenaltySides[2] >= 2 && g.fight.LineBrawl[1] == 0 &&
        g.marks.LineChangeUnderway[0] != 1 && g.box.PenaltySides[1] < skaters[1] &&
        g.box.PenaltySides[2] < skaters[2] && skaters[1] == 5 && skaters[2] == 5) {
        const core::PlayerRecord& goalieD = Player(g, D, OnIce(g, D, 6));
        const core::PlayerRecord& goalieP = Player(g, P, OnIce(g, P, 6));
        // A goalie rated 1 passes on eight of nine faces, one rated 9 or more cannot. The second
        // goalie's die is rolled only if the first has passed.
        bool fight =
            goalieD.SportsmanshipRating < dice.RollDie(9) && goalieP.SportsmanshipRating < dice.RollDie(9);
        for (const core::PlayerRecord* goalie : {&goalieD, &goalieP}) {
            if (!fight) break;
            const auto& real = goalie->Stats[0];
            const auto& replay = goalie->Stats[1];
            // A goalie with no real penalty minutes cannot pass this test, which also keeps the
            // division below from dividing by zero.
            if (!(real.PenaltyMinutes >= dice.RollDie(10))) {
                fight = false;
                break;
            }
            const double q = static_cast<double>(replay.PenaltyMinutes) / (replay.GamesPlayed + 1) /
                             real.PenaltyMinutes / (real.GamesPlayed + 1);
            // Two statements fix the order of the draws; inside one expression the language would
            // leave it open.
            const float u1 = dice.Fraction();
            const float u2 = dice.Fraction();
            if (!(q <= u1 + 1 - 0.5 * u2)) fight = false;
        }
        if (fight && dice.RollDie(100) <= 40) g.fight.GoaliesFighting = 1;
        if (g.fight.GoaliesFighting == 1) {
            // More than seven penalty lines for each period so far, which is over 14 in the
            // second, keeps the goalies out.
            const bool manyPenalties = g.clock.CurrentPeriod * 7 < g.specialTeams.PenaltySummaryCount;
            const bool foughtAlready = goalieD.CurrentGameFights != 0 || goalieP.CurrentGameFights != 0;
            // The extra 1 avoids a division by zero for a goalie without replay games. Two fights
            // in 9 games make 0.2, above the limit of 0.1, and call the goalie fight off.
            const bool fighterD = goalieD.ReplayFights / (goalieD.Stats[1].GamesPlayed + 1.0) > 0.1;
            const bool fighterP = goalieP.ReplayFights / (goalieP.Stats[1].GamesPlayed + 1.0) > 0.1;
            if (manyPenalties || foughtAlready || fighterD || fighterP) g.fight.GoaliesFighting = 0;
        }
    }
}

// The rules run from top to bottom and a later one overwrites an earlier one, so their order is
// their priority. `result` refers to PlayResult itself, so each assignment takes effect at once.
void AdjustResult(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const int regulation = RegulationPeriods(ctx);
    Word& result = g.flow.PlayResult;
    const Word call = g.flow.PlayCall;

    // Late in a tied final period, 5 in 100 failed shots become goals. The time limit is rolled
    // between 61 and 90 seconds: with 60 left it always holds, with 75 left half the time.
    if (g.clock.CurrentPeriod == regulation && g.modes.ManualEntry != 1 &&
        g.score.SideScores[1] == g.score.SideScores[2] &&
        (result == Word::Block || result == Word::Save || result == Word::Miss) &&
        drawnDieTest(dice, 30, [&](int d) { return g.clock.PeriodSecondsLeft < 60 + d; }) &&
        dice.RollDie(100) <= 5)
        result = Word::Goal;
    if (IsOffenseSituation(g.flow.PlaySituation) && call == Word::Clear) result = Word::Clear;
    if (call == Word::Clear && isShotResult(result)) result = Word::Clear;
    // An extra attacker on the defending side leaves nobody to beat on a one-on-none rush, so it
    // always scores, even over the clear rules above. A penalty drawn with the old result is
    // dropped.
    if (g.flow.PlaySituation == Word::Rush && g.ice.ExtraAttacker[D] == 1 &&
        g.flow.RushType == Word::Rush1On0) {
        result = Word::Goal;
        voidPenalty(g);
    }
    if (g.flow.PlaySituation == Word::DefenseZone && g.ice.ExtraAttacker[D] == 1 && call == Word::Clear)
        result = Word::Clear;
    if (call == Word::Advance) {
        // After an offensive-zone faceoff win the zone die would decide nothing.
        const bool faceoffWin = followsFaceoff(g) && g.marks.OffenseZoneFaceoffWin == 1;
        result = Word::ToDefense;
        // Without a faceoff win and with moveUp at 60, the steps leave 60 in 100 as MoveUp, 8 as
        // ToNeutral and 32 as ToDefense, since the MoveUp test comes last.
        if (!faceoffWin && dice.RollDie(100) <= 20) result = Word::ToNeutral;
        // In fast mode, from the 201st log entry on, the limit is 0 and the test below can no
        // longer pass.
        const int moveUp = (g.log.PlayLogIndex >= 201 && g.modes.FastMode == 1) ? 0 : 60;
        if (faceoffWin) result = Word::To;
        if (drawnDieTest(dice, 100, [&](int d) { return d <= moveUp; })) result = Word::MoveUp;
    }

    // Late means the last 120 seconds of the final regulation period or of overtime, or the last
    // 30 of any period.
    const bool late = (g.clock.CurrentPeriod >= regulation && g.clock.PeriodSecondsLeft < 121) ||
                      g.clock.PeriodSecondsLeft < 31;
    if (late && std::abs(g.score.SideScores[P] - g.score.SideScores[D]) < 3 && g.ice.ExtraAttacker[D] == 0 &&
        (g.flow.PlaySituation == Word::DefenseZone || g.flow.PlaySituation == Word::NeutralZone)) {
        // The results that gain ground or give the puck away. Clears, passes and penalties are not
        // in the list and go through unchanged.
        static constexpr Word kAdvancing[] = {
            Word::OffenseShooter, Word::OffenseZone, Word::Miss,   Word::Block,     Word::Save,
            Word::Goal,           Word::To,          Word::ToRush, Word::ToNeutral, Word::Offsides};
        const bool advancing =
            std::any_of(std::begin(kAdvancing), std::end(kAdvancing), [&](Word w) { return result == w; });
        if (advancing && !(IsFaceoff(g.flow.CallSituation) && g.marks.OffenseZoneFaceoffWin == 1))
            result = Word::MoveUp;
    }
}

void CheckRandomStoppage(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    // Keeps the delay out of the opening 40 seconds: with 20-minute periods this is 1160 in the
    // first, and from the second on it exceeds any time left in a period.
    const long gameSoFar = static_cast<long>(MinutesPerPeriod(ctx)) * g.clock.CurrentPeriod * 60 - 40;
    if (g.flow.PlaySituation != Word::DefenseZone || g.log.PlayLogIndex >= 150 ||
        g.driver.ShortestBoxSecondsCopy <= 10 || g.clock.PeriodSecondsLeft <= 30 ||
        g.clock.PeriodSecondsLeft >= gameSoFar)
        return;
    if (dice.RollDie(10000) != 1) return;
    g.flow.PlayResult = Word::Delay;
    voidPenalty(g);
    // Three times in four no flag is set, and NarrateStoppage then falls through to the glass
    // panel. At most one flag is set in a call, which its chain of tests relies on.
    if (dice.RollDie(4) == 1) {
        const int d = dice.RollDie(10);
        if (d <= 3)
            g.stoppage.DelayFanOnIce = 1;
        else if (d <= 5)
            g.stoppage.DelayScoreboardOut = 1;
        else if (d <= 7)
            g.stoppage.DelayHornStuck = 1;
        else
            g.stoppage.DelayLightsOut = 1;
    }
}

void PickScreener(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    auto eligible = [&](int pos) {
        // Fewer skaters leave fewer candidates: only position 2 with three, positions 1 and 3 with
        // four, none below three.
        const int skaters = g.ice.SkatersOnIce[P];
        if (skaters <= 3) return skaters == 3 && pos == 2;
        if (skaters == 4) return pos == 1 || pos == 3;
        return true;
    };
    int n = 0;
    for (int pos = 1; pos <= 3; ++pos)
        if (eligible(pos) && OnIce(g, P, pos) >= 1 && g.ice.SpotCodes[static_cast<std::size_t>(pos)] == 2 &&
            pos != g.ice.ChosenSlot)
            ++n;

    // The choice loop runs for every shot set-up: without a screen spot among positions 1 to 3,
    // n is 0 and its first pass ends it with none.
    int chosen = 0;  // 0: none
    // Rolls positions until one holds spot code 2. When n is above 0 such a position exists, so
    // the loop ends; each pass also has one chance in a hundred of ending with no screener.
    for (;;) {
        const int p = dice.RollDie(3);
        bool decided = false;
        if (n == 0) decided = true;
        if (g.ice.SpotCodes[static_cast<std::size_t>(p)] == 2) {
            chosen = p;
            decided = true;
        }
        if (dice.RollDie(100) == 1) {
            chosen = 0;
            decided = true;
        }
        if (decided) break;
    }
    const int slot = chosen >= 1 ? OnIce(g, P, chosen) : 0;
    // Stored as the player's slot and his position; a pair of zeros means no screener.
    g.driver.Screener = slot >= 1 ? std::array<int, 2>{slot, chosen} : std::array<int, 2>{0, 0};

    // Every cancelling test is made, its two dice rolled whatever the others give.
    const bool expiring =
        drawnDieTest(dice, 5, [&](int d) { return g.driver.ShortestBoxSecondsCopy <= 5 + d; });
    // Rolled ahead of the condition because inside it the short-circuit would skip the die. The
    // coin matters only for ShotZone 2.
    const bool middleCoin = dice.RollDie(2) == 1;
    if (expiring || g.flow.PlayCall == Word::Penetrate || g.ice.ExtraAttacker[g.flow.DefendingSide] == 1 ||
        g.flow.PlaySituation == Word::PenaltyShot || g.marks.ShotZone == 1 ||
        (g.marks.ShotZone == 2 && middleCoin))
        g.driver.Screener = {0, 0};
}

void NarrateStoppage(GameContext& ctx) {
    Game& g = ctx.game;
    // The delay uses no game time.
    g.clock.PlayTime = 0;
    // The number the next line will get, taken before writing so that the marks below point to the
    // start of the story.
    const int first = g.pbp.PbpLineCount + 1;
    if (g.stoppage.DelayFanOnIce == 1) {
        for (const char* line : {"..", "a fan on the ice", "we'll have a little delay", ".."})
            writeLine(g, line);
        g.stoppage.DelayLightsLine = first;
    } else if (g.stoppage.DelayHornStuck == 1) {
        for (const char* line : {"the horn is stuck", "..", "we'll have a little delay", ""})
            writeLine(g, line);
        g.stoppage.DelayLightsLine = first;
    } else if (g.stoppage.DelayScoreboardOut == 1) {
        for (const char* line : {"..", "..", "we'll have a little delay", "the scoreboard is not working"})
            writeLine(g, line);
        g.stoppage.DelayScoreboardLine = first;
    } else if (g.stoppage.DelayLightsOut == 1) {
        for (const char* line : {"..", "..", "we'll have a little delay", "the lights are out"})
            writeLine(g, line);
        g.stoppage.DelayLightsLine = first;
    } else {
        for (const char* line : {"a glass panel needs replacing", "we'll have a little delay"})
            writeLine(g, line);
    }
    // Three to five pause lines stretch the delay before play resumes.
    const int pauses = 2 + ctx.dice.RollDie(3);
    for (int i = 0; i < pauses; ++i) writeLine(g, "..");
    writeLine(g, "now we're ready to go");

    // Play restarts at center with side 1 named as having the puck; the drawn play's own sides are
    // dropped.
    g.flow.PlaySituation = Word::FaceoffCenter1;
    g.flow.FaceoffMarker = 1;
    g.flow.PuckSide = 1;
    g.flow.DefendingSide = 2;
    // The delay rests both teams as a timeout does: fatigue goes to 0 and energy back to each
    // player's rested value.
    for (auto& side : g.energy.ShiftFatigue) side.fill(0);
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            g.energy.PlayerEnergy[side][slot] = g.Sides.RestedEnergy[side][slot];
}

}  // namespace engine
