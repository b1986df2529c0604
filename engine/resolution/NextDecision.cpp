// The decision after the play, set up by the situation the result left: a new puck carrier in
// the defensive or neutral zone, the attacking zone's spots and shooter, the passes to a
// designated shooter, a retreat resolved into its zone, or a penalty shot awarded.
#include <string>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/narration/NarrationLines.h"
#include "engine/resolution/BranchSupport.h"
#include "engine/resolution/EndStage.h"

namespace engine {

using namespace branch;
using narration::Set;
using narration::Trim;

namespace {

constexpr int kPassPhrase = 64;
constexpr int kPossessionPhraseBase = 99;  // kinds 100..102
constexpr int kPenaltyShotFoulPhrase = 199;
constexpr int kCarrierSearchLimit = 1000;  // then the first skater with a stick takes the puck
// Spot codes written to SpotCodes for the shooter's position. NewCarrier later compares the code
// of the opening position with a threshold of 3 to 5.
constexpr int kSpotBehind = 1;
constexpr int kSpotMid = 4;
constexpr int kSpotOut = 5;

// Slot 0 is an empty position and counts as having no stick.
bool HasStick(const Game& g, int side, int slot) { return slot > 0 && g.marks.NoStick[side][slot] == 0; }

std::string_view PassPhrase(GameContext& ctx) { return Trim(narration::Phrase(ctx, kPassPhrase)); }

// The first position holding a skater with a stick other than `avoid`, else any skater with a
// stick, else any skater: the carrier when the draws found nobody.
int FallbackCarrierPosition(const Game& g, int P, int avoid) {
    // An extra attacker adds a sixth position to the search.
    const int last = 5 + g.ice.ExtraAttacker[P];
    for (int pass = 0; pass < 3; ++pass)
        for (int pos = 1; pos <= last; ++pos) {
            const int slot = SlotOf(g, P, pos);
            if (slot == 0) continue;
            if (pass == 0 && (pos == avoid || !HasStick(g, P, slot))) continue;
            if (pass == 1 && !HasStick(g, P, slot)) continue;
            return pos;
        }
    // Reached only when every searched position is empty.
    return 0;
}

// Draws positions until one holds a skater with a stick who isn't the old carrier. Within a try
// each later roll may replace the candidate of an earlier one, so the order of the rolls sets the
// odds. The passers are picked last, once the carrier is final.
void NewCarrier(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    // Must be read before the loop, which writes its candidates straight into ChosenSlot.
    const int old = g.ice.ChosenSlot;
    const int opening = std::clamp(g.resolution.OpeningChosenSlot, 0, kOnIcePositions);
    const bool threeOnThree = g.ice.SkatersOnIce[1] == 3 && g.ice.SkatersOnIce[2] == 3;
    g.ice.ActingSlot = 0;
    int tries = 0;
    while (g.ice.ActingSlot == 0) {
        if (++tries > kCarrierSearchLimit) {
            g.ice.ChosenSlot = FallbackCarrierPosition(g, P, old);
            break;
        }
        int& chosen = g.ice.ChosenSlot;
        chosen = dice.RollDie(g.ice.ExtraAttacker[P] + 5);
        const int r4 = dice.RollDie(4);
        // An empty position, or one roll in four, sends the puck to position 4 or 5; at three on
        // three only to 4.
        if (SlotOf(g, P, chosen) == 0 || r4 == 1) {
            chosen = 3 + dice.RollDie(2);
            if (threeOnThree) chosen = 4;
        }
        const int r3 = dice.RollDie(3);
        const int r10 = dice.RollDie(10);
        // The higher the opening position's spot code, the likelier a forward is drawn. Code 5
        // meets every threshold, code 3 only the lowest, and code 1 none; a met threshold then
        // counts seven times in ten.
        if (g.ice.SpotCodes[static_cast<std::size_t>(opening)] >= 2 + r3 && r10 <= 7)
            chosen = dice.RollDie(3);
        const int turnover = dice.RollDie(10);
        if (g.flow.PlayResult == Word::To && opening > 3 && turnover <= 9) chosen = dice.RollDie(3);
        if (dice.RollDie(5) == 1) chosen = dice.RollDie(3);
        // Past a hundred tries a defenceman is the candidate, tested like any other, so the
        // carrier found is always the one at the chosen position.
        if (tries > 100) chosen = 3 + dice.RollDie(2);
        const int slot = SlotOf(g, P, chosen);
        if (HasStick(g, P, slot) && chosen != old) g.ice.ActingSlot = slot;
    }
    // After the fallback ActingSlot is still 0, so it is read again from the position. For a
    // carrier found by the draws this gives the same slot.
    g.ice.ActingSlot = SlotOf(g, P, g.ice.ChosenSlot);
    // The skater who took the puck away keeps it.
    const int forced = g.participants.TakeawayPosition;
    // The takeaway position replaces the drawn carrier without the test for a stick or for the old
    // carrier.
    if (forced > 0 && forced <= kOnIcePositions) {
        g.ice.ChosenSlot = forced;
        g.ice.ActingSlot = SlotOf(g, P, forced);
    }
    g.ice.ActingPlayerName = SlotName(g, P, g.ice.ActingSlot);
    g.endStage.LastPuckHolderSlot = 0;
    ctx.participants.PickPassers(ctx);
}

// Feeds the puck in, gives out the spots, then picks shooter and cover, and finally names the
// shooter if the latest line doesn't already do so. The calls depend on this order, since the
// shooter is chosen from the assigned spots.
void ZoneSetUp(GameContext& ctx) {
    Game& g = ctx.game;
    const int P = g.flow.PuckSide;
    g.endStage.LastPuckHolderSlot = 0;
    g.driver.ExcludedShooterSlot = 0;
    bool feed = g.flow.PlayCall != Word::Clear;
    // A rebound kept in the zone after a save has no passer, so no feed is told and the old
    // carrier is forgotten.
    if (g.marks.SaveFollowUp == Word::ReboundOffenseZone && g.flow.PlayResult == Word::Save) {
        g.ice.ActingSlot = 0;
        feed = false;
    }
    if (feed) ctx.puckNarration.DescribeFeedPass(ctx);
    // The spots decide who may shoot and draw dice, so a game unwatched plays as one watched.
    ctx.participants.AssignZoneSpots(ctx);
    // Cleared again so that nothing set since the start of the step bars a skater from being
    // picked.
    g.driver.ExcludedShooterSlot = 0;
    ctx.participants.PickShooter(ctx);
    ctx.participants.PickCoveringDefender(ctx);
    ctx.participants.SetSpotPhrases(ctx);
    const int chosen = std::clamp(g.ice.ChosenSlot, 0, kOnIcePositions);
    // Written after SetSpotPhrases, so that call still sees the code the position had before.
    g.ice.SpotCodes[static_cast<std::size_t>(chosen)] = chosen <= 3 ? kSpotBehind : kSpotOut;
    // The play-call list only serves a watched game's panel.
    if (g.modes.ZoomTarget == Word::None && !g.modes.FastMode) ctx.participants.FillPlayCallList(ctx);

    const int count = g.pbp.PbpLineCount;
    if (g.flow.PlayCall == Word::Penetrate || count <= 0) return;
    const std::string& name = g.ice.ActingPlayerName;
    const std::string_view last = Trim(g.pbp.PbpLines[static_cast<std::size_t>(count)]);
    // A name already at either end of the last line isn't repeated, except after a pass.
    if (BeginsOrEndsWith(last, name) && g.flow.PlayResult != Word::Pass) return;
    const std::string_view previous =
        count >= 2 ? std::string_view(g.pbp.PbpLines[static_cast<std::size_t>(count - 1)])
                   : std::string_view();
    if (previous != ".." && g.flow.PlayResult != Word::Save) NewLine(ctx, P) = ".. ";
    // The line above names him already: the puck comes back to him.
    const bool named =
        BeginsOrEndsWith(Trim(g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)]), name);
    std::string& line = NewLine(ctx, P);
    if (named)
        Set(line, "back to ", name);
    else
        SetPossessionLine(ctx, line, name);
    NameOnCurrentLine(ctx, P, g.ice.ActingSlot);
    g.resolution.GoaliePassTargetName = name;
}

// Tells how the puck travels from the passers to a shooter already chosen, so unlike ZoneSetUp it
// picks no shooter. The passers are picked first because the lines are built from their names.
void ShooterSetUp(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    ctx.participants.PickPassers(ctx);
    const auto& a = g.marks.PasserSlots;
    const std::string& first = g.marks.FirstPasserName;
    const std::string& second = g.marks.SecondPasserName;
    if (a[0] > 0 || a[1] > 0) {
        std::string& line = NewLine(ctx, P);
        if (!(a[0] > 0 && a[1] > 0)) {
            SetPossessionLine(ctx, line, first);
            NameOnCurrentLine(ctx, P, a[0] > 0 ? a[0] : a[1]);
        } else {
            // With two passers, half the rolls give two lines, two in ten join the names with a
            // pass phrase, and three in ten use a plain "to".
            const int r = dice.RollDie(10);
            if (r <= 5) {
                SetPossessionLine(ctx, line, second);
                NameOnCurrentLine(ctx, P, a[1]);
                std::string& to = NewLine(ctx, P);
                Set(to, "to ", first);
                if (dice.RollDie(2) == 1) Set(to, PassPhrase(ctx), " ", first);
                // After a break in the play (or as its first lines) the first passer is told
                // holding the puck rather than taking a pass.
                const int pair = g.pbp.PbpLineCount - 1;
                if ((pair >= 2 && g.pbp.PbpLines[static_cast<std::size_t>(pair - 1)] == "..") || pair == 1)
                    SetPossessionLine(ctx, to, first);
                NameOnCurrentLine(ctx, P, a[0]);
            } else if (r <= 7) {
                Set(line, second, " ", PassPhrase(ctx), " ", first);
                NameOnCurrentLine(ctx, P, a[0]);
            } else {
                Set(line, second, " to ", first);
                NameOnCurrentLine(ctx, P, a[0]);
            }
        }
        SetCurrentSide(ctx, P);
    }
    const int chosen = std::clamp(g.ice.ChosenSlot, 0, kOnIcePositions);
    int& spot = g.ice.SpotCodes[static_cast<std::size_t>(chosen)];
    // Positions 4 and up get code 4 or 5 evenly, while 1 to 3 get 4 in about 97.5 percent of
    // cases. The code is set before SetSpotPhrases, so that call sees the new one.
    spot = 3 + dice.RollDie(2);
    if (dice.RollDie(100) <= 95 && chosen < 4) spot = kSpotMid;
    ctx.participants.PickCoveringDefender(ctx);
    ctx.participants.SetSpotPhrases(ctx);
    Set(NewLine(ctx, P), PassPhrase(ctx), " ", g.ice.ActingPlayerName);
    NameOnCurrentLine(ctx, P, g.ice.ActingSlot);
    g.endStage.LastPuckHolderSlot = g.ice.ActingSlot;
}

// The rolls give 5, 4, 31, 30 and 30 percent in the order listed.
std::string_view InfractionFor(int roll) {
    if (roll <= 5) return "checking from behind";
    if (roll <= 9) return "high sticking";
    if (roll <= 40) return "slashing";
    if (roll <= 70) return "tripping";
    return "hooking";
}

void AwardPenaltyShot(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int D = g.flow.DefendingSide;
    // The foul is charged to position 4 or 5 of the defending side, and to 4 at three on three.
    int pos = 3 + dice.RollDie(2);
    if (g.ice.SkatersOnIce[1] == 3 && g.ice.SkatersOnIce[2] == 3) pos = 4;
    const int fouler = SlotOf(g, D, pos);
    g.endStage.PenaltyShotFoulerSlot = fouler;
    const std::string_view infraction = InfractionFor(dice.RollDie(100));
    g.penalty.PenaltySeverity.assign(infraction);
    g.penalty.PenaltyMinutes = 2;
    const std::string& foulerName = SlotName(g, D, fouler);
    std::string& summary = NewPenaltySummaryLine(g);
    Set(summary, narration::TeamAbbreviation(ctx, D), " ", foulerName, " - ", infraction, " (penalty shot)");
    // The value isn't used, but the roll still advances the dice, so removing it would change the
    // draws that follow. The same holds for the second one below.
    dice.RollDie(10);
    Set(NewLine(ctx), Trim(narration::Phrase(ctx, kPenaltyShotFoulPhrase)), " ", foulerName);
    NameOnCurrentLine(ctx, D, fouler);
    dice.RollDie(10);
    Set(NewLine(ctx), g.ice.ActingPlayerName, " will get a penalty shot!");
    NameOnCurrentLine(ctx, g.flow.PuckSide, g.ice.ActingSlot);
    Set(narration::SummaryLine(ctx, narration::OpenSummaryLine(ctx)), g.ice.ActingPlayerName,
        " is awarded a penalty shot");
}

}  // namespace

// Replaces the text of the line and rolls a die for its wording, so a call made only for display
// still moves the dice.
void SetPossessionLine(GameContext& ctx, std::string& out, std::string_view name) {
    const int kind = kPossessionPhraseBase + ctx.dice.RollDie(3);
    Set(out, name, " ", Trim(narration::Phrase(ctx, kind)));
}

// Turns the situation left by the result into a carrier, shooter and passers. A rush keeps what it
// has, and a retreat only becomes its zone, with no new carrier drawn.
void SetUpNextDecision(GameContext& ctx) {
    Game& g = ctx.game;
    switch (g.flow.PlaySituation) {
        case Word::Rush:
            break;
        case Word::DefenseZoneRetreat:
            g.flow.PlaySituation = Word::DefenseZone;
            break;
        case Word::NeutralZoneRetreat:
            g.flow.PlaySituation = Word::NeutralZone;
            break;
        case Word::DefenseZone:
        case Word::NeutralZone:
            // After a save that the goalie passed on, the carrier is already settled and must not
            // be drawn again.
            if (!(g.marks.SaveFollowUp == Word::GoaliePass && g.flow.PlayResult == Word::Save))
                NewCarrier(ctx);
            break;
        case Word::OffenseZone:
            ZoneSetUp(ctx);
            break;
        case Word::OffenseShooter:
            ShooterSetUp(ctx);
            break;
        case Word::PenaltyShot:
            AwardPenaltyShot(ctx);
            break;
        default:
            // Any other situation starts without a carrier, so the carrier, both passers and the
            // rush flags are cleared.
            g.endStage.LastPuckHolderSlot = 0;
            g.ice.ActingSlot = 0;
            g.marks.PasserSlots = {0, 0};
            g.resolution.RushPassFlagA = 0;
            g.resolution.RushPassFlagB = 0;
            break;
    }
    auto& a = g.marks.PasserSlots;
    // The carrier can't also be his own passer. With carrier 7 and passers 7 and 12, the entries
    // become 0 and 12; the second isn't moved up. The check runs only when both entries are
    // filled.
    if (g.ice.ActingSlot > 0 && a[0] > 0 && a[1] > 0) {
        if (a[0] == g.ice.ActingSlot) a[0] = 0;
        if (a[1] == g.ice.ActingSlot) a[1] = 0;
    }
}

}  // namespace engine
