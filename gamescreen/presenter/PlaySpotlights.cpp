/*
 * Reads a finished play out of the game and works out which player cards to show, with their
 * captions and timing. PlanSpotlights drives it: the game is flattened into SpotlightInputs,
 * ChooseSpotlights turns those and the preferences into cards and a layout, and each card then
 * gets a caption from the player's record. PlaceSpotlight stands apart and turns a layout and card
 * number into screen edges. Nothing is kept between calls and the game is only read.
 */
#include "gamescreen/presenter/PlaySpotlights.h"

#include <algorithm>
#include <cmath>

#include "engine/game/StoredFlags.h"

namespace gamescreen {

namespace {

using engine::Word;

// The order is an index into SpotlightPrefs::kinds and, through SpotlightPrefsOf, into the setup
// record's PostPlayPopups, so a reordering here would tie the preferences to the wrong cards.
enum Kind { kGoals, kGoalsAssists, kPenalties, kFights, kGreatSaves };
constexpr int kGoalPlace = 6;

// A player's on-ice place as the play began: the highest matching position, 0 none.
int positionOf(const SpotlightInputs& in, int side, int slot) {
    // An empty place in the snapshot holds 0, so without the slot test a missing player would
    // match an empty place.
    if (slot <= 0 || side < 1 || side > 2) return 0;
    for (int p = kGoalPlace; p >= 1; --p)
        if (in.snapshotSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] == slot) return p;
    return 0;
}

// Scans down from the goal place, so with positions 2 and 5 flagged it gives 5. The side is not
// checked and must be 1 or 2.
int highestPenalised(const SpotlightInputs& in, int side) {
    for (int p = kGoalPlace; p >= 1; --p)
        if (in.penalisedAt[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] == 1) return p;
    return 0;
}

bool anyPenalised(const SpotlightInputs& in) {
    for (int side = 1; side <= 2; ++side)
        if (highestPenalised(in, side) > 0) return true;
    return false;
}

int slotAt(const SpotlightInputs& in, int side, int position) {
    return in.snapshotSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(position)];
}

void goalCards(const SpotlightInputs& in, const SpotlightPrefs& prefs, SpotlightChoice& out) {
    const int side = in.playSide;
    // A scorer at no starting position still gets his card; he is shown as a centre.
    const int scorerAt = positionOf(in, side, in.scorerSlot);
    out.cards.push_back({1, side, in.scorerSlot, scorerAt > 0 ? scorerAt : 2, SpotlightEvent::Goal, 0});
    if (prefs.kinds[kGoalsAssists]) {
        for (int a = 0; a < 2; ++a) {
            const int slot = in.assistSlots[static_cast<std::size_t>(a)];
            const int at = positionOf(in, side, slot);
            // Card numbers count only the cards kept, while assistIndex keeps the original order:
            // assistSlots {0, 14} with 14 on the ice gives one assist as card 2 with assistIndex
            // 1, in a Pair.
            if (slot == 0 || at == 0) continue;  // an assist at no position is not counted
            out.cards.push_back(
                {static_cast<int>(out.cards.size()) + 1, side, slot, at, SpotlightEvent::Assist, a});
        }
    }
    out.layout = out.cards.size() == 3   ? SpotlightLayout::Trio
                 : out.cards.size() == 2 ? SpotlightLayout::Pair
                                         : SpotlightLayout::Single;
}

// Exactly one penalty with no pairing gives a single card; one on each side, or pairedPenalty 1
// with both sides counted, gives a penalty pair; pairedPenalty 2 gives a fight pair. Counts of 2
// and 1 with pairedPenalty 0 match no case and give no card.
void penaltyCards(const SpotlightInputs& in, const SpotlightPrefs& prefs, SpotlightChoice& out) {
    const int offense = in.penaltyCount[static_cast<std::size_t>(in.offenseSide)];
    const int defense = in.penaltyCount[static_cast<std::size_t>(in.defenseSide)];
    const int c1 = in.penaltyCount[1], c2 = in.penaltyCount[2];
    auto pair = [&](SpotlightEvent event) {
        // Visitors on the left card, home on the right, whoever had the puck. A side with no
        // flagged place (a bench penalty) gets no card.
        for (int side = 1; side <= 2; ++side) {
            const int p = highestPenalised(in, side);
            if (p == 0) continue;
            out.cards.push_back(
                {static_cast<int>(out.cards.size()) + 1, side, slotAt(in, side, p), p, event, 0});
        }
        out.layout = SpotlightLayout::Pair;
    };
    if (in.pairedPenalty == 0 && offense + defense == 1) {
        const int side = defense != 0 ? in.defenseSide : in.offenseSide;
        const int p = in.goaliePenalised ? kGoalPlace : highestPenalised(in, side);
        if (p == 0) return;
        out.cards.push_back({1, side, slotAt(in, side, p), p, SpotlightEvent::Penalty, 0});
        out.layout = SpotlightLayout::Single;
    } else if (((c1 == 1 && c2 == 1 && in.pairedPenalty == 0) || in.pairedPenalty == 1) && c1 >= 1 &&
               c2 >= 1) {
        pair(SpotlightEvent::Penalty);
    } else if (prefs.kinds[kFights] && in.pairedPenalty == 2 && c1 >= 1 && c2 >= 1) {
        pair(SpotlightEvent::Fight);
    }
}

}  // namespace

SpotlightInputs SpotlightInputsOf(const engine::Game& g) {
    SpotlightInputs in;
    in.result = g.flow.PlayResult;
    in.faceoffSituation = engine::IsFaceoff(g.flow.PlaySituation);
    in.exhibition = engine::IsExhibition(g.Sides);
    in.bothComputer = g.Sides.SideControl[1] == "C" && g.Sides.SideControl[2] == "C";
    // The puck may have changed hands during the play, so the side recorded at its start is
    // preferred and PuckSide serves only when none was recorded. Subtracting from 3 swaps sides 1
    // and 2.
    in.playSide = g.marks.PlayStartSides[0] >= 1 ? g.marks.PlayStartSides[0] : g.flow.PuckSide;
    in.playDefendingSide = 3 - in.playSide;
    // Both sides index penaltyCount later, so a PuckSide outside 1 and 2 falls back to side 1.
    in.offenseSide = g.flow.PuckSide >= 1 && g.flow.PuckSide <= 2 ? g.flow.PuckSide : 1;
    in.defenseSide = 3 - in.offenseSide;
    in.scorerSlot = g.ice.ActingSlot;
    in.assistSlots = g.marks.PasserSlots;
    in.snapshotSlots = g.marks.PreviousOnIce;
    in.penalisedAt = g.marks.PenalizedOnIce;
    for (int side = 1; side <= 2; ++side) {
        int count = 0;
        for (int p = 1; p <= kGoalPlace; ++p)
            count += g.marks.PenalizedOnIce[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] == 1;
        in.penaltyCount[static_cast<std::size_t>(side)] = count;
        // A flag at the goal place counts as the goalie's only while that side has no extra
        // attacker on.
        if (g.marks.PenalizedOnIce[static_cast<std::size_t>(side)][kGoalPlace] == 1 &&
            g.ice.ExtraAttacker[static_cast<std::size_t>(side)] == 0)
            in.goaliePenalised = true;
    }
    in.pairedPenalty = g.box.PenaltyEventKind;
    in.delayedPenaltyState = g.box.DelayedPenaltyState;
    // The lines are numbered from 1, and the count is capped at the capacity so that a larger one
    // does not read past the stored events. One 'S' on any line is enough.
    for (int n = 1; n <= std::min(g.pbp.PbpLineCount, engine::kPbpLineCapacity); ++n)
        if (g.pbp.PbpLineEvents[static_cast<std::size_t>(n)] == 'S') in.greatSave = true;
    return in;
}

SpotlightPrefs SpotlightPrefsOf(const core::SetupRecord* setup, int rinkOrientation) {
    SpotlightPrefs p;
    p.rinkOrientation = rinkOrientation;
    if (setup == nullptr) return p;
    for (std::size_t k = 0; k < p.kinds.size(); ++k) p.kinds[k] = setup->PostPlayPopups[k] != 0;
    // A stored 25 becomes 10 seconds, and a negative value becomes 0, which keeps the cards up
    // until clicked.
    p.closeDelay = std::clamp<int>(setup->PostPlayPopupClose, 0, 10);
    p.tipShown = setup->CardTipShown == 99;
    return p;
}

SpotlightChoice ChooseSpotlights(const SpotlightInputs& in, const SpotlightPrefs& prefs) {
    SpotlightChoice out;
    // Two computer sides are watched without a pause for cards, unless they stay until clicked.
    if (in.bothComputer && prefs.closeDelay != 0) return out;
    // A copy, since a stopped play with a penalty is treated below as a penalty. A Save with
    // greatSave set and one penalised player thus goes to the penalty cards, not the goalie's;
    // while the delayed state is 1 it stays a Save.
    Word r = in.result;
    const bool stoppedWithCall =
        r == Word::Save || r == Word::To || r == Word::ToNeutral || r == Word::ToDefense;
    if (stoppedWithCall && (in.penaltyCount[1] > 0 || in.penaltyCount[2] > 0) && anyPenalised(in) &&
        in.delayedPenaltyState != 1)
        r = Word::Penalty;
    if (r == Word::Save) {
        if (in.greatSave && prefs.kinds[kGreatSaves]) {
            const int side = in.playDefendingSide;
            out.cards.push_back(
                {1, side, slotAt(in, side, kGoalPlace), kGoalPlace, SpotlightEvent::GreatSave, 0});
        }
    } else if (r == Word::Goal) {
        if (prefs.kinds[kGoals] || prefs.kinds[kGoalsAssists]) goalCards(in, prefs, out);
    } else if (r == Word::Penalty) {
        // The delayed state is tested again because the play's own result may be Penalty, which
        // skips the test above.
        if (prefs.kinds[kPenalties] && in.delayedPenaltyState != 1) penaltyCards(in, prefs, out);
    }
    // A card for an empty place stays hidden.
    std::erase_if(out.cards, [](const SpotlightCard& c) { return c.slot <= 0; });
    // Dropping a card changes neither the layout nor the other card numbers, so those left keep
    // their places.
    return out;
}

// On the horizontal rink the cards are offset from the middle by fractions of their own width.
// With W 1000 and w 200, a pair starts at 294 and 506, leaving 12 between the cards, and a trio at
// 190, 400 and 610, leaving 10. On the vertical rink the side cards keep a margin of 5 percent of
// W.
SpotlightPlace PlaceSpotlight(SpotlightLayout layout, int card, int rinkOrientation, double W, double H,
                              double w) {
    const bool vertical = rinkOrientation == 1;
    auto even = [](double v) { return std::nearbyint(v); };  // halves to the even neighbour
    SpotlightPlace p;
    switch (layout) {
        case SpotlightLayout::Single:
            p = {W / 2 - w / 2, vertical ? 0.1 * H : 0};
            break;
        case SpotlightLayout::Pair:
            if (card == 1)
                p = vertical ? SpotlightPlace{0.05 * W, 0.01 * H} : SpotlightPlace{W / 2 - 1.03 * w, 0};
            else
                p = vertical ? SpotlightPlace{0.95 * W - w, 0.01 * H} : SpotlightPlace{W / 2 + 0.03 * w, 0};
            break;
        case SpotlightLayout::Trio:
            if (card == 1)
                p = vertical ? SpotlightPlace{W / 2 - w / 2, 0.01 * H} : SpotlightPlace{W / 2 - 1.55 * w, 0};
            else if (card == 2)
                p = vertical ? SpotlightPlace{0.05 * W, 0.51 * H} : SpotlightPlace{W / 2 - w / 2, 0};
            else
                p = vertical ? SpotlightPlace{0.95 * W - w, 0.51 * H} : SpotlightPlace{W / 2 + 0.55 * w, 0};
            break;
    }
    return {even(p.left), even(p.top)};
}

// The numbers come straight from the record with nothing added for this play, so the statistics
// must already include it when this is called.
std::string SpotlightCaption(SpotlightEvent event, const core::PlayerRecord& player, bool exhibition) {
    const core::StatBlockRecord& season = player.Stats[2];  // the replayed season, this play included
    switch (event) {
        case SpotlightEvent::Goal:
            return exhibition ? "GOAL" : "GOAL\r#" + std::to_string(season.Goals);
        case SpotlightEvent::Assist:
            return exhibition ? "Assist" : "Assist\r#" + std::to_string(season.Assists);
        case SpotlightEvent::Penalty:
            return exhibition ? "Penalty" : "Penalty\rPIM " + std::to_string(season.PenaltyMinutes);
        case SpotlightEvent::Fight:
            return exhibition ? "Fight!" : "Fight!\r# " + std::to_string(player.ReplayFights);
        case SpotlightEvent::GreatSave:
            return exhibition
                       ? "Great Save!"
                       : "Great Save #" + std::to_string(player.GreatSaves[core::PlayerRecord::pairIndex(2)]);
    }
    return {};
}

SpotlightShow PlanSpotlights(const engine::Game& g, const SpotlightPrefs& prefs) {
    SpotlightShow show;
    const SpotlightInputs in = SpotlightInputsOf(g);
    show.choice = ChooseSpotlights(in, prefs);
    for (const SpotlightCard& c : show.choice.cards) {
        const core::PlayerRecord& player =
            g.Sides.SidePlayers[static_cast<std::size_t>(c.side)][static_cast<std::size_t>(c.slot)];
        show.captions.push_back(SpotlightCaption(c.event, player, in.exhibition));
        // The one second wait applies only when no faceoff follows the save; otherwise the card
        // need not wait.
        if (c.event == SpotlightEvent::GreatSave && !in.faceoffSituation) show.waitBeforeMs = 1000;
    }
    // The gate lets two computer sides through only with "Click To Close", so the delay is
    // never spent on a game nobody coaches.
    if (!show.choice.cards.empty()) {
        // A delay of 3 gives 3000, while 0 leaves the cards up and is the only setting under which
        // the tip may show.
        show.closeAfterMs = prefs.closeDelay * 1000;
        show.showTip = prefs.closeDelay == 0 && !prefs.tipShown;
    }
    return show;
}

}  // namespace gamescreen
