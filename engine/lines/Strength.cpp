#include "engine/lines/Strength.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/game/SlotRows.h"

namespace engine {

namespace {

// An overtime option is chosen when its byte is set: the rules form stores 255, the rules'
// defaults of a new league store 1, and the form shows either as chosen.
bool optionChosen(std::uint8_t stored) { return stored != 0; }

// A boxed player shorthands his side unless he only serves for a teammate, was named a server,
// or his penalty lets the side replace him; a player of another team in the slot never counts.
int CountBoxed(const GameContext& ctx, int side) {
    const Game& g = ctx.game;
    // Most of a game nobody of the side is boxed: one look at the row settles it (a mark outside
    // the slots only sends it on to the count, which reads slots 1..50).
    const auto& marks = g.box.ShorthandedPenalty[side];
    if (RowIsClear(marks)) return 0;
    int n = 0;
    // The penalty marks first, two slots to a word: they rule out almost every slot without
    // reading the player.
    static_assert(core::kSideSlots % 2 == 0);
    for (int pair = 1; pair <= core::kSideSlots; pair += 2) {
        std::uint64_t both = 0;
        std::memcpy(&both, &marks[static_cast<std::size_t>(pair)], sizeof(both));
        if (both == 0) continue;
        for (int slot = pair; slot <= pair + 1; ++slot)
            if (g.box.ShorthandedPenalty[side][slot] == 1 && g.box.ServingOnly[side][slot] != 1 &&
                g.box.ServerMark[side][slot] == 0 && g.box.PenaltySubstituted[side][slot] == 0 &&
                g.Sides.SidePlayers[side][slot].TeamNumber == g.Sides.SideTeam[side])
                ++n;
    }
    return n;
}

// Writes n's last two digits (and its sign) at `at`; returns the end of what it wrote.
char* PutNumber(char* at, int n) {
    if (n < 0) {
        *at++ = '-';
        n = -n;
    }
    if (n >= 10) *at++ = static_cast<char>('0' + (n / 10) % 10);
    *at++ = static_cast<char>('0' + n % 10);
    return at;
}

}  // namespace

int ThreeManFormation(const GameContext& ctx, int side) {
    const int team = ctx.game.Sides.SideTeam[side];
    if (team < 0 || static_cast<std::size_t>(team) >= ctx.league.Plans.size()) return 0;
    return ctx.league.Plans[static_cast<std::size_t>(team)].ThreeOnThreeChoice;
}

void SetManpower(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.modes.AnalysisMode) return;
    if (g.units.LinesRebuild == 1) return;  // the daily line set sets each strength itself
    if (g.Sides.GameInProgress && !g.Sides.FirstPlayRun) return;

    const int old1 = g.ice.SkatersOnIce[1];
    const int old2 = g.ice.SkatersOnIce[2];
    const bool overtime = g.clock.CurrentPeriod > play::RegulationPeriods(ctx);
    const bool faceoff = IsFaceoff(g.flow.PlaySituation);
    const auto& rules = ctx.rules();

    int base = 5;
    if (overtime) {
        if (faceoff) g.ice.OvertimeExtraSkater = {};
        const bool playoff = g.Sides.PlayoffGame;
        if (optionChosen(playoff ? rules.PlayoffOvertimeFourOnFour : rules.OvertimeFourOnFour)) base = 4;
        if (optionChosen(playoff ? rules.PlayoffOvertimeThreeOnThree : rules.OvertimeThreeOnThree)) base = 3;
    }
    g.ice.BaseSkaters = base;

    auto& on = g.ice.SkatersOnIce;
    const auto& marks = g.box.ShorthandedPenalty;
    if (RowIsClear(marks[1]) && RowIsClear(marks[2])) {
        // Most of a game neither side has a penalty mark: both counts at once.
        g.ice.BoxCount[1] = g.ice.BoxCount[2] = 0;
        on[1] = on[2] = std::max(3, base);
    } else {
        for (int side = 1; side <= 2; ++side) {
            g.ice.BoxCount[side] = CountBoxed(ctx, side);
            on[side] = std::max(3, base - g.ice.BoxCount[side]);
        }
    }
    if (!overtime && g.ice.BoxCount[1] == 0 && g.ice.BoxCount[2] == 0) {
        // Most of a game: five against five, nobody vacant, the text one of four.
        static constexpr std::string_view kFull[2][2] = {{"5-5", "5-6"}, {"6-5", "6-6"}};
        const int x1 = g.ice.ExtraAttacker[1], x2 = g.ice.ExtraAttacker[2];
        if ((x1 == 0 || x1 == 1) && (x2 == 0 || x2 == 1)) {
            g.flow.PowerPlaySide = 0;
            const std::string_view full = kFull[x1][x2];
            std::string& text = g.flow.StrengthText;
            if (text.size() != 3 || text[0] != full[0] || text[2] != full[2] || text[1] != '-')
                text.assign(full);
            return;
        }
    }
    if (overtime) {
        // In short-handed overtime a side's own penalties take nobody off; each of the
        // opponent's adds a skater.
        if (base <= 4)
            for (int side = 1; side <= 2; ++side)
                on[side] = std::min(
                    5, g.ice.BoxCount[play::OtherSide(side)] + base + g.ice.OvertimeExtraSkater[side]);
        if (g.ice.BoxCount[1] == 0 && g.ice.BoxCount[2] == 0 && base <= 4) {
            if (faceoff) {
                const int m = std::max(on[1], on[2]);
                on[1] = on[2] = m;
            } else {
                on[1] = std::max(on[1], old1);
                on[2] = std::max(on[2], old2);
            }
        }
        if (base == 4 && ((on[1] == 5 && on[2] == 4) || (on[1] == 4 && on[2] == 5))) {
            // A power play in 4-on-4 overtime is played 4 against 3.
            on[1] -= 1;
            on[2] -= 1;
        }
        for (int side = 1; side <= 2; ++side)
            if (g.ice.BoxCount[side] == 0 && on[side] < base) on[side] = base;
    }

    g.flow.PowerPlaySide = on[1] > on[2] ? 1 : (on[2] > on[1] ? 2 : 0);
    // Set at every decision of both sides: written in one piece rather than a character at a time.
    char strength[8];
    char* end = PutNumber(strength, on[1] + g.ice.ExtraAttacker[1]);
    *end++ = '-';
    end = PutNumber(end, on[2] + g.ice.ExtraAttacker[2]);
    // Mostly the text it already holds: written only when it changes.
    const auto length = static_cast<std::size_t>(end - strength);
    std::string& text = g.flow.StrengthText;
    bool same = text.size() == length;
    for (std::size_t i = 0; same && i < length; ++i) same = text[i] == strength[i];
    if (!same) text.assign(strength, length);

    for (int side = 1; side <= 2; ++side) {
        if (on[side] >= 5) continue;  // five skaters leave no position vacant
        auto& slots = g.ice.OnIceSlots[side];
        const int other = on[play::OtherSide(side)];
        if (on[side] == 4) {
            slots[2] = 0;
        } else if (on[side] == 3 && other == 3) {
            const int formation = ThreeManFormation(ctx, side);
            if (formation == 1) {
                slots[2] = 0;
                slots[5] = 0;
            } else if (formation == 2) {
                slots[2] = 0;
                slots[3] = 0;
            }
        } else if (on[side] == 3) {
            slots[1] = 0;
            slots[3] = 0;
        }
    }
}

}  // namespace engine
