#include "tools/sample_league/SampleLeague.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/league/LeagueRules.h"
#include "core/league/SampleLeagueInstall.h"
#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "core/settings/EraTable.h"
#include "core/teamload/RosterRepairs.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tools/sample_league/SampleLineup.h"
#include "tools/sample_league/SampleRatings.h"
#include "tools/sample_league/SampleSchedule.h"
#include "tools/sample_league/SampleSeason.h"

namespace fs = std::filesystem;

namespace tools {

namespace {

using namespace sample;

double roundTo(double v, double scale) { return std::floor(v * scale + 0.5) / scale; }

// The league's averages as the era table keeps them, taken from the generated players.
core::EraRecord seasonEra(const std::vector<SampleClub>& clubs, const SeasonTargets& t) {
    double goals = 0, assists = 0, pim = 0, powerPlayGoals = 0, shots = 0, fights = 0, powerPlays = 0;
    for (const auto& c : clubs)
        for (const auto& p : c.players) {
            const core::StatBlockRecord& s = p.record.stats(1);
            goals += s.Goals;
            assists += s.Assists;
            pim += s.PenaltyMinutes;
            powerPlayGoals += s.PowerPlayGoals;
            shots += s.ShotsOnGoal;
            fights += p.record.RealFights;
        }
    for (const auto& c : clubs) powerPlays += c.powerPlays;
    const double teamGames = static_cast<double>(clubs.size()) * t.Games;
    core::EraRecord e = platform::unpackRecord<core::EraRecord>({});
    e.ProGames = static_cast<std::int16_t>(t.Games);
    e.ProGoalsPerGame = roundTo(goals / teamGames, 100);
    e.ProAssistsPerGoal = roundTo(assists / goals, 100);
    e.ProPimPerGame = roundTo(2 * pim / teamGames, 10);
    e.ProPowerPlayPct = roundTo(100 * powerPlayGoals / powerPlays, 10);
    // As the game's calibration reads it: goals over shots, empty-net goals included.
    e.ProSavePct = roundTo(100 * (1 - goals / shots), 10);
    e.FightsPerGame = roundTo(fights / teamGames, 100);
    // The college columns as the program's own table derives them.
    e.CollegeGames = 35;
    e.CollegePowerPlayPct = e.ProPowerPlayPct;
    e.CollegeGoalsPerGame = roundTo(e.ProGoalsPerGame * 1.1, 100);
    e.CollegePimPerGame = roundTo(e.ProPimPerGame * 0.75, 10);
    e.CollegeAssistsPerGoal = e.ProAssistsPerGoal;
    e.CollegeSavePct = roundTo(e.ProSavePct - 1.5, 10);
    return e;
}

// League shots per team game as the default-ratings screen and the plan upgrade read them
// from an era row: goals over the share of shots that go in, to one decimal.
double shotsFromEra(const core::EraRecord& e) {
    const double v = e.ProGoalsPerGame / ((100.0 - e.ProSavePct) / 100.0);
    return platform::LeadingNumber(platform::FormatNumber(v, "#0.0"));
}

core::TeamRecord teamRecord(const SampleClub& c, int firstPlayer, int seasonYear) {
    core::TeamRecord t = platform::unpackRecord<core::TeamRecord>({});
    const ClubIdentity& id = c.identity;
    t.Active = 1;
    t.City = id.City;
    t.Nickname = id.Nickname;
    t.ThirdName = c.coachFirst + " " + c.coachLast;
    t.Abbreviation = id.Abbreviation;
    t.HomeForeColor = id.HomeFore;
    t.HomeBackColor = id.HomeBack;
    t.SeasonYear = static_cast<std::int16_t>(seasonYear);
    t.TeamKind = "P";
    for (std::size_t s = 0; s < c.players.size(); ++s)
        t.RosterPlayer(static_cast<int>(s) + 1) =
            static_cast<std::int16_t>(firstPlayer + static_cast<int>(s));
    t.Arena = id.Arena;
    // The road uniform turns the home colours round.
    t.RoadColorsMarker = 1;
    t.RoadForeColor = id.HomeBack;
    t.RoadBackColor = id.HomeFore;
    t.ThirdColor = id.Third;
    t.AkaMarker = 99;
    t.CoachNameMarker = 99;
    t.CoachName = t.ThirdName;
    t.ExtraTotalsMarker = 111;
    t.EmailMarker = 222;
    t.TeamCountersMarker = 99;
    t.LogoMarker = 11;
    t.LogoFile = id.City + "1.jpg";
    t.StreakMarker = 99;
    t.TimeZoneMarker = 111;
    t.TimeZone = id.TimeZone;
    t.IceFileMarker = 99;
    t.UniformFilesMarker = 99;
    t.UniformFiles = {"Uni-Road-" + id.City + ".jpg", "Uni-Home-" + id.City + ".jpg"};
    t.CoachPhotoMarker = 99;
    t.CoachPhotoFile = t.CoachName + ".jpg";
    t.ArenaPhotoMarker = 199;
    t.ArenaPhotoFile = "Arena.jpg";
    t.StandingsMark = 199;
    t.RealWins = static_cast<std::uint8_t>(c.wins);
    t.RealLosses = static_cast<std::uint8_t>(c.losses);
    t.RealOvertimeLosses = static_cast<std::uint8_t>(c.overtimeLosses);
    t.AnthemMarker = 199;
    t.AnthemIndex = 0;
    t.LineStrategyMarker = 33;
    t.PowerPlayMarker = 77;
    return t;
}

void setRules(core::RulesRecord& r) {
    r.LeagueName = kSampleLeagueName;
    for (int d = 1; d <= kSampleDivisions; ++d)
        r.DivisionNames[static_cast<std::size_t>(d - 1)] = SampleDivisionName(d);
    for (int c = 1; c <= kSampleConferences; ++c)
        r.ConferenceNames[static_cast<std::size_t>(c - 1)] = SampleConferenceName(c);
    // Three periods of twenty minutes; five minutes of three on three, then a shootout; a
    // point for an overtime loss. Playoff overtime is played five on five until a goal.
    r.PeriodFormat = {3, 20};
    r.OvertimeLength = 1;
    r.OvertimeType = 0;
    r.OvertimeFiveOnFive = 0;
    r.OvertimeFourOnFour = 0;
    r.OvertimeThreeOnThree = 1;
    r.Shootout = 1;
    r.OvertimeLossPoint = 1;
    r.PlayoffOvertimeLength = 4;
    r.PlayoffOvertimeType = 1;
    r.PlayoffOvertimeFiveOnFive = 1;
    r.PlayoffOvertimeFourOnFour = 0;
    r.PlayoffOvertimeThreeOnThree = 0;
    r.PlayoffShootout = 0;
    // The real season records ten-minute misconducts and game misconducts: the rules call them
    // too, so a replayed season can give the penalty minutes its players took in the same kinds.
    r.Misconducts = 1;
    r.MisconductLength = 2;  // "10:00"
    r.GameMisconducts = 1;
    // Eighteen skaters and two goalies dress; a club carries at most thirty.
    r.SkaterLimit = 18;
    r.Dec1Limit = 18;
    r.GoalieLimit = 2;
    r.RosterLimitFull = 30;
    r.ScheduleFileName = core::kDefaultScheduleFileName;
    // The players' positions already agree with their faceoff records.
    r.PositionFixMarker = 188;
}

void removeOldFiles(const fs::path& folder) {
    for (const char* name : {core::kTeamFileName, core::kGamePlanFileName, core::kPlayerFileName, "HKRULES",
                             core::kDefaultScheduleFileName, core::kOldScheduleFileName,
                             core::kSeasonEraFileName, core::kTeamSoundsFileName, core::kScoresFileName}) {
        std::error_code ec;
        fs::remove(platform::findInFolder(folder, name), ec);
    }
}

}  // namespace

void WriteSampleLeague(const fs::path& folder, std::uint64_t seed) {
    fs::create_directories(folder);
    removeOldFiles(folder);

    core::Dice dice(seed);
    const SeasonTargets targets;
    PersonNames names(dice);
    std::vector<SampleClub> clubs = MakeSampleClubs(targets, dice, names);
    for (auto& c : clubs) MakeSamplePlayers(c, targets, kSampleLeagueYear, dice, names);

    const core::EraRecord era = seasonEra(clubs, targets);
    RatingInputs inputs;
    inputs.LeagueShots = shotsFromEra(era);
    inputs.GoalsPerGame = era.ProGoalsPerGame;
    inputs.AssistsPerGoal = era.ProAssistsPerGoal;
    inputs.PimPerGame = era.ProPimPerGame;
    inputs.SavePct = era.ProSavePct;
    inputs.SeasonLength = targets.Games;
    for (auto& c : clubs) {
        RateSampleClub(c, inputs);
        SetSampleLineup(c);
    }

    // Players are numbered club by club in roster order.
    core::LeaguePlayers players(1, platform::unpackRecord<core::PlayerRecord>({}));
    core::TeamTable teams(core::kTeamTableSize, platform::unpackRecord<core::TeamRecord>({}));
    platform::RecordFile planFile(platform::findInFolder(folder, core::kGamePlanFileName),
                                  core::GamePlanRecord::kLength);
    for (auto& c : clubs) {
        const int first = static_cast<int>(players.size());
        for (auto& p : c.players) {
            core::PlayerRecord& r = p.record;
            r.PlayerNumber = static_cast<std::int16_t>(players.size());
            r.TeamNumber = static_cast<std::int16_t>(c.number);
            r.StatsKindFlag = "P";
            r.ActiveStartMonth = 1;
            r.ActiveStartDay = 1;
            r.ActiveEndMonth = 12;
            r.ActiveEndDay = 31;
            r.PhotoName = core::DefaultPhotoName(r);
            players.push_back(r);
        }
        teams[static_cast<std::size_t>(c.number)] = teamRecord(c, first, kSampleLeagueYear);
        planFile.write(static_cast<std::size_t>(c.number),
                       platform::packRecord(MakeSamplePlan(c, inputs.LeagueShots)));
    }

    // The rules: every default of this edition first, then the league's own.
    core::LeagueRulesState rules;
    core::LoadLeagueRules(folder, rules, kSampleLeagueYear);
    setRules(rules.LeagueRules);
    core::SaveLeagueRules(folder, rules.LeagueRules);

    core::SaveTeams(folder, teams);
    planFile.save();
    core::saveLeaguePlayers(folder, players);

    std::vector<std::vector<int>> divisions(kSampleDivisions);
    for (const auto& c : clubs) divisions[static_cast<std::size_t>(c.division - 1)].push_back(c.number);
    std::vector<core::GameRecord> schedule = ScheduleRecords(
        DateSampleSchedule(SampleMatchups(divisions), kSampleLeagueYear, dice), kSampleLeagueYear);
    core::SaveSchedule(folder, core::kDefaultScheduleFileName, schedule,
                       static_cast<std::int16_t>(kSampleLeagueYear),
                       static_cast<std::int16_t>(kSampleLeagueYear));

    // The era row of the league's year, at its place in a file laid out like the era table.
    platform::RecordFile eraFile(platform::findInFolder(folder, core::kSeasonEraFileName),
                                 core::EraRecord::kLength);
    eraFile.write(static_cast<std::size_t>(kSampleLeagueYear - core::EraTable::kFirstYear + 1),
                  platform::packRecord(era));
    eraFile.save();
}

}  // namespace tools
