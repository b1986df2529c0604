// The narration of a dump-in and of who comes away with the puck: an attacking forward who
// chases it down, a defending skater, or the defending goalie who plays it and moves it out.
#include "engine/narration/LineNames.h"
#include "engine/narration/NarrationLines.h"
#include "engine/narration/PuckMoving.h"
#include "engine/narration/PuckNarration.h"
#include "engine/narration/ShotNarration.h"

namespace engine {

using namespace narration;

namespace {

// Numbers handed to Phrase for the dump, the recovery and the goalie's play. The wordings not
// listed here are literals in the functions below.
constexpr int kDumpInBehindTheNet = 4;
constexpr int kWillPlayIt = 58;
constexpr int kLeavesTheNet = 60;
constexpr int kLeavesItBehindTheNetFor = 61;
constexpr int kDumpInCirclesBack = 112;
constexpr int kDumpInInTrouble = 122;
constexpr int kWillDumpItIn = 126;
constexpr int kFarCorner = 127;
constexpr int kNearCorner = 128;
constexpr int kHardAroundTheBoards = 129;
constexpr int kGetsItDeep = 130;
constexpr int kFiresItAround = 131;

// An attacking forward to chase the dump; the dumper himself only one time in a hundred.
int DrawChaser(GameContext& ctx) {
    const Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    // Indexed by position, with entry 0 unused. Positions 1 to 3 are the forwards; the zeros keep
    // the rest out of the draw.
    PositionWeights weights{0, 100, 100, 100, 0, 0, 0};
    const int dumperPos = PositionOf(g, off, g.narration.ShotPasserSlot);
    // The range check leaves the weights alone when the dumper is not a forward. A weight of 1
    // instead of 0 keeps him in the draw, against 100 for each other forward who qualifies.
    if (dumperPos >= 1 && dumperPos <= 3) weights[static_cast<std::size_t>(dumperPos)] = 1;
    return DrawPosition(ctx, weights, [&](int p) {
        // ValidSlot is tested first, so HasStick is never asked about an unfilled position.
        // Callers take a result of 0 to mean that nobody qualified.
        const int slot = play::OnIce(g, off, p);
        return play::ValidSlot(slot) && HasStick(g, off, slot);
    });
}

// A skater of the side, mostly a defenceman, who has his stick.
int DrawDefender(GameContext& ctx, int side) {
    const Game& g = ctx.game;
    return DrawPosition(ctx, kMostlyDefenceman, [&](int p) {
        const int slot = play::OnIce(g, side, p);
        return play::ValidSlot(slot) && HasStick(g, side, slot);
    });
}

// Each wording begins with a space so that it can follow a name directly. The view returned points
// either at a literal or, on roll 9, into scratch, so the caller must keep scratch alive and
// unchanged until the line is written.
std::string_view RecoveryWording(GameContext& ctx, std::string& scratch) {
    switch (ctx.dice.RollDie(12)) {
        case 1:
            return " gets the puck";
        case 2:
            return " recovers the puck";
        case 3:
            return " gets it on the end boards";
        case 4:
            return " recovers it behind the net";
        case 5:
            return " comes away with the puck";
        case 6:
            return " wins the battle for the loose puck";
        case 7:
            return " wins the race to the puck";
        case 8:
            return " picks it up";
        case 9:
            Set(scratch, " gets it ", Trim(Phrase(ctx, kDumpInBehindTheNet)));
            return scratch;
        default:
            return " recovers it";
    }
}

// The attacking forward who comes away with the dump: his line, and he has the puck.
int WriteChaserRecovery(GameContext& ctx, int pos, std::string_view wording) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    // The position must be a real one; callers check for 0 before calling.
    const int slot = play::OnIce(g, off, pos);
    const std::string_view chaser = SlotName(g, off, slot);
    const int n = OpenLine(ctx);
    Set(Line(ctx, n), chaser, wording);
    // These three fields describe the same skater and have to change together. The line number is
    // returned so that the caller can mark or reword the line.
    nar.NewCarrierSlot = slot;
    nar.SetupLastSlot = slot;
    nar.PuckHolderName = chaser;
    return n;
}

// The defending goalie comes out to play the dumped puck, on the line the caller opened.
void DescribeGoaliePlaysPuck(GameContext& ctx, int n) {
    Game& g = ctx.game;
    const int def = play::OtherSide(g.flow.PuckSide);
    std::string_view goalie = g.incident.DefendingGoalieName;
    // Falls back on whoever fills the last on-ice position when no defending goalie has been
    // recorded.
    if (goalie.empty()) goalie = SlotName(g, def, play::OnIce(g, def, kOnIcePositions));
    // Rolls 1 to 4 give kWillPlayIt, 5 to 10 kLeavesTheNet.
    const int kind = ctx.dice.RollDie(10) < 5 ? kWillPlayIt : kLeavesTheNet;
    Set(Line(ctx, n), goalie, " ", Phrase(ctx, kind));
    g.narration.DefenderPuckPosition = kOnIcePositions;
}

}  // namespace

// Tells the dump, sometimes with a lead-in, a remark or a board battle around it, and then the
// recovery. Unless the result is To, the attacking chaser gets the puck. On To, the goalie or a
// defending skater usually gets it, but an attacker gets there first when a giveaway or takeaway
// is still to be told. PuckSide stays the attacking side throughout, and both sides are worked out
// from it.
void PuckNarration::DescribeDumpIn(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    // Clears what an earlier play may have left. SetupPassFlags[1] and DumpInTurnover are raised
    // again near the end if the defending side recovers.
    nar.PasserName.clear();
    nar.PassReceiverName.clear();
    nar.HitOnPlay = false;
    nar.SetupPassFlags[1] = 0;
    nar.DumpInTurnover = false;

    // Drawn before any wording; 0 means no forward qualifies, which is checked once the result is
    // known.
    const int chaserPos = DrawChaser(ctx);
    const std::string_view dumper = SlotName(g, off, nar.ShotPasserSlot);

    // The comparison is strict, so rolls 1 to 14 add a lead-in line, 14 times in 100.
    if (ctx.dice.RollDie(100) < 15) {
        std::string& s = Line(ctx, OpenLine(ctx, off));
        const int r = ctx.dice.RollDie(10);
        if (r >= 3 && r <= 7)
            Set(s, Phrase(ctx, kDumpInInTrouble));
        else if (r == 8 || r == 9)
            Set(s, Phrase(ctx, kDumpInCirclesBack));
        else
            s = "nowhere to go";
    }

    const int dumpLine = OpenLine(ctx);
    std::string& s = Line(ctx, dumpLine);
    const std::string_view team = TeamName(ctx, def);
    // Each test is the upper end of a band, so the order matters and a band's width is its weight.
    // A 12 fails the first test and falls in 10 to 14, the far corner, with 5 chances in 85.
    const int r = ctx.dice.RollDie(85);
    if (r <= 9)
        Set(s, Phrase(ctx, kGetsItDeep));
    else if (r <= 14)
        Set(s, dumper, " ", Phrase(ctx, kFarCorner));
    else if (r <= 19)
        Set(s, dumper, " ", Phrase(ctx, kNearCorner));
    else if (r <= 29)
        Set(s, dumper, " ", Phrase(ctx, kWillDumpItIn));
    else if (r <= 34)
        Set(s, Phrase(ctx, kHardAroundTheBoards));
    else if (r <= 39)
        Set(s, dumper, " ", Phrase(ctx, kFiresItAround));
    else if (r <= 44)
        s = "softly dumped to the corner";
    else if (r <= 49)
        s = "played ahead into space";
    else if (r <= 53)
        Set(s, dumper, " chips it into the zone");
    else if (r <= 56)
        s = "forced to move it ahead";
    else if (r <= 59)
        s = "passed it to open ice";
    else if (r <= 63)
        Set(s, "shot in by ", dumper);
    else if (r <= 67)
        Set(s, dumper, " steers it in deep");
    else if (r <= 70)
        Set(s, "shot in behind the ", team, " net");
    else if (r <= 73)
        Set(s, "slapped in by ", dumper);
    else if (r <= 76)
        Set(s, "steered into the ", team, " zone");
    else if (r <= 79)
        Set(s, dumper, " gets it deep");
    else if (r <= 82)
        Set(s, "flipped into the corner by ", dumper);
    else
        Set(s, "shot into the corner by ", dumper);
    // A dump by the side's goalie or extra attacker, or by nobody on the ice, names nobody.
    const std::string_view sixth = SlotName(g, off, play::OnIce(g, off, kOnIcePositions));
    // Replaces the wording already drawn on the same line with one that names nobody. The
    // comparison is by name, not by slot.
    if (dumper.empty() || dumper == sixth) {
        const int w = ctx.dice.RollDie(10);
        if (w <= 3)
            s = "softly dumped to the corner";
        else if (w <= 5)
            s = "played ahead into space";
        else if (w <= 7)
            s = "forced to move it ahead";
        else
            s = "passed it to open ice";
    }
    g.pbp.PbpLineKinds[static_cast<std::size_t>(dumpLine)] = kPassSound;

    if (ctx.dice.RollDie(100) < 20) {
        std::string& t = Line(ctx, OpenLine(ctx));
        switch (ctx.dice.RollDie(10)) {
            case 1:
                t = "dump and chase";
                break;
            case 2:
                t = "they'll try to get it back";
                break;
            case 3:
                t = "racing to the puck";
                break;
            default:
                t = "they'll chase it down";
                break;
        }
    }

    // The battle along the boards is told by the loose-puck narration; after one the goalie
    // never plays the puck.
    const bool battle = ctx.dice.RollDie(100) < 15;
    // The flag is kept because it also rules out the goalie further down.
    if (battle) narration::DescribeBoardBattle(ctx);

    // Drawn for every recovery, even if the goalie's path then leaves it unused. A wording built
    // from a phrase lives in WorkText, which must not be overwritten before the recovery line is
    // written.
    const std::string_view wording = RecoveryWording(ctx, nar.WorkText);
    const Word result = g.flow.PlayResult;
    if (result != Word::To) {
        if (chaserPos == 0) return;  // no forward with a stick to chase it
        const int n = WriteChaserRecovery(ctx, chaserPos, wording);
        g.marks.DumpInPlay = true;
        g.marks.DumpInLine = n;
        // When the dumper chases down his own puck, the recovery line is reworded in place, so
        // DumpInLine still points at it.
        if (nar.NewCarrierSlot == nar.ShotPasserSlot) {
            const std::string_view chaser = SlotName(g, off, nar.NewCarrierSlot);
            Set(Line(ctx, n), chaser,
                ctx.dice.RollDie(10) <= 3 ? " hustles to get it back" : " scrambles to recover it");
        }
        return;
    }

    nar.GoalieOutletPass = false;
    const TurnoverKind kind = nar.Turnover;
    // These kinds have their own narration later, so the puck must not already be with the
    // defending side when the dump ends.
    const bool turnoverToCome =
        kind == TurnoverKind::Giveaway || kind == TurnoverKind::Takeaway || kind == TurnoverKind::HitTakeaway;
    // The die is rolled before turnoverToCome is looked at, so a roll is used either way. Without
    // such a turnover, 1 to 89 sends the puck to the defending side and 90 to 100 falls through to
    // the attacking chaser.
    if (ctx.dice.RollDie(100) < 90 && !turnoverToCome) {
        const int n = OpenLine(ctx);
        // With no battle and goalie passing allowed, the goalie plays the puck on 1 to 7;
        // otherwise a skater recovers it.
        if (ctx.dice.RollDie(10) <= 7 && !battle && ctx.rules().NoGoaliePassing != 1) {
            g.pbp.PbpLineSides[static_cast<std::size_t>(n)] = def;
            DescribeGoaliePlaysPuck(ctx, n);
            g.pbp.PbpLineSides[static_cast<std::size_t>(n)] = def;
            ctx.shotNarration.DescribeGoalieOutlet(ctx);
            nar.GoalieOutletPass = true;
        } else {
            const int pos = DrawDefender(ctx, def);
            if (pos == 0) {
                // The line was opened before the draw, so it has to be taken back when there is
                // nobody to write about.
                WithdrawLine(ctx);  // nobody with a stick to pick it up
            } else {
                const int slot = play::OnIce(g, def, pos);
                const std::string_view name = SlotName(g, def, slot);
                nar.NewCarrierSlot = slot;
                g.ice.ActingSlot = slot;
                nar.SetupLastSlot = slot;
                // ChosenSlot receives the position, while ActingSlot receives the slot.
                g.ice.ChosenSlot = pos;
                g.ice.ActingPlayerName = name;
                nar.PuckHolderName = name;
                g.marks.PasserSlots = {0, 0};
                Set(Line(ctx, n), name, wording);
            }
        }
        // Uses the current line count instead of n, since the goalie's outlet may have opened
        // another line after n.
        g.pbp.PbpLineSides[static_cast<std::size_t>(g.pbp.PbpLineCount)] = def;
        nar.SetupPassFlags[1] = 1;
        nar.DumpInTurnover = true;
        return;
    }

    // The turnover is told afterwards; first an attacking forward gets to the puck.
    const int pos = DrawChaser(ctx);
    if (pos != 0) WriteChaserRecovery(ctx, pos, wording);
}

// Gives the goalie's puck to a defending skater and tells it on a line of its own. It takes
// PuckSide to be the attacking side still, so it must run before possession is switched. If nobody
// qualifies it returns with no state changed.
void ShotNarration::DescribeGoalieOutlet(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int def = play::OtherSide(g.flow.PuckSide);
    const int pos = DrawDefender(ctx, def);
    if (pos == 0) return;  // no skater with a stick to take the outlet
    const int slot = play::OnIce(g, def, pos);
    const std::string_view receiver = SlotName(g, def, slot);
    nar.NewCarrierSlot = slot;
    g.ice.ActingSlot = slot;
    g.ice.ChosenSlot = pos;
    g.ice.ActingPlayerName = receiver;
    nar.PuckHolderName = receiver;
    nar.SetupLastSlot = slot;
    g.marks.PasserSlots = {0, 0};

    const int n = OpenLine(ctx, def);
    std::string& s = Line(ctx, n);
    Set(s, Phrase(ctx, kLeavesItBehindTheNetFor), " ", receiver);
    const int forward = ctx.dice.RollDie(2);
    const int anyone = ctx.dice.RollDie(10);
    // Both dice are rolled whatever the position. A forward gets this wording 55 times in 100,
    // half from the first die and a tenth of the rest from the second; a defenceman gets it 10
    // times in 100.
    if ((forward == 1 && pos <= 3) || anyone == 1) Set(s, "sends it out to ", receiver);
    g.pbp.PbpLineKinds[static_cast<std::size_t>(n)] = kPassSound;
    nar.OutletPos = pos;
    nar.OutletReceiverSlot = slot;
    nar.OutletReceiverSide = def;
}

}  // namespace engine
