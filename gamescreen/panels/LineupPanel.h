#pragma once
// The panel over the lines tab while the mouse rests on a line or pair name: the unit's
// players with their ratings and energy, and the unit's averages.
#include <array>
#include <filesystem>
#include <string>

#include "core/league/League.h"
#include "engine/game/Game.h"

namespace gamescreen {

// The unit behind a header column (4, 6, 8, 10) at a strength seen from the acting side
// ("5-4": own skaters first); 0 when that strength has no unit there.
int LineupUnit(const std::string& strength, int column);

// "Offense 5.2\rDefense 4.8\rFaceoff 7\rFatigue 93"; only the fatigue line when real
// statistics are hidden.
std::string LineupRatingText(const core::PlayerRecord& p, bool forwards, bool hideRealStats, double energy);

// A photo name the panel loads: a .JPG, .JPEG or .BMP bare file name and no "*" in the stored field.
bool LineupPhotoUsable(const std::string& rawField);

struct LineupMember {
    bool shown = false;
    std::string position, name, ratings;
    std::filesystem::path photoFile;  // empty: the generic picture
};

struct LineupPanel {
    std::string caption;
    bool hasUnit = false;
    std::array<LineupMember, 4> members{};  // 1..3; a pair leaves 3 hidden
    std::array<std::string, 5> averages{};  // Offense, Passing, Defense, Sportsmanship, Fatigue
};

// The acting side's (OffenseSide) unit of a header column; `unitName` is the header text.
LineupPanel BuildLineupPanel(const engine::Game& game, const core::League& league, bool forwards, int column,
                             const std::string& unitName, bool hideRealStats,
                             const std::filesystem::path& photoFolder);

}  // namespace gamescreen
