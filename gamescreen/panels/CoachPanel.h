#pragma once
// The coach tab's panel for the deciding side beyond its tactics sliders: the strength caption,
// the coach's name and photo, the two "Team Compare" rows, the shadow pairings' lists, and the
// play box's line potential line. Plain data; the window paints it.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/league/League.h"
#include "engine/game/Game.h"
#include "gamescreen/GameScreenModel.h"

namespace gamescreen {

struct ShadowList {
    std::vector<std::string> rows;  // row 0 "None", then "Short name" and the position suffix
    std::vector<int> rowSlots;      // the roster slot of each row; row 0 is 0
    int selected = -1;              // -1: no row (a stored player no longer offered)
};

struct CoachPanel {
    int side = 1;
    ColouredText strength;  // " Power Play " / " Penalty Kill " in red, " Even Strength " in black
    std::string coachName;
    std::filesystem::path coachPhoto;        // empty when there is no usable photo
    std::string coachPhotoTip;               // " Name.jpg "
    std::string offenseFrame, defenseFrame;  // "Riverton Offense", "Riverton Defense"
    std::array<ColouredText, 3> compareAbbrev{}, compareOffense{}, compareDefense{};  // [1] own, [2] other
    std::array<ShadowList, 3> shadowTargets{};  // [1..2] the opposing forwards
    std::array<ShadowList, 3> shadowPlayers{};  // [1..2] the own skaters
};

// The side whose panel is shown now (the deciding side, 1 when none is set), or 0 when it is not
// this machine's human side to coach or its tactics are not loaded yet.
int CoachPanelSide(const engine::Game& game);

// What the panel writes back before it shows the side's tactics, kept for the rest of the game:
// an aggressiveness of 0 becomes 3, the forecheck is brought into 1..7, a zone entry of 0
// becomes 1 and, while the side is shorthanded, a penalty-kill aggressiveness of 0 becomes 3.
// Nothing changes when no panel is shown. True when a value changed.
bool RepairCoachPanelTactics(engine::Game& game);

// The panel of the deciding side; nothing when it is not this machine's human side to coach (a
// computer side, the other machine's side, a game played unseen, tactics not loaded).
// `teamLabels` are the scoreboard's name colours of the sides.
std::optional<CoachPanel> BuildCoachPanel(const engine::Game& game, const core::League& league,
                                          const core::WordTables* words,
                                          const std::array<ColouredText, 3>& teamLabels,
                                          const std::filesystem::path& photoFolder);

// "F", "C RW", "F D", "D": the positions a player plays.
std::string PositionSuffix(const core::PlayerRecord& p, const core::WordTables* words);

// The play box's line: "Potential 10.0     Off-4.6   Def-6.1   Fore-2". In the continue box
// (the prompt ends "make line changes.", not at a faceoff, the calling side not the deciding
// one) it follows the calling side's attack, in that team's colours.
struct LinePotential {
    std::string text;
    std::optional<ColouredText> colours;  // set only in the continue-box form
};
LinePotential LinePotentialLine(const engine::Game& game, const core::League& league,
                                std::string_view prompt);

}  // namespace gamescreen
