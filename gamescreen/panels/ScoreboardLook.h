#pragma once
// The scoreboard's look from the two preferences "Scoreboard" (team colours or white on black,
// with or without the team fonts, or the retro board) and "Team Names" (city or nickname): each
// side's name label, its frame and its penalty-box and power-play labels, and the font of the
// other scoreboard labels. A team whose road colours are one colour shows its home colours on
// the road; the record is not changed.
#include <array>
#include <optional>
#include <string>

#include "core/league/League.h"
#include "core/records/SetupRecord.h"
#include "engine/game/Game.h"
#include "gamescreen/GameScreenModel.h"

namespace gamescreen {

struct ScoreboardSideLook {
    ColouredText name;     // the team's name in its label's colours
    std::string nameFont;  // the team font (trimmed; "Arial" when it has none), or "Terminal"
    Colour borderColour = platform::colours::White;
    std::optional<Colour> borderFill;  // nothing: the frame keeps its fill
    ColouredText penaltyBox;
    std::optional<ColouredText> powerPlay;  // nothing: the label keeps its colours
};

struct ScoreboardLook {
    std::array<ScoreboardSideLook, 3> sides{};  // [1..2]
    std::optional<std::string> otherFont;       // "Arial" or "Terminal"; nothing keeps the fonts
};

ScoreboardLook BuildScoreboardLook(const engine::Game& game, const core::League& league,
                                   const core::SetupRecord* setup);

}  // namespace gamescreen
