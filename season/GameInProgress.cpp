#include "season/GameInProgress.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/game/GameContext.h"
#include "engine/lines/UnitChoice.h"
#include "engine/participants/ParticipantService.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "season/GamePosting.h"
#include "season/KeptCopy.h"
#include "season/KeptDetails.h"
#include "season/ThreeStars.h"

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

// Great saves of one game above this are no count (a damaged file).
constexpr int kMostGreatSaves = 30;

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

// The game's statistics that the engine counts into the season as they happen. Games played and
// started, the times on the ice and the game-winning goal reach the season when the game is
// posted, so they are not added here.
void addBlock(core::StatBlockRecord& season, const core::StatBlockRecord& g) {
    addInto(season.Goals, g.Goals);
    addInto(season.Assists, g.Assists);
    addInto(season.PlusMinus, g.PlusMinus);
    addInto(season.PenaltyMinutes, g.PenaltyMinutes);
    addInto(season.Shifts, g.Shifts);
    addInto(season.ShotsOnGoal, g.ShotsOnGoal);
    addInto(season.PowerPlayGoals, g.PowerPlayGoals);
    addInto(season.PowerPlayAssists, g.PowerPlayAssists);
    addInto(season.ShortHandedGoals, g.ShortHandedGoals);
    addInto(season.ShortHandedAssists, g.ShortHandedAssists);
    addInto(season.FaceoffsWon, g.FaceoffsWon);
    addInto(season.FaceoffsLost, g.FaceoffsLost);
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

// The player's own counters of the game that the engine counts into the season as they happen:
// shots and goals by zone, power-play shots, great saves, empty-net goals against, the
// even-strength on-ice counts and scoring chances; and the goalie's saves in a row, which a goal
// against starts again.
void addCountersToSeason(const StoredGame& b, std::size_t side, std::size_t slot, core::PlayerRecord& p) {
    const std::size_t seasonPair = core::PlayerRecord::pairIndex(2);
    for (int zone = 1; zone <= 6; ++zone) {
        const auto z = static_cast<std::size_t>(zone);
        addInto(p.ShotsByZone[core::PlayerRecord::zoneIndex(2, zone)], b.GameShotsByZone[z][side][slot]);
        addInto(p.GoalsByZone[core::PlayerRecord::zoneIndex(2, zone)], b.GameGoalsByZone[z][side][slot]);
    }
    addInto(p.PowerPlayShots[seasonPair], b.GamePowerPlayShots[side][slot]);
    if (b.GameGreatSaves[side][slot] <= kMostGreatSaves)
        addInto(p.GreatSaves[seasonPair], b.GameGreatSaves[side][slot]);
    addInto(p.EmptyNetGoalsAgainst[seasonPair], b.GameEmptyNetGoalsAgainst[side][slot]);
    for (std::size_t t = 1; t <= p.EvenOnIceCounts.size(); ++t)
        addInto(p.EvenOnIceCounts[t - 1], b.EvenOnIce[t][side][slot]);
    addInto(p.ScoringChances, b.PlayerScoringChances[side][slot]);
    if (!b.HasRunningValues) return;
    // Saved the same as this game's run, the count started again in this game (or stood at 0).
    const int run = b.GoalieSaveRun[side][slot];
    if (b.Running.SavesInARow[side][slot] == run)
        p.SavesInARow = static_cast<std::uint8_t>(std::clamp(run, 0, 255));
    else
        addInto(p.SavesInARow, run);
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
    // Team names are record text; the file is created under their UTF-8 spelling, so the saved
    // games list (which shows names as they stand on disk) reads "Nørd", not a broken byte.
    return platform::recordTextFileName(today + " " + datePart + " " + fileNamePart(visitorName) + " at " +
                                        fileNamePart(homeName) + ".HAL");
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
    state.AutoplayGame = save.ScheduleGame > 0;
    state.CurrentGameIndex = save.ScheduleGame;
    // Stars the end of the game has picked stand in its box score as in the posted one.
    for (std::size_t k = 0; k < 3; ++k)
        state.StarLines[k] = StarLineOf(game.Sides, state.StarSides[k], state.StarSlots[k], ctx.league.Teams);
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

using kept::Restore;
using kept::rounded;
using kept::Save;

// The delayed penalty's kind as the stored game keeps it.
constexpr int kDelayedHit = 1;
constexpr int kDelayedOther = 2;
// A player's "waiting for a stoppage once his time is up", as the penalty box marks it.
constexpr int kStoppageWaitPending = 99;
constexpr int kStoppageWaitNow = 1;

// Both directions between the engine's game and the stored game's play state go through this
// one list, so a value saved is a value restored.
template <class GameT, class StoredT, class Copy>
void eachResumeValue(GameT& g, StoredT& b, Copy copy) {
    auto& play = b.Play;
    copy(g.clock.DecidingSide, play.DecisionSide);
    copy(g.flow.PuckSide, play.OffenseSide);
    copy(g.flow.DefendingSide, play.DefenseSide);
    copy(g.ice.ActingSlot, play.ActingSlot);
    copy(g.clock.IceQuality, play.IceQuality);
    copy(g.flow.ShootoutShooterSide, play.ShootoutSide);
    copy(g.flow.PlayPotential, play.PlayPotential);
    copy(g.flow.Momentum, play.Momentum);
    copy(g.ice.ChosenSlot, play.ChosenSlot);
    copy(g.marks.CoveringDefenderSlot, play.CoveringSlot);
    for (std::size_t pos = 1; pos <= static_cast<std::size_t>(engine::kOnIcePositions); ++pos)
        copy(g.ice.SpotCodes[pos], play.SpotCodes[pos]);
    for (std::size_t t = 1; t <= 2; ++t)
        for (std::size_t period = 1; period <= static_cast<std::size_t>(kBoxTvPeriods); ++period)
            copy(g.announce.TvTimeoutTaken[100 * t + period], play.TvTimeoutsTaken[t][period]);
    for (std::size_t side = 1; side <= 2; ++side) {
        for (std::size_t pos = 1; pos <= static_cast<std::size_t>(engine::kOnIcePositions); ++pos)
            copy(g.ice.OnIceSlots[side][pos], play.OnIceSlots[side][pos]);
        copy(g.tactics.TimeoutAvailable[side], play.TimeoutsLeft[side]);
        copy(g.marks.PlayStartSkaters[side], play.SkatersAtPlayStart[side]);
        copy(g.tactics.SideOffensiveSystem[side], play.OffenseSystem[side]);
        copy(g.tactics.SideOffenseZoneSetting[side], play.OffenseZone[side]);
        copy(g.tactics.SideForecheck[side], play.Forecheck[side]);
        copy(g.tactics.SidePkForecheck[side], play.ShortHandedForecheck[side]);
        copy(g.tactics.SideDefensiveDepth[side], play.DefenseDepth[side]);
        copy(g.tactics.SidePkDefensiveDepth[side], play.ShortHandedDefenseDepth[side]);
        copy(g.tactics.SideDzAggressiveness[side], play.Aggressiveness[side]);
        copy(g.tactics.SidePkDzAggressiveness[side], play.ShortHandedAggressiveness[side]);
        copy(g.tactics.ChangesApplyThisShiftOnly[side], play.SidePlayFlags[side]);
        copy(g.tactics.AutoLinesAlways[side], play.AutoLines[side]);
        copy(g.tactics.AutoLinesAtFaceoffs[side], play.AutoSpecialLines[side]);
        copy(g.ice.SkatersOnIce[side], play.SkatersOnIce[side]);
        copy(g.ice.CurrentGoalies[side], play.GoalieInNet[side]);
        copy(g.ice.ExtraAttacker[side], play.ExtraAttacker[side]);
        // The engine pairs two shadows a side; the stored table has room for five.
        for (std::size_t k = 1; k <= 2; ++k) {
            copy(g.marks.ShadowTargets[k][side], play.ShadowOffense[k][side]);
            copy(g.marks.ShadowPlayers[k][side], play.ShadowDefense[k][side]);
        }
        for (std::size_t unit = 1; unit < static_cast<std::size_t>(engine::kUnitTableSize); ++unit) {
            for (std::size_t k = 1; k <= 3; ++k)
                copy(g.units.LineSlots[unit][side][k], play.ForwardLineSlots[unit][side][k]);
            for (std::size_t k = 1; k <= 2; ++k)
                copy(g.units.PairSlots[unit][side][k], play.DefensePairSlots[unit][side][k]);
        }
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            auto& p = g.Sides.SidePlayers[side][slot];
            copy(g.Sides.AvailableFlags[side][slot], play.AvailableFlags[side][slot]);
            copy(p.InjuryReturnMonth, play.InjuryReturnMonth[side][slot]);
            copy(p.InjuryReturnDay, play.InjuryReturnDay[side][slot]);
            copy(p.GoalieInNetMark, play.ConsecutiveFlag[side][slot]);
            copy(g.participants.ShootoutShotTaken[side][slot], play.ShootoutTaken[side][slot]);
            copy(g.box.ShorthandedPenalty[side][slot], play.BoxEntryMarks[side][slot]);
            copy(g.penalty.FightingPenaltyMark[side][slot], play.FightingMarks[side][slot]);
            copy(g.box.MisconductSeconds[side][slot], play.MisconductSeconds[side][slot]);
            copy(g.box.PenaltyKindCode[side][slot], play.BoxPenaltyKinds[side][slot]);
            copy(g.box.PenaltyBoxSeconds[side][slot], play.PenaltyBoxSeconds[side][slot]);
            copy(g.box.ServerMark[side][slot], play.BoxServerMarks[side][slot]);
            copy(g.penalty.MisconductThisGame[side][slot], play.MisconductThisGame[side][slot]);
        }
    }
}

// What the stored game keeps in its extras (HasResumeExtras), the same way.
template <class GameT, class StoredT, class Copy>
void eachExtraValue(GameT& g, StoredT& b, Copy copy) {
    auto& extras = b.Extras;
    copy(g.box.DelayedPenaltyState, extras.DelayedPenaltyState);
    copy(g.box.DelayedPenaltySide, extras.DelayedPenaltySide);
    copy(g.ice.BaseSkaters, extras.BaseSkaters);
    copy(g.flow.FaceoffMarker, extras.FaceoffMarker);
    for (std::size_t pos = 1; pos <= static_cast<std::size_t>(engine::kOnIcePositions); ++pos)
        copy(g.participants.ChanceStars[pos], extras.ChanceStars[pos]);
    for (std::size_t side = 1; side <= 2; ++side) {
        copy(g.endStage.TiedGameGoalies[side], extras.TiedGameGoalies[side]);
        copy(g.ice.ExtraAttackerOnIce[side], extras.ExtraAttackerOnIce[side]);
        copy(g.ice.GoaliePullState[side], extras.GoaliePullState[side]);
        copy(g.units.PulledGoalie[side], extras.PulledGoalie[side]);
        copy(g.units.DelayedPenaltyPull[side], extras.DelayedPenaltyPull[side]);
        copy(g.endStage.GoalieSlotBeforePull[side], extras.GoalieSlotBeforePull[side]);
        copy(g.ice.OvertimeExtraSkater[side], extras.OvertimeExtraSkater[side]);
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            copy(g.box.ServingOnly[side][slot], extras.ServingOnly[side][slot]);
            copy(g.box.PenaltySubstituted[side][slot], extras.PenaltySubstituted[side][slot]);
            copy(g.penalty.CoincidentalPenalty[side][slot], extras.CoincidentalPenalty[side][slot]);
            copy(g.endStage.BoxTimeHold[side][slot], extras.BoxTimeHold[side][slot]);
            copy(g.endStage.BoxNoManpowerFlag[side][slot], extras.BoxNoManpowerFlag[side][slot]);
            copy(g.injury.OneGameInjuryListed[side][slot], extras.OneGameInjuryListed[side][slot]);
            copy(g.penalty.SuspensionGames[side][slot], extras.SuspensionGames[side][slot]);
            copy(g.penalty.MajorPenaltyMark[side][slot], extras.MajorPenaltyMark[side][slot]);
            copy(g.penalty.InstigatorMark[side][slot], extras.InstigatorMark[side][slot]);
            copy(g.marks.NoStick[side][slot], extras.NoStick[side][slot]);
        }
    }
}

// What the stored game keeps in its running values (HasRunningValues), the same way. The goalies'
// saves in a row are season counts: the resume works them out from the run of this game.
template <class GameT, class StoredT, class Copy>
void eachRunningValue(GameT& g, StoredT& b, Copy copy) {
    auto& r = b.Running;
    copy(g.fightIncident.PlayEventFlags[0], r.PlayEventFlags[0]);
    copy(g.fightIncident.PlayEventFlags[1], r.PlayEventFlags[1]);
    copy(g.specialTeams.CoincidentalSides, r.CoincidentalSides);
    for (std::size_t n = 1; n <= static_cast<std::size_t>(kBoxPenaltyStamps); ++n)
        copy(g.specialTeams.PenaltySummaryStamped[n], r.PenaltyLineStamped[n]);
    copy(g.control.FilmOverflows, r.FilmOverflows);
    copy(g.flow.PlayNumber, r.PlayNumber);
    for (std::size_t n = 1; n <= static_cast<std::size_t>(kBoxFilmedLines); ++n)
        copy(g.pbp.PbpLineSides[n], r.PbpLineSides[n]);
    copy(g.units.DecisionSetUp, r.DecisionSetUp);
    copy(g.marks.ShotCalibration[0], r.ShotCalibration[0]);
    copy(g.marks.ShotCalibration[1], r.ShotCalibration[1]);
    copy(g.units.PotentialBase, r.PotentialBase);
    copy(g.units.DecisionOffenseSide, r.DecisionOffenseSide);
    copy(g.units.ShadowsLoaded, r.ShadowsLoaded);
    copy(g.narration.ZoneAdvanceNarrated, r.NarratedParts[0]);
    copy(g.narration.CarryNarrated, r.NarratedParts[1]);
    copy(g.narration.CenterIceNarrated, r.NarratedParts[2]);
    copy(g.narration.GoalReviewed, r.GoalReviewed);
    copy(g.narration.SetupPassFlags[0], r.SetupPassFlags[0]);
    copy(g.narration.SetupPassFlags[1], r.SetupPassFlags[1]);
    copy(g.narration.ShotPasserSlot, r.ShotPasserSlot);
    for (std::size_t side = 1; side <= 2; ++side) {
        copy(g.tactics.SideForecheckers[side], r.Forecheckers[side]);
        copy(g.participants.FaceoffTakerSlot[side], r.FaceoffTakers[side]);
        copy(g.marks.UnitOffenseRating[side], r.OnIceRatings[side][0]);
        copy(g.marks.UnitDefenseRating[side], r.OnIceRatings[side][1]);
        copy(g.marks.UnitDiscipline[side], r.OnIceRatings[side][2]);
        for (std::size_t pos = 1; pos <= 6; ++pos)
            copy(g.units.OnIceAtDecision[side][pos], r.OnIceAtDecision[side][pos]);
        copy(g.resolution.LastUnits[side].known, r.LastSkatersKnown[side]);
        for (std::size_t k = 0; k < 5; ++k)
            copy(g.resolution.LastUnits[side].skaters[k], r.LastSkaters[side][k]);
        for (std::size_t unit = 1; unit <= static_cast<std::size_t>(kBoxUnits); ++unit) {
            copy(g.units.LinePicks[unit][side], r.LinePicks[unit][side]);
            copy(g.units.PairPicks[unit][side], r.PairPicks[unit][side]);
        }
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            copy(g.calibration.GoalieForm[side][slot], r.GoalieForm[side][slot]);
            copy(g.energy.OnIceLastPlay[side][slot], r.OnIceLastPlay[side][slot]);
            copy(g.Sides.SidePlayers[side][slot].InjuryKind, r.InjuryKind[side][slot]);
            copy(g.Sides.SidePlayers[side][slot].InjuryFlag, r.InjuryFlag[side][slot]);
            copy(g.Sides.SidePlayers[side][slot].RealityAdjustment, r.Form[side][slot]);
        }
    }
}

// The period tables of the event record: [period 1..10][side] on both ends.
template <class GameT, class StoredT, class Copy>
void eachPeriodValue(GameT& g, StoredT& b, Copy copy) {
    for (std::size_t side = 1; side <= 2; ++side)
        for (std::size_t period = 1; period < b.PeriodBlockedShots.size(); ++period) {
            copy(g.resolution.PeriodBlockedShots[side][period], b.PeriodBlockedShots[period][side]);
            copy(g.specialTeams.PowerPlayOpportunitiesByPeriod[side * engine::kPeriodSlots + period],
                 b.PeriodPowerPlays[period][side]);
            copy(g.endStage.TeamPowerPlayGoalsByPeriod[side][period], b.PeriodPowerPlayGoals[period][side]);
            copy(g.endStage.ScoringChancesByPeriod[side * engine::kPeriodSlots + period],
                 b.PeriodScoringChances[period][side]);
        }
}

// The unit memberships as the units' slots give them; a slot outside the roster is left out.
void rebuildMemberships(const engine::Game& g, core::PerUnitSlot<std::uint8_t>& lines,
                        core::PerUnitSlot<std::uint8_t>& pairs) {
    lines = {};
    pairs = {};
    for (int unit = 1; unit <= core::kUnitCount; ++unit)
        for (int side = 1; side <= core::kSideCount; ++side) {
            for (int p = 1; p <= 3; ++p) {
                const int slot = g.units.LineSlots[unit][side][p];
                if (slot >= 1 && slot <= core::kSideSlots)
                    lines[unit][side][slot] = static_cast<std::uint8_t>(p);
            }
            for (int p = 1; p <= 2; ++p) {
                const int slot = g.units.PairSlots[unit][side][p];
                if (slot >= 1 && slot <= core::kSideSlots)
                    pairs[unit][side][slot] = static_cast<std::uint8_t>(p);
            }
        }
}

// What the game's state holds in other forms than the stored game's.
void savePlayState(const engine::Game& g, StoredGame& b) {
    b.HasPlayState = true;
    b.HasResumeExtras = true;
    b.HasRunningValues = true;
    eachResumeValue(g, b, Save{});
    eachExtraValue(g, b, Save{});
    eachRunningValue(g, b, Save{});
    SavePlayDetails(g, b);
    SaveGameFacts(g, b);
    b.FilmBytes = PackRecordedFilm(g.control);
    b.Running.FilmFrameCount = static_cast<int>(g.control.FilmFrames.size());
    eachPeriodValue(g, b, Save{});
    auto& play = b.Play;
    play.PlaySituation = std::string(engine::Text(g.flow.PlaySituation));
    play.PlayResult = std::string(engine::Text(g.flow.PlayResult));
    play.PlayOutcome = std::string(engine::Text(g.flow.PreviousResult));
    play.MomentumClock = rounded(g.flow.MomentumClock);
    b.Running.LineChangeNotePlay = g.flow.LineChangeNotePlay;
    b.Running.LastPlayCall = std::string(engine::Text(g.flow.LastPlayCall));
    b.Running.ContinueBoxSituation = std::string(engine::Text(g.control.ContinueBoxSituation));
    b.Running.ContinueBoxCall = std::string(engine::Text(g.control.ContinueBoxCall));
    b.Running.ContinueBoxSide = g.control.ContinueBoxSide;
    b.Running.RushType = std::string(engine::Text(g.flow.RushType));
    b.Running.ShotPasserName = g.narration.ShotPasserName;
    for (std::size_t side = 1; side <= 2; ++side) {
        auto& entries = b.Running.Memberships[side];
        entries.clear();
        core::PerUnitSlot<std::uint8_t> lines{}, pairs{};
        rebuildMemberships(g, lines, pairs);
        for (int unit = 1; unit <= core::kUnitCount; ++unit)
            for (int slot = 1; slot <= core::kSideSlots; ++slot) {
                const auto u = static_cast<std::size_t>(unit), k = static_cast<std::size_t>(slot);
                if (g.Sides.LineMembership[u][side][k] != lines[u][side][k])
                    entries.push_back({unit, slot, g.Sides.LineMembership[u][side][k]});
                if (g.Sides.PairMembership[u][side][k] != pairs[u][side][k])
                    entries.push_back({unit + kPairMembership, slot, g.Sides.PairMembership[u][side][k]});
            }
    }
    b.Extras.DelayedPenaltyCategory = g.box.DelayedPenaltyCategory == engine::Word::Hit    ? kDelayedHit
                                      : g.box.DelayedPenaltyCategory == engine::Word::Misc ? kDelayedOther
                                                                                           : 0;
    // The game's play-by-play report so far, as much of it as the file holds.
    b.PbpLines.clear();
    for (int n = 1; n <= std::min(g.control.GamePbpReportCount, kBoxPbpLines); ++n)
        b.PbpLines.push_back(g.control.GamePbpReportLines[static_cast<std::size_t>(n)]);
    const int puck = g.flow.PuckSide;
    for (std::size_t pos = 1; pos <= static_cast<std::size_t>(engine::kOnIcePositions); ++pos)
        play.PlayCallSlots[pos] =
            core::IsGameSide(puck) ? g.ice.OnIceSlots[static_cast<std::size_t>(puck)][pos] : 0;
    for (std::size_t side = 1; side <= 2; ++side)
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            play.PlayerEnergy[side][slot] = rounded(g.energy.PlayerEnergy[side][slot]);
            play.ShiftSeconds[side][slot] = rounded(g.energy.ShiftFatigue[side][slot]);
            const int wait = g.box.StoppageWait[side][slot];
            play.StoppageWaitMarks[side][slot] = wait == kStoppageWaitNow ? 1 : 0;
            b.Extras.StoppageWaitPending[side][slot] = wait == kStoppageWaitPending ? 1 : 0;
            b.Running.SavesInARow[side][slot] = g.Sides.SidePlayers[side][slot].SavesInARow;
        }
}

StoredGame storedNow(const engine::GameContext& ctx, FinishedGame& state) {
    StoredGame stored = StoredGameOf(ctx.league, ctx.game.Sides, state);
    stored.PeriodSecondsLeft = ctx.game.clock.PeriodSecondsLeft;
    stored.ZoomUsed = 0;
    savePlayState(ctx.game, stored);
    // A decision offered and not yet answered is taken up again from before its side was drawn;
    // a shooter already chosen, who waits on the continue panel, is not chosen again.
    const engine::UnitState& units = ctx.game.units;
    const bool offered =
        units.DecisionSetUp && !units.DecisionReady && !ctx.game.control.ShootoutContinueShown;
    stored.Running.DiceState = offered ? units.OfferedDice : ctx.dice.GetState();
    if (offered) stored.Details.PreviousAutoDecision = units.OfferedPreviousAuto;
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

namespace {

// The play as it stood, where the stored game holds it. A file without it (written before
// the play was kept) leaves the freshly prepared game's values: the game goes on from a faceoff.
void restorePlayState(const StoredGame& b, engine::Game& g) {
    const auto situation = engine::WordFromText(b.Play.PlaySituation);
    if (!situation || *situation == engine::Word::Empty) return;
    eachResumeValue(g, b, Restore{});
    if (b.HasResumeExtras) eachExtraValue(g, b, Restore{});
    g.flow.PlaySituation = *situation;
    g.flow.PlayResult = engine::WordFromText(b.Play.PlayResult).value_or(engine::Word::Empty);
    g.flow.PreviousResult = engine::WordFromText(b.Play.PlayOutcome).value_or(engine::Word::Empty);
    g.flow.MomentumClock = b.Play.MomentumClock;
    const int category = b.Extras.DelayedPenaltyCategory;
    g.box.DelayedPenaltyCategory = category == kDelayedHit     ? engine::Word::Hit
                                   : category == kDelayedOther ? engine::Word::Misc
                                                               : engine::Word::Empty;
    for (std::size_t side = 1; side <= 2; ++side)
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            g.energy.PlayerEnergy[side][slot] = b.Play.PlayerEnergy[side][slot];
            g.energy.ShiftFatigue[side][slot] = b.Play.ShiftSeconds[side][slot];
            g.box.StoppageWait[side][slot] = b.Extras.StoppageWaitPending[side][slot] != 0
                                                 ? kStoppageWaitPending
                                             : b.Play.StoppageWaitMarks[side][slot] != 0 ? kStoppageWaitNow
                                                                                         : 0;
            // The suspension given in this game stands on the player as the engine put it there.
            // A match penalty marks its player too, in a league that gives no suspensions, where
            // he keeps his own count: the file's outcomes say what was given (a file kept before
            // them goes by the mark).
            auto& p = g.Sides.SidePlayers[side][slot];
            const int given =
                b.HasPenaltyOutcomes ? b.GameSuspensions[side][slot] : g.penalty.SuspensionGames[side][slot];
            if (given != 0) p.SuspensionGames = static_cast<std::uint8_t>(std::clamp(given, 0, 255));
        }
}

// A scoring or penalty line as the game had it: the summary keeps its first 70 characters (its
// blanks at the end gone), and the text box score saved with it printed it whole.
std::string wholeSummaryLine(const std::string& kept, const std::vector<std::string>& printed) {
    const std::string* longer = nullptr;
    for (const std::string& line : printed) {
        if (line.compare(0, kept.size(), kept) != 0) continue;
        if (platform::TrimTrailingSpacesView(line).size() == kept.size()) return kept;
        if (longer == nullptr) longer = &line;
    }
    // Only a line the summary cut can go on past what it kept.
    return longer != nullptr && kept.size() + 1 >= kBoxSummaryWidth ? platform::TrimTrailingSpaces(*longer)
                                                                    : kept;
}

}  // namespace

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
    // The shootout's grid as far as it went: the file keeps the lines of its first rounds only.
    for (std::size_t round = 1; round < game.control.ShootoutLines.size(); ++round)
        for (std::size_t side = 1; side <= 2; ++side) {
            game.control.ShootoutLines[round][side] =
                round <= static_cast<std::size_t>(kStoredShootoutLineRounds) ? b.ShootoutLines[round][side]
                                                                             : std::string();
            if (round < game.control.ShootoutResults.size())
                game.control.ShootoutResults[round][side] =
                    round <= static_cast<std::size_t>(kStoredShootoutMarkRounds)
                        ? b.ShootoutMarks[round][side]
                        : '\0';
        }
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
        game.endStage.SideShots[side] = b.ShotsOnGoal[side];
        game.endStage.TeamScoringChances[side] = b.ScoringChances[side];
        game.endStage.TeamPowerPlayGoals[side] = b.PowerPlayGoals[side];
        game.resolution.TeamHits[side] = b.TeamHits[side];
        game.resolution.TeamBlockedShots[side] = b.TeamBlocks[side];
        game.resolution.TeamMissedShots[side] = b.MissedShots[side];
        game.endStage.TeamGoalsByManpower[side] = KeptTeamGoalsByManpower(b, static_cast<int>(side));
        for (std::size_t period = 1; period <= 10; ++period)
            game.endStage.GoalsByPeriod[period][side] = b.GoalsByPeriod[period][side];
        for (std::size_t period = 1; period <= 20; ++period)
            game.marks.ShotsByPeriod[side][period] = b.ShotsByPeriod[period][side];
        for (std::size_t goal = 1; goal <= static_cast<std::size_t>(kBoxGoalListSlots); ++goal)
            game.endStage.GoalScorers[goal][side] = b.GoalScorers[goal][side];
        for (std::size_t n = 1; n <= 3; ++n)
            game.marks.GoaliesUsed[side * 100 + n] = b.GoaliesUsed[side][n - 1];
        // The goalies listed so far are not listed again, and the first of them started.
        game.resolution.GoaliesUsedCount[side] = std::clamp(b.GoaliesUsedCount[side], 0, 3);
        if (b.GoaliesUsed[side][0] != 0) game.resolution.StartingGoalies[side] = b.GoaliesUsed[side][0];
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            game.energy.GameIceSeconds[side][slot] = b.TimeOnIce[side][slot];
            game.energy.GamePowerPlaySeconds[side][slot] = b.PowerPlaySeconds[side][slot];
            game.energy.GameShortHandSeconds[side][slot] = b.ShortHandedSeconds[side][slot];
            game.penalty.GameMisconduct[side][slot] = b.GameEjections[side][slot] >= 1 ? 1 : 0;
            if (b.GameEjections[side][slot] >= 1) game.Sides.AvailableFlags[side][slot] = 1;
            game.injury.GameInjuryStatus[side][slot] = b.GameInjuryStatus[side][slot];
            game.endStage.PlayerScoringChances[side][slot] = b.PlayerScoringChances[side][slot];
            game.penalty.GamePenaltyCount[side][slot] =
                b.GameMajors[side][slot] + b.GameMinors[side][slot] + b.GameMisconducts[side][slot];
            game.penalty.GameInstigatorCount[side][slot] = b.IncidentsThisGame[side][slot];
            auto& p = game.Sides.SidePlayers[side][slot];
            // The roster status as the game had it: the not-dressed flags the team's load went by
            // hold a player thrown out of this game too, and he had dressed for it.
            if (b.HasInactiveMarks)
                p.InactiveMark =
                    static_cast<std::uint8_t>(std::clamp(b.Marks.InactiveMark[side][slot], 0, 255));
            else if (b.GameEjections[side][slot] >= 1)
                p.InactiveMark = 0;
            auto& current = p.Stats[core::PlayerRecord::kindIndex(3)];
            current = b.GameStats[side][slot];
            p.GameMajors = static_cast<std::int16_t>(b.GameMajors[side][slot]);
            p.GameMinors = static_cast<std::int16_t>(b.GameMinors[side][slot]);
            p.GameMisconducts = static_cast<std::uint8_t>(b.GameMisconducts[side][slot]);
            p.CurrentGameFights = static_cast<std::uint8_t>(std::clamp(b.GameFights[side][slot], 0, 255));
            // A file that kept no details holds none of these: zeros, as the load left them.
            const int gameMisconducts = b.Details.GameMisconducts[side][slot];
            const int matchPenalties = b.Details.MatchPenalties[side][slot];
            if (b.HasPlayDetails) {
                p.GameGameMisconducts = static_cast<std::uint8_t>(std::clamp(gameMisconducts, 0, 255));
                p.GameMatchPenalties = static_cast<std::uint8_t>(std::clamp(matchPenalties, 0, 255));
            }
            game.endStage.GoalieSaveRun[side][slot] = b.GoalieSaveRun[side][slot];
            for (std::size_t f = 1; f <= 2; ++f) {
                game.endStage.EvenGoalsOnIce[f][side][slot] = b.EvenOnIce[f][side][slot];
                game.endStage.EvenShotsOnIce[f][side][slot] = b.EvenOnIce[2 + f][side][slot];
                game.endStage.EvenMissesOnIce[f][side][slot] = b.EvenOnIce[4 + f][side][slot];
                game.endStage.EvenBlocksOnIce[f][side][slot] = b.EvenOnIce[6 + f][side][slot];
            }
            const auto gameZone = [](int zone) { return core::PlayerRecord::zoneIndex(3, zone); };
            const std::size_t gamePair = core::PlayerRecord::pairIndex(3);
            for (int zone = 1; zone <= 6; ++zone) {
                const auto z = static_cast<std::size_t>(zone);
                p.ShotsByZone[gameZone(zone)] = static_cast<std::int16_t>(b.GameShotsByZone[z][side][slot]);
                p.GoalsByZone[gameZone(zone)] = static_cast<std::uint8_t>(b.GameGoalsByZone[z][side][slot]);
            }
            p.PowerPlayShots[gamePair] = static_cast<std::int16_t>(b.GamePowerPlayShots[side][slot]);
            // A count past what a game can hold is not taken for one.
            if (b.GameGreatSaves[side][slot] <= kMostGreatSaves)
                p.GreatSaves[gamePair] = static_cast<std::int16_t>(b.GameGreatSaves[side][slot]);
            p.EmptyNetGoalsAgainst[gamePair] =
                static_cast<std::uint8_t>(b.GameEmptyNetGoalsAgainst[side][slot]);
            // A game in progress: a goalie's run of penalty shots saved goes on from where the
            // game had it, not from where his last posted game left it.
            if (b.HasPlayerMarks && b.HasRunningValues)
                p.PenaltyShotSaveStreak =
                    static_cast<std::uint8_t>(std::clamp(b.Marks.PenaltyShotSaveRun[side][slot], 0, 255));
            if (addToSeason && p.PlayerNumber != 0) {
                addBlock(p.Stats[core::PlayerRecord::kindIndex(2)], current);
                addInto(p.ReplayFights, b.GameFights[side][slot]);
                addInto(p.ReplayMajors, b.GameMajors[side][slot]);
                addInto(p.ReplayMinors, b.GameMinors[side][slot]);
                addInto(p.ReplayMisconducts, b.GameMisconducts[side][slot]);
                addInto(p.ReplayGameMisconducts, gameMisconducts);
                addInto(p.ReplayMatchPenalties, matchPenalties);
                // The games of a suspension given in this game, which a later fight's suspension
                // test reads and the posting writes; a file that kept none reads 0.
                addInto(p.ReplaySuspensions, b.GameSuspensions[side][slot]);
                addCountersToSeason(b, side, slot, p);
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
            wholeSummaryLine(b.PenaltySummaryLines[static_cast<std::size_t>(n - 1)], b.TextLines);
    const int goals =
        std::min<int>(static_cast<int>(b.ScoringSummaryLines.size()), engine::kScoringSummaryCapacity);
    game.endStage.ScoringSummaryCount = goals;
    for (int n = 1; n <= goals; ++n)
        game.endStage.ScoringSummary[static_cast<std::size_t>(n)] =
            wholeSummaryLine(b.ScoringSummaryLines[static_cast<std::size_t>(n - 1)], b.TextLines);
    eachPeriodValue(game, b, Restore{});
    const int pbp = std::min<int>(static_cast<int>(b.PbpLines.size()), engine::kPbpReportCapacity);
    game.control.GamePbpReportCount = pbp;
    for (int n = 1; n <= pbp; ++n)
        game.control.GamePbpReportLines[static_cast<std::size_t>(n)] =
            b.PbpLines[static_cast<std::size_t>(n - 1)];
    restorePlayState(b, game);
    if (b.HasRunningValues) {
        eachRunningValue(game, b, Restore{});
        // A file written before these were kept leaves the new game's own.
        if (b.Running.LineChangeNotePlay > 0) game.flow.LineChangeNotePlay = b.Running.LineChangeNotePlay;
        if (const auto call = engine::WordFromText(b.Running.LastPlayCall)) game.flow.LastPlayCall = *call;
        const auto word = [](const std::string& text) {
            return engine::WordFromText(text).value_or(engine::Word::Empty);
        };
        game.control.ContinueBoxSituation = word(b.Running.ContinueBoxSituation);
        game.control.ContinueBoxCall = word(b.Running.ContinueBoxCall);
        game.control.ContinueBoxSide = b.Running.ContinueBoxSide;
        game.flow.RushType = word(b.Running.RushType);
        game.narration.ShotPasserName = b.Running.ShotPasserName;
        // Set up already: the decision is not set up again (nor its dice drawn again).
        game.units.DecisionReady = game.units.DecisionSetUp;
        UnpackRecordedFilm(b.FilmBytes, b.Running.FilmFrameCount, game.control);
        if (b.HasPlayDetails) RestorePlayDetails(b, game);
        // The prompt of the decision asks for a change to be confirmed as the kept mark says.
        game.control.PromptLineChange = game.flow.LineChangeMade;
    }
    // A game kept after its first play goes on from the skaters on the ice: the lines must not
    // send out fresh units as they do for the opening faceoff. A file that kept no play count
    // tells it by the faceoffs taken.
    game.Sides.FirstPlayRun = game.flow.PlayNumber > 0 || b.FaceoffsWon[1] + b.FaceoffsWon[2] > 0;
}

KeptPlay KeptPlayOf(const StoredGame& stored) {
    KeptPlay kept;
    kept.OnIceSlots = stored.Play.OnIceSlots;
    kept.SpotCodes = stored.Play.SpotCodes;
    kept.SpotValues = stored.Extras.ChanceStars;
    kept.RunningKept = stored.HasRunningValues;
    if (stored.HasRunningValues) {
        kept.DiceState = stored.Running.DiceState;
        kept.Memberships = stored.Running.Memberships;
        kept.MembershipsWhole = stored.HasPlayDetails;
    }
    return kept;
}

void ResumeKeptPlay(engine::GameContext& ctx, const KeptPlay& kept) {
    engine::Game& g = ctx.game;
    // Unit memberships from the units' slots as the saved game left them, and where the game had
    // them otherwise, as it had them.
    // A file that kept them whole has put them back already.
    if (!kept.MembershipsWhole) rebuildMemberships(g, g.Sides.LineMembership, g.Sides.PairMembership);
    for (std::size_t side = 1; side <= 2 && !kept.MembershipsWhole; ++side)
        for (const auto& e : kept.Memberships[side]) {
            const bool pair = e.unit > kPairMembership;
            const int unit = pair ? e.unit - kPairMembership : e.unit;
            if (unit < 1 || unit > core::kUnitCount || e.slot < 1 || e.slot > core::kSideSlots) continue;
            auto& table = pair ? g.Sides.PairMembership : g.Sides.LineMembership;
            table[static_cast<std::size_t>(unit)][side][static_cast<std::size_t>(e.slot)] =
                static_cast<std::uint8_t>(std::clamp(e.place, 0, 3));
        }
    engine::MembershipsWritten(g.units);

    // A saved game that kept no one on the ice (written before the play was kept) goes on from
    // the faceoff the prepared game stands at, with each side's unit sent out for it. One that
    // kept its tactics and its units' use as they stood goes on with them: the computer's tactics
    // set afresh would not be the ones the game was playing with.
    bool onIceKept = false;
    for (int side = 1; side <= core::kSideCount; ++side)
        for (int p = 1; p <= engine::kOnIcePositions; ++p)
            onIceKept = onIceKept || kept.OnIceSlots[side][p] != 0;
    const bool asKept = onIceKept && kept.RunningKept;
    for (int side = 1; side <= core::kSideCount && !asKept; ++side) {
        g.flow.CurrentSide = side;
        engine::PickUnitForManpower(ctx, side);
        ctx.participants.SetComputerTactics(ctx, side);
        if (!onIceKept) ctx.lines.ChangeLines(ctx, side);
    }
    if (onIceKept)
        for (int side = 1; side <= core::kSideCount; ++side)
            for (int p = 1; p <= engine::kOnIcePositions; ++p)
                g.ice.OnIceSlots[side][p] = kept.OnIceSlots[side][p];
    for (int p = 1; p <= engine::kOnIcePositions; ++p) {
        g.ice.SpotCodes[static_cast<std::size_t>(p)] = kept.SpotCodes[static_cast<std::size_t>(p)];
        g.participants.ChanceStars[static_cast<std::size_t>(p)] =
            kept.SpotValues[static_cast<std::size_t>(p)];
    }

    // The own zone would hand the puck to the side that answers the box and drop the call
    // waiting in it: only a file that kept neither goes on from there.
    const bool boxKept =
        core::IsGameSide(g.control.ContinueBoxSide) && g.control.ContinueBoxSituation != engine::Word::Empty;
    if (engine::StartsWith(g.flow.PlaySituation, engine::WordHead::Continue) && !boxKept)
        g.flow.PlaySituation = engine::Word::DefenseZone;
    // A file that kept no ratings of the players on the ice shows those of the players put on.
    if (!kept.RunningKept) ctx.participants.ComputeOnIceRatings(ctx);
    // The resume's own draws (the teams' load, the computer's tactics) are not the game's.
    if (kept.DiceState != std::array<std::uint64_t, 4>{}) ctx.dice.SetState(kept.DiceState);
}

}  // namespace season
