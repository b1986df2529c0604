// The narration of who ends up with a loose puck: a battle between a player of each side, a
// scramble along the boards, the player who picks the puck up, the player or team now in
// possession, and the goalie covering the puck.
#include "engine/game/OnIce.h"
#include "engine/narration/FlowNarration.h"
#include "engine/narration/LineNames.h"
#include "engine/narration/NarrationLines.h"
#include "engine/narration/ShotNarration.h"

namespace engine {

using namespace narration;

namespace {

constexpr int kInTheCorner = 12;
constexpr int kAlongTheBoards = 13;
constexpr int kFreezeIt = 57;
constexpr int kPuckIsLoose = 63;
constexpr int kLoosePuck = 84;
constexpr int kLooseInFront = 85;
constexpr int kLooseInSlot = 86;
constexpr int kLooseBehindNet = 88;
constexpr int kLooseInCorner = 89;
constexpr int kDeflectedToCorner = 91;
constexpr int kBattlingForIt = 92;
constexpr int kTiedUpAlongBoards = 93;
constexpr int kWhistleSound = 2;

// A battle is not begun in the last seconds of a period.
constexpr int kBattleSecondsBase = 4;
// Draws of a battler before the first eligible one is taken outright; with any eligible
// player on the ice a draw takes one long before this.
constexpr int kBattlerDraws = 1000;

const std::string& PossessionNameOfSlot(const Game& g, int side, int slot) {
    static const std::string none;
    if (!play::ValidSide(side) || !play::ValidSlot(slot)) return none;
    return g.Sides.SlotNames[side][slot];
}

bool Eligible(const Game& g, int side, int position) {
    const int slot = play::OnIce(g, side, position);
    return slot != 0 && g.marks.NoStick[side][slot] == 0;
}

// One battler of a side: positions are drawn as the side's die says and an ineligible one
// (empty, or a player without a stick) is drawn again; a candidate is taken on a roll of 1 in
// 3, or at once by the winning side when he is rated at all. Slot 0 when the side has nobody
// eligible at the positions the draw can reach, so the battle is skipped rather than drawn
// forever.
int DrawBattler(GameContext& ctx, int side, bool attacker, bool wins) {
    const Game& g = ctx.game;
    int firstEligible = 0;
    for (int pos = 1; pos <= (attacker ? 3 : 5); ++pos)
        if (firstEligible == 0 && Eligible(g, side, pos)) firstEligible = pos;
    if (firstEligible == 0) return 0;
    for (int draw = 0; draw < kBattlerDraws; ++draw) {
        int pos = 0;
        if (attacker) {
            pos = ctx.dice.RollDie(3);
        } else {
            pos = 3 + ctx.dice.RollDie(2);
            if (ctx.dice.RollDie(4) == 1) pos = ctx.dice.RollDie(3);
        }
        if (!Eligible(g, side, pos)) continue;
        const int slot = play::OnIce(g, side, pos);
        const core::PlayerRecord& p = play::Player(g, side, slot);
        const int rating = attacker ? p.OffenseRating : p.DefenseRating;
        if (ctx.dice.RollDie(3) == 1 || (wins && rating > 0)) return slot;
    }
    return play::OnIce(g, side, firstEligible);
}

}  // namespace

void narration::DescribeBoardBattle(GameContext& ctx) {
    std::string& s = Line(ctx, OpenLine(ctx));
    const int r = ctx.dice.RollDie(20);
    auto corner = [&] { return Phrase(ctx, kInTheCorner); };
    auto boards = [&] { return Phrase(ctx, kAlongTheBoards); };
    switch (r) {
        case 1:
            Set(s, "battling for it ", corner());
            break;
        case 2:
            Set(s, "fighting for the puck ", corner());
            break;
        case 3:
            Set(s, corner(), " battling for the puck");
            break;
        case 4:
            Set(s, corner(), " trying to win the puck");
            break;
        case 5:
            Set(s, "battling for it ", boards());
            break;
        case 6:
            Set(s, "fighting for the puck ", boards());
            break;
        case 7:
            Set(s, boards(), " battling for the puck");
            break;
        case 8:
            Set(s, boards(), " trying to win the puck");
            break;
        case 9:
            Set(s, "bouncing puck ", corner());
            break;
        case 10:
            s = "the puck is moving along the boards";
            break;
        case 11:
            Set(s, "pinned ", boards());
            break;
        case 12:
            Set(s, "a scrum now ", boards());
            break;
        case 13:
            Set(s, "trying to kick it out ", boards());
            break;
        case 14:
            Set(s, "play is tied up ", boards());
            break;
        default:
            Set(s, "battling for the puck ", corner());
            break;
    }
}

void ShotNarration::DescribePuckBattle(GameContext& ctx) {
    Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    const int winner = play::ValidSide(g.driver.PuckBattleSide) ? g.driver.PuckBattleSide : off;
    if (g.clock.PeriodSecondsLeft <= kBattleSecondsBase + ctx.dice.RollDie(3)) return;

    const int first = OpenLine(ctx);
    Set(Line(ctx, first), Phrase(ctx, ctx.dice.RollDie(10) <= 3 ? kPuckIsLoose : kLoosePuck));
    const int boardRoll = ctx.dice.RollDie(10);
    bool boards = g.flow.PlayResult == Word::To && boardRoll == 1;
    // The die of each combined test is rolled whatever the result or the spot gives.
    const bool placed = ctx.dice.RollDie(3) == 1;
    if ((g.flow.PlayResult == Word::Miss || g.flow.PlayResult == Word::Save) && placed) {
        const int r = ctx.dice.RollDie(10);
        const int kind = r == 1             ? kLooseInFront
                         : r == 2           ? kLooseInSlot
                         : r == 4 || r == 5 ? kLooseInCorner
                         : r >= 6 && r <= 8 ? kDeflectedToCorner
                                            : kLooseBehindNet;
        Set(Line(ctx, first), Phrase(ctx, kind));
        if (r >= 3) boards = true;
    }
    TagLineSide(ctx, first, off);
    if (ctx.dice.RollDie(2) == 1 && boards) {
        DescribeBoardBattle(ctx);
        TagLineSide(ctx, g.pbp.PbpLineCount, off);
    }

    const int attacker = DrawBattler(ctx, off, true, winner == off);
    const int defender = attacker == 0 ? 0 : DrawBattler(ctx, def, false, winner == def);
    if (attacker == 0 || defender == 0) return;
    const std::string& visitor = PossessionNameOfSlot(g, 1, off == 1 ? attacker : defender);
    const std::string& home = PossessionNameOfSlot(g, 2, off == 2 ? attacker : defender);

    int n = OpenLine(ctx, off);
    Set(Line(ctx, n), visitor, " and ", home, "..");

    n = OpenLine(ctx, off);
    std::string& s = Line(ctx, n);
    const int r = ctx.dice.RollDie(10);
    if (r <= 2)
        Set(s, Phrase(ctx, kTiedUpAlongBoards));
    else if (r == 3)
        s = "scrambling for the puck";
    else if (r == 4)
        s = "battling for the puck";
    else if (r <= 7)
        s = "tied up along the boards";
    else
        Set(s, Phrase(ctx, kBattlingForIt));
    const int spot = g.ice.ChosenSlot >= 1 && g.ice.ChosenSlot <= kOnIcePositions
                         ? g.ice.SpotCodes[static_cast<std::size_t>(g.ice.ChosenSlot)]
                         : 0;
    const bool tiedUp = ctx.dice.RollDie(10) <= 3;
    if (spot == 1 && tiedUp) Set(s, Phrase(ctx, kTiedUpAlongBoards));

    const std::string& W = winner == 1 ? visitor : home;
    n = OpenLine(ctx, winner);
    std::string& w = Line(ctx, n);
    switch (ctx.dice.RollDie(10)) {
        case 1:
            Set(w, W, " comes away with it");
            break;
        case 2:
            Set(w, W, " gets it");
            break;
        case 3:
            Set(w, W, " has it now");
            break;
        case 4:
            Set(w, W, " gets the puck");
            break;
        case 5:
            Set(w, W, " gains possession");
            break;
        case 6:
            Set(w, W, " wins the battle");
            break;
        case 7:
            Set(w, "won by ", W);
            break;
        case 8:
            Set(w, W, " comes out with the puck");
            break;
        default:
            Set(w, W, " wins that one");
            break;
    }
}

void ShotNarration::DescribePuckRecovered(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const Word result = g.flow.PlayResult;
    if (result != Word::Miss && result != Word::Block && result != Word::Save && result != Word::Hit) return;
    const int side = play::ValidSide(nar.RecoverySide) ? nar.RecoverySide : g.flow.PuckSide;
    nar.PickedReceiverPosition = g.ice.ChosenSlot;
    const std::string& name = g.ice.ActingPlayerName;
    const int n = OpenLine(ctx, side);
    Set(Line(ctx, n), name, " ", PossessionWordsByTens(ctx));
    nar.PuckHolderName = name;
    nar.PuckMarkerSlot = g.ice.ActingSlot;
    nar.LastCarrierSlot = g.ice.ActingSlot;
    nar.LastCarrierPos = 0;
    for (int pos = 1; pos <= kOnIcePositions; ++pos)
        if (g.ice.ActingSlot != 0 && play::OnIce(g, g.flow.PuckSide, pos) == g.ice.ActingSlot)
            nar.PuckMarkerPosition = nar.LastCarrierPos = pos;
    if (result == Word::Block || g.pbp.PbpLineCount <= 2) return;
    // Named at either end of the line before: the new line would say it again.
    const std::string_view before = PlayLineText(ctx, n - 1);
    if (NamesAtAnEnd(before, name)) WithdrawLine(ctx);
}

void FlowNarration::DescribePossession(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int side = play::ValidSide(nar.RecoverySide) ? nar.RecoverySide : g.flow.PuckSide;
    const int n = OpenLine(ctx);
    bool onIce = false;
    for (int pos = 1; pos <= kOnIcePositions; ++pos) {
        if (nar.PossessionNamedSlot != 0 && play::OnIce(g, side, pos) == nar.PossessionNamedSlot) {
            onIce = true;
            nar.PickedReceiverPosition = pos;
        }
    }
    std::string& s = Line(ctx, n);
    if (onIce) {
        Set(s, g.ice.ActingPlayerName, " ", PossessionWords(ctx));
    } else {
        const int named = play::ValidSide(nar.PossessionNamedSide) ? nar.PossessionNamedSide : side;
        Set(s, TeamName(ctx, named), " ", PossessionWords(ctx));
    }
    nar.PuckHolderName = g.ice.ActingPlayerName;
    TagLineSide(ctx, n, side);
}

void ShotNarration::DescribeGoalieFreeze(GameContext& ctx) {
    const NarrationState& nar = ctx.game.narration;
    if (nar.GoalReviewed || nar.SaveHeld) return;
    Set(Line(ctx, OpenLine(ctx, 0, kWhistleSound)), Phrase(ctx, kFreezeIt));
}

}  // namespace engine
