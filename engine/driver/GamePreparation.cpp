#include "engine/driver/GamePreparation.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/driver/PlayDraw.h"
#include "engine/game/StoredFlags.h"
#include "platform/Bytes.h"

namespace engine {

namespace {

// Team counters that the team record keeps as raw bytes: file offsets of the replayed
// season's value (kind 2); the current game's value (kind 3) follows 2 bytes later.
constexpr std::size_t kGameCountersOffset = 1114;  // TeamRecord::GameCounters starts here
constexpr std::size_t kPowerPlayChancesAt = 1154;
constexpr std::size_t kPowerPlayGoalsAt = 1158;
constexpr std::size_t kTimesShorthandedAt = 1162;
constexpr std::size_t kPowerPlayGoalsAgainstAt = 1166;
constexpr std::size_t kFightsAt = 1172;
// The current game's goal counters: one Integer, then ten bytes that alternate with their
// season partners.
constexpr std::size_t kGameGoalTotalAt = 1132;
constexpr std::size_t kFirstGameGoalByteAt = 1135;
constexpr int kGameGoalBytes = 10;

// Statistics block fields of a team's own block of kind 2 (TeamStatsA[0]).
constexpr std::size_t kBlockAssists = 3;         // LeadIntegers index
constexpr std::size_t kBlockPenaltyMinutes = 4;  // LeadIntegers index
constexpr std::size_t kBlockShotsOnGoal = 1;     // TrailIntegers index

bool validTeam(const core::TeamTable& teams, int team) {
    return team >= 1 && team <= core::kMaxTeams && static_cast<std::size_t>(team) < teams.size();
}

// A 16-bit counter of the team record by file offset: inside GameCounters, else in the slot
// image (a record built in memory without an image reads 0).
std::int16_t teamCounter(const core::TeamRecord& t, std::size_t offset) {
    if (offset >= kGameCountersOffset && offset + 1 < kGameCountersOffset + t.GameCounters.size())
        return platform::getI16(t.GameCounters.data(), offset - kGameCountersOffset);
    if (offset + 1 < t.raw.size()) return platform::getI16(t.raw.data(), offset);
    return 0;
}

std::uint8_t* gameCounterByte(core::TeamRecord& t, std::size_t offset) {
    return &t.GameCounters[offset - kGameCountersOffset];
}

int replayGamesPlayed(const core::TeamRecord& t) {
    return t.ReplayWins + t.ReplayLosses + t.ReplayTies + t.ReplayOvertimeLosses;
}

// Limited to a..b: below a becomes a, then above b becomes b.
double limitTo(double x, double a, double b) {
    if (x < a) x = a;
    if (x > b) x = b;
    return x;
}

// A ratio whose divisor is 0 (or whose result is not a number) leaves the factor alone.
bool usableRatio(double numerator, double divisor, double& out) {
    if (divisor == 0) return false;
    out = numerator / divisor;
    return std::isfinite(out);
}

// Resets every per-game group to its defaults: copied from one blank set, built once, so that a
// game start builds and frees no large object and the buffers keep their room for the next game.
void resetPerGameState(Game& game) {
    static const PerGameState blank{};
    static_cast<PerGameState&>(game) = blank;
    game.Sides.FirstPlayRun = false;
}

// League ranks of both game teams' power play and penalty kill.
void rankSpecialTeams(GameContext& ctx) {
    Game& g = ctx.game;
    const core::TeamTable& teams = ctx.league.Teams;
    for (int side = 1; side <= core::kSideCount; ++side) {
        const int T = g.Sides.SideTeam[side];
        if (!validTeam(teams, T)) continue;
        const core::TeamRecord& team = teams[static_cast<std::size_t>(T)];

        const int chances = teamCounter(team, kPowerPlayChancesAt);
        if (chances >= 1) {
            const double p = static_cast<double>(teamCounter(team, kPowerPlayGoalsAt)) / chances;
            int rank = 1;
            for (int t = 1; t <= core::kMaxTeams && static_cast<std::size_t>(t) < teams.size(); ++t) {
                const core::TeamRecord& other = teams[static_cast<std::size_t>(t)];
                if (t == T || other.Active != 1) continue;
                const int c = teamCounter(other, kPowerPlayChancesAt);
                if (c > 0 && static_cast<double>(teamCounter(other, kPowerPlayGoalsAt)) / c > p) ++rank;
            }
            g.calibration.PowerPlayRank[static_cast<std::size_t>(T)] = rank;
        }

        const int shorthanded = teamCounter(team, kTimesShorthandedAt);
        if (shorthanded > 0) {
            const double k =
                static_cast<double>(shorthanded - teamCounter(team, kPowerPlayGoalsAgainstAt)) / shorthanded;
            int rank = 1;
            for (int t = 1; t <= core::kMaxTeams && static_cast<std::size_t>(t) < teams.size(); ++t) {
                const core::TeamRecord& other = teams[static_cast<std::size_t>(t)];
                if (t == T || other.Active != 1) continue;
                const int s = teamCounter(other, kTimesShorthandedAt);
                if (s > 0 && static_cast<double>(s - teamCounter(other, kPowerPlayGoalsAgainstAt)) / s > k)
                    ++rank;
            }
            g.calibration.PenaltyKillRank[static_cast<std::size_t>(T)] = rank;
        }
    }
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A season of the second major league of the 1970s is told by its folder name.
int secondLeagueSeasonOf(const std::filesystem::path& leagueFolder, int visitorYear) {
    if (visitorYear != 1973 && visitorYear != 1974 && visitorYear != 1976 && visitorYear != 1978) return 0;
    std::filesystem::path folder = leagueFolder;
    if (folder.filename().empty()) folder = folder.parent_path();  // a path ending in a separator
    const std::string name = folder.filename().string();
    // The last six characters of the folder path with its final separator, less that separator.
    std::string_view tail = name;
    if (tail.size() > 5) tail = tail.substr(tail.size() - 5);
    tail = trimmed(tail);
    static constexpr struct {
        const char* a;
        const char* b;
        int year;
    } kNames[] = {{"1973W", "73WHA", 1973}, {"1974W", "74WHA", 1974}, {"1975W", "75WHA", 1975},
                  {"1976W", "76WHA", 1976}, {"1977W", "77WHA", 1977}, {"1978W", "78WHA", 1978}};
    for (const auto& n : kNames)
        if (tail == n.a || tail == n.b) return n.year;
    return 0;
}

// The game teams' current-game goal counters.
void clearGameGoalCounters(core::TeamRecord& team) {
    team.GameCounters[kGameGoalTotalAt - kGameCountersOffset] = 0;
    team.GameCounters[kGameGoalTotalAt - kGameCountersOffset + 1] = 0;
    for (int k = 0; k < kGameGoalBytes; ++k) *gameCounterByte(team, kFirstGameGoalByteAt + 2 * k) = 0;
}

// Each goalie's form for the day, kept so that rating + form stays within 0..100.
void drawGoalieForms(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    // Each die is rolled on its own line: the order of the draws is part of the game.
    auto difference = [&dice](int n) {
        const int a = dice.RollDie(n);
        const int b = dice.RollDie(n);
        return a - b;
    };
    for (int side = 1; side <= core::kSideCount; ++side) {
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
            if (p.PlaysGoal != 1) continue;
            int f = difference(10);
            if (dice.RollDie(3) == 1) f += difference(10);
            if (dice.RollDie(5) == 1) f += difference(15);
            if (dice.RollDie(7) == 1) f += difference(20);
            const int rating = p.GoalieRating;
            if (rating + f > 99) f = 100 - rating;
            if (rating + f < 1) f = -rating;
            g.calibration.GoalieForm[side][slot] = f;
        }
    }
}

// The era year a team's scoring is compared with: the season of a random regular of its
// roster, or now and then the team's own year; the league's era rule overrides it.
int calibrationYearOf(GameContext& ctx, int teamNumber, const core::TeamRecord& team, int gamesPlayed) {
    core::Dice& dice = ctx.dice;
    const core::LeaguePlayers& players = ctx.league.Players;
    int year = 0;
    for (;;) {
        const int pos = dice.RollDie(core::kRosterSlots);
        const int number = team.RosterPlayer(pos);
        const double r = dice.Fraction();
        if (number > 0 && static_cast<std::size_t>(number) < players.size()) {
            const core::PlayerRecord& p = players[static_cast<std::size_t>(number)];
            if (p.TeamNumber == teamNumber && p.BaseYear > 0 &&
                p.Stats[1].GamesPlayed > gamesPlayed * (0.5 + 0.5 * r)) {
                year = p.BaseYear;
                break;
            }
        }
        if (dice.RollDie(50) == 1) {
            year = team.SeasonYear;
            break;
        }
    }
    const int eraRule = ctx.rules().GameEra;
    if (eraRule == 1)
        year = 1960 + dice.RollDie(60);
    else if (eraRule != 0)
        year = eraRule + 1918;
    return year;
}

// Nudges the engine toward the league era's scoring, shooting, penalty, fight and
// power-play levels while a league season is played.
void calibrate(GameContext& ctx) {
    Game& g = ctx.game;
    const core::TeamTable& teams = ctx.league.Teams;

    long long played = 0;
    for (int t = 1; t <= core::kMaxTeams && static_cast<std::size_t>(t) < teams.size(); ++t)
        if (teams[static_cast<std::size_t>(t)].Active == 1)
            played += replayGamesPlayed(teams[static_cast<std::size_t>(t)]);
    // The activation die is rolled before any skip, so a second-league season draws the same
    // dice as any other game.
    const bool active = played >= 5 + ctx.dice.RollDie(10);
    if (g.calibration.SecondLeagueSeason > 0) return;
    if (IsExhibition(g.Sides) || g.Sides.PlayoffGame || !active) {
        g.calibration.CalibrationActive = 0;
        return;
    }

    g.calibration.PowerPlayFactor = 1.0;
    double expectedGames = 0, actualGames = 0;
    double expectedShots = 0, actualShots = 0;
    double actualPenaltyMinutes = 0, actualFights = 0, actualGoals = 0;
    double chances = 0, powerPlayGoals = 0;
    for (int t = 1; t <= core::kMaxTeams && static_cast<std::size_t>(t) < teams.size(); ++t) {
        const core::TeamRecord& team = teams[static_cast<std::size_t>(t)];
        if (team.Active != 1) continue;
        const int n = replayGamesPlayed(team);
        const core::EraRecord& e = ctx.era.forYear(calibrationYearOf(ctx, t, team, n));
        expectedGames += 1;
        actualGames += n;
        // A save percentage of 100 would mean no goals per shot: such a year adds no shots.
        double shotsPerGame = 0;
        if (usableRatio(e.ProGoalsPerGame, 1.0 - e.ProSavePct / 100.0, shotsPerGame))
            expectedShots += shotsPerGame;
        actualShots += team.TeamStatsA[0].TrailIntegers[kBlockShotsOnGoal];
        actualPenaltyMinutes += team.TeamStatsA[0].LeadIntegers[kBlockPenaltyMinutes];
        actualFights += teamCounter(team, kFightsAt);
        actualGoals += team.ReplayGoalsFor();
        chances += teamCounter(team, kPowerPlayChancesAt);
        powerPlayGoals += teamCounter(team, kPowerPlayGoalsAt);
    }
    if (actualGames == 0 || expectedShots == 0) return;
    g.calibration.CalibrationActive = 1;

    const int visitor = g.Sides.SideTeam[1];
    int year0 = validTeam(teams, visitor) ? teams[static_cast<std::size_t>(visitor)].SeasonYear : 0;
    const int eraRule = ctx.rules().GameEra;
    if (eraRule == 1)
        year0 = 1970 + ctx.dice.RollDie(50);
    else if (eraRule != 0)
        year0 = eraRule + 1918;
    const core::EraRecord& e0 = ctx.era.forYear(year0);

    double ratio = 0;
    if (usableRatio(actualShots / actualGames, expectedShots / expectedGames, ratio))
        g.calibration.ShotRateFactor = limitTo(std::pow(ratio, 3), 0.95, 1.05);
    if (usableRatio(actualPenaltyMinutes / actualGames, e0.ProPimPerGame / 2.0, ratio))
        g.calibration.PenaltyRateFactor = limitTo(std::pow(ratio, 3), 0.9, 1.1);
    if (usableRatio(actualFights / actualGames, e0.FightsPerGame + 0.01, ratio))
        g.calibration.FightRateFactor = limitTo(std::pow(ratio, 2), 0.5, 1.5);
    double goalsPerShot = 0;
    if (usableRatio(actualGoals, actualShots, goalsPerShot) &&
        usableRatio(goalsPerShot, 1.0 - e0.ProSavePct / 100.0, ratio))
        g.calibration.ShootingFactor = limitTo(std::pow(ratio, 3), 0.9, 1.1);
    if (chances >= 100) {
        const double q = powerPlayGoals / chances * 100.0;
        if (q > 0) {
            double e = e0.ProPowerPlayPct;
            if (e < 12) e = 18;
            g.calibration.PowerPlayFactor = std::pow(limitTo(e / q, 0.7, 1.3), 1.3);
        }
    }
}

// A side's tactics from its game plan; an unset forecheck or defensive-zone
// aggressiveness becomes 2 in the plan itself.
void copyPlanTactics(GameContext& ctx, int side) {
    Game& g = ctx.game;
    const int team = g.Sides.SideTeam[side];
    if (team >= 1 && static_cast<std::size_t>(team) < ctx.league.Plans.size()) {
        core::GamePlanRecord& plan = ctx.league.Plans[static_cast<std::size_t>(team)];
        g.tactics.SideOffensiveSystem[side] = plan.OffensiveSystem;
        g.tactics.SideOffenseZoneSetting[side] = plan.ZoneEntry;
        if (plan.Forecheck == 0) plan.Forecheck = 2;
        g.tactics.SideForecheck[side] = plan.Forecheck;
        g.tactics.SidePkForecheck[side] = plan.PenaltyKillForecheck;
        if (plan.DzAggressiveness == 0) plan.DzAggressiveness = 2;
        g.tactics.SideDzAggressiveness[side] = plan.DzAggressiveness;
        g.tactics.SidePkDzAggressiveness[side] = plan.PKDzAggressiveness;
        g.tactics.SideDefensiveDepth[side] = plan.DzDepth;
        g.tactics.SidePkDefensiveDepth[side] = plan.PKDzDepth;
    }
    g.ice.SkatersOnIce[1] = 5;
    g.ice.SkatersOnIce[2] = 5;
    ctx.participants.SetComputerTactics(ctx, side);
}

}  // namespace

void PrepareGame(GameContext& ctx) {
    PrepareGameFromLeague(ctx);
    PrepareGameSides(ctx);
}

void PrepareGameFromLeague(GameContext& ctx) {
    Game& g = ctx.game;
    core::RulesRecord& rules = ctx.rules();
    core::TeamTable& teams = ctx.league.Teams;

    // Nothing of the previous game survives; the groups' defaults are the
    // starting values (factors 1.0, flags off, empty buffers, no one in the box, shootout
    // round 1, momentum 0).
    resetPerGameState(g);
    g.flow.Kind = GameKindOf(g.Sides);
    // The end-of-game mark belongs to the game that ended: a resumed or new game that kept it
    // would end every play at once.
    g.start.GameEnded = false;
    g.modes.ManualEntry = (rules.AllowManualEntry != 0 && rules.ManualEntryOnAtStart != 0) ? 1 : 0;
    g.modes.FastMode = 0;
    // A zoom belongs to the game it was set in: one left running, or waiting at its stop when
    // that game was closed, would stop the new game at once (a game nobody watches then never
    // ends). The start sets the new game's own zoom after this.
    g.modes.ZoomTarget = Word::None;
    g.modes.ZoomReached = false;
    // So are the coaches its set-up took; the set-up window takes the new game's after this.
    g.Sides.SavedSideControl = {};

    rankSpecialTeams(ctx);

    const int visitor = g.Sides.SideTeam[1];
    const int home = g.Sides.SideTeam[2];
    g.calibration.SecondLeagueSeason =
        validTeam(teams, visitor) ? secondLeagueSeasonOf(ctx.league.LeagueFolder,
                                                         teams[static_cast<std::size_t>(visitor)].SeasonYear)
                                  : 0;
    g.flow.TickerSequence =
        validTeam(teams, home) ? teams[static_cast<std::size_t>(home)].TimeZone * 12 + 1 : 1;
    // The fight draw's grudge reads the teams' meetings as the game begins: games posted
    // while this one plays (a day's others, beside it) are no meetings of its teams.
    g.fight.PriorMeetings = MeetingsOf(ctx.league.PlayedGames, visitor, home);

    g.flow.LongShootoutWinner = ctx.dice.RollDie(2);
    if (ctx.dice.RollDie(4) == 1) g.flow.LongShootoutWinner = 2;

    g.flow.NeutralIce = rules.AllGamesNeutralIce != 0;
    // A narration coin that nothing reads any more; it is still tossed so the game's later
    // draws keep their place in the sequence.
    (void)ctx.dice.RollDie(2);

    for (int side = 1; side <= core::kSideCount; ++side)
        if (validTeam(teams, g.Sides.SideTeam[side]))
            clearGameGoalCounters(teams[static_cast<std::size_t>(g.Sides.SideTeam[side])]);

    drawGoalieForms(ctx);
    calibrate(ctx);
}

void SetBenchOptions(Game& g, const core::RulesRecord& rules) {
    g.tactics.ChangesApplyThisShiftOnly = {0, 1, 1};
    const int atFaceoffs = rules.AutoLineFaceoffs != 0 ? 1 : 0;
    g.tactics.AutoLinesAtFaceoffs = {0, atFaceoffs, atFaceoffs};
    g.tactics.AutoLinesAlways = {0, 0, 0};
    if (rules.AutoLines != 0) {
        g.tactics.AutoLinesAlways = {0, 1, 1};
        g.tactics.AutoLinesAtFaceoffs = {0, 1, 1};
    }
}

void PrepareGameSides(GameContext& ctx) {
    Game& g = ctx.game;
    core::RulesRecord& rules = ctx.rules();

    for (int side = 1; side <= core::kSideCount; ++side) {
        ctx.roster.SetSideRosterLimits(ctx, side);
        ctx.roster.CountDressedPlayers(ctx, side);
        ctx.roster.SetRosterToLeagueLimit(ctx, side);
    }

    // Every entry of the log reads as unused until written.
    g.log.PlayLogIndex = 0;
    for (int i = 1; i <= kPlayLogCapacity; ++i) g.log.PlayLog[static_cast<std::size_t>(i)].Clock = "-----";

    for (int side = 1; side <= core::kSideCount; ++side) copyPlanTactics(ctx, side);

    g.ice.ChosenSlot = 0;
    g.clock.PlayTime = 0;
    g.flow.LineChangeNotePlay = 1;
    g.flow.Momentum = 0;
    g.box.DelayedPenaltyState = 0;
    SetBenchOptions(g, rules);

    for (int side = 1; side <= core::kSideCount; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) ctx.roster.ZeroPlayer(ctx, side, slot, 3);
    g.tactics.TimeoutAvailable = {0, 1, 1};

    g.Sides.GameInProgress = true;
    g.flow.PlaySituation = Word::FaceoffCenter1;
    g.flow.PowerPlaySide = 0;
    g.flow.StrengthText = "5-5";
    g.ice.SkatersOnIce = {0, 5, 5};
    g.flow.LineChangeMade = false;
    g.flow.FaceoffMarker = 1;
    g.flow.PuckSide = 1;
    g.flow.DefendingSide = 2;
    g.clock.ClockLevel = 10;
    g.pbp.PbpLineCount = 0;
    g.flow.PlayNumber = 0;

    for (int side = 1; side <= core::kSideCount; ++side)
        for (int slot = 0; slot <= core::kSideSlots; ++slot) {
            g.energy.PlayerEnergy[side][slot] = g.Sides.RestedEnergy[side][slot];
            g.Sides.SidePlayers[side][slot].GoalieInNetMark = 0;
        }

    g.clock.CurrentPeriod = 1;
    g.clock.PeriodSecondsLeft = static_cast<std::int32_t>(rules.PeriodFormat[1]) * 60;

    // A screen that cannot stop its timer does not stop the game.
    if (ctx.view.IsGameScreenVisible()) {
        try {
            ctx.view.DisableScoreboardPlateTimer();
        } catch (...) {
        }
    }
}

void BeginGamePlay(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.flow.GameOver) return;
    g.Sides.GameInProgress = true;
    g.start.GameEnded = false;
    g.flow.DefendingSide = 2;
    g.flow.PuckSide = 1;
    // In a network game the remote machine takes the opening decision marker.
    g.flow.FaceoffMarker = g.start.NetLocalSide > 0 ? 3 - g.start.NetLocalSide : 2;
    for (int side = 1; side <= core::kSideCount; ++side) ctx.lines.ApplyGamePlanLines(ctx, side);
    for (int side = 1; side <= core::kSideCount; ++side) {
        g.ice.SkatersOnIce[1] = 5;
        g.ice.SkatersOnIce[2] = 5;
        ctx.lines.ChangeLines(ctx, side);
    }
    if (g.modes.FastMode == 0) ctx.view.DisplayScoreboard(g);
    g.flow.PlaySituation = Word::FaceoffCenter1;
    ctx.clock.SetPlayBox(ctx);
}

}  // namespace engine
