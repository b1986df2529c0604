#include "season/GameInProgress.h"

#include <algorithm>

#include "engine/game/GameContext.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "season/GamePosting.h"

namespace season {

namespace {

// A team name as part of a file name: separators and control characters left out.
std::string fileNamePart(const std::string& name) {
    std::string out;
    for (const char c : platform::TrimSpaces(name)) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 32 || u == 127) continue;
        out += c;
    }
    return out;
}

template <class Field>
void addInto(Field& field, long long amount) {
    const long long v = static_cast<long long>(field) + amount;
    if constexpr (sizeof(Field) == 1)
        field = static_cast<Field>(std::clamp<long long>(v, 0, 255));
    else if constexpr (sizeof(Field) == 2)
        field = static_cast<Field>(std::clamp<long long>(v, -32768, 32767));
    else
        field = static_cast<Field>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

void addBlock(core::StatBlockRecord& season, const core::StatBlockRecord& g) {
    addInto(season.GamesPlayed, g.GamesPlayed);
    addInto(season.GamesStarted, g.GamesStarted);
    addInto(season.Goals, g.Goals);
    addInto(season.Assists, g.Assists);
    addInto(season.PlusMinus, g.PlusMinus);
    addInto(season.PenaltyMinutes, g.PenaltyMinutes);
    addInto(season.IceSeconds, g.IceSeconds);
    addInto(season.PowerPlaySeconds, g.PowerPlaySeconds);
    addInto(season.ShortHandedSeconds, g.ShortHandedSeconds);
    addInto(season.Shifts, g.Shifts);
    addInto(season.ShotsOnGoal, g.ShotsOnGoal);
    addInto(season.PowerPlayGoals, g.PowerPlayGoals);
    addInto(season.PowerPlayAssists, g.PowerPlayAssists);
    addInto(season.ShortHandedGoals, g.ShortHandedGoals);
    addInto(season.ShortHandedAssists, g.ShortHandedAssists);
    addInto(season.FaceoffsWon, g.FaceoffsWon);
    addInto(season.FaceoffsLost, g.FaceoffsLost);
    addInto(season.GameWinningGoals, g.GameWinningGoals);
    addInto(season.MissedShots, g.MissedShots);
    addInto(season.PenaltyShotAttempts, g.PenaltyShotAttempts);
    addInto(season.PenaltyShotGoals, g.PenaltyShotGoals);
    addInto(season.Giveaways, g.Giveaways);
    addInto(season.EmptyNetGoals, g.EmptyNetGoals);
    addInto(season.Hits, g.Hits);
    addInto(season.BlockedShots, g.BlockedShots);
    addInto(season.Takeaways, g.Takeaways);
    addInto(season.GoalsAgainst, g.GoalsAgainst);
    addInto(season.PenaltyShotsFaced, g.PenaltyShotsFaced);
    addInto(season.PenaltyShotGoalsAgainst, g.PenaltyShotGoalsAgainst);
    addInto(season.Saves, g.Saves);
}

}  // namespace

std::string GameInProgressFileName(const std::string& today, const std::string& gameKind,
                                   const std::string& seasonMonthName, int gameDay,
                                   const std::string& visitorName, const std::string& homeName) {
    const std::string datePart =
        gameKind == "E"
            ? std::string("Ex ")
            : today + " " + seasonMonthName.substr(0, std::min<std::size_t>(3, seasonMonthName.size())) +
                  "-" + std::to_string(gameDay);
    return today + " " + datePart + " " + fileNamePart(visitorName) + " at " + fileNamePart(homeName) +
           ".HAL";
}

std::optional<std::string> SaveGameInProgress(engine::GameContext& ctx, const InProgressSave& save) {
    engine::Game& game = ctx.game;
    if (!save.ScreenVisible || game.flow.GameOver || game.modes.ZoomTarget != engine::Word::None ||
        game.modes.FastMode)
        return std::nullopt;
    const auto& teams = ctx.league.Teams;
    auto cityOf = [&teams](int team) {
        return team >= 0 && static_cast<std::size_t>(team) < teams.size()
                   ? teams[static_cast<std::size_t>(team)].City
                   : std::string();
    };
    const std::string name =
        GameInProgressFileName(save.Today, game.Sides.GameKind, save.SeasonMonthName, game.start.GameDay,
                               cityOf(game.Sides.SideTeam[1]), cityOf(game.Sides.SideTeam[2]));
    SaveStoredGameNow(ctx, name, save);
    return name;
}

namespace {

// The game as it stands, with its text box score.
FinishedGame stateNow(const engine::GameContext& ctx, const InProgressSave& save) {
    const engine::Game& game = ctx.game;
    FinishedGame state;
    TakeEngineState(game, state);
    state.EntryDate = save.Today;
    state.GameYear = ctx.league.CalendarYear;
    state.VersionText = save.VersionText;
    BoxScoreInput box = BoxScoreInputOf(ctx.league, game.Sides, state, save.Layout, save.SeasonMonthName);
    box.GameOver = game.flow.GameOver;
    state.TextBoxLines = BuildBoxScoreText(box);
    return state;
}

}  // namespace

std::vector<std::string> BoxScoreTextNow(const engine::GameContext& ctx, const InProgressSave& save) {
    return stateNow(ctx, save).TextBoxLines;
}

namespace {

StoredGame storedNow(const engine::GameContext& ctx, FinishedGame& state) {
    StoredGame stored = StoredGameOf(ctx.league, ctx.game.Sides, state);
    stored.PeriodSecondsLeft = ctx.game.clock.PeriodSecondsLeft;
    stored.ZoomUsed = 0;
    return stored;
}

}  // namespace

StoredGame StoredGameNow(const engine::GameContext& ctx, const InProgressSave& save) {
    FinishedGame state = stateNow(ctx, save);
    return storedNow(ctx, state);
}

std::vector<std::string> SaveStoredGameNow(const engine::GameContext& ctx, const std::string& fileName,
                                           const InProgressSave& save) {
    // The text box score first: the stored copy is the one just built from this state.
    FinishedGame state = stateNow(ctx, save);
    SaveBoxScoreFile(ctx.league.LeagueFolder, fileName, storedNow(ctx, state));
    return state.TextBoxLines;
}

void RestoreStoredGame(const StoredGame& b, engine::Game& game, bool addToSeason) {
    game.clock.CurrentPeriod = b.CurrentPeriod;
    game.clock.PeriodSecondsLeft = b.PeriodSecondsLeft;
    game.clock.OvertimeStarted = b.OvertimeLossFlag;
    game.start.GameDay = b.GameDay;
    game.start.GameMonth = b.GameMonth;
    game.Sides.GameKind = b.GameKind;
    game.Sides.PlayoffGame = b.PlayoffGame;
    game.start.PlayoffSeries = b.PlayoffGame ? b.PlayoffValues[0] : 0;
    game.flow.ShootoutRound = b.ShootoutRound;
    game.endStage.WinningGoalie = b.WinningGoalieSlot;
    game.endStage.LosingGoalie = b.LosingGoalieSlot;
    game.penalty.EjectionList = b.EjectionsText;
    game.penalty.SuspensionList = b.SuspensionText;
    game.injury.OneGameInjuryList = b.InjuriesText;
    for (std::size_t side = 1; side <= 2; ++side) {
        game.Sides.SideControl[side] = b.SideControl[side];
        game.score.SideScores[side] = b.SideScores[side];
        game.flow.ShootoutGoals[side] = b.ShootoutGoals[side];
        game.box.TeamPenaltyMinutes[side] = b.TeamPenaltyMinutes[side];
        game.specialTeams.PowerPlayOpportunities[side] = b.PowerPlayChances[side];
        game.participants.SideFaceoffsWon[side] = b.FaceoffsWon[side];
        game.clock.TimeOfAttack[side] = b.TimeOfAttack[side];
        for (std::size_t period = 1; period <= 10; ++period)
            game.endStage.GoalsByPeriod[period][side] = b.GoalsByPeriod[period][side];
        for (std::size_t period = 1; period <= 20; ++period)
            game.marks.ShotsByPeriod[side][period] = b.ShotsByPeriod[period][side];
        for (std::size_t goal = 1; goal <= static_cast<std::size_t>(kBoxGoalListSlots); ++goal)
            game.endStage.GoalScorers[goal][side] = b.GoalScorers[goal][side];
        for (std::size_t n = 1; n <= 3; ++n)
            game.marks.GoaliesUsed[side * 100 + n] = b.GoaliesUsed[side][n - 1];
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            game.energy.GameIceSeconds[side][slot] = b.TimeOnIce[side][slot];
            game.energy.GamePowerPlaySeconds[side][slot] = b.PowerPlaySeconds[side][slot];
            game.energy.GameShortHandSeconds[side][slot] = b.ShortHandedSeconds[side][slot];
            game.penalty.GameMisconduct[side][slot] = b.GameEjections[side][slot] >= 1 ? 1 : 0;
            if (b.GameEjections[side][slot] >= 1) game.Sides.AvailableFlags[side][slot] = 1;
            game.injury.GameInjuryStatus[side][slot] = b.GameInjuryStatus[side][slot];
            game.penalty.GameInstigatorCount[side][slot] = b.IncidentsThisGame[side][slot];
            auto& p = game.Sides.SidePlayers[side][slot];
            auto& current = p.Stats[core::PlayerRecord::kindIndex(3)];
            current = b.GameStats[side][slot];
            p.GameMajors = static_cast<std::int16_t>(b.GameMajors[side][slot]);
            p.GameMinors = static_cast<std::int16_t>(b.GameMinors[side][slot]);
            p.GameMisconducts = static_cast<std::uint8_t>(b.GameMisconducts[side][slot]);
            if (addToSeason && p.PlayerNumber != 0) {
                addBlock(p.Stats[core::PlayerRecord::kindIndex(2)], current);
                addInto(p.ReplayMajors, b.GameMajors[side][slot]);
                addInto(p.ReplayMinors, b.GameMinors[side][slot]);
                addInto(p.ReplayMisconducts, b.GameMisconducts[side][slot]);
            }
        }
    }
    game.log.PlayLogIndex = 0;
    for (const auto& e : b.PlayLog) {
        const int n = game.log.NextPlayLogIndex();
        auto& entry = game.log.PlayLog[static_cast<std::size_t>(n)];
        entry.Period = static_cast<std::uint8_t>(std::clamp(e.Period, 0, 255));
        entry.Clock = e.Clock;
        entry.Team = e.Team;
        entry.Strength = e.Strength;
        entry.Kind = e.Kind;
        entry.Type = engine::PlayLogKindOf(e.Kind);
        entry.Text = e.Text;
    }
    const int penalties = std::min<int>(static_cast<int>(b.PenaltySummaryLines.size()),
                                        static_cast<int>(game.specialTeams.PenaltySummaryLines.size()) - 1);
    game.specialTeams.PenaltySummaryCount = penalties;
    for (int n = 1; n <= penalties; ++n)
        game.specialTeams.PenaltySummaryLines[static_cast<std::size_t>(n)] =
            b.PenaltySummaryLines[static_cast<std::size_t>(n - 1)];
}

}  // namespace season
