#pragma once
// The team statistics panels ("Team Statistics", "Team - Offense", "Team - Defense"): the
// league's teams in order of goals per game (offence) or goals against per game (defence), with
// eighteen figures each, the league's best of a column in bold.
#include <cstdint>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "platform/Grid.h"
#include "reports/TeamFigures.h"
#include "shell/PanelCanvas.h"

namespace shell {

enum class TeamSection { Offense, Defense };
enum class Better { None, Higher, Lower };

// One figure column of a team table: its heading, its width, how its value is made from a
// team's figures, its caption, which teams its league-best test weighs, and which way is better.
struct TeamFigureColumn {
    const char* heading = "";
    double width = 0.08;
    double (*value)(const reports::TeamFigures& f, int games) = nullptr;
    std::string (*caption)(double value) = nullptr;
    bool (*tested)(const reports::TeamFigures& f) = nullptr;
    Better better = Better::None;
};

// The columns after the team's name, "GP " first.
const std::vector<TeamFigureColumn>& TeamFigureColumns(TeamSection table);

// A team's value of a column (per-game figures divided by its games, at least 1).
double TeamFigureValue(const TeamFigureColumn& column, const core::TeamRecord& team);
// No active team the column weighs has a strictly better value than `value`.
bool LeagueBest(const TeamFigureColumn& column, const core::TeamTable& teams, double value);

struct TeamStatisticsInputs {
    const core::League* league = nullptr;
    platform::Grid* teamGrid = nullptr;
    std::string choice;               // the chooser's text
    std::uintmax_t scoresLength = 0;  // the played-games file's length; 0 when missing
};

PanelPaint DisplayOpeningTeams(const PanelGeometry& geometry, const TeamStatisticsInputs& in);

}  // namespace shell
