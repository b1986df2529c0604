#pragma once
// Whether a league's accounts of its season agree: the games the schedule marks played, the games
// of "SCORES" and the results in the standings. Posting keeps them together; a file restored,
// damaged, cut short or lost on its own leaves them apart, and new games posted on top would only
// widen the gap, so a league whose schedule and "SCORES" disagree is not opened for play until its
// files agree again. Standings that disagree are told (the team editor sets a record by hand).
// A game played outside the schedule (an unscheduled league game, a game imported as one) is in
// "SCORES" and the standings and in no schedule entry: its box file says so, and it is counted as
// what it is.
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/GameRecord.h"
#include "core/records/TeamRecord.h"
#include "platform/RecordFile.h"

namespace core {

struct PlayedGamesFindings {
    // One message per disagreement, naming the files, the first game concerned and what to do;
    // a league with any is refused.
    std::vector<std::string> disagreements;
    // What the user should hear of and that does not stop play: standings that do not add up,
    // box score files that cannot be shown.
    std::vector<std::string> notes;
};

// A league whose "SCORES" holds playoff games (a playoff folder) is judged on the schedule and
// "SCORES" only, its standings counting other games. Reads no more than the lengths of the box
// files and the first bytes of those of games the schedule does not hold.
PlayedGamesFindings CheckPlayedGames(const std::filesystem::path& leagueFolder,
                                     const std::string& scheduleFileName,
                                     const std::vector<GameRecord>& scheduleGames,
                                     const std::vector<GameRecord>& playedGames, const TeamTable& teams);

// What opening a league whose accounts disagree throws: a file error of the league folder whose
// text is the disagreements one after another, each also kept on its own for a window that shows
// them apart.
class PlayedGamesDisagree : public platform::FileError {
public:
    PlayedGamesDisagree(const std::filesystem::path& leagueFolder, std::vector<std::string> disagreements);
    const std::vector<std::string>& disagreements() const { return disagreements_; }

private:
    std::vector<std::string> disagreements_;
};

}  // namespace core
