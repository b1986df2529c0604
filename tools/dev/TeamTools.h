#pragma once
// The tools that go team by team or over the whole league's real season: default ratings for
// every team, the 82-game basis, and the teams' real records and shots. Each checks what it
// needs before it writes, so a refused run leaves the league as it was.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Dice.h"
#include "core/league/League.h"
#include "core/records/PlayerRecord.h"
#include "core/settings/EraTable.h"
#include "core/teamload/GameSides.h"
#include "tools/dev/ClubNames.h"
#include "tools/dev/DevPrompter.h"
#include "tools/dev/StatsCsv.h"

namespace tools {

// What the team tools work on: the active league in memory (its folder, teams and plans), the
// era table, the dice a team load uses, the developer's folders, the program's own folder (the
// ratings listing file the generator reads, the team analysis file), and the club names of the
// files read.
struct TeamToolTarget {
    core::League& League;
    const core::EraTable& Era;
    core::Dice& Dice;
    DevFolders Folders;
    std::filesystem::path ProgramFolder;
    ClubNameTable ClubNames{};
    // The game sides the teams are loaded into (side 1); without them the tool uses its own.
    core::GameSides* Sides = nullptr;
};

// Every active team in turn loaded into side 1, rated by the default ratings generator with all
// twelve boxes ticked and saved. Returns one line per team the generator refused ("<city>:
// <range message>"); such a team keeps its ratings and the run goes on.
std::vector<std::string> DefaultPlayerRatings(const TeamToolTarget& target);
// The button: the warning question, then DefaultPlayerRatings; "DONE!" when every team was
// rated, otherwise the refused teams named.
ToolOutcome GenerateDefaultRatingsForEveryTeam(const TeamToolTarget& target, DevPrompter& prompter);

// A player's value score from his (already scaled) real season: production per 60 minutes
// against the era's scoring, the share of the season he played, and floors by games played.
std::int32_t Base82PlayerValue(const core::PlayerRecord& player, const core::EraTable& era);
// Scales a count to an 82-game basis: whole part of (x * factor + 0.5), kept within the field.
template <class T>
T ScaleCount(T value, double factor);

// Puts the league on an 82-game basis: every player's real statistics, fights and penalties
// scaled by 82 over his team's real games (the era's games for players off a team), every
// active team's real record made to total 82, and every player's value recomputed. Refused,
// with nothing written, when a team's real record or the era's season has no games; "Already
// Done!" when every active team's real record already totals 82.
ToolOutcome Base82Games(const TeamToolTarget& target, DevPrompter& prompter);

// Real records, goals and shots per game of every active team from the season's
// "TeamRecords.csv" (teams by City) and "TeamSOG.csv" (by Abbreviation, any letter case) in the
// statistics folder, the files' own club names rewritten to the league's (then the target's rows).
// Every team is matched in the records, then in the shots, before anything is written; a team
// without a row is named and nothing changes.
ToolOutcome ImportTeamRecordsAndShots(const TeamToolTarget& target, DevPrompter& prompter);
// Every active team's real record set to zero (after a question).
ToolOutcome ClearRealRecords(const TeamToolTarget& target, DevPrompter& prompter);

}  // namespace tools
