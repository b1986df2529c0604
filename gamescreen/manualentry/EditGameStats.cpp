/*
 * Backs a window in which a user corrects the running game's statistics by hand, one step at a
 * time. A row number selects the counter: the label table, the reader and the stepping switch all
 * use the same numbering, so a new row has to be added to all three. Steps go to the season and
 * game blocks together and, where needed, to the side's totals, while the displayed value comes
 * from the game alone. The later functions set the clock and look for entries that do not fit
 * together before the game goes on.
 */
#include "gamescreen/manualentry/EditGameStats.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/game/OnIce.h"
#include "platform/Text.h"
#include "season/GamePosting.h"

namespace gamescreen {

namespace {

// Every entry starts as an empty text before the named ones are set, so gap rows such as 3 and 9
// hand out a valid empty string and not a null pointer.
constexpr std::array<const char*, kEditStatsRows> kLabels = [] {
    std::array<const char*, kEditStatsRows> l{};
    for (auto& x : l) x = "";
    l[0] = "EV-Goals", l[1] = "EV-Ast", l[2] = "SOG", l[4] = "PP-Goals", l[5] = "PP-Ast", l[6] = "SH-Goals";
    l[7] = "SH-Ast", l[8] = "Emp-Goal", l[10] = "TOI-Min", l[11] = "TOI-Sec", l[12] = "TOI-PP",
    l[13] = "TOI-SH";
    l[14] = "FO-W", l[15] = "FO-L", l[16] = "MsS", l[17] = "BkS", l[18] = "Hit", l[19] = "TkW", l[20] = "GvA";
    l[28] = "PIM", l[29] = "Pen-Min", l[30] = "Pen-Maj", l[31] = "Pen-Misc", l[32] = "Pen-Game",
    l[33] = "Fights";
    l[34] = "Box-Min", l[35] = "Box-Sec", l[37] = "G/Allow", l[38] = "Saves";
    return l;
}();

// Indexes of the two stat blocks of a player that an edit keeps in step; the window reads back
// only the game's.
constexpr int kSeasonKind = 2, kGameKind = 3;

// One step of a counter, held inside its field: never below 0, never past the field's top.
template <class T>
void step(T& field, int by) {
    // The sum is made in int and clamped before it is narrowed, so a small field cannot wrap: an
    // 8-bit unsigned counter at 255 stays at 255, and one at 0 stays at 0 on a minus.
    const int top = std::numeric_limits<T>::max();
    field = static_cast<T>(std::clamp(static_cast<int>(field) + by, 0, top));
}
// Adds in 64 bits because a 32-bit sum near the top could overflow before the clamp saw it.
void step32(std::int32_t& field, int by) {
    const long long v = static_cast<long long>(field) + by;
    field = static_cast<std::int32_t>(std::clamp<long long>(v, 0, std::numeric_limits<std::int32_t>::max()));
}

// Neither side nor slot is checked here; callers pass side 1 or 2 and a slot from 1 to the side's
// last.
core::PlayerRecord& playerOf(engine::Game& g, int side, int slot) {
    return g.Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
}
const core::PlayerRecord& playerOf(const engine::Game& g, int side, int slot) {
    return g.Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
}

// A template so that one accessor serves both a const and a changeable game: the reference it
// returns is const exactly when the game is.
template <class G>
auto& iceOf(G& g, int side, int slot) {
    return g.energy.GameIceSeconds[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
}
template <class G>
auto& boxOf(G& g, int side, int slot) {
    return g.box.PenaltyBoxSeconds[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
}
template <class G>
auto& inBoxOf(G& g, int side, int slot) {
    return g.box.ShorthandedPenalty[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
}
// Returns a reference into the side's total, so stepping the result changes the game itself.
int& sidePart(core::PerSide<int>& v, int side) { return v[static_cast<std::size_t>(side)]; }

// A side total the window keeps in line with the players' counts (scores, shots, minutes).
void stepSide(int& total, int by) { total = std::clamp(total + by, 0, 32767); }

// Keeps the in-box mark in line with the seconds: going from 0 to 1 second sets it, going from 1
// to 0 clears it, and a minus that leaves time standing does not touch it.
void stepBox(engine::Game& g, int side, int slot, int by) {
    int& box = boxOf(g, side, slot);
    box = std::clamp(box + by, 0, 32767);
    if (by > 0 && box > 0) inBoxOf(g, side, slot) = 1;
    if (by < 0 && box == 0) inBoxOf(g, side, slot) = 0;
}

// "+" (by 1) or "-" (by -1) on a row.
void change(engine::Game& g, int side, int slot, int row, int by) {
    // Does not test whether a minus makes sense for the row; the minus function does that before
    // calling, and here the counters only stop at their bounds.
    core::PlayerRecord& p = playerOf(g, side, slot);
    // Runs the same step on the season block and the game block, which keeps a correction from
    // showing in one and missing in the other.
    auto both = [&](auto apply) {
        apply(p.stats(kSeasonKind));
        apply(p.stats(kGameKind));
    };
    int& score = sidePart(g.score.SideScores, side);
    int& shots = sidePart(g.endStage.SideShots, side);
    switch (row) {
        case 0:
            // A goal needs a shot, so a plus lifts shots that would fall below the goals: 2 goals
            // on 2 shots become 3 on 3, and the side's shots rise by 1. Only the game block moves
            // the side's shots, or one goal would count twice there. A minus leaves the shots
            // alone.
            both([&](core::StatBlockRecord& b) { step(b.Goals, by); });
            if (by > 0) {
                for (int kind : {kSeasonKind, kGameKind}) {
                    core::StatBlockRecord& b = p.stats(kind);
                    if (b.ShotsOnGoal < b.Goals) {
                        b.ShotsOnGoal = b.Goals;
                        if (kind == kGameKind) stepSide(shots, 1);
                    }
                }
            }
            stepSide(score, by);
            break;
        case 1:
            both([&](core::StatBlockRecord& b) { step(b.Assists, by); });
            break;
        case 2:
            both([&](core::StatBlockRecord& b) { step(b.ShotsOnGoal, by); });
            // The side's shots follow the player's, once per step and not once per stat block.
            stepSide(shots, by);
            break;
        case 4:
            // A power-play goal is also part of the player's total goals. Both have to move
            // together, since the even-strength row is worked out as the total less the
            // special-teams goals and would otherwise shift as well.
            both([&](core::StatBlockRecord& b) { step(b.PowerPlayGoals, by), step(b.Goals, by); });
            stepSide(score, by);
            break;
        case 5:
            both([&](core::StatBlockRecord& b) { step(b.PowerPlayAssists, by), step(b.Assists, by); });
            break;
        case 6:
            // Stepped along with the total for the same reason as the power-play goal, and the
            // side's score moves once.
            both([&](core::StatBlockRecord& b) { step(b.ShortHandedGoals, by), step(b.Goals, by); });
            stepSide(score, by);
            break;
        case 7:
            both([&](core::StatBlockRecord& b) { step(b.ShortHandedAssists, by), step(b.Assists, by); });
            break;
        case 8:
            both([&](core::StatBlockRecord& b) {
                // An empty-net goal marks a goal that is already counted, so neither the total nor
                // the score changes, and a block without goals is left as it is.
                if (b.Goals >= 1) step(b.EmptyNetGoals, by);
            });
            break;
        case 10:
            // Ice time is stored only in seconds, so the minutes row steps it by 60 and the
            // seconds row below by 1. It sits outside the stat blocks, hence no double step.
            step32(iceOf(g, side, slot), 60 * by);
            break;
        case 11:
            step32(iceOf(g, side, slot), by);
            break;
        case 12:
            // Power-play time is a separate counter in seconds; stepping it does not change the
            // total ice time.
            step32(
                g.energy.GamePowerPlaySeconds[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)],
                by);
            break;
        case 13:
            step32(
                g.energy.GameShortHandSeconds[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)],
                by);
            break;
        case 14:
            both([&](core::StatBlockRecord& b) { step(b.FaceoffsWon, by); });
            break;
        case 15:
            both([&](core::StatBlockRecord& b) { step(b.FaceoffsLost, by); });
            break;
        case 16:
            both([&](core::StatBlockRecord& b) { step(b.MissedShots, by); });
            break;
        case 17:
            both([&](core::StatBlockRecord& b) { step(b.BlockedShots, by); });
            break;
        case 18:
            both([&](core::StatBlockRecord& b) { step(b.Hits, by); });
            break;
        case 19:
            both([&](core::StatBlockRecord& b) { step(b.Takeaways, by); });
            break;
        case 20:
            both([&](core::StatBlockRecord& b) { step(b.Giveaways, by); });
            break;
        case 28:
            // Penalty minutes are entered on their own: the penalty counts in the rows below do
            // not add minutes, and this row does not add penalties.
            both([&](core::StatBlockRecord& b) { step(b.PenaltyMinutes, by); });
            stepSide(sidePart(g.box.TeamPenaltyMinutes, side), by);
            break;
        case 29:
            // These counts are fields of the player record rather than of a stat block, so each
            // pair is stepped by name instead of through the shared helper.
            step(p.ReplayMinors, by), step(p.GameMinors, by);
            break;
        case 30:
            step(p.ReplayMajors, by), step(p.GameMajors, by);
            break;
        case 31:
            step(p.ReplayMisconducts, by), step(p.GameMisconducts, by);
            break;
        case 32:
            step(p.ReplayGameMisconducts, by), step(p.GameGameMisconducts, by);
            break;
        case 33:
            step(p.ReplayFights, by), step(p.CurrentGameFights, by);
            break;
        case 34:
            // Goes through the box helper so that the in-box mark follows; 60 * by makes one step
            // a whole minute.
            stepBox(g, side, slot, 60 * by);
            break;
        case 35:
            stepBox(g, side, slot, by);
            break;
        case 37:
            both([&](core::StatBlockRecord& b) { step(b.GoalsAgainst, by); });
            break;
        case 38:
            both([&](core::StatBlockRecord& b) { step(b.Saves, by); });
            break;
        default:
            break;
    }
}

// Cuts or pads to exactly 15 characters, so a name of 4 letters gets 11 blanks behind it.
std::string fixedName(std::string s) {
    s.resize(15, ' ');
    return s;
}

}  // namespace

// Any row number may be passed: outside the table the result is an empty text, the same as for a
// gap row.
const char* EditStatsRowLabel(int row) {
    return row >= 0 && row < kEditStatsRows ? kLabels[static_cast<std::size_t>(row)] : "";
}

std::vector<int> EditStatsPlayerSlots(const engine::GameContext& ctx, int side) {
    const engine::Game& g = ctx.game;
    std::vector<int> slots;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = playerOf(g, side, slot);
        // Lists only slots whose player belongs to the side's team; a negative ice time keeps a
        // player out, while 0 leaves him in.
        if (p.TeamNumber == g.Sides.SideTeam[static_cast<std::size_t>(side)] && iceOf(g, side, slot) >= 0)
            slots.push_back(slot);
    }
    // Padding the last name to a fixed width keeps the first name from running into the comparison
    // of last names of different length. The sort is stable, so players with equal names stay in
    // slot order.
    std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) {
        const auto& pa = playerOf(g, side, a);
        const auto& pb = playerOf(g, side, b);
        return fixedName(pa.LastName) + fixedName(pa.FirstName) <
               fixedName(pb.LastName) + fixedName(pb.FirstName);
    });
    return slots;
}

std::string EditStatsPlayerText(const engine::Game& g, int side, int slot) {
    const core::PlayerRecord& p = playerOf(g, side, slot);
    return platform::TrimSpaces(p.LastName) + "," + platform::TrimSpaces(p.FirstName);
}

int EditStatsValue(const engine::Game& g, int side, int slot, int row) {
    const core::PlayerRecord& p = playerOf(g, side, slot);
    const core::StatBlockRecord& b = p.stats(kGameKind);
    const int ice = iceOf(g, side, slot);
    const int box = boxOf(g, side, slot);
    switch (row) {
        case 0:
            // Even-strength goals are not stored but derived: 3 goals with 1 on the power play and
            // 1 short-handed show as 1 here, 1 in row 4 and 1 in row 6.
            return b.Goals - b.PowerPlayGoals - b.ShortHandedGoals;
        case 1:
            // Derived like the goals, as total assists less those on special teams.
            return b.Assists - b.PowerPlayAssists - b.ShortHandedAssists;
        case 2:
            return b.ShotsOnGoal;
        case 4:
            return b.PowerPlayGoals;
        case 5:
            return b.PowerPlayAssists;
        case 6:
            return b.ShortHandedGoals;
        case 7:
            return b.ShortHandedAssists;
        case 8:
            return b.EmptyNetGoals;
        case 10:
            // Minutes and seconds are two views of one counter: 754 seconds show as 12 here and 34
            // in the next row.
            return ice / 60;
        case 11:
            return ice % 60;
        case 12:
            return g.energy
                .GamePowerPlaySeconds[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
        case 13:
            return g.energy
                .GameShortHandSeconds[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
        case 14:
            return b.FaceoffsWon;
        case 15:
            return b.FaceoffsLost;
        case 16:
            return b.MissedShots;
        case 17:
            return b.BlockedShots;
        case 18:
            return b.Hits;
        case 19:
            return b.Takeaways;
        case 20:
            return b.Giveaways;
        case 28:
            return b.PenaltyMinutes;
        case 29:
            return p.GameMinors;
        case 30:
            return p.GameMajors;
        case 31:
            return p.GameMisconducts;
        case 32:
            return p.GameGameMisconducts;
        case 33:
            return p.CurrentGameFights;
        case 34:
            // The remaining box time is split in the same way, so 95 seconds show as 1 and 35.
            return box / 60;
        case 35:
            return box % 60;
        case 37:
            return b.GoalsAgainst;
        case 38:
            return b.Saves;
        default:
            // Gap rows read as 0, and the minus function therefore refuses them.
            return 0;
    }
}

// Needs no test beforehand, since every counter stops at its top and a gap row does nothing.
void EditStatsPlus(engine::Game& g, int side, int slot, int row) { change(g, side, slot, row, 1); }

bool EditStatsMinus(engine::Game& g, int side, int slot, int row) {
    // Tests the displayed figure, not the stored one. A player whose only goal came on the power
    // play shows 0 in row 0, so a minus there is refused and his total cannot drop below his
    // power-play goals. Likewise 600 seconds of ice time show 0 in the seconds row, and the minus
    // has to be made on the minutes.
    if (EditStatsValue(g, side, slot, row) <= 0) return false;
    change(g, side, slot, row, -1);
    return true;
}

// Ten minutes of ice time in one step, as 600 seconds.
void EditStatsPlus10(engine::Game& g, int side, int slot) { step32(iceOf(g, side, slot), 600); }

bool EditStatsMinus10(engine::Game& g, int side, int slot) {
    // Refuses instead of clamping: a player with 599 seconds keeps them all and does not fall to
    // 0.
    if (iceOf(g, side, slot) < 600) return false;
    step32(iceOf(g, side, slot), -600);
    return true;
}

bool EditStatsInBox(const engine::Game& g, int side, int slot) { return inBoxOf(g, side, slot) == 1; }
// Changes the mark alone and leaves the box seconds as they are, so a player marked here with no
// time left turns up in the list of box entries without time.
void EditStatsSetInBox(engine::Game& g, int side, int slot, bool inBox) {
    inBoxOf(g, side, slot) = inBox ? 1 : 0;
}

bool EditStatsSetClock(engine::GameContext& ctx, int period, int minutes, int seconds) {
    // Tested before anything is written, so a refused time leaves period and clock untouched. With
    // 20-minute periods 20:00 is accepted and 20:01 is not.
    if (minutes * 60 + seconds > engine::play::MinutesPerPeriod(ctx) * 60) return false;
    ctx.game.clock.CurrentPeriod = period;
    // The clock holds the time left in the period, not the time played: 5 minutes 30 seconds are
    // stored as 330.
    ctx.game.clock.PeriodSecondsLeft = minutes * 60 + seconds;
    return true;
}

std::vector<std::string> EditStatsBoxWithoutTime(const engine::GameContext& ctx) {
    const engine::Game& g = ctx.game;
    std::vector<std::string> entries;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const core::PlayerRecord& p = playerOf(g, side, slot);
            // Slots whose player has another team number are passed over, so leftover or empty
            // entries are not reported.
            if (p.TeamNumber != g.Sides.SideTeam[static_cast<std::size_t>(side)]) continue;
            // The mark without any seconds is the contradiction looked for; each hit gives the
            // city, a colon and the last name padded to 15 characters.
            if (inBoxOf(g, side, slot) == 1 && boxOf(g, side, slot) == 0)
                entries.push_back(platform::TrimSpaces(engine::play::SideTeamRecord(ctx, side).City) + ": " +
                                  fixedName(p.LastName));
        }
    return entries;
}

std::optional<std::string> EditStatsMismatch(const engine::GameContext& ctx) {
    // The engine's state is taken into a local record just for this comparison, and the context is
    // const, so asking does not finish or alter the game. No value means no mismatch was found.
    season::FinishedGame finished;
    season::TakeEngineState(ctx.game, finished);
    return season::FindReconcileMismatch(ctx.game.Sides, finished);
}

// Gives one second of ice time to players who have game statistics but no ice time, and returns
// how many were changed. A second call finds nothing more, because their time is no longer 0.
int EditStatsFixMissingIceTime(engine::GameContext& ctx) {
    engine::Game& g = ctx.game;
    int fixed = 0;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const core::PlayerRecord& p = playerOf(g, side, slot);
            if (p.TeamNumber != g.Sides.SideTeam[static_cast<std::size_t>(side)]) continue;
            // A player whose flag is not 0 is left alone, even if he has statistics.
            if (g.Sides.AvailableFlags[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] != 0)
                continue;
            if (iceOf(g, side, slot) != 0) continue;
            const core::StatBlockRecord& b = p.stats(kGameKind);
            // A single counter above 0 is enough, and the counters are read from the game block,
            // so season figures do not give a player time in this game.
            const bool stats = b.Goals > 0 || b.ShotsOnGoal > 0 || b.Assists > 0 || b.PenaltyMinutes > 0 ||
                               b.MissedShots > 0 || b.BlockedShots > 0 || b.Takeaways > 0 ||
                               b.Giveaways > 0 || b.Hits > 0 || b.FaceoffsWon > 0 || b.FaceoffsLost > 0;
            if (!stats) continue;
            iceOf(g, side, slot) = 1;
            ++fixed;
        }
    return fixed;
}

bool EditStatsAsksEndGame(const engine::GameContext& ctx) {
    // Holds at 0:00 of the last regulation period and of any later one: with 3 periods, the end of
    // period 3 or 4 qualifies and the end of period 2 does not. The score plays no part.
    return ctx.game.clock.CurrentPeriod >= engine::play::RegulationPeriods(ctx) &&
           ctx.game.clock.PeriodSecondsLeft == 0;
}

}  // namespace gamescreen
