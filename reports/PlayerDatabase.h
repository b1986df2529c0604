#pragma once
// The player database's columns and cells: the header of each layout column and the text of
// one player's cell in it. Building a cell never changes the player: the salary estimate, the
// season year it may fall back to and the hitting re-scale all work on local values.
#include <string>
#include <vector>

#include "core/league/OnIceMetrics.h"
#include "core/records/PlayerRecord.h"
#include "core/records/SetupRecord.h"
#include "core/settings/EraTable.h"
#include "core/settings/WordLists.h"

namespace reports {

// Built-in reports rewritten at every setup load; the layout editor refuses them.
inline constexpr int kPlayerDbBuiltInReports = 18;
// Layout slots shown per report (a 25th is stored but never shown).
inline constexpr int kPlayerDbShownSlots = 24;

// One layout column of the grid: its code, its header text and its width in twips before the
// grid's scaling.
struct PlayerDbColumn {
    int code = 0;
    std::string header;
    int width = 0;
};

// The header and width of one column code, from its short name in the catalogue.
PlayerDbColumn PlayerDbColumnFor(int code, const core::WordTables& words);
// The report's shown layout columns, empty slots skipped, in slot order.
std::vector<PlayerDbColumn> PlayerDbLayout(const core::SetupRecord& setup, int report,
                                           const core::WordTables& words);
// The header grid's text of a header: right-aligned in a field whose width depends on the name.
std::string PlayerDbHeaderGridText(const std::string& header);

// The estimated salary in thousands (at least 250) from the real season and the ratings.
int PlayerDbSalaryEstimate(const core::PlayerRecord& p, int kind, const core::EraTable& era);

// What a row's cells need besides the player.
struct PlayerDbCellContext {
    int kind = 2;  // 1 real, 2 replay
    bool overtimeLossPoint = false;
    bool hideRealStats = false;
    // The player's team's attempt shares; null for a player outside the league's teams.
    const core::TeamAttemptShares* team = nullptr;
    int salaryThousands = 250;
};

// The text of the player's cell under column `code`; the empty text for a code no rule knows.
std::string PlayerDbCell(int code, const core::PlayerRecord& p, const PlayerDbCellContext& ctx);

}  // namespace reports
