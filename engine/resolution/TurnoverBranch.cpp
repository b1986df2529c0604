// The puck lost: how (a hit, a giveaway, a takeaway, or simply lost), the statistics and the
// momentum it brings, the new carrier of the side that won it, and the next situation; a
// turnover that springs an odd-man rush builds the rush's shape.
#include "engine/resolution/FrameSupport.h"
#include "engine/resolution/ResolutionSteps.h"

namespace engine {

using namespace play;
using frame::NameOf;
using narration::Set;

namespace {

// One call moves the game's momentum by this much, and a single hit can bring it twice, for 0.2 in
// all.
constexpr double kHitMomentum = 0.1;
// Draws of a carrier before the first able skater is taken in order; a side whose skaters all
// lack a stick has none, and the game goes on without one rather than searching for ever.
constexpr int kCarrierDraws = 60;
// Draws of a rush before the last one with a joiner is accepted as it stands.
constexpr int kRushDraws = 200;

// Momentum is one signed number for both sides: gains of side 1 raise it, gains of the other side
// lower it.
void gainMomentum(Game& g, int side, double amount) { g.flow.Momentum += side == 1 ? amount : -amount; }

// Appends the two totals in brackets without a space, so 2 and 14 give "(2,14)".
void appendCount(std::string& s, int game, int season) {
    s += '(';
    narration::AppendNumber(s, game);
    s += ',';
    narration::AppendNumber(s, season);
    s += ')';
}

// The log counts from 1, and a current entry of 0 means there is none. A number outside 1 to the
// capacity gives null, so callers must test the result before they write.
PlayLogEntry* currentEntry(Game& g) {
    const int n = g.resolution.CurrentLogEntry;
    if (n < 1 || n > kPlayLogCapacity) return nullptr;
    return &g.log.PlayLog[static_cast<std::size_t>(n)];
}

// TakeawayName and TakeawaySlot must be set before this runs. A null entry skips only the log; the
// statistic and the summary text still follow.
void creditTakeaway(GameContext& ctx, PlayLogEntry* entry) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    const int D = g.flow.DefendingSide;
    if (entry != nullptr) {
        entry->SetKind(PlayLogKind::Takeaway);
        entry->Text = g.participants.TakeawayName;
        entry->Team = narration::TeamAbbreviation(ctx, D);
    }
    const int slot = g.participants.TakeawaySlot;
    // The count is raised before the totals are read for the summary text.
    frame::CountPlayerStat(g, D, slot, &core::StatBlockRecord::Takeaways);
    const core::PlayerRecord& p = Player(g, D, slot);
    rs.PlaySummaryText += " TkA-";
    rs.PlaySummaryText += g.participants.TakeawayName;
    appendCount(rs.PlaySummaryText, p.stats(3).Takeaways, p.stats(2).Takeaways);
    rs.GoaliePassTargetName = g.participants.TakeawayName;
    // This target holds only until PickNewPuckCarrier puts the new carrier's slot in its place.
    rs.GoaliePassTarget = slot;
}

// Serves manual entry only, where its answer replaces the kind the dice chose.
TurnoverKind kindOf(Word w) {
    switch (w) {
        case Word::Giveaway:
            return TurnoverKind::Giveaway;
        case Word::HitTakeaway:
            return TurnoverKind::HitTakeaway;
        case Word::Takeaway:
            return TurnoverKind::Takeaway;
        case Word::Lost:
            return TurnoverKind::Lost;
        default:
            return TurnoverKind::None;  // "HIT" and any other word: nothing logged or counted
    }
}

}  // namespace

// Draws a skater of the side that won the puck and makes him the acting player. It reads the
// turnover kind, so that must be settled first, and it overwrites ActingSlot and ActingPlayerName,
// which until then name the player who lost the puck.
void PickNewPuckCarrier(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    core::Dice& dice = ctx.dice;
    const int side = ValidSide(rs.NewCarrierSide) ? rs.NewCarrierSide : g.flow.PuckSide;
    const bool takeaway =
        g.narration.Turnover == TurnoverKind::Takeaway && g.participants.TakeawayPosition > 0;
    int chosen = 0;
    int slot = 0;
    for (int draw = 1; draw <= kCarrierDraws && slot == 0; ++draw) {
        // After a plain takeaway with a known position the draw is between positions 4 and 5;
        // otherwise it is among all five.
        chosen = takeaway ? 3 + dice.RollDie(2) : dice.RollDie(5);
        // An empty position is drawn again between 4 and 5. If that one is empty too, slot stays 0
        // and the loop makes another draw.
        if (g.ice.OnIceSlots[side][chosen] == 0) chosen = dice.RollDie(2) == 1 ? 5 : 4;
        slot = g.ice.OnIceSlots[side][chosen];
        if (frame::HasNoStick(g, side, slot)) slot = 0;
    }
    if (slot == 0) {
        // Nobody drawn: the first skater with a stick, else the first skater at all.
        ++rs.CarrierSearchFallbacks;
        for (int pass = 0; pass < 2 && slot == 0; ++pass)
            for (int pos = 1; pos <= 5 && slot == 0; ++pos) {
                const int s = g.ice.OnIceSlots[side][pos];
                // The first pass insists on a stick, the second takes whoever is on the ice. If
                // positions 1 to 5 are all empty, slot stays 0.
                if (s > 0 && (pass == 1 || !frame::HasNoStick(g, side, s))) {
                    slot = s;
                    chosen = pos;
                }
            }
    }
    // ChosenSlot receives the on-ice position from 1 to 5, while ActingSlot receives the player's
    // own slot within the side.
    g.ice.ChosenSlot = chosen;
    g.ice.ActingSlot = slot;
    g.ice.ActingPlayerName = NameOf(g, side, slot);
    rs.GoaliePassTarget = slot;
    rs.CarrierDisplaySlot = {slot, chosen};
}

// The order matters: the loser is logged, counted and narrated first, then the puck changes sides
// and the new carrier is picked, and only then is the next situation set up for the new side. P
// and D keep the sides as they stood at the start.
void ResolveTurnoverBranch(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    core::Dice& dice = ctx.dice;
    const bool manual = g.modes.ManualEntry;
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const Word result = g.flow.PlayResult;
    // A reference, so clearing it below also clears the hit in the game's state.
    int& hit = g.incident.HitThisPlay;

    PlayLogEntry* entry = currentEntry(g);
    // A giveaway keeps this name in its entry; a takeaway writes the taker's name over it.
    if (entry != nullptr) entry->Text = g.ice.ActingPlayerName;
    if (hit == 1 && g.fightIncident.FightThisPlay == 0) {
        const core::PlayerRecord& hitter = Player(g, D, g.participants.HitterSlot);
        // Both dice are rolled before either test, so the number of rolls does not depend on who
        // the hitter is.
        const int d50 = dice.RollDie(50);
        const int d100 = dice.RollDie(100);
        // A lower rating makes the gain likelier: a rating of 3 needs a roll of 4 or less out of
        // 50, which is 8 in 100, and a rating of 7 or more never gains here.
        if (hitter.SportsmanshipRating < 7 && d50 <= 7 - hitter.SportsmanshipRating)
            gainMomentum(g, D, kHitMomentum);
        if (hitter.Enforcer == 1 && d100 <= 10) gainMomentum(g, D, kHitMomentum);
    }
    // Must come before the kind is settled, since the Lost case writes a hit into the log while
    // this is still 1.
    if (manual && rs.ManualTurnoverKind == Word::Lost) hit = 0;
    g.narration.HitOnPlay = hit == 1;
    if (hit == 1 && !g.narration.HitNarrated) ctx.flowNarration.DescribeHit(ctx);
    const int r = dice.RollDie(100);
    TurnoverKind kind;
    // After a hit the puck is simply lost 91 times in 100 and taken by a hit takeaway 9 times.
    // Without one the shares are 11 lost, 27 takeaways (rolls 12 to 38) and 62 giveaways.
    if (hit == 1)
        kind = r <= 91 ? TurnoverKind::Lost : TurnoverKind::HitTakeaway;
    else
        kind = r <= 11 ? TurnoverKind::Lost : r <= 38 ? TurnoverKind::Takeaway : TurnoverKind::Giveaway;
    // The die above is rolled in manual entry too, and its outcome is then replaced.
    if (manual) kind = kindOf(rs.ManualTurnoverKind);
    g.narration.Turnover = kind;

    switch (kind) {
        case TurnoverKind::Lost:  // 6
            // A puck simply lost leaves no entry of its own. The index steps back only when the
            // current entry is the newest, so a later entry is not dropped by mistake.
            if (g.log.PlayLogIndex > 0 && rs.CurrentLogEntry == g.log.PlayLogIndex) --g.log.PlayLogIndex;
            rs.CurrentLogEntry = 0;
            entry = nullptr;
            // The hit itself is still worth logging, under the hitter's name in a newly taken
            // entry.
            if (hit == 1) {
                const int n = g.log.NextPlayLogIndex();
                PlayLogEntry& e = g.log.PlayLog[static_cast<std::size_t>(n)];
                e.SetKind(PlayLogKind::Hit);
                e.Text = g.participants.HitterName;
                rs.CurrentLogEntry = n;
            }
            break;
        case TurnoverKind::Giveaway:  // 7
            if (entry != nullptr) entry->SetKind(PlayLogKind::Giveaway);
            // A dump-in turnover still marks the log entry as a giveaway but is not counted
            // against the player.
            if (!g.narration.DumpInTurnover) {
                frame::CountPlayerStat(g, P, g.ice.ActingSlot, &core::StatBlockRecord::Giveaways);
                const core::PlayerRecord& p = Player(g, P, g.ice.ActingSlot);
                rs.PlaySummaryText += " GvA-";
                rs.PlaySummaryText += g.ice.ActingPlayerName;
                appendCount(rs.PlaySummaryText, p.stats(3).Giveaways, p.stats(2).Giveaways);
            }
            break;
        case TurnoverKind::HitTakeaway:  // 8
            g.participants.TakeawayName = g.participants.HitterName;
            g.participants.TakeawaySlot = g.participants.HitterSlot;
            // The hitter gets the takeaway unless he has no stick; then another player is picked,
            // replacing the name and slot set just above.
            if (frame::HasNoStick(g, D, g.participants.HitterSlot)) ctx.participants.PickTakeawayPlayer(ctx);
            creditTakeaway(ctx, entry);
            break;
        case TurnoverKind::Takeaway:  // 9
            ctx.participants.PickTakeawayPlayer(ctx);
            creditTakeaway(ctx, entry);
            break;
        default:
            break;  // a word of manual entry with nothing to log or count
    }
    // Told while PuckSide and the acting player still belong to the side that lost the puck.
    ctx.puckNarration.DescribeTurnover(ctx);
    if (kind == TurnoverKind::Takeaway) frame::NewLine(ctx) = "..";
    // PickNewPuckCarrier and SetUpRush work from these sides, so both are set before either call.
    g.flow.PuckSide = D;
    rs.NewCarrierSide = D;
    PickNewPuckCarrier(ctx);
    ctx.shotNarration.DescribePuckRecovered(ctx);
    // The zones are named from the new side's view, so ToDefense leaves the winners in their
    // offensive zone. A result not listed here springs a rush.
    switch (result) {
        case Word::To:
            g.flow.PlaySituation = Word::DefenseZone;
            break;
        case Word::ToDefense:
            g.flow.PlaySituation = Word::OffenseZone;
            break;
        case Word::ToNeutral:
            g.flow.PlaySituation = Word::NeutralZone;
            break;
        default:
            g.flow.PlaySituation = Word::Rush;
            break;
    }
    const int newSide = g.flow.PuckSide;
    switch (g.flow.PlaySituation) {
        case Word::Rush:
            SetUpRush(ctx);
            ctx.puckNarration.DescribeRush(ctx);
            break;
        case Word::NeutralZone:
            Set(frame::NewLine(ctx, newSide), narration::TeamName(ctx, newSide), " in the neutral zone");
            // A known takeaway position replaces the position just drawn; ActingSlot keeps the
            // drawn carrier.
            if (g.participants.TakeawayPosition >= 1) g.ice.ChosenSlot = g.participants.TakeawayPosition;
            break;
        case Word::OffenseZone:
            Set(frame::NewLine(ctx, newSide), narration::TeamName(ctx, newSide), " in the offensive zone");
            if (g.participants.TakeawayPosition >= 1) g.ice.ChosenSlot = g.participants.TakeawayPosition;
            break;
        default:
            break;
    }
}

// Decides whether the skater at position p, in slot s, goes along. The rules run in order and each
// may overturn the answer so far, so the last one that applies wins and moving a rule changes the
// odds.
bool JoinsRush(GameContext& ctx, int p, int s) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    int usage = g.Sides.SidePlayers[P][s].RushUsage;
    if (usage < 1 || usage > 5) usage = 3;
    // Usage 1 to 5 gives a factor of 0.6 to 1.4, and a value out of range counts as 3, a factor of
    // 1. The factor mostly multiplies thresholds, so a higher usage makes joining harder.
    const double fs = (usage - 3) * 0.2 + 1;
    auto dieOf = [](double x) {
        return std::max(1, RoundWeight(static_cast<double>(platform::IntPart(x)) + 0.5));
    };
    const double shots = g.Sides.ShotsPer60[1][P][s];
    const double assists = g.Sides.AssistsPer60[1][P][s];
    int joins = 0;
    // The dice of every rule are rolled whenever the rule is reached, in this order.
    {
        const int d2 = dice.RollDie(2);
        const double x = dice.Fraction();
        // With a fraction of 0.5 the shots needed are 12.5 at usage 3, 7.5 at usage 1 and 17.5 at
        // usage 5.
        if (d2 == 1 && (x * 15 + 5) * fs < shots) joins = 1;
    }
    if (dice.Fraction() * 8 + 8 < shots) joins = 1;
    {
        const int d2 = dice.RollDie(2);
        const double x = dice.Fraction();
        if (d2 == 1 && (x * 6 + 1) * fs < assists) joins = 1;
    }
    // The die is rolled in the condition's first part, so it is used up for positions 4 and 5 as
    // well.
    if (const int d = dice.RollDie(dieOf(fs * 3)); p <= 3 && d == 1) joins = 1;
    if (const int d = dice.RollDie(dieOf(fs * 6)); p >= 4 && d == 1) joins = 1;
    {
        const int d2 = dice.RollDie(2);
        const double x = dice.Fraction();
        // For positions 4 and 5 this block can only take the skater back out; passing the test
        // opens the two ways to do so.
        if (p >= 4 && d2 == 1 && (x * 10 + 2) * fs < assists + shots) {
            if ((dice.Fraction() * 8 + 8) * fs > assists + shots) joins = 0;
            const int year = g.Sides.SidePlayers[P][s].BaseYear;
            const int yearDie = dice.RollDie(10);
            const int d3 = dice.RollDie(3);
            // A base year of 1970 needs a year die of 5 or more, 6 in 10, and then 2 in 3, so 40
            // in 100 stay back. From 1976 on the test never holds.
            if (year <= 1965 + yearDie && d3 <= 2) joins = 0;
        }
    }
    if (dice.RollDie(10) == 1) joins = 0;
    if (const int d = dice.RollDie(10); g.ice.SkatersOnIce[P] == 3 && p <= 3 && d == 1) joins = 1;
    {
        const int d10 = dice.RollDie(10);
        const double x = dice.Fraction();
        if (p >= 4 && d10 <= 9 && x * fs * 2 > assists) joins = 0;
    }
    if (dice.RollDie(1000) == 1) joins = 1;
    // Placed last so that no earlier rule can keep the player who took the puck out of the rush.
    if (s == g.participants.TakeawaySlot) joins = 1;
    return joins == 1;
}

// Says whether a rush of n joiners is thrown away. None is always redrawn and three or more never
// is. With at least three skaters on the ice, one joiner fails the first test 95 times in 100 and
// two about 47.
bool DrawRushAgain(GameContext& ctx, int n) {
    core::Dice& dice = ctx.dice;
    const int P = ctx.game.flow.PuckSide;
    // The three tests in turn, each rolling all its dice, up to the first that holds.
    {
        const int d2 = dice.RollDie(2);
        const int d100 = dice.RollDie(100);
        if (ctx.game.ice.SkatersOnIce[P] >= 3 && n <= d2 && d100 <= 95) return true;
    }
    {
        const int d100 = dice.RollDie(100);
        const int d35 = dice.RollDie(35);
        // The limit is itself a roll of up to 35, which comes to about 18 in 100 on average.
        if (n <= 2 && d100 <= d35) return true;
    }
    return n == 0;
}

// PuckSide must already be the rushing side. Whole sets of joiners are drawn until DrawRushAgain
// accepts one; the type, the defenders and the breakaway player then follow from that set.
void SetUpRush(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    auto& joiners = g.marks.RushJoiners;

    int n = 0;
    for (int draw = 1; draw <= kRushDraws; ++draw) {
        // Each draw starts empty, or joiners of a rejected draw would be counted again.
        joiners.fill(0);
        for (int p = 1; p <= 5; ++p) {
            const int s = g.ice.OnIceSlots[P][p];
            if (s <= 0 || frame::HasNoStick(g, P, s)) continue;
            if (JoinsRush(ctx, p, s)) joiners[static_cast<std::size_t>(p)] = 1;
        }
        n = 0;
        for (int p = 1; p <= 5; ++p) n += joiners[static_cast<std::size_t>(p)];
        const bool again = DrawRushAgain(ctx, n);
        if (!again) break;
        if (draw == kRushDraws && n == 0) {
            // Nobody would go: the first skater with a stick breaks away alone.
            ++rs.CarrierSearchFallbacks;
            for (int p = 1; p <= 5 && n == 0; ++p) {
                const int s = g.ice.OnIceSlots[P][p];
                if (s > 0 && !frame::HasNoStick(g, P, s)) {
                    joiners[static_cast<std::size_t>(p)] = 1;
                    n = 1;
                }
            }
        } else if (draw == kRushDraws) {
            ++rs.CarrierSearchFallbacks;
        }
    }

    if (n == 1) g.flow.RushType = Word::Rush1On0;
    if (n == 2) g.flow.RushType = Word::Rush2On1;
    if (n == 3) g.flow.RushType = dice.RollDie(3) == 1 ? Word::Rush3On1 : Word::Rush3On2;
    const bool threeOnThree = g.ice.SkatersOnIce[1] == 3 && g.ice.SkatersOnIce[2] == 3;
    // Two flags, one for each possible defender; at three on three only the first is set.
    rs.RushDefenders = {1, threeOnThree ? 0 : 1};
    if (g.flow.RushType == Word::Rush3On1 || g.flow.RushType == Word::Rush2On1) {
        // Against a single defender one of the two flags is cleared at random. At three on three
        // the second is already 0, so the first is set again to leave exactly one.
        rs.RushDefenders[static_cast<std::size_t>(dice.RollDie(2) - 1)] = 0;
        if (threeOnThree) rs.RushDefenders[0] = 1;
    }
    if (g.flow.RushType == Word::Rush1On0) {
        // A lone attacker meets no defender, and the single marked position gives the breakaway
        // slot.
        rs.RushDefenders = {};
        for (int p = 1; p <= 5; ++p)
            if (joiners[static_cast<std::size_t>(p)] == 1) rs.BreakawaySlot = g.ice.OnIceSlots[P][p];
    }
    for (int p = 1; p <= 5; ++p) g.ice.SpotCodes[static_cast<std::size_t>(p)] = 2 + dice.RollDie(2);
    ctx.participants.SetSpotPhrases(ctx);
}

}  // namespace engine
