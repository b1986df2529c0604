// The pieces the breakout, carry, dump-in, entry and rush narration share: who receives a pass
// up the ice, and the check on a carrier who then gets past his checker.
#include "engine/narration/PuckMoving.h"

#include "engine/narration/NarrationLines.h"

namespace engine::narration {

namespace {
constexpr int kHasControl = 99;  // + 1..3: has control, has the puck, in possession
constexpr int kPressuredBy = 103;
constexpr int kTightlyCheckedBy = 183;
}  // namespace

int PositionOf(const Game& g, int side, int slot) {
    if (!play::ValidSide(side) || !play::ValidSlot(slot)) return 0;
    for (int pos = 1; pos <= kOnIcePositions; ++pos)
        if (g.ice.OnIceSlots[side][pos] == slot) return pos;
    return 0;
}

bool NamedAtEdge(std::string_view line, std::string_view name) {
    line = Trim(line);
    if (name.empty() || line.size() < name.size()) return false;
    return line.substr(0, name.size()) == name || line.substr(line.size() - name.size()) == name;
}

std::string_view LineBefore(const GameContext& ctx, int n) {
    if (n < 2) return {};
    return ctx.game.pbp.PbpLines[static_cast<std::size_t>(n - 1)];
}

std::string_view PossessionPhrase(GameContext& ctx) {
    const int kind = kHasControl + ctx.dice.RollDie(3);
    return Phrase(ctx, kind);
}

void PickPassReceiver(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    g.flow.CurrentSide = off;
    nar.PickedReceiverPosition = 0;
    // A position 1..5, a defenceman's replaced by a forward's three times in ten: forwards 12 in
    // 50 each, defencemen 7 in 50.
    static constexpr PositionWeights kReceiver{0, 12, 12, 12, 7, 7, 0};
    const int pos = DrawPosition(ctx, kReceiver, [&](int p) {
        const int slot = play::OnIce(g, off, p);
        if (!play::ValidSlot(slot) || !HasStick(g, off, slot)) return false;
        return nar.BreakoutPassMade || SlotName(g, off, slot) != nar.ShotPasserName;
    });
    // The carrier's name outlives a change of possession: once the other side has the puck it
    // names one of their players, and a pass to him would hand the puck over without a turnover.
    // The attacking team's own name stands for a carrier who has gone off.
    bool carrierOurs = nar.ShotPasserName == TeamName(ctx, off);
    for (int p = 1; p <= kOnIcePositions && !carrierOurs; ++p) {
        const int slot = play::OnIce(g, off, p);
        carrierOurs = play::ValidSlot(slot) && slot != g.ice.CurrentGoalies[off] &&
                      SlotName(g, off, slot) == nar.ShotPasserName;
    }
    auto toCarrier = [&] {
        if (!carrierOurs) return;
        nar.PickedReceiverName = nar.ShotPasserName;
        nar.PickedReceiverPosition = PositionOf(g, off, nar.ShotPasserSlot);
    };
    if (pos == 0) {
        nar.BreakoutPassMade = true;
        // Nobody can take it: no receiver of an earlier pick in the step is named again.
        nar.PickedReceiverName.clear();
        toCarrier();
    } else {
        nar.PickedReceiverPosition = pos;
        nar.PickedReceiverName = SlotName(g, off, play::OnIce(g, off, pos));
    }
    if (carrierOurs && nar.BreakoutPassMade && g.driver.ZoneAdvanceNote[0] == 1)
        nar.PickedReceiverName = nar.ShotPasserName;
    if (g.flow.PlayResult == Word::Offsides && nar.BreakoutPassMade) toCarrier();
    nar.PassReceiverPos = nar.PickedReceiverPosition;
}

std::string_view ReceiverWithinLine(const GameContext& ctx) {
    const std::string_view receiver = ctx.game.narration.PickedReceiverName;
    if (receiver.empty() || (receiver != TeamName(ctx, 1) && receiver != TeamName(ctx, 2))) return receiver;
    return "a teammate";
}

void DescribeCarrierChecked(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    if (nar.ClearedOverGlass || IsClearShot(g.flow.PlayResult) || nar.CarrierCheckNarrated) return;
    const int off = g.flow.PuckSide;
    const int count = g.pbp.PbpLineCount;
    const bool nameHim = count == 0 || !NamedAtEdge(Line(ctx, count), nar.CheckedCarrierName) ||
                         Line(ctx, count).starts_with("..");
    if (nameHim) {
        std::string& s = Line(ctx, OpenLine(ctx, off));
        const int kind = kHasControl + ctx.dice.RollDie(2);
        Set(s, nar.CheckedCarrierName, " ", Phrase(ctx, kind));
        nar.PuckHolderName = nar.CheckedCarrierName;
    }
    std::string& s = Line(ctx, OpenLine(ctx, off));
    const int kind = ctx.dice.RollDie(10) <= 3 ? kPressuredBy : kTightlyCheckedBy;
    Set(s, Phrase(ctx, kind), " ", nar.CheckingDefenderName);
    nar.CarrierCheckNarrated = true;
}

void DescribeDekePastDefender(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.narration.ClearedOverGlass || IsClearShot(g.flow.PlayResult)) return;
    static constexpr std::string_view kWordings[] = {
        "able to deke past him",
        "gets around him",
        "drives around him",
        "protects the puck and gets past him",
        "stickhandles around the defender",
        "skates around him",
        "dekes past him",
        "dekes past him",
        "dekes past him",
    };
    const int n = OpenLine(ctx);
    const std::string_view wording = kWordings[ctx.dice.RollDie(9) - 1];
    std::string& s = Line(ctx, n);
    if (n == 1)
        Set(s, g.ice.ActingPlayerName, " ", wording);
    else
        Set(s, wording);
}

}  // namespace engine::narration
