#pragma once
// What the frame's stages share: the stage routines the frame runs in order, and the small
// rules every branch uses (player statistics that saturate where they are stored, names by
// slot, the faceoff words of a side, the lines the resolution writes itself).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/narration/NarrationLines.h"
#include "platform/Numbers.h"

namespace engine {

// --- the stages of a play step, in the order the frame runs them ---
// The opening; false when the play is a delay and the resolution ends there.
bool RunPlayOpening(GameContext& ctx);
void ApplyResultAdjustments(GameContext& ctx);
// Steps up to the game-over test, then the names, passers and the period-end plays.
void SetPerPlayMarks(GameContext& ctx);
void SetNamesAndPeriodEnd(GameContext& ctx);
void NarrateLeadIn(GameContext& ctx);
void NarrateBeforeResult(GameContext& ctx);
// The play-log entry of a shot or turnover result (none for other results).
void WriteResultLogEntry(GameContext& ctx);
void NarrateResultShot(GameContext& ctx);
// The branches of the dispatch. The miss-or-block branch returns true when a rebound shot
// replaces the result and the dispatch runs again.
void ResolveClearBranch(GameContext& ctx);
void ResolveTurnoverBranch(GameContext& ctx);
void SetUpRush(GameContext& ctx);
// Whether the skater at position p (roster slot s) of the puck side joins the rush being drawn,
// and whether a drawn rush of n joiners is drawn again.
bool JoinsRush(GameContext& ctx, int p, int s);
bool DrawRushAgain(GameContext& ctx, int n);
// Whether a qualifying rush passer with these rates becomes the first (or the second) passer.
bool RushPasserChosen(core::Dice& dice, double assists, double shots, bool first);
// The rebound of a missed or blocked shot is shot at once; the new result is in PlayResult.
void ShootLooseRebound(GameContext& ctx);
bool ResolveMissOrBlockBranch(GameContext& ctx);

// Where a loose puck goes: band widths per hundred of a roll 1..100 (the attack stays, a
// rebound shot, a clear, out of play; the rest the defending side's end).
struct LooseBands {
    double stay = 5;
    double rebound = 2;
    double clear = 15;
    double out = 3;
};
// The manpower edge's own widths for one or two men up or down; `evenBands` for any other edge.
LooseBands LoosePuckBands(int edge, LooseBands evenBands);
// The band of a roll, before the corrections of the play.
Word LooseBandOf(const LooseBands& b, int roll);

namespace frame {

// A count of the record: one more, held at the most its stored field can keep.
inline void CountUp(std::int16_t& v) { v = platform::ClampInt16(static_cast<long long>(v) + 1); }
inline void CountUp(std::uint8_t& v) { v = platform::ClampByte(static_cast<long long>(v) + 1); }

// A player's count in the replayed season and the current game together.
template <class Field>
void CountPlayerStat(Game& g, int side, int slot, Field core::StatBlockRecord::*field) {
    if (!play::ValidSide(side) || !play::ValidSlot(slot)) return;
    core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
    CountUp(p.stats(2).*field);
    CountUp(p.stats(3).*field);
}

inline const std::string& NameOf(const Game& g, int side, int slot) {
    static const std::string none;
    if (!play::ValidSide(side) || slot < 0 || slot > core::kSideSlots + 1) return none;
    return g.Sides.SlotNames[side][slot];
}

// The on-ice position 1..6 of a slot, 0 when he is not on the ice.
inline int PositionOf(const Game& g, int side, int slot) {
    if (slot <= 0) return 0;
    for (int pos = 1; pos <= kOnIcePositions; ++pos)
        if (g.ice.OnIceSlots[side][pos] == slot) return pos;
    return 0;
}

inline bool HasNoStick(const Game& g, int side, int slot) {
    return play::ValidSide(side) && slot >= 1 && slot <= core::kSideSlots && g.marks.NoStick[side][slot] == 1;
}

// "FACEOFF-DEFENSE-<side>-1" and "FACEOFF-NEUTRAL-<side>-1".
inline Word DefenseFaceoff(int side) { return side == 2 ? Word::FaceoffDefense21 : Word::FaceoffDefense11; }
inline Word NeutralFaceoff(int side) { return side == 2 ? Word::FaceoffNeutral21 : Word::FaceoffNeutral11; }

inline bool IsTurnover(Word w) {
    return w == Word::To || w == Word::ToDefense || w == Word::ToNeutral || w == Word::ToRush;
}
inline bool IsShotResult(Word w) {
    return w == Word::Goal || w == Word::Save || w == Word::Miss || w == Word::Block;
}

// A new line of the play (refused and counted when the play's buffer is full), tagged with a
// side and a kind where they are given; returns its text.
std::string& NewLine(GameContext& ctx, int side = 0, int kind = 0);
// The side of the last line written.
void SetLastLineSide(GameContext& ctx, int side);

}  // namespace frame

}  // namespace engine
