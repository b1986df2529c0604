// The narration of the puck moving up the ice: the carrier dumping it in or carrying it over the
// blue line, a defender checking him, the carry up the ice and the skate into the neutral zone.
#include "engine/narration/NarrationLines.h"
#include "engine/narration/PuckMoving.h"
#include "engine/narration/PuckNarration.h"

namespace engine {

using namespace narration;

namespace {

// Turns one advance of the puck into play-by-play lines and leaves the carrier's identity in the
// shared narration state for later narration. The zone-advance step settles who has the puck, may
// tell of a check on him, then rolls between a dump-in and a blue-line entry. On the dump-in path
// it may first call the carry step, handing the carrier over through the picked-receiver fields.
// Each of the three narrating methods guards itself with a flag in the narration state, so a
// repeated call adds nothing while that flag stays set.
constexpr int kBehindTheNet = 4;
constexpr int kInTheNeutralZone = 20;
constexpr int kAtCenterIce = 21;
constexpr int kSkatingWithIt = 111;
constexpr int kSkatingInHisOwnEnd = 119;

// The chance in a hundred that the carrier dumps the puck in rather than carrying it over the line.
int DumpInChance(const Game& g) {
    // The order of the tests matters: the play call and a To result shift the base, and the later
    // tests overwrite whatever has accumulated. An Aggressive call from outside the defensive zone
    // gives 35 - 30 = 5, and a To result lifts that to 35, but a short-handed side still ends at
    // 1. DumpChase and SkatePass come last so that an explicit call beats every situation.
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    const Word call = g.flow.PlayCall;
    const Word result = g.flow.PlayResult;
    const bool fromDefensiveZone = g.resolution.StartSituation == Word::DefenseZone;
    constexpr int kBase = 35;
    int chance = kBase;
    if (call == Word::Aggressive) chance -= fromDefensiveZone ? 15 : 30;
    if (call == Word::Safe) chance += fromDefensiveZone ? 15 : 30;
    if (result == Word::To) chance += 30;
    if (result == Word::ToRush) chance = 0;
    if (g.ice.SkatersOnIce[off] < g.ice.SkatersOnIce[def]) chance = 1;
    if (g.ice.ExtraAttacker[def] == 1) chance = 0;
    if (IsClearShot(result)) chance = 1;
    if (call == Word::DumpChase) chance = 100;
    if (call == Word::SkatePass) chance = 0;
    return chance;
}

}  // namespace

void PuckNarration::DescribeZoneAdvance(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    if (nar.ZoneAdvanceNarrated) return;
    // Set before the remaining exits, so a Clear result or a missing carrier also uses up this
    // narration.
    nar.ZoneAdvanceNarrated = true;
    if (g.flow.PlayResult == Word::Clear) return;
    const int off = g.flow.PuckSide;

    // The passer already recorded is kept if he still holds position 1 to 5; otherwise a forward
    // with a stick is drawn in his place.
    int pos = PositionOf(g, off, nar.ShotPasserSlot);
    if (pos < 1 || pos > 5) {
        nar.ShotPasserSlot = 0;
        pos = DrawPosition(ctx, kAnyForward, [&](int p) {
            const int slot = play::OnIce(g, off, p);
            return play::ValidSlot(slot) && HasStick(g, off, slot);
        });
        if (pos == 0) return;  // no forward with a stick: no carrier to tell of
        nar.ShotPasserSlot = play::OnIce(g, off, pos);
    }
    nar.ShotPasserName = Trim(play::Player(g, off, nar.ShotPasserSlot).ShortName);

    // Both dice are rolled before the test, so the number of draws here does not depend on the
    // play result. A check comes up 1 time in 100, or about 3.8 in 100 when the result begins with
    // To (1 - 0.99 × 34/35).
    const int check = ctx.dice.RollDie(100);
    const int checkOnTurnover = ctx.dice.RollDie(35);
    if (check == 1 || (StartsWith(g.flow.PlayResult, WordHead::To) && checkOnTurnover == 1)) {
        // The pick must come before the copy below, which reads the defender's name from the
        // participants state.
        ctx.participants.PickRandomDefender(ctx);
        nar.CheckingDefenderName = g.participants.RandomDefenderName;
        g.ice.ActingPlayerName = nar.ShotPasserName;
        nar.PuckHolderName = nar.ShotPasserName;
        nar.CheckedCarrierName = nar.ShotPasserName;
        g.ice.ActingSlot = nar.ShotPasserSlot;
        DescribeCarrierChecked(ctx);
        if (ctx.dice.RollDie(3) == 1) DescribeDekePastDefender(ctx);
    }

    if (ctx.dice.RollDie(100) < DumpInChance(g)) {
        const int count = g.pbp.PbpLineCount;
        // If the latest line already has the carrier's name at its edge, he needs no new
        // introduction before the dump-in. The zero test comes first so that no line is looked up
        // when none exists.
        if (count == 0 || !NamedAtEdge(Line(ctx, count), nar.ShotPasserName)) {
            if (g.flow.CallSituation == Word::NeutralZone) {
                std::string& s = Line(ctx, OpenLine(ctx, off));
                Set(s, nar.ShotPasserName, " ", PossessionPhrase(ctx));
                nar.PuckHolderName = nar.ShotPasserName;
            } else {
                // A filled name stops the carry step from picking a receiver of its own, and the
                // position is what it uses to find the skater, so both must be set before the
                // call.
                nar.PickedReceiverName = nar.ShotPasserName;
                nar.PickedReceiverPosition = pos;
                ctx.puckNarration.DescribeCarryUpIce(ctx);
            }
        }
        ctx.puckNarration.DescribeDumpIn(ctx);
        nar.DumpInNarrated = true;
        // Both branches write this mark, so a value from an earlier advance never carries over.
        g.marks.OffsideWaived = true;
    } else {
        ctx.puckNarration.DescribeBlueLineEntry(ctx);
        g.marks.OffsideWaived = false;
    }
}

void PuckNarration::DescribeCarryUpIce(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const Word result = g.flow.PlayResult;
    const Word call = g.flow.PlayCall;
    if (nar.ClearedOverGlass || IsClearShot(result) || result == Word::Pass || call == Word::Shoot ||
        call == Word::PlayShoot || nar.CarryNarrated)
        return;
    // Set before the slot is looked up, so an empty position also counts as narrated.
    nar.CarryNarrated = true;
    const int off = g.flow.PuckSide;
    if (nar.PickedReceiverName.empty()) PickPassReceiver(ctx);
    const int pos = nar.PickedReceiverPosition;
    const int slot = play::OnIce(g, off, pos);
    if (!play::ValidSlot(slot)) return;  // nobody on the ice to carry it
    // The name is read again from the slot, so the text and the slot recorded below refer to the
    // same skater, even if the caller supplied the name.
    nar.PickedReceiverName = SlotName(g, off, slot);
    const std::string& name = nar.PickedReceiverName;

    std::string& s = Line(ctx, OpenLine(ctx));
    // Faces 6 to 36 have their own wording; the other 19 of 50 fall to the default, where a second
    // die chooses. The plain "skates up ice" there comes up in half of those, 19% overall.
    switch (ctx.dice.RollDie(50)) {
        case 6:
            Set(s, name, " starts up ice");
            break;
        case 7:
            Set(s, name, " carries the puck up ice");
            break;
        case 8:
            Set(s, name, " stickhandles his way up ice");
            break;
        case 9:
        case 13:
            Set(s, name, " speeds up the ice");
            break;
        case 10:
            Set(s, name, " carries the puck through the middle");
            break;
        case 11:
            Set(s, name, " skates down the side");
            break;
        case 12:
            Set(s, name, " carries the puck on his stick");
            break;
        case 14:
            Set(s, name, " advances with the puck");
            break;
        case 15:
            Set(s, name, " skates down the ice");
            break;
        case 16:
            Set(s, name, " stickhandles up ice");
            break;
        case 17:
            Set(s, name, " protects the puck");
            break;
        case 18:
            Set(s, name, " circles and skates it ahead");
            break;
        case 19:
        case 30:
            Set(s, "carried ahead by ", name);
            break;
        case 20:
            Set(s, "moved up ice by ", name);
            break;
        case 21:
        case 22:
            Set(s, name, " carries it down the side");
            break;
        case 23:
            Set(s, name, " skates out");
            break;
        case 24:
            Set(s, name, " maneuvers up ice");
            break;
        case 25:
        case 26:
            Set(s, "dashing down the side is ", name);
            break;
        case 27:
            Set(s, name, " turns up ice");
            break;
        case 28:
            Set(s, name, " turns and skates up ice");
            break;
        case 29:
            Set(s, name, " accelerates up ice");
            break;
        case 31:
        case 32:
        case 33:
        case 34:
            Set(s, name, " circles ", Phrase(ctx, kBehindTheNet));
            TrimInPlace(s);
            // This wording takes two lines. The first gets its side here, while the line count
            // still points at it; the assignment after the switch covers the second.
            g.pbp.PbpLineSides[static_cast<std::size_t>(g.pbp.PbpLineCount)] = off;
            Line(ctx, OpenLine(ctx)) = "and skates up ice";
            break;
        case 35:
            Set(s, name, " carries it out of the zone");
            break;
        case 36:
            Set(s, "carried out of the zone by ", name);
            break;
        default: {
            const int r = ctx.dice.RollDie(10);
            if (r <= 3)
                Set(s, name, " ", PhraseLowVariant(ctx, kSkatingWithIt));
            else if (r <= 5)
                Set(s, name, " ", PhraseLowVariant(ctx, kSkatingInHisOwnEnd));
            else
                Set(s, name, " skates up ice");
            break;
        }
    }
    nar.PuckHolderName = name;
    g.pbp.PbpLineSides[static_cast<std::size_t>(g.pbp.PbpLineCount)] = off;
    if (pos > 0) {
        // The acting slot and the puck marker move to the carrier together, so they agree on who
        // has the puck.
        g.ice.ActingSlot = slot;
        nar.PuckMarkerSlot = slot;
        nar.PuckMarkerPosition = pos;
        nar.CarryPosition = pos;
    }
}

// Relies on the acting player's name being set beforehand, since it picks nobody itself. A delayed
// penalty returns before the flag is set, so the skate can still be told on a later call.
void PuckNarration::DescribeSkateToCenter(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    if (g.box.DelayedPenaltyState >= 1 || nar.CenterIceNarrated) return;
    nar.CenterIceNarrated = true;
    const std::string& player = g.ice.ActingPlayerName;
    std::string& s = Line(ctx, OpenLine(ctx));
    // Rolls 1 to 3 put "skates" before the neutral-zone phrase, 4 and 5 use their own wording, and
    // 6 to 10 let the phrase follow the name directly.
    const int r = ctx.dice.RollDie(10);
    if (r <= 3)
        Set(s, player, " skates ", Phrase(ctx, kInTheNeutralZone));
    else if (r == 4)
        Set(s, player, " into the neutral zone");
    else if (r == 5)
        Set(s, player, " ", PhraseLowVariant(ctx, kAtCenterIce), " at center ice");
    else
        Set(s, player, " ", Phrase(ctx, kInTheNeutralZone));
    nar.PuckHolderName = player;
}

}  // namespace engine
