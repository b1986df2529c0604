#pragma once
// The next game of a playoff series: which teams, at whose rink, which game of the series and
// on which date. The playoff window hands each prepared game to the one game player
// (season/GamePlayer.h) that autoplay uses too.
#include <optional>
#include <string>
#include <vector>

#include "core/records/GameRecord.h"
#include "core/records/PlayoffFile.h"
#include "season/GamePlayer.h"
#include "season/PlayoffBracket.h"

namespace season {

// A series game is a game to play with its series, round and game number set: the fields read
// as SelectedSeries, PlayoffRound, SeriesGameNumber, CalendarDate[0], GameMonth, GameDay and
// GameYear.
using PlayoffGameSetup = GameToPlay;

// Prepares the series' next game. Returns the refusal (the series checks) or the start-date
// default (`defaulted` set: its message is due and no game is played, so the user may move the
// date first); otherwise the setup, with the game's date stored as the series' next game.
struct PreparedPlayoffGame {
    std::optional<std::string> refusal;
    bool defaulted = false;
    PlayoffGameSetup setup;
};
PreparedPlayoffGame PrepareSeriesGame(core::PlayoffRecord& p, int series, const core::TeamTable& teams,
                                      const std::vector<core::GameRecord>& scheduleGames,
                                      const std::vector<core::GameRecord>& playedGames);

// Plays one prepared series game and posts it: the series' win, next date, game entry and
// winner's advance reach the league's bracket record.
using PlayoffGamePlayer = GamePlayer;

// The series of the round quick play works on: the lowest open series' round (round 1 when
// none is open).
std::pair<int, int> QuickPlayRange(const core::PlayoffRecord& p, int& round);

}  // namespace season
