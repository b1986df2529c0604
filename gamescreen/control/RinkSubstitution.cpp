#include "gamescreen/control/RinkSubstitution.h"

#include "engine/game/OnIce.h"
#include "engine/lines/LineChange.h"
#include "gamescreen/GameScreenModel.h"
#include "gamescreen/control/GoaliePull.h"

namespace gamescreen {

namespace {

using engine::Word;

constexpr const char* kRinkSubDefaultTitle = "Pelvane Hockey";

std::size_t rinkSubAt(int i) { return static_cast<std::size_t>(i); }

LinesClick rinkSubTold(const char* text, const char* title, int side) {
    LinesClick c;
    c.outcome = LinesClick::Outcome::Message;
    c.message = text;
    c.title = title;
    c.side = side;
    return c;
}

LinesClick rinkSubOpens(int side, int position) {
    LinesClick c;
    c.outcome = LinesClick::Outcome::QuickSub;
    c.side = side;
    c.position = position;
    return c;
}

}  // namespace

LinesClick GoalieCommandClick(const engine::GameContext& ctx, const LinesClickInputs& in) {
    const engine::Game& g = ctx.game;
    if (!in.guardOpen) return {};
    const Word s = g.flow.PlaySituation;
    // One shooter against one goalie: there is no net to empty. The continue box is a break
    // like any other, where the side deciding may pull its goalie or put him back.
    if (s == Word::Shootout || s == Word::PenaltyShot) {
        LinesClick beep;
        beep.outcome = LinesClick::Outcome::Beep;
        return beep;
    }
    const int side = LinesWorkSide(g, in.manualSide);
    const GoalieChangeRefusal refusal = CheckGoalieChange(ctx, side);
    if (refusal != GoalieChangeRefusal::None)
        return rinkSubTold(GoalieChangeMessage(refusal), kGoalieRefusalTitle, side);
    return rinkSubOpens(side, engine::kOnIcePositions);
}

LinesClick RinkMarkerClick(const engine::GameContext& ctx, const LinesClickInputs& in, int marker) {
    const engine::Game& g = ctx.game;
    if (!in.guardOpen || marker < 1 || marker > 2 * engine::kOnIcePositions) return {};
    const Word s = g.flow.PlaySituation;
    const bool faceoff = engine::IsFaceoff(s);
    if (!faceoff && s != Word::DefenseZone && s != Word::NeutralZone && s != Word::ContinueBox) return {};
    const int side = marker <= engine::kOnIcePositions ? 1 : 2;
    if (side != g.clock.DecidingSide) {
        LinesClick beep;
        beep.outcome = LinesClick::Outcome::Beep;
        beep.side = side;
        return beep;
    }
    const int position = marker - engine::kOnIcePositions * (side - 1);
    const int offense = DrawnOffenseSide(g);
    const int defense = engine::play::OtherSide(offense);
    // A side short of skaters that has the puck in open play changes nobody from the rink.
    if (g.ice.OnIceSlots[rinkSubAt(side)][rinkSubAt(position)] != 0 && !faceoff && s != Word::ContinueBox &&
        g.ice.SkatersOnIce[rinkSubAt(offense)] < g.ice.SkatersOnIce[rinkSubAt(defense)] &&
        offense == g.clock.DecidingSide)
        return rinkSubTold(kRinkChangeForbiddenText, kRinkChangeForbiddenText, side);
    // After its own icing a side keeps its skaters; the goalie's place stays open.
    if (!g.resolution.InjuryOnPlay && g.incident.IcingLineLock[rinkSubAt(side)] == 1 &&
        ctx.rules().LineChangesOnIcing != 1 && position != engine::kOnIcePositions)
        return rinkSubTold(GoalieChangeMessage(GoalieChangeRefusal::AfterIcing), kRinkSubDefaultTitle, side);
    if (side != offense) return {};
    // The goalie himself changes only at a faceoff; a pulled goalie's extra attacker at any break.
    if (position == engine::kOnIcePositions && g.ice.ExtraAttacker[rinkSubAt(side)] == 0 && !faceoff)
        return {};
    return rinkSubOpens(side, position);
}

void AfterGoalieQuickSub(engine::GameContext& ctx, int side, int extraAttackerBefore, int goalieSlotBefore) {
    if (!engine::play::ValidSide(side)) return;
    engine::Game& g = ctx.game;
    const auto s = rinkSubAt(side);
    const int pulled = g.ice.ExtraAttacker[s];
    if (pulled == 1 && extraAttackerBefore != 1) {
        g.units.PulledGoalie[s] = goalieSlotBefore;
        if (g.ice.CurrentGoalies[s] == 0) g.ice.CurrentGoalies[s] = goalieSlotBefore;
    } else if (pulled != 1 && extraAttackerBefore == 1) {
        g.ice.ExtraAttackerOnIce[s] = 0;
        g.units.DelayedPenaltyPull[s] = 0;
    }
    ctx.lines.SetManpower(ctx);
}

}  // namespace gamescreen
