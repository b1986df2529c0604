#pragma once
// Finding a played game's film in the league folder. A film is written under a name that holds
// the teams' names as they were that day; a team renamed since (the team editor, a mod, a model
// league) keeps its films under the old name. So every reader finds a film the same way: by the
// name the game would get now, else by what does not change, its game number and date at the
// front of the name and the score behind each team.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/records/GameRecord.h"
#include "core/records/TeamRecord.h"
#include "core/settings/PhraseTable.h"

namespace season {

// What names a game's film.
struct GameFilmKey {
    int CurrentGameIndex = 0;
    int GameMonth = 0;  // season month, 1 September
    int GameDay = 0;
    std::string VisitorName;  // the teams' names now (record text)
    int VisitorScore = 0;
    std::string HomeName;
    int HomeScore = 0;
};

// The key posting named a played game's film with, from the game's record in "SCORES": its place
// among the schedule's played ("P") games of the same day, teams and score (the last such; 0 for
// none), the season month, the teams' names now and the score as the game ended on the ice. A
// game decided in a shootout is kept with the shootout's winner one goal up, but its film is
// named before that goal is added, with the level score.
GameFilmKey PlayedGameFilmKey(const core::GameRecord& played, const std::vector<core::GameRecord>& schedule,
                              const core::TeamTable& teams);

// The older film name: the game index right-aligned in four, the date, "<visitor> @ <home>.flm".
std::string LegacyFilmFileName(int currentGameIndex, int gameMonth, int gameDay,
                               const core::SeasonMonthNameList& seasonMonthNames,
                               const std::string& visitorName, const std::string& homeName);

struct FoundGameFilm {
    std::optional<std::filesystem::path> file;  // the film on disk; none when no film is there
    std::string lookedFor;                      // the name the game's film gets now (record text)
};

// The game's film: the file of its current name; else a film of the same game number, date and
// score written under other team names; else the older name the same two ways. Where several
// films could be the game's (games outside the schedule share the number 0), one whose team
// names match one of the teams now is taken, and none when that does not tell them apart. A film
// with frames is preferred to an empty one. The folder is only read.
FoundGameFilm FindGameFilm(const std::filesystem::path& leagueFolder, const GameFilmKey& key,
                           const core::SeasonMonthNameList& seasonMonthNames);

}  // namespace season
