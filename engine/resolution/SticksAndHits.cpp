// Colour no result branch asked for: a rare broken stick on a defender, the line for a stick
// broken in the play, and now and then a hard hit with the crowd's or the club's reaction.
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

// Adds incidental colour once the play's result and next situation are known. AddSticksAndHits
// first gives a defender a rare chance to break his stick, then tells a stick broken in the play,
// and finally may knock down a skater of the side with the puck. The hit's slots are shared with
// the injury check, so they are cleared on each call before the tests that can end the method
// early.
constexpr int kBrokenStickOdds = 1000;
constexpr int kRandomHitOdds = 150;
constexpr int kAgitatedHitOdds = 10;
constexpr int kLateSeconds = 30;  // no random hit in the period's last seconds
constexpr int kClubReactionOdds = 40;
constexpr int kWantsPenaltyPhrase = 202;
constexpr int kNoCallPhrase = 209;

}  // namespace

void AddSticksAndHits(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    NarrationState& nar = g.narration;
    const bool faceoffNext = IsFaceoff(g.flow.PlaySituation);

    // The die stands first in the condition, so it is rolled on every call, whatever the other
    // flags say.
    if (dice.RollDie(kBrokenStickOdds) == 1 && !nar.StickBreakOnPlay && !faceoffNext)
        ctx.flowNarration.BreakDefenderStick(ctx);

    // StickBrokeThisPlay, the period's end and the game's end each suppress the line.
    if (nar.StickBreakOnPlay && !nar.StickBrokeThisPlay && g.clock.PeriodEndMarks[0] != 1 &&
        !g.flow.GameOver) {
        const int n = narration::OpenLine(ctx, nar.BrokenStickSide);
        dice.RollDie(10);
        Set(narration::Line(ctx, n), nar.BrokenStickName, " broke his stick");
    }

    g.incident.HitPlayerSlot = 0;
    g.incident.RunOverSlot = 0;
    const int r150 = dice.RollDie(kRandomHitOdds);
    const int r10 = dice.RollDie(kAgitatedHitOdds);
    const auto& agitated = g.resolution.AgitatedPlayers;
    // A hit comes one time in 150, or one in ten while both sides have agitated players.
    const bool chance = r150 == 1 || (r10 == 1 && agitated[1] > 0 && agitated[2] > 0);
    if (!chance || g.flow.PlaySituation == Word::Rush || g.clock.PeriodSecondsLeft <= kLateSeconds ||
        g.box.DelayedPenaltyState != 0 || g.flow.PlayResult == Word::Penalty ||
        g.flow.PlayResult == Word::Goal)
        return;
    const int P = g.flow.PuckSide;
    const int slot = SlotOf(g, P, dice.RollDie(5));
    // An empty position means no hit at all; another skater is not drawn.
    if (slot == 0) return;
    g.incident.HitPlayerSlot = slot;
    // The player knocked down is one the injury check may find hurt.
    g.incident.RunOverSlot = slot;
    g.marks.BoardsFight = true;
    const std::string_view name = Trim(g.Sides.SidePlayers[P][slot].ShortName);
    const int how = dice.RollDie(10);
    Set(NewLine(ctx, P), name,
        how <= 3   ? " just got run over!"
        : how <= 5 ? " just got tripped!"
                   : " just got leveled!");
    NameOnCurrentLine(ctx, P, slot);
    std::string& call = NewLine(ctx, P);
    Set(call, Trim(narration::Phrase(ctx, kNoCallPhrase)), "!");
    // After a save or before a faceoff the fixed text replaces the phrase, which has been drawn by
    // then in either case.
    if (g.flow.PlayResult == Word::Save || faceoffNext) call = "no call!";
    if (dice.RollDie(kClubReactionOdds) != 1) return;
    const std::string_view team = narration::TeamName(ctx, P);
    std::string& s = NewLine(ctx, P);
    // The first two reactions have a tenth each and the other four a fifth each.
    const int r = dice.RollDie(10);
    if (r == 1)
        Set(s, "that hit upset ", team, "!");
    else if (r == 2)
        Set(s, team, " is upset with the hit!");
    else if (r <= 4)
        Set(s, team, " is furious with the hit!");
    else if (r <= 6)
        Set(s, team, " is irate with the hit!");
    else if (r <= 8)
        Set(s, team, " ", narration::PhraseLowVariant(ctx, kWantsPenaltyPhrase));
    else
        Set(s, team, " didn't like that hit!");
}

}  // namespace engine
