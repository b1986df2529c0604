/*
 * Some functions append to a string the caller passes; others write straight to the game's
 * narration lines, summary or play log. Those that tell a penalty's length read it from
 * g.penalty.PenaltyMinutes, which must be set first. PenaltyAnnouncement is only ever appended to,
 * so call order is wording order.
 */
#pragma once
// The texts of a penalty (engine/incidents/PenaltyResolution.h): names, the penalty line, the
// announcement, the misconduct and fight lines, the penalty summary and the play-log entry.
#include <string>
#include <string_view>

#include "engine/game/GameContext.h"

namespace engine::incidents {

std::string_view lineName(const Game& g, int side, int slot);
void appendFullName(std::string& out, const core::PlayerRecord& p);
void appendNumberPart(std::string& out, const core::PlayerRecord& p);
std::string_view teamName(const GameContext& ctx, int side);
std::string_view abbreviation(const GameContext& ctx, int side);
// Any MisconductLength outside 1 to 3 gives 0, which misconductLines words as a game misconduct.
int misconductMinutesAnnounced(const GameContext& ctx);
std::string_view misconductLengthText(const GameContext& ctx);
// The texts name g.penalty.PenalizedSlot; slot only picks the GameMisconduct flag. The player's
// total includes this penalty only if its minutes are already charged.
void writeSummaryAndLog(GameContext& ctx, int side, int slot, bool hasMisconduct);
void appendPenaltyText(std::string& out, std::string_view name, int minutes, std::string_view severity);
void announcePenalty(GameContext& ctx, int side, const core::PlayerRecord& p);
void misconductLines(GameContext& ctx, int side, bool bothLines);
void goalieLeadIn(GameContext& ctx);
void announceFighter(GameContext& ctx, int side, const core::PlayerRecord& p, bool firstOfSide);
void fighterLine(GameContext& ctx, int side, int slot);
void gameMisconductTexts(GameContext& ctx, int side);
void timedMisconductTexts(GameContext& ctx, int side, int minutes);
void brawlSummaryLine(GameContext& ctx, int side, int slot, std::string_view length);

}  // namespace engine::incidents
