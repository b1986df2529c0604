/*
 * Plays a game forward with simple rules: one class fills the ice slots of a side, the other turns
 * the play result already in the game state into statistics, a score and the next situation. Both
 * work on the shared engine::Game inside the context, so the slots set by a line change are the
 * ones the next resolution credits. A resolution reads PlayResult, PuckSide and ActingSlot, and
 * leaves PlaySituation, PuckSide and DefendingSide ready for the following play. The unit rotation
 * is the only state held outside the context.
 */
#include "tests/support/EngineStandIns.h"

#include <algorithm>

#include "engine/game/OnIce.h"
#include "engine/lines/LineChange.h"

namespace pelvane::test {

using engine::Game;
using engine::Word;

namespace {

// A slot counts only if its player belongs to the team now on that side, is flagged 0 in
// AvailableFlags and has no penalty time left; team number 0 marks an empty slot.
bool dressed(const Game& g, int side, int slot) {
    const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
    return p.TeamNumber == g.Sides.SideTeam[side] && p.TeamNumber != 0 &&
           g.Sides.AvailableFlags[side][slot] == 0 && g.box.PenaltyBoxSeconds[side][slot] <= 0;
}

engine::Word faceoffIn(bool defenseZone, int zoneSide) {
    if (defenseZone) return zoneSide == 1 ? Word::FaceoffDefense11 : Word::FaceoffDefense21;
    return zoneSide == 1 ? Word::FaceoffNeutral11 : Word::FaceoffNeutral21;
}

// The clamp admits slot 0, so a credit for an empty ice position lands in entry 0 instead of
// outside the array.
core::StatBlockRecord& gameStats(Game& g, int side, int slot) {
    return g.Sides.SidePlayers[side][std::clamp(slot, 0, core::kSideSlots)].stats(3);
}

}  // namespace

void StandInLines::ApplyGamePlanLines(engine::GameContext& ctx, int side) { ChangeLines(ctx, side); }

void StandInLines::ChangeLines(engine::GameContext& ctx, int side) {
    if (!core::IsGameSide(side)) return;
    // Must run before the loop below, which reads slot 6 to keep the goalie out of the skater
    // lists; slots 1 to 5 are then overwritten.
    engine::ChangeLines(ctx, side);
    Game& g = ctx.game;
    std::vector<int> forwards, defence;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!dressed(g, side, slot) || slot == g.ice.OnIceSlots[side][6]) continue;
        const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
        if (p.PlaysGoal == 1) continue;
        (p.PlaysDefense == 1 ? defence : forwards).push_back(slot);
    }
    const int turn = turns_[side]++;
    // Takes member i of a unit, wrapping round the full units. With 13 forwards in threes there
    // are 4 units, so turn 5 gives unit 1, list indexes 3 to 5, and the 13th forward is not
    // picked. An empty list gives 0, an empty position.
    const auto pick = [](const std::vector<int>& list, int group, int size, int i) {
        if (list.empty()) return 0;
        const int groups = std::max(1, static_cast<int>(list.size()) / size);
        return list[static_cast<std::size_t>(((group % groups) * size + i) % static_cast<int>(list.size()))];
    };
    for (int i = 0; i < 3; ++i) g.ice.OnIceSlots[side][1 + i] = pick(forwards, turn, 3, i);
    for (int i = 0; i < 2; ++i) g.ice.OnIceSlots[side][4 + i] = pick(defence, turn, 2, i);
    const int skaters = g.ice.SkatersOnIce[side];
    // Four skaters leave slots 1, 2, 4 and 5; three leave 2, 4 and 5.
    if (skaters <= 4) g.ice.OnIceSlots[side][3] = 0;
    if (skaters <= 3) g.ice.OnIceSlots[side][1] = 0;
}

void StandInResolution::ResolvePlay(engine::GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = engine::play::ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int D = engine::play::OtherSide(P);
    // Sides, skater counts and ice slots are recorded before the result changes anything, so they
    // describe the start of the play.
    g.marks.PlayStartSides = {P, D};
    g.marks.PlayStartSkaters = g.ice.SkatersOnIce;
    g.marks.PreviousOnIce = g.ice.OnIceSlots;
    ctx.clock.ComputePlayTime(ctx);
    if (g.clock.PlayTime < 1) g.clock.PlayTime = 5 + dice.RollDie(20);

    int shooter = g.ice.ActingSlot;
    if (shooter < 1 || shooter > core::kSideSlots) shooter = g.ice.OnIceSlots[P][2];
    const int goalie = g.ice.OnIceSlots[D][6];
    // A skater standing in slot 6 also makes the net empty; the goal is then charged to
    // CurrentGoalies as an empty-net goal, not as a goal against.
    const bool emptyNet = goalie == 0 || g.Sides.SidePlayers[D][goalie].PlaysGoal != 1;
    const int period = std::clamp(g.clock.CurrentPeriod, 0, 20);
    const Word r = g.flow.PlayResult;
    int next = P;
    Word situation = Word::NeutralZone;
    switch (r) {
        case Word::Goal:
        case Word::ClearGoal:
            ++g.score.SideScores[P];
            ++gameStats(g, P, shooter).Goals;
            ++gameStats(g, P, shooter).ShotsOnGoal;
            ++g.marks.ShotsByPeriod[P][static_cast<std::size_t>(period)];
            if (emptyNet)
                ++gameStats(g, D, g.ice.CurrentGoalies[D]).EmptyNetGoals;
            else
                ++gameStats(g, D, goalie).GoalsAgainst;
            situation = Word::FaceoffCenter1;
            next = 1;
            break;
        case Word::Save:
        case Word::SaveFreeze:
        case Word::ClearSave:
            ++gameStats(g, P, shooter).ShotsOnGoal;
            ++g.marks.ShotsByPeriod[P][static_cast<std::size_t>(period)];
            ++gameStats(g, D, goalie).Saves;
            // SaveFreeze short-circuits the test and draws no die, while the other saves use one
            // draw to choose between a faceoff and play going on.
            if (r == Word::SaveFreeze || dice.RollDie(2) == 1) {
                situation = faceoffIn(true, D);
                next = 1;
            } else {
                situation = Word::DefenseZone;
                next = D;
            }
            break;
        case Word::Miss:
            ++gameStats(g, P, shooter).MissedShots;
            situation = Word::DefenseZone;
            next = D;
            break;
        case Word::Block:
            ++gameStats(g, D, g.ice.OnIceSlots[D][4 + dice.RollDie(2) - 1]).BlockedShots;
            situation = dice.RollDie(2) == 1 ? Word::OffenseZone : Word::DefenseZone;
            next = situation == Word::OffenseZone ? P : D;
            break;
        case Word::Hit:
        case Word::HitTakeaway:
            ++gameStats(g, D, g.ice.OnIceSlots[D][1 + dice.RollDie(5) - 1]).Hits;
            next = r == Word::HitTakeaway ? D : P;
            situation = Word::NeutralZone;
            break;
        case Word::Penalty:
        case Word::Fight:
            // Only the team's minutes and the opportunity count change here; no player is put in
            // the box and SkatersOnIce stays as it was.
            g.box.TeamPenaltyMinutes[D] += 2;
            ++g.specialTeams.PowerPlayOpportunities[P];
            situation = faceoffIn(true, D);
            next = 1;
            break;
        case Word::Offsides:
        case Word::Offside:
        case Word::Icing:
            situation = faceoffIn(r == Word::Icing, P);
            next = 1;
            break;
        case Word::OffenseZone:
        case Word::OffenseShooter:
        case Word::Rush:
        case Word::DefenseZone:
        case Word::NeutralZone:
            situation = r;
            break;
        case Word::ToDefense:
            next = D;
            situation = Word::DefenseZone;
            break;
        case Word::ToRush:
            next = D;
            situation = Word::Rush;
            break;
        case Word::To:
        case Word::ToNeutral:
        case Word::ToClear:
        case Word::Giveaway:
        case Word::Takeaway:
        case Word::Clear:
            next = D;
            situation = Word::NeutralZone;
            break;
        case Word::MoveUp:
            situation = g.flow.PlaySituation == Word::DefenseZone ? Word::NeutralZone : Word::OffenseZone;
            break;
        case Word::Delay:
        case Word::PuckFrozen:
            situation = faceoffIn(false, P);
            next = 1;
            break;
        default:
            situation = g.flow.PlaySituation == Word::DefenseZone ? Word::NeutralZone : Word::OffenseZone;
            break;
    }
    // Stored only after the switch, because MoveUp and the default case still read the old
    // situation to step from the defense zone to neutral, or otherwise to offense.
    g.flow.PlaySituation = situation;
    g.flow.PuckSide = next;
    g.flow.DefendingSide = engine::play::OtherSide(next);
    g.flow.RushType = Word::Rush2On1;
    const int n = g.pbp.NewPbpLine();
    g.pbp.PbpLines[static_cast<std::size_t>(n)] =
        g.Sides.SlotNames[P][std::clamp(shooter, 0, core::kSideSlots)];
    g.pbp.PbpLines[static_cast<std::size_t>(n)] += ' ';
    g.pbp.PbpLines[static_cast<std::size_t>(n)] += engine::Text(r);
    g.pbp.PbpLineSides[static_cast<std::size_t>(n)] = P;
}

}  // namespace pelvane::test
