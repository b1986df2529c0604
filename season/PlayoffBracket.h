#pragma once
// The playoff window's work on the bracket record: seeding and pairings, clearing, series
// settings, the bracket report, start dates, the series' game order and the board's state.
// Series 1..8 are round 1, 9..12 round 2, 13..14 round 3 and 15 the final.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/records/GameRecord.h"
#include "core/records/PlayoffFile.h"
#include "core/records/TeamRecord.h"
#include "core/settings/PhraseTable.h"

namespace season {

int PlayoffRoundOf(int series);
bool SeriesHasWin(const core::PlayoffRecord& p, int series);
// Any series 1..15 with a win: the playoffs have begun.
bool PlayoffsStarted(const core::PlayoffRecord& p);
// A team has reached its round's wins.
bool SeriesDecided(const core::PlayoffRecord& p, int series);
// The board's "Play" button: at least one team and not decided.
bool SeriesOpen(const core::PlayoffRecord& p, int series);

// --- seeding and pairings ---

// "Set Pairings": the refusal, or nullopt once every series slot is placed from the seeds (the
// start dates are cleared). The caller saves and reloads the record.
std::optional<std::string> SetPairings(core::PlayoffRecord& p);

// "Clear Seedings" refusal once the playoffs have begun; nullopt when it may go on.
std::optional<std::string> ClearSeedingsRefusal(const core::PlayoffRecord& p);
void ClearSeedings(core::PlayoffRecord& p);

// "Clear Playoffs", the record part: every pairing, win, date, box file and result line of the
// series, and the home-ice swaps of series 13..15. Seeds and settings stay.
void ClearPlayoffResults(core::PlayoffRecord& p);

// "Clear Playoffs", the played-games part: "SCORES" is rewritten, in one atomic replace, with
// every whole record whose kind letter is not "P", in their order and with their bytes, however
// many there are. A fragment shorter than a written record is not a game and is dropped.
// Returns the games kept.
std::size_t RemovePlayoffGamesFromScores(const std::filesystem::path& leagueFolder);

// The number of the next box score file: one more than the highest "BOX<n>.BOX" in the folder
// or named by a played game or a schedule entry, so a box number is never used twice.
int NextBoxFileNumber(const std::filesystem::path& leagueFolder,
                      const std::vector<core::GameRecord>& playedGames,
                      const std::vector<core::GameRecord>& scheduleGames = {});

// --- series settings ---

inline constexpr std::array<const char*, 4> kRoundLengthNames = {"One Game", "Best Of 3", "Best Of 5",
                                                                 "Best Of 7"};

// A round's series length (list index 0..3): refused once one of the round's series has a win.
std::optional<std::string> ChangeRoundLength(core::PlayoffRecord& p, int round, int listIndex);
// "Swap Home Ice Advantage" of series 13, 14 or 15.
void SwapHomeIceAdvantage(core::PlayoffRecord& p, int series);

// --- the board ---

// With re-seeding on, the better seed hosts each round-2 series whose teams are both known.
void ReSeedRoundTwo(core::PlayoffRecord& p);

// A series' team label: " <name> <wins>", or the goals of the game in a one-game round.
struct SeriesRowView {
    std::string road, home;  // empty when the slot holds no team
    bool detail = false;     // a team in either slot
    bool play = false;       // Play and Auto: both teams and not decided
};
// Before any pairing the seed lists stand empty: what to do with them.
inline constexpr const char* kSeedHintText =
    "Choose a team for each seed, best first (at least seed 1 of each bracket), then press \"Set Pairings\".";
// No series holds a team yet: the seeds are still to be chosen and paired.
bool BracketUnpaired(const core::PlayoffRecord& p);
SeriesRowView SeriesRowOf(const core::PlayoffRecord& p, const core::TeamTable& teams, int series);

// The swap button of series 13..15: both teams known and no win yet.
bool SwapOffered(const core::PlayoffRecord& p, int series);

// --- the bracket report ---

// "View/Print Brackets": the report's lines, or nullopt when no series has both teams.
std::optional<std::vector<std::string>> BracketReportLines(const core::PlayoffRecord& p,
                                                           const core::TeamTable& teams);
inline constexpr const char* kNoSeriesMessage = "You must specify at least one game or series!";

// --- start dates and game order ---

struct SeasonDate {
    int month = 0;  // season month, 1 = September
    int day = 0;
};

struct StartDate {
    SeasonDate date;
    bool defaulted = false;  // April 10 was taken; its message is due and the play path stops
};
// The default start's message and title for its date ("... will start April 10th ..."). Told
// as the series' detail panel opens, it points to the panel's calendar instead of to "Detail".
std::string StartDateMessage(const SeasonDate& date, bool detailShown = false);
std::string StartDateTitle(const SeasonDate& date);

// Two days after the latest game that must come first: any schedule game, a played game of
// either team, or an earlier round's playoff game; the default when no played game bounds it or
// both lists hold fewer than two games: April 10, or two days after the schedule's last game
// when the schedule runs later, so that no series starts inside the regular season. Stores the
// date as the series' next game.
StartDate FindStartDate(core::PlayoffRecord& p, int series,
                        const std::vector<core::GameRecord>& scheduleGames,
                        const std::vector<core::GameRecord>& playedGames);

// A date picked on the calendar (calendar month, day) for the series' next game: the refusal,
// or nullopt once stored. `found` receives the start-date search when the series had no date.
std::optional<std::string> PickSeriesDate(core::PlayoffRecord& p, int series, int calendarMonth, int day,
                                          const std::vector<core::GameRecord>& scheduleGames,
                                          const std::vector<core::GameRecord>& playedGames,
                                          const core::SeasonMonthNameList& names,
                                          std::optional<StartDate>& found);

// Whether game `game` (1..7) of a series of that length is played at the road team's rink.
bool RoadTeamHostsGame(int roundLength, int game);

// The series checks before a game: the message, or nullopt when a game can be played.
std::optional<std::string> SeriesGameRefusal(const core::PlayoffRecord& p, int series);

// The series that must be decided before this one may play.
std::vector<int> FeederSeries(int series);
// Any feeder still open.
bool FeederOpen(const core::PlayoffRecord& p, int series);

// The detail panel: the caption and the games played with their dates, then the "Next: " line.
std::string SeriesDetailCaption(const core::PlayoffRecord& p, const core::TeamTable& teams, int series);
std::vector<std::string> SeriesDetailLines(const core::PlayoffRecord& p, int series,
                                           const core::SeasonMonthNameList& names);

}  // namespace season
