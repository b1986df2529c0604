#include "season/PlayedGamePosting.h"

#include "core/league/LeagueRules.h"
#include "core/records/ScheduleFiles.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "season/PostingSupport.h"
#include "season/StandingsPosting.h"

namespace season::posting {

void findScheduleGame(core::League& league, const core::GameSides& sides, FinishedGame& g) {
    if (core::IsPlayoffFolder(league.Rules.LeagueRules)) return;
    if (g.CurrentGameIndex != 0) {
        const auto named = static_cast<std::size_t>(g.CurrentGameIndex);
        // A game names its entry by its place in the schedule, which a schedule made or read
        // again since (while the game was kept in progress) gives to another game: that entry is
        // never this game's, and its own is looked for as for a game that names none.
        if (g.CurrentGameIndex >= 1 && named <= league.ScheduleGames.size() &&
            league.ScheduleGames[named - 1].VisitorTeam == at(sides.SideTeam, 1) &&
            league.ScheduleGames[named - 1].HomeTeam == at(sides.SideTeam, 2))
            return;
        g.CurrentGameIndex = 0;
        g.AutoplayGame = false;
    }
    // The last unplayed match wins, as a scan to the end leaves it.
    for (std::size_t i = 0; i < league.ScheduleGames.size(); ++i) {
        const auto& s = league.ScheduleGames[i];
        if (s.Status == "P") continue;
        if (s.Day == g.GameDay && s.Month == g.CalendarMonth && s.HomeTeam == at(sides.SideTeam, 2) &&
            s.VisitorTeam == at(sides.SideTeam, 1)) {
            g.AutoplayGame = true;
            g.CurrentGameIndex = static_cast<int>(i) + 1;
        }
    }
}

std::optional<std::string> playoffFolderRefusal(const core::League& league, const core::GameSides& sides,
                                                const FinishedGame& g) {
    if (!core::IsPlayoffFolder(league.Rules.LeagueRules) || sides.GameKind == "E") return std::nullopt;
    if (!sides.PlayoffGame)
        return std::string(
            "The game was not posted: this is a playoff folder, which takes playoff games only. A "
            "regular-season game is played in its own league: switch to the regular season first.");
    if (g.CurrentGameIndex != 0)
        return std::string(
            "The game was not posted: the schedule of a playoff folder holds the regular season's games, "
            "kept to date the playoffs, and none of them is played there. The playoffs are played from the "
            "playoff bracket.");
    return std::nullopt;
}

std::size_t playedGamesOnFile(const std::filesystem::path& leagueFolder) {
    const auto length =
        platform::existingFileLength(platform::findInFolder(leagueFolder, core::kScoresFileName));
    return length ? core::PlayedGameCountForLength(static_cast<std::size_t>(*length)) : 0;
}

void appendPlayedGame(const std::filesystem::path& leagueFolder, std::size_t n,
                      const core::GameRecord& game) {
    platform::writeFileAt(platform::findInFolder(leagueFolder, core::kScoresFileName),
                          (n - 1) * core::GameRecord::kLength, platform::packRecord(game));
}

std::string boxFileNameFor(std::size_t n) { return "BOX" + std::to_string(n) + ".BOX"; }

bool writeScheduleEntry(core::League& league, const core::GameSides& sides, const FinishedGame& g,
                        int overtimeLossPoint, const std::string& boxFileName) {
    auto& e = league.ScheduleGames.at(static_cast<std::size_t>(g.CurrentGameIndex - 1));
    e.OvertimeKind = 0;
    for (int side = 1; side <= 2; ++side) {
        e.ShotTotal[static_cast<std::size_t>(side - 1)] = byteOf(at(g.ShotsOnGoal, side));
        e.PimTotal[static_cast<std::size_t>(side - 1)] = byteOf(at(g.TeamPenaltyMinutes, side));
    }
    e.GameStars = g.StarLines;
    e.Status = "P";
    if (g.OvertimeLossFlag) e.OvertimeKind = 1;
    if (shootoutHeld(g)) e.OvertimeKind = 2;
    const auto scores = storedScores(g);
    e.VisitorScore = scores[0];
    e.HomeScore = scores[1];
    for (int side = 1; side <= 2; ++side) {
        const std::string text = StandingTextOf(teamOf(league, at(sides.SideTeam, side)), overtimeLossPoint);
        if (!text.empty()) e.RecordAfterGame[static_cast<std::size_t>(side - 1)] = text;
    }
    e.PlayoffFlag = sides.PlayoffGame ? "Y" : "N";
    e.BoxFile = boxFileName;
    e.GameKindLetter = sides.PlayoffGame ? "P" : "L";
    // A game a person coached ends the run of marked games after it; one watched play by play
    // leaves the next game asked for to follow.
    if (at(sides.SideControl, 1) == "H" || at(sides.SideControl, 2) == "H") {
        for (auto& other : league.ScheduleGames)
            if (other.Status == "N") other.Status = "U";
        return true;
    }
    return false;
}

namespace {

// The side's short-handed goals in this game, from its players' game blocks. The box search and
// the game logs read the record's first per-side byte as this count; the three team counters
// once summed into it are never counted during a game, so the byte was always 0.
int shortHandedGoalsOf(const core::GameSides& sides, int side) {
    int goals = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        if (belongsToSide(sides, side, slot))
            goals += sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)]
                         .Stats[idx(kGameKind)]
                         .ShortHandedGoals;
    return goals;
}

}  // namespace

core::GameRecord playedGameRecord(core::League& league, const core::GameSides& sides, const FinishedGame& g,
                                  int overtimeLossPoint, int regulationPeriods,
                                  const PerSide<int>& sideAssists, const std::string& boxFileName) {
    core::GameRecord r;
    r.raw.assign(core::GameRecord::kLength, 0);
    r.CoachFlags = {at(sides.SideControl, 1), at(sides.SideControl, 2)};
    // An exchanged game keeps who coached its sides on the machine that played it, as that
    // machine's own played-games record has it: the two copies of the league agree.
    if (g.ImportedGame)
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string& flag = g.ImportedGame->SideControl[i + 1];
            if (flag == "H" || flag == "C") r.CoachFlags[i] = flag;
        }
    r.Month = byteOf(g.CalendarMonth);
    r.Day = byteOf(g.GameDay);
    r.Year = static_cast<std::int16_t>(g.GameYear);
    r.ScoresMarker = 99;
    r.PlayedDateText = g.EntryDate;
    r.TeamMarker = 99;
    for (int side = 1; side <= 2; ++side) {
        const int o = otherSide(side);
        const std::size_t i = static_cast<std::size_t>(side - 1);
        auto& t = teamOf(league, at(sides.SideTeam, side));
        r.SideStatA[i] = byteOf(shortHandedGoalsOf(sides, side));
        r.AssistTotal[i] = byteOf(at(sideAssists, side));
        r.ShotTotal[i] = byteOf(at(g.ShotsOnGoal, side));
        r.PimTotal[i] = byteOf(at(g.TeamPenaltyMinutes, side));
        r.GamePowerPlays[i] = byteOf(at(g.PowerPlayChances, side));
        r.GamePowerPlayGoals[i] = byteOf(at(g.PowerPlayGoals, side));
        r.GamePowerPlaysAgainst[i] = byteOf(at(g.PowerPlayChances, o));
        r.GamePowerPlayGoalsAgainst[i] = byteOf(at(g.PowerPlayGoals, o));
        r.AttackSeconds[i] = static_cast<std::int16_t>(std::clamp(at(g.TimeOfAttack, side), 0, 32767));
        r.FaceoffTotal[i] = byteOf(at(g.FaceoffsWon, side));
        r.RecordAfterGame[i] = StandingTextOf(t, overtimeLossPoint);
    }
    r.OvertimeKind = 0;
    if (g.CurrentPeriod > regulationPeriods) r.OvertimeKind = 1;
    if (shootoutHeld(g)) r.OvertimeKind = 2;
    r.GameKindLetter = sides.PlayoffGame ? "P" : "L";
    r.PlayoffFlag = sides.PlayoffGame ? "Y" : "N";
    r.PlayoffGameNumber = sides.PlayoffGame ? byteOf(g.PlayoffSeriesIndex) : 0;
    r.VisitorTeam = at(sides.SideTeam, 1);
    r.HomeTeam = at(sides.SideTeam, 2);
    const auto scores = storedScores(g);
    r.VisitorScore = scores[0];
    r.HomeScore = scores[1];
    r.Status = "P";
    r.BoxFile = boxFileName;
    return r;
}

}  // namespace season::posting
