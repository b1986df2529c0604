#pragma once
// The panel that introduces the shooter when a shot is about to be taken (the offensive-zone
// shot, a shootout attempt, a penalty shot): his line, his team, his three statistics lines,
// his picture and the ratings that matter for the shot; at the offensive-zone shot also his
// scoring ratings, the goalie he faces and the defender who covers him.
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "gamescreen/GameScreenModel.h"

namespace gamescreen {

struct ShooterPanel {
    bool shown = false;
    int side = 1;           // the shooting side: the panel stands at its end of the rink
    bool oneOnOne = false;  // a shootout or penalty shot: upright, it stands further in from the end
    ColouredText shooter;   // "12 Jorund Tarrenby LW"
    ColouredText nickname;
    ColouredText abbreviation;
    // Row 0 the header, rows 1..3 "Real", "Replay", "Game"; column 1 the statistics line.
    std::array<std::array<std::string, 2>, 4> stats{};
    enum class Picture { Team, Photo, Generic };
    Picture picture = Picture::Team;
    std::filesystem::path photo;  // set for Picture::Photo
    std::string ratingCaption;    // "Inside 7  Outside 10", "Breakaway  8", "Breakaway 8"
    // At the offensive-zone shot only: [1..5] score-out, score-in, goalie, skating, passing.
    std::array<std::string, 6> scoringLines{};
    std::optional<ColouredText> defendedBy;  // "Defended by Holm 7.5"
};

// The statistics line of one block: " GP   G Ast Pts PIM  +/-    S%" laid out in fixed fields.
std::string ShooterStatsLine(const core::StatBlockRecord& block);

// The panel for the current decision; not shown outside "OFFENSE-SHOOTER", "SHOOTOUT" and
// "PENALTY-SHOT". `photoFolder` is the player photo folder; a photo is measured, never opened.
ShooterPanel BuildShooterPanel(const ScreenInputs& in, const std::filesystem::path& photoFolder);

}  // namespace gamescreen
