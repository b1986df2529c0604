/*
 * Draws the result of a play and settles its first consequences, keeping them in the shared Game.
 * DrawOutcome turns one roll into a band of cumulative weights and stores a matching word in
 * PlayResult; AdjustResult then overrides that word by call, clock and score, and
 * CheckRandomStoppage may replace it with DELAY. PickScreener follows, and NarrateStoppage words a
 * DELAY and moves play to a centre faceoff. The band limits must be built before DrawOutcome runs.
 * Later steps compare PlayResult as text, so a word respelled in one step no longer matches in the
 * others.
 */
#include "engine/PlayDraw.h"

#include <algorithm>
#include <cstdlib>

#include "engine/OutcomeWeights.h"

namespace engine {

using namespace play;

namespace {

// Needed where a forced result replaces the drawn one: a penalty or fight drawn earlier would
// otherwise keep its sides, players and event kind beside a GOAL or DELAY.
void voidPenalty(Game& g) {
    g.PenaltySides = {};
    for (auto& side : g.PenalizedOnIce) side.fill(0);
    g.PenaltyEventKind = 0;
}

// Appends "<team city, trimmed><tail>" as the play's next event summary line, reusing the
// line's storage.
void addEventLine(GameContext& ctx, int side, const char* tail) {
    Game& g = ctx.game;
    const std::string& city = SideTeamRecord(ctx, side).City;
    const auto last = city.find_last_not_of(' ');
    std::string& line = g.EventSummaryLines[static_cast<std::size_t>(g.NewEventSummaryLine())];
    // An all-blank city gives npos and so a count of 0, leaving the tail alone on the line. For
    // "Boston  " the last letter is at index 5, so 6 characters are copied.
    line.assign(city, 0, last == std::string::npos ? 0 : last + 1);
    line += tail;
}

// The side is written even when it is 0, so a reused line cannot keep the side of its earlier
// text.
void writeLine(Game& g, const char* text, int side = 0) {
    const int n = g.NewPbpLine();
    g.PbpLines[static_cast<std::size_t>(n)] = text;
    g.PbpLineSides[static_cast<std::size_t>(n)] = side;
}

bool isShotResult(const std::string& r) { return r == "GOAL" || r == "MISS" || r == "SAVE" || r == "BLOCK"; }

}  // namespace

// The weights are running upper limits, not widths, so the tests must stay in the order in which
// the limits grow. With SetupWeight 300 and PenaltyDefWeight 310, a roll of 300 is Setup and 301
// to 310 is PenaltyDef. Two equal limits make the later band empty, and whatever lies above
// OffsidesWeight is a Turnover.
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
    const int P = g.PuckSide;
    const int D = g.DefendingSide;

    // Eight faceoffs in ten end here with no band drawn. The die is rolled only in a faceoff
    // situation, because the text test comes first.
    if (StartsWith(g.PlaySituation, "FACEOFF") && dice.RollDie(10) <= 8) {
        g.PlayResult = "NONE";
        return;
    }
    // Stands as the result when a Turnover roll falls outside the three shares below.
    g.PlayResult = "TO";
    // Lifts the first limit to the top of the die, so every roll of 1 to 1000 lands in Setup.
    if (g.DrawPlayWon == 1) g.SetupWeight = 1000;

    switch (BandOf(g, dice.RollDie(1000))) {
        case DrawBand::Setup:
            g.PlayResult = "OFFENSE-ZONE";
            if (dice.RollDie(100) <= 20) g.PlayResult = "OFFENSE-SHOOTER";
            // A won draw play cancels the 20 percent chance of OFFENSE-SHOOTER just rolled.
            if (g.DrawPlayWon == 1) g.PlayResult = "OFFENSE-ZONE";
            // Cleared before PickShooter so that a player excluded on an earlier pass does not
            // limit this pick.
            g.ExcludedShooterSlot = 0;
            addEventLine(ctx, P, " gains the offensive zone");
            ctx.participants.PickShooter(ctx);
            ctx.participants.PickPassers(ctx);
            if (g.PlayResult == "OFFENSE-SHOOTER") ctx.participants.PickCoveringDefender(ctx);
            if (g.ZoomTarget == "NONE" && g.FastMode == 0) ctx.participants.AssignZoneSpots(ctx);
            ctx.participants.SetSpotPhrases(ctx);
            break;
        case DrawBand::PenaltyDef:
            g.PlayResult = "PENALTY";
            g.PenaltySides[D] = 1;
            break;
        case DrawBand::PenaltyOff:
            g.PlayResult = "PENALTY";
            g.PenaltySides[P] = 1;
            break;
        case DrawBand::PenaltyBoth:
            g.PlayResult = "PENALTY";
            g.PenaltySides[1] = g.PenaltySides[2] = 1;
            // 1 marks penalties on both sides at once; a one-sided penalty leaves the kind as it
            // was, and a fight writes 2.
            g.PenaltyEventKind = 1;
            break;
        case DrawBand::Fight:
            g.PlayResult = "PENALTY";
            g.PenaltyEventKind = 2;
            DrawFight(ctx);
            break;
        case DrawBand::Pass:
            g.PlayResult = "PASS";
            addEventLine(ctx, P, " cycles the puck");
            if (g.PlayCall == "RETREAT") g.PlayResult = "RETREAT";
            break;
        case DrawBand::Goal:
            g.PlayResult = "GOAL";
            break;
        case DrawBand::Save:
            g.PlayResult = "SAVE";
            break;
        case DrawBand::Block:
            g.PlayResult = "BLOCK";
            ctx.participants.PickShotBlocker(ctx);
            break;
        case DrawBand::Miss:
            g.PlayResult = "MISS";
            break;
        case DrawBand::Clear:
            g.PlayResult = "CLEAR";
            // The three tests run in rising priority. A SKATE/PASS call ends as MISS even after an
            // offensive zone faceoff win, while the last test applies to a CLEAR call without such
            // a win, and turns 15 percent of those into TO-DEFENSE.
            if (g.OffenseZoneFaceoffWin == 1) g.PlayResult = "TO";
            if (g.PlayCall == "SKATE/PASS") g.PlayResult = "MISS";
            if (g.PlayCall == "CLEAR" && g.OffenseZoneFaceoffWin != 1 && g.PlaySituation == "DEFENSE-ZONE" &&
                dice.RollDie(100) <= 15)
                g.PlayResult = "TO-DEFENSE";
            break;
        case DrawBand::Offsides:
            g.PlayResult = g.OffsideWaived == 1 ? "TO" : "OFFSIDES";
            break;
        case DrawBand::Turnover: {
            // One fraction is compared with running sums of the shares. With shares 0.2, 0.3 and
            // 0.1, a draw of 0.45 gives TO-NEUTRAL, 0.55 gives TO-RUSH and 0.7 leaves the plain
            // TO.
            const float r = dice.Fraction();
            const float toDefense = static_cast<float>(g.ToDefenseShare);
            const float toNeutral = static_cast<float>(g.ToNeutralShare);
            const float toRush = static_cast<float>(g.ToRushShare);
            if (r <= toDefense)
                g.PlayResult = "TO-DEFENSE";
            else if (r <= toDefense + toNeutral)
                g.PlayResult = "TO-NEUTRAL";
            else if (r <= toDefense + toNeutral + toRush)
                g.PlayResult = "TO-RUSH";
            // Held in a variable because both tests below need the word as it was drawn, before
            // either of them rewrites it to TO.
            const bool backward = g.PlayResult == "TO-NEUTRAL" || g.PlayResult == "TO-DEFENSE";
            if (backward && (IsOffenseSituation(g.PlaySituation) || g.PlaySituation == "RUSH"))
                g.PlayResult = "TO";
            if (backward && g.OffenseZoneFaceoffWin == 1) g.PlayResult = "TO";
            // From the third period on, a defending side that leads gets fewer rushes. With a lead
            // of 3 the first test cancels 70 percent; of the rest, the second needs a d4 of 1 or 2
            // and then 70 percent again, so about 19.5 percent of the rushes survive.
            if (g.PlayResult == "TO-RUSH" && g.CurrentPeriod >= 3) {
                if (g.SideScores[D] >= g.SideScores[P] + dice.RollDie(3) && dice.RollDie(10) <= 7)
                    g.PlayResult = "TO";
                if (g.PlayResult == "TO-RUSH" && g.SideScores[D] >= g.SideScores[P] + 1 + dice.RollDie(4) &&
                    dice.RollDie(10) <= 7)
                    g.PlayResult = "TO";
            }
            // Runs after the cuts above and can bring a rush back, or make one from another
            // turnover, when the defending side has fewer skaters.
            if (dice.RollDie(3) == 1 && g.SkatersOnIce[D] < g.SkatersOnIce[P]) {
                if (dice.RollDie(10) <= 2) g.PlayResult = "TO-RUSH";
                if (dice.RollDie(10) <= 3 && g.TeamShortHandedGoals >= dice.RollDie(10))
                    g.PlayResult = "TO-RUSH";
                // Seasons from 1985 on pass the year test on any roll; seasons before 1971 get
                // through only on the one-in-five die.
                if (SideTeamRecord(ctx, D).SeasonYear >= 1970 + dice.RollDie(15) || dice.RollDie(5) == 1) {
                    // A rush comes from a strong forward of the defending side (positions 1 to 3)
                    // or, below, a weak defenceman of the puck side (positions 4 and 5). A slot
                    // below 1 is an empty position and is passed over.
                    const int forward = OnIce(g, D, dice.RollDie(3));
                    if (forward >= 1 && Player(g, D, forward).OffenseRating >= 30 + dice.RollDie(70))
                        g.PlayResult = "TO-RUSH";
                    const int defenceman = OnIce(g, P, 3 + dice.RollDie(2));
                    if (defenceman >= 1 && Player(g, P, defenceman).DefenseRating <= dice.RollDie(70))
                        g.PlayResult = "TO-RUSH";
                }
            }
            break;
        }
    }
}

// Starts from one fighter a side, then decides in turn whether the fight spreads, whether it
// becomes a line brawl and whether the goalies join. PenaltySides holds the number of fighters per
// side.
void DrawFight(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.PuckSide;
    const int D = g.DefendingSide;
    const int defendingYear = SideTeamRecord(ctx, D).SeasonYear;
    // Rolls a new die at each call from 1971 on, so two calls can disagree. Seasons 1971 to 1982
    // pass on any roll, 1988 passes only on a 7, and 1989 or later cannot pass.
    auto eraTest = [&] { return defendingYear >= 1971 && defendingYear < 1982 + dice.RollDie(7); };

    g.LineBrawl[0] = 0;
    g.PlayResult = "PENALTY";
    g.PenaltySides[1] = g.PenaltySides[2] = 1;
    g.PenaltyEventKind = 2;

    PerSide<int> skaters{};
    PerSide<int> willing{};
    for (int side = 1; side <= 2; ++side) {
        for (int pos = 1; pos <= 5; ++pos) {
            const int slot = OnIce(g, side, pos);
            if (slot < 1) continue;
            ++skaters[side];
            const core::PlayerRecord& p = Player(g, side, slot);
            const int s = p.SportsmanshipRating;
            // A low rating means a hot temper: a rating of 1 passes the first roll every time,
            // while a rating of 3 passes it one time in three.
            const bool temper = s <= dice.RollDie(3) || (s <= dice.RollDie(5) && eraTest()) ||
                                (dice.RollDie(100) == 1 && s <= dice.RollDie(7));
            // A player who has already fought in this game is let in again only once in a hundred.
            const bool fresh = p.CurrentGameFights == 0 || dice.RollDie(100) == 1;
            if (temper && fresh) ++willing[side];
        }
    }

    if (dice.RollDie(2) == 1 || eraTest()) {
        // Every size from 2 to 5 has its own coin toss and a later success overwrites an earlier
        // one, so the largest size that passes stands.
        for (int k = 2; k <= 5; ++k)
            if (skaters[1] >= k && skaters[2] >= k && dice.RollDie(2) == 1 && willing[1] >= k &&
                willing[2] >= k)
                g.PenaltySides[1] = g.PenaltySides[2] = k;
    }

    // A count of 2 or more passes both tests on any roll. A count of 1 passes each half the time,
    // so a single pair gets in about one time in four.
    if (g.PenaltySides[D] >= dice.RollDie(2) && g.PenaltySides[P] >= dice.RollDie(2)) {
        // A wider count than willing: any rating below 10 will do, provided the player has not
        // fought yet or hits the 1 percent roll.
        PerSide<int> ready{};
        for (int side = 1; side <= 2; ++side)
            for (int pos = 1; pos <= 5; ++pos) {
                const int slot = OnIce(g, side, pos);
                if (slot < 1) continue;
                const core::PlayerRecord& p = Player(g, side, slot);
                if (p.SportsmanshipRating < 10 && (p.CurrentGameFights == 0 || dice.RollDie(100) == 1))
                    ++ready[side];
            }

        int grudge = 0;
        const int team1 = g.Sides.SideTeam[1];
        const int team2 = g.Sides.SideTeam[2];
        int meetings = 0;
        // Counts earlier games between these two teams at either rink; three meetings are enough
        // for a grudge.
        for (const core::GameRecord& game : ctx.league.PlayedGames)
            if ((game.VisitorTeam == team1 && game.HomeTeam == team2) ||
                (game.VisitorTeam == team2 && game.HomeTeam == team1))
                ++meetings;
        if (meetings >= 3) grudge = 1;
        if (grudge == 0) {
            // Two passes with fresh rolls: the first asks whether a hothead is on the ice, the
            // second must find one again who has not fought yet, or who hits the 1 percent roll.
            bool hothead = false;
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
        // The last chance for a grudge, 1 in 50, is closed while more than 600 seconds remain in
        // the first period.
        if (grudge == 0 && !(g.CurrentPeriod == 1 && g.PeriodSecondsLeft > 600) && dice.RollDie(50) == 1)
            grudge = 1;
        // Overrides every reason above: seasons up to 1940 lose the grudge nine times in ten, and
        // from 1955 on this cannot happen.
        if (defendingYear < 1940 + dice.RollDie(15) && dice.RollDie(10) <= 9) grudge = 0;

        // Goes back to one fighter a side, so a larger count leaves this block only through the
        // brawl tests below.
        g.PenaltySides[1] = g.PenaltySides[2] = 1;
        g.LineBrawl[0] = 0;
        if (grudge == 1 && dice.RollDie(5) == 1 && ready[1] >= dice.RollDie(2) + 1 &&
            ready[2] >= dice.RollDie(2) + 1 && skaters[1] == skaters[2] && g.ExtraAttacker[1] == 0 &&
            g.ExtraAttacker[2] == 0) {
            // Both sides have equal skaters here, so side 1's count serves for both. Since ready
            // may be as low as 2, a side can have just 2 skaters, and the min below then lowers n
            // from 3 to 2.
            int n = 3;
            if (skaters[1] >= 4 && dice.RollDie(2) == 1) n = 4;
            if (skaters[1] == 5 && dice.RollDie(4) == 1) n = 5;
            n = std::min(n, skaters[1]);
            g.PenaltySides[1] = g.PenaltySides[2] = n;
            g.LineBrawl[0] = g.ManualEntry == 1 ? 0 : 1;
            const int y = SideTeamRecord(ctx, 2).SeasonYear;
            // Seasons 1972 to 1980 escape both this test and the next. The early seasons, a band
            // from the early 1980s to the mid 1990s, and 1995 onward lose the brawl 99 times in
            // 100.
            if (y > 1968 + dice.RollDie(3)) {
                if (((1980 + dice.RollDie(3) <= y && y <= 1990 + dice.RollDie(5)) || y >= 1995) &&
                    dice.RollDie(100) <= 99)
                    g.LineBrawl[0] = 0;
            }
            if (y <= 1968 + dice.RollDie(3) && dice.RollDie(100) <= 99) g.LineBrawl[0] = 0;
            // A cancelled brawl must also give up its count, or n fighters a side would stay
            // penalised.
            if (g.LineBrawl[0] == 0) g.PenaltySides[1] = g.PenaltySides[2] = 1;
        }
    }

    // Clears the brawl mark alone; PenaltySides keeps the count reached above.
    if (g.BoardsFight == 0 && dice.RollDie(10) <= 8) g.LineBrawl[0] = 0;

    g.GoaliesFighting = 0;
    // The goalies are considered only with five skaters a side and two to four of them fighting on
    // each side.
    if (g.PenaltySides[1] >= 2 && g.PenaltySides[2] >= 2 && g.LineBrawl[1] == 0 &&
        g.LineChangeUnderway[0] != 1 && g.PenaltySides[1] < skaters[1] && g.PenaltySides[2] < skaters[2] &&
        skaters[1] == 5 && skaters[2] == 5) {
        const core::PlayerRecord& goalieD = Player(g, D, OnIce(g, D, 6));
        const core::PlayerRecord& goalieP = Player(g, P, OnIce(g, P, 6));
        bool fight =
            goalieD.SportsmanshipRating < dice.RollDie(9) && goalieP.SportsmanshipRating < dice.RollDie(9);
        for (const core::PlayerRecord* goalie : {&goalieD, &goalieP}) {
            if (!fight) break;
            const auto& real = goalie->Stats[0];
            const auto& replay = goalie->Stats[1];
            // Besides its odds, this test keeps the division below from a zero divisor: 0 penalty
            // minutes fail against any roll of 1 to 10.
            if (!(real.PenaltyMinutes >= dice.RollDie(10))) {
                fight = false;
                break;
            }
            const double q = static_cast<double>(replay.PenaltyMinutes) / (replay.GamesPlayed + 1) /
                             real.PenaltyMinutes / (real.GamesPlayed + 1);
            // Separate statements fix which draw comes first; within one expression the order of
            // evaluation would be open.
            const float u1 = dice.Fraction();
            const float u2 = dice.Fraction();
            if (!(q <= u1 + 1 - 0.5 * u2)) fight = false;
        }
        if (fight && dice.RollDie(100) <= 40) g.GoaliesFighting = 1;
        if (g.GoaliesFighting == 1) {
            // Allows seven penalties per period: in period 2 the goalies stay out of it once the
            // summary holds 15.
            const bool manyPenalties = g.CurrentPeriod * 7 < g.PenaltySummaryCount;
            const bool foughtAlready = goalieD.CurrentGameFights != 0 || goalieP.CurrentGameFights != 0;
            // Adding 1.0 avoids a zero divisor and forces floating-point division. Three fights in
            // 19 games give 0.15 and rule the goalie out.
            const bool fighterD = goalieD.ReplayFights / (goalieD.Stats[1].GamesPlayed + 1.0) > 0.1;
            const bool fighterP = goalieP.ReplayFights / (goalieP.Stats[1].GamesPlayed + 1.0) > 0.1;
            if (manyPenalties || foughtAlready || fighterD || fighterP) g.GoaliesFighting = 0;
        }
    }
}

// The rules run in order and a later one overwrites an earlier one, so moving a rule changes which
// one wins.
void AdjustResult(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.PuckSide;
    const int D = g.DefendingSide;
    const int regulation = RegulationPeriods(ctx);
    std::string& result = g.PlayResult;
    const std::string& call = g.PlayCall;

    // In a tied game near the end of the last regulation period, 5 percent of failed shots become
    // goals. With 60 seconds or less left the clock test passes on any roll; at 90 or more it
    // cannot.
    if (g.CurrentPeriod == regulation && g.ManualEntry != 1 && g.SideScores[1] == g.SideScores[2] &&
        g.PeriodSecondsLeft < 60 + dice.RollDie(30) &&
        (result == "BLOCK" || result == "SAVE" || result == "MISS") && dice.RollDie(100) <= 5)
        result = "GOAL";
    if (IsOffenseSituation(g.PlaySituation) && call == "CLEAR") result = "CLEAR";
    if (call == "CLEAR" && isShotResult(result)) result = "CLEAR";
    // Placed after the two CLEAR rules so that a 1-0 rush against a side with an extra attacker
    // still scores. Any drawn penalty is voided with it.
    if (g.PlaySituation == "RUSH" && g.ExtraAttacker[D] == 1 && g.RushType == "1-0") {
        result = "GOAL";
        voidPenalty(g);
    }
    if (g.PlaySituation == "DEFENSE-ZONE" && g.ExtraAttacker[D] == 1 && call == "CLEAR") result = "CLEAR";
    // Replaces whatever was drawn. Outside an offensive zone faceoff win, with moveUp at 60, the
    // shares come to 60 percent MOVE-UP, 32 percent TO-DEFENSE and 8 percent TO-NEUTRAL.
    if (call == "ADVANCE") {
        result = "TO-DEFENSE";
        if (dice.RollDie(100) <= 20) result = "TO-NEUTRAL";
        const int moveUp = (g.PlayLogIndex >= 201 && g.FastMode == 1) ? 0 : 60;
        if (StartsWith(g.PlaySituation, "FACEOFF") && g.OffenseZoneFaceoffWin == 1) result = "TO";
        if (dice.RollDie(100) <= moveUp) result = "MOVE-UP";
    }

    // The last two minutes from the final regulation period on, or the last 30 seconds of any
    // period.
    const bool late =
        (g.CurrentPeriod >= regulation && g.PeriodSecondsLeft < 121) || g.PeriodSecondsLeft < 31;
    if (late && std::abs(g.SideScores[P] - g.SideScores[D]) < 3 && g.ExtraAttacker[D] == 0 &&
        (g.PlaySituation == "DEFENSE-ZONE" || g.PlaySituation == "NEUTRAL-ZONE")) {
        // Results outside this list, such as PENALTY, CLEAR, PASS and TO-DEFENSE, are left alone
        // by the late-period rule.
        static constexpr const char* kAdvancing[] = {
            "OFFENSE-SHOOTER", "OFFENSE-ZONE", "MISS",    "BLOCK", "SAVE", "GOAL", "TO",
            "TO-RUSH",         "TO-NEUTRAL",   "OFFSIDES"};
        const bool advancing = std::any_of(std::begin(kAdvancing), std::end(kAdvancing),
                                           [&](const char* w) { return result == w; });
        if (advancing && !(StartsWith(g.CallSituation, "FACEOFF") && g.OffenseZoneFaceoffWin == 1))
            result = "MOVE-UP";
    }
}

void CheckRandomStoppage(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    // With 20-minute periods this is 1160 in period 1, which bars the first 40 seconds of the
    // game. In period 2 it is 2360, more than the clock can show, so the bar falls away.
    const long gameSoFar = static_cast<long>(MinutesPerPeriod(ctx)) * g.CurrentPeriod * 60 - 40;
    if (g.PlaySituation != "DEFENSE-ZONE" || g.PlayLogIndex >= 150 || g.ShortestBoxSecondsCopy <= 10 ||
        g.PeriodSecondsLeft <= 30 || g.PeriodSecondsLeft >= gameSoFar)
        return;
    if (dice.RollDie(10000) != 1) return;
    g.PlayResult = "DELAY";
    voidPenalty(g);
    // Three times in four no flag is set, and NarrateStoppage then falls through to its glass
    // panel text.
    if (dice.RollDie(4) == 1) {
        const int d = dice.RollDie(10);
        if (d <= 3)
            g.DelayFanOnIce = 1;
        else if (d <= 5)
            g.DelayScoreboardOut = 1;
        else if (d <= 7)
            g.DelayHornStuck = 1;
        else
            g.DelayLightsOut = 1;
    }
}

void PickScreener(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.PuckSide;
    // Positions open to a screener depend on manpower: all three forwards at five skaters, 1 and 3
    // at four, 2 alone at three, and none below that.
    auto eligible = [&](int pos) {
        const int skaters = g.SkatersOnIce[P];
        if (skaters <= 3) return skaters == 3 && pos == 2;
        if (skaters == 4) return pos == 1 || pos == 3;
        return true;
    };
    int n = 0;
    for (int pos = 1; pos <= 3; ++pos)
        if (eligible(pos) && OnIce(g, P, pos) >= 1 && g.SpotCodes[static_cast<std::size_t>(pos)] == 2 &&
            pos != g.ChosenSlot)
            ++n;

    int chosen = 0;  // 0: none
    // A position with spot code 2 ends the loop. With no candidate counted it ends after one pass,
    // and a 1 percent roll on any pass ends it with no screener.
    for (;;) {
        const int p = dice.RollDie(3);
        bool decided = false;
        if (n == 0) decided = true;
        if (g.SpotCodes[static_cast<std::size_t>(p)] == 2) {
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
    // Holds the player's slot first and his position second; two zeros mean no screener.
    g.Screener = slot >= 1 ? std::array<int, 2>{slot, chosen} : std::array<int, 2>{0, 0};

    const bool expiring = g.ShortestBoxSecondsCopy <= 5 + dice.RollDie(5);
    // These cases drop a screener already chosen. Shot zone 1 does so every time, zone 2 half the
    // time.
    if (expiring || g.PlayCall == "PENETRATE" || g.ExtraAttacker[g.DefendingSide] == 1 ||
        g.PlaySituation == "PENALTY-SHOT" || g.ShotZone == 1 || (g.ShotZone == 2 && dice.RollDie(2) == 1))
        g.Screener = {0, 0};
}

void NarrateStoppage(GameContext& ctx) {
    Game& g = ctx.game;
    g.PlayTime = 0;
    // Taken before any line is written, so it is the index of the first delay line: with 6 lines
    // present it is 7.
    const int first = g.PbpLineCount + 1;
    if (g.DelayFanOnIce == 1) {
        for (const char* line : {"..", "a fan on the ice", "we'll have a little delay", ".."})
            writeLine(g, line);
        g.DelayLightsLine = first;
    } else if (g.DelayHornStuck == 1) {
        for (const char* line : {"the horn is stuck", "..", "we'll have a little delay", ""})
            writeLine(g, line);
        g.DelayLightsLine = first;
    } else if (g.DelayScoreboardOut == 1) {
        for (const char* line : {"..", "..", "we'll have a little delay", "the scoreboard is not working"})
            writeLine(g, line);
        g.DelayScoreboardLine = first;
    } else if (g.DelayLightsOut == 1) {
        for (const char* line : {"..", "..", "we'll have a little delay", "the lights are out"})
            writeLine(g, line);
        g.DelayLightsLine = first;
    } else {
        for (const char* line : {"a glass panel needs replacing", "we'll have a little delay"})
            writeLine(g, line);
    }
    // Gives three to five pause lines.
    const int pauses = 2 + ctx.dice.RollDie(3);
    for (int i = 0; i < pauses; ++i) writeLine(g, "..");
    writeLine(g, "now we're ready to go");

    // Play restarts at centre with side 1 as the puck side, whoever had the puck before the delay.
    g.PlaySituation = "FACEOFF-CENTER-1";
    g.FaceoffMarker = 1;
    g.PuckSide = 1;
    g.DefendingSide = 2;
    // The delay rests everyone: fatigue goes to zero and energy returns to its rested value for
    // all slots.
    for (auto& side : g.ShiftFatigue) side.fill(0);
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            g.PlayerEnergy[side][slot] = g.Sides.RestedEnergy[side][slot];
}

}  // namespace engine
