#pragma once
// The next game of a playoff series: which teams, at whose rink, which game of the series and
// on which date. Playing and posting the game is the game engine's and posting's work; the
// playoff window hands each prepared game to a PlayoffGamePlayer.
#include <optional>
#include <string>
#include <vector>

#include "core/records/GameRecord.h"
#include "core/records/PlayoffFile.h"
#include "season/PlayoffBracket.h"

namespace season {

struct PlayoffGameSetup {
    int series = 0;             // SelectedSeries
    int round = 0;              // PlayoffRound
    int gameNumber = 0;         // SeriesGameNumber
    int visitor = 0, home = 0;  // the game's sides after home ice
    int calendarMonth = 0;      // CalendarDate[0]
    int seasonMonth = 0;        // GameMonth
    int day = 0;                // GameDay
    int gameYear = 0;           // GameYear: the side-1 team's season year + 1
};

// Prepares the series' next game. Returns the refusal (the series checks) or the start-date
// default (`defaulted` set: its message is due and no game is played); otherwise the setup, with
// the game's date stored as the series' next game.
struct PreparedPlayoffGame {
    std::optional<std::string> refusal;
    bool defaulted = false;
    PlayoffGameSetup setup;
};
PreparedPlayoffGame PrepareSeriesGame(core::PlayoffRecord& p, int series, const core::TeamTable& teams,
                                      const std::vector<core::GameRecord>& scheduleGames,
                                      const std::vector<core::GameRecord>& playedGames);

// Plays one prepared game without the game screen and posts it: the series' win, next date,
// game entry and winner's advance reach the league's bracket record. Supplied by the game side.
class PlayoffGamePlayer {
public:
    virtual ~PlayoffGamePlayer() = default;
    // False when the game could not be played (nothing was posted).
    virtual bool PlayAndPost(const PlayoffGameSetup& game) = 0;
};

// The series of the round quick play works on: the lowest open series' round (round 1 when
// none is open).
std::pair<int, int> QuickPlayRange(const core::PlayoffRecord& p, int& round);

}  // namespace season
