#include "engine/control/GameLifecycle.h"

#include "engine/driver/GamePreparation.h"
#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"
#include "engine/lines/GoalieChoice.h"

namespace engine {

using namespace play;

namespace {

bool openingFaceoff(const GameContext& ctx) {
    const Game& g = ctx.game;
    return g.clock.CurrentPeriod == 1 && g.clock.PeriodSecondsLeft == MinutesPerPeriod(ctx) * 60;
}

}  // namespace

int NextPregameRosterSide(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.start.NetClient || g.start.NetHost) return 0;
    for (int side = 1; side <= 2; ++side) {
        if (!IsHumanSide(g.Sides, side) || g.control.PregameRosterShown[side] == 1) continue;
        g.control.PregameRosterShown[side] = 1;
        g.flow.CurrentSide = side;
        // The roster opens on the coach's goalie of the day in net, when he dresses.
        const int daily = DailyStarter(ctx, side);
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (slot == daily && g.Sides.SidePlayers[side][slot].TeamNumber == g.Sides.SideTeam[side] &&
                g.Sides.AvailableFlags[side][slot] == 0)
                g.ice.OnIceSlots[side][kOnIcePositions] = slot;
        return side;
    }
    return 0;
}

PregameCues RunPregameSteps(GameContext& ctx, bool rosterShown) {
    Game& g = ctx.game;
    ControlState& c = g.control;
    PregameCues cues;
    const core::SetupRecord* setup = ctx.setup;
    if (setup == nullptr) return cues;  // no settings: no lineups, anthems or narrator
    const bool opening = openingFaceoff(ctx);
    const int P = g.flow.PuckSide;
    // Cued until the screen has shown them: it marks them shown once they are up.
    if (setup->ShowPregameLineups != 0 && opening && !rosterShown && !c.StartingLineupsShown)
        cues.showStartingLineups = true;
    if (SideTeamRecord(ctx, 1).AnthemIndex == SideTeamRecord(ctx, 2).AnthemIndex) c.AnthemPlayed[1] = 1;
    // The visitor's anthem is played at the home side's first press (or the visitor's own
    // against a computer home side), the home anthem at the next: one anthem per press.
    const bool anthemTurn = (IsComputerSide(g.Sides, 2) && P == 1) || P == 2;
    if (c.AnthemPlayed[2] != 1 && setup->NationalAnthem != 0 && IsFaceoff(g.flow.PlaySituation) && opening &&
        g.modes.FastMode != 1 && OnIce(g, 1, 6) > 0 && OnIce(g, 2, 6) > 0 && anthemTurn) {
        const int side = c.AnthemPlayed[1] == 1 ? 2 : 1;
        c.AnthemPlayed[side] = 1;
        g.pbp.PbpLineKinds[1] = 81 + SideTeamRecord(ctx, side).AnthemIndex;
        cues.anthemSide = side;
        return cues;
    }
    // Spoken at the home side's first press that goes on to its call (or the visitor's own
    // against a computer home side).
    const bool announceTurn = (IsComputerSide(g.Sides, 2) && P == 1) || P == 2;
    if (g.modes.ZoomTarget == Word::None && g.modes.FastMode == 0 && setup->NarratorLineups != 0 &&
        setup->NarratorOn != 0 && !c.StartingLineupsAnnounced && opening && announceTurn) {
        c.StartingLineupsAnnounced = true;
        cues.announceLineups = true;
    }
    return cues;
}

bool CloseNeedsConfirmation(const Game& g) { return !g.flow.GameOver; }

void AbandonGame(GameContext& ctx) {
    Game& g = ctx.game;
    g.Sides.GameInProgress = false;
    g.start.NetLocalSide = 0;
    g.start.NetClient = false;
    g.start.NetHost = false;
    PrepareGame(ctx);
    // The preparation marks a game in progress; none is left after abandoning.
    g.Sides.GameInProgress = false;
}

}  // namespace engine
