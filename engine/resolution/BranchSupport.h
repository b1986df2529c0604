#pragma once
// Small helpers the save and goal branches and the end stage share: statistics counters that
// saturate in their stored width, the players at their positions, and the play's lines through
// the narration's bounded buffer.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/records/PlayerRecord.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/narration/NarrationLines.h"
#include "platform/Numbers.h"

namespace engine::branch {

// A stored counter takes the sum limited to its width, so a long game never wraps it.
inline void AddTo(std::uint8_t& field, long long n) { field = platform::ClampByte(field + n); }
inline void AddTo(std::int16_t& field, long long n) { field = platform::ClampInt16(field + n); }

// The player in a roster slot; a stray slot reads and writes a scratch record nobody keeps,
// blanked at each use and one per thread, so games played side by side never meet in it.
inline core::PlayerRecord& PlayerAt(Game& g, int side, int slot) {
    thread_local core::PlayerRecord scratch;
    if (!play::ValidSide(side) || !play::ValidSlot(slot)) {
        scratch = core::PlayerRecord{};
        return scratch;
    }
    return g.Sides.SidePlayers[side][slot];
}

inline const std::string& SlotName(const Game& g, int side, int slot) {
    static const std::string none;
    if (!play::ValidSide(side) || !play::ValidSlot(slot)) return none;
    return g.Sides.SlotNames[side][slot];
}

// A player of the side's team sits in this slot (loops over a roster skip the others).
inline bool OwnPlayer(const Game& g, int side, int slot) {
    return g.Sides.SidePlayers[side][slot].TeamNumber == g.Sides.SideTeam[side];
}

inline int SlotOf(const Game& g, int side, int position) { return play::OnIce(g, side, position); }

// The goalie charged with a save or a goal: the one in net when the step began (before its pulls
// and changes), else the one there now.
inline int GoalieOfRecord(const Game& g, int D) {
    const int before = g.marks.PreviousOnIce[D][6];
    return play::ValidSlot(before) ? before : g.ice.OnIceSlots[D][6];
}

// Statistics block of kind k (2 replayed season, 3 this game).
inline core::StatBlockRecord& StatsOf(core::PlayerRecord& p, int kind) {
    return p.Stats[core::PlayerRecord::kindIndex(kind)];
}

// Opens the next line of the play (bounded) and returns its text.
inline std::string& NewLine(GameContext& ctx, int side = 0) {
    return narration::Line(ctx, narration::OpenLine(ctx, side));
}
inline std::string& CurrentLine(GameContext& ctx) {
    return ctx.game.pbp.PbpLines[static_cast<std::size_t>(ctx.game.pbp.PbpLineCount)];
}
inline void SetCurrentSide(GameContext& ctx, int side) {
    ctx.game.pbp.PbpLineSides[static_cast<std::size_t>(ctx.game.pbp.PbpLineCount)] = side;
}

// Opens the next penalty summary line, emptied and not yet stamped; when the summary is full
// the last line is written again.
inline std::string& NewPenaltySummaryLine(Game& g) {
    SpecialTeamsState& st = g.specialTeams;
    const int last = static_cast<int>(st.PenaltySummaryLines.size()) - 1;
    if (st.PenaltySummaryCount < last) ++st.PenaltySummaryCount;
    const auto n = static_cast<std::size_t>(st.PenaltySummaryCount);
    st.PenaltySummaryStamped[n] = false;
    st.PenaltySummaryLines[n].clear();
    return st.PenaltySummaryLines[n];
}

// Records which player line n names, so later rules find him by his slot, not by his name.
inline void NameOnLine(GameContext& ctx, int n, int side, int slot) {
    if (n < 1 || n > kPbpLineCapacity || !play::ValidSide(side) || !play::ValidSlot(slot)) return;
    ctx.game.pbp.PbpLineNamedSlots[static_cast<std::size_t>(n)] = side * 100 + slot;
}
inline void NameOnCurrentLine(GameContext& ctx, int side, int slot) {
    NameOnLine(ctx, ctx.game.pbp.PbpLineCount, side, slot);
}

// The text begins or ends with the name (its first or last characters are the name).
inline bool BeginsOrEndsWith(std::string_view text, std::string_view name) {
    if (name.empty()) return false;
    return text.starts_with(name) || text.ends_with(name);
}

}  // namespace engine::branch
