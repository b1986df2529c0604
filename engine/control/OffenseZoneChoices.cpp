#include "engine/control/OffenseZoneChoices.h"

#include <memory>

#include "engine/driver/AnalysisRun.h"
#include "engine/game/OnIce.h"

namespace engine {

namespace {

int chosenSpot(const Game& g) {
    const int chosen = g.ice.ChosenSlot;
    if (chosen < 0 || chosen > kOnIcePositions) return 0;
    return g.ice.SpotCodes[static_cast<std::size_t>(chosen)];
}

// The shot the attacker would take, evaluated on a copy: only the call is left as the shot.
void previewShot(GameContext& ctx) {
    Game& g = ctx.game;
    const auto scratch = std::make_unique<Game>();
    const PlayWeights& w = AnalysePlayCall(ctx, *scratch, Word::Shoot);
    g.control.ShotPreviewPercent = ShotOnGoalPercent(w.GoalWeight, w.SaveWeight);
    g.flow.PlayCall = Word::Shoot;
}

void setZonePanel(GameContext& ctx) {
    Game& g = ctx.game;
    ControlState& c = g.control;
    core::Dice& dice = ctx.dice;
    const int O = play::ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int D = play::OtherSide(O);
    const int spot = chosenSpot(g);

    c.ClearAllowed = true;

    c.PassAllowed = true;
    // Both dice are rolled on every panel, whatever the spot and the skaters give.
    const int noPass = dice.RollDie(2);
    if (spot > 2 && noPass == 1) c.PassAllowed = false;
    const int passAgain = dice.RollDie(10);
    if (g.ice.SkatersOnIce[D] < g.ice.SkatersOnIce[O] && passAgain <= 9) c.PassAllowed = true;

    c.ShootAllowed = spot > 2;
    // No wraparound while a goalie is pulled at either end.
    if (g.ice.ExtraAttacker[1] == 1 || g.ice.ExtraAttacker[2] == 1) g.marks.WraparoundChance = false;
    if (spot == 1 && g.marks.WraparoundChance) c.ShootAllowed = true;

    c.ShotPreviewPercent = -1;
    if (c.ShootAllowed) previewShot(ctx);
    if (spot == 1) c.ShooterPassAllowed = true;

    c.RetreatAllowed = dice.RollDie(100) <= RetreatChance(spot);
}

void setShooterPanel(GameContext& ctx) {
    Game& g = ctx.game;
    ControlState& c = g.control;
    core::Dice& dice = ctx.dice;
    c.ShooterPassAllowed = dice.RollDie(2) != 1;
    if (chosenSpot(g) == 1) c.ShooterPassAllowed = true;
    // The band the user is shown is the shot's share blurred by two dice, never the share itself.
    const int up = dice.RollDie(5);
    const int down = dice.RollDie(5);
    c.ShotBand = ShotBandOf(g.weights.ShotWeight / 10.0 + up - down);
}

}  // namespace

int ShotOnGoalPercent(int goalShare, int saveShare) {
    const int s = goalShare + saveShare;
    if (s <= 0 || s > 1000) return -1;
    return (s + 5) / 10;
}

int ShotBandOf(double value) {
    if (value <= 10) return 0;
    if (value <= 20) return 1;
    if (value <= 30) return 2;
    if (value <= 40) return 3;
    return 4;
}

std::string_view ShotBandText(int band) {
    static constexpr std::string_view kBands[] = {"0-10%", "10-20%", "20-30%", "30-40%", "40+%"};
    return band >= 0 && band <= 4 ? kBands[band] : std::string_view();
}

int RetreatChance(int spot) {
    switch (spot) {
        case 3:
            return 50;
        case 4:
            return 70;
        case 5:
            return 90;
        default:
            return 0;
    }
}

void SetOffenseZoneChoices(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.start.NetClient) return;  // the host's buttons arrive with its play box
    g.control.ZoneCallsOffered = ctx.rules().OffensiveZonePlayCalls == 1;
    if (g.flow.PlaySituation == Word::OffenseZone) setZonePanel(ctx);
    if (g.flow.PlaySituation == Word::OffenseShooter) setShooterPanel(ctx);
}

}  // namespace engine
