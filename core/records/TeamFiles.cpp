#include "core/records/TeamFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "core/records/ScheduleFiles.h"
#include "platform/Bytes.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace core {

namespace fs = std::filesystem;

namespace {

void requireTableSize(const fs::path& file, std::size_t size, const char* what) {
    if (size != kTeamTableSize)
        throw platform::FileError(file, std::string(what) + " holds " + std::to_string(size) +
                                            " entries; it must hold teams 0.." + std::to_string(kMaxTeams));
}

void requireTeamNumber(const fs::path& file, int team) {
    if (team < 1 || team > kMaxTeams)
        throw platform::FileError(
            file, "team number " + std::to_string(team) + " is outside 1.." + std::to_string(kMaxTeams));
}

std::uint8_t byteAt(const platform::Bytes& image, std::size_t off) {
    return off < image.size() ? image[off] : 0;
}

std::int16_t int16At(const platform::Bytes& image, std::size_t off) {
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(byteAt(image, off) | (byteAt(image, off + 1) << 8)));
}

bool teamFileInRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Whether the bytes at `off` look like the start of a game plan: a marker of the plan's first
// part holds its value, or the basic strategy settings all lie in their ranges (zeros and the
// bytes of unrelated tables do not).
bool looksLikePlan(const platform::Bytes& image, std::size_t off) {
    if (int16At(image, off + 2) == 44 || byteAt(image, off + 73) == 22 || byteAt(image, off + 448) == 99 ||
        byteAt(image, off + 4949) == 22)
        return true;
    return teamFileInRange(int16At(image, off + 4), 1, 7) && teamFileInRange(int16At(image, off + 6), 1, 3) &&
           teamFileInRange(int16At(image, off + 8), 1, 5) &&
           teamFileInRange(int16At(image, off + 10), 1, 5) &&
           teamFileInRange(int16At(image, off + 12), 1, 5) && teamFileInRange(int16At(image, off + 14), 1, 5);
}

// Whether the record at `off` carries markers that only the current layout has (at least two,
// so that a stray byte of an older plan does not count).
bool hasCurrentLayoutMarkers(const platform::Bytes& image, std::size_t off) {
    int found = 0;
    if (byteAt(image, off + 31118) == 44) ++found;   // ThreeOnThreeMarker
    if (byteAt(image, off + 31137) == 123) ++found;  // FontMarker
    if (byteAt(image, off + 31168) == 133) ++found;  // ShotRateMarker
    if (byteAt(image, off + 31189) == 99) ++found;   // NewTeamMarker
    if (byteAt(image, off + 31491) == 199) ++found;  // AlternateNicknameMarker
    if (byteAt(image, off + 31513) == 199) ++found;  // PlanFlagsMarker
    return found >= 2;
}

// The file length alone cannot tell the layouts apart (a current file is short too when the last
// teams' plans were never written), so the plans themselves decide.
bool holdsLegacyLayout(const platform::Bytes& image, const TeamTable& teams) {
    int atLegacySteps = 0;
    int atCurrentSteps = 0;
    bool laterTeams = false;
    for (int t = 1; t <= kMaxTeams; ++t) {
        if (teams[static_cast<std::size_t>(t)].Active != 1) continue;
        const std::size_t current = static_cast<std::size_t>(t - 1) * GamePlanRecord::kLength;
        if (current < image.size() && hasCurrentLayoutMarkers(image, current)) return false;
        if (t == 1) continue;  // team 1 starts the file in both layouts
        laterTeams = true;
        const std::size_t legacy = static_cast<std::size_t>(t - 1) * kLegacyGamePlanLength;
        if (legacy < image.size() && looksLikePlan(image, legacy)) ++atLegacySteps;
        if (current < image.size() && looksLikePlan(image, current)) ++atCurrentSteps;
    }
    // With team 1 alone both layouts hold the same bytes for it; the length rule decides.
    if (!laterTeams) return true;
    return atLegacySteps > atCurrentSteps;
}

fs::path backupPathFor(const fs::path& planFile) {
    const fs::path folder = planFile.parent_path();
    const std::string base = planFile.filename().string() + ".15000.bak";
    fs::path candidate = folder / base;
    for (int n = 1; fs::exists(candidate); ++n) candidate = folder / (base + "." + std::to_string(n));
    return candidate;
}

}  // namespace

int EraTeamCountForYear(int year) {
    if (year < 1967) return 6;
    if (year <= 1969) return 12;
    if (year <= 1979) return 18;
    if (year <= 1991) return 20;
    if (year <= 1999) return 24;
    return 30;
}

namespace {

// Results above this many games in any counter are damage; a season of more scheduled games
// raises it to the most any team has.
constexpr int kDamagedResults = 100;
constexpr std::size_t kRulesScheduleNameAt = 1658;  // HKRULES: the schedule file's name, 30 characters
constexpr std::size_t kRulesRecordLength = 2000;
constexpr std::size_t kGameLength = 200;
constexpr std::size_t kGameVisitorAt = 114;
constexpr std::size_t kGameHomeAt = 116;

// The most games the league's schedule gives one team (0 without a schedule). Read without
// the rules' and the schedule's own repairs: only the team numbers of the games count. A file
// that is too long or cannot be read counts as no schedule here; its own loader reports it.
int mostScheduledGames(const fs::path& leagueFolder) {
    constexpr std::uintmax_t kMostScheduleBytes = 10000 * kGameLength;
    try {
        const fs::path rulesPath = platform::findInFolder(leagueFolder, "HKRULES");
        const auto rulesLength = platform::existingFileLength(rulesPath);
        std::string name;
        if (rulesLength && *rulesLength >= kRulesScheduleNameAt + 30 &&
            *rulesLength <= kRulesRecordLength * 2) {
            const platform::Bytes rules = platform::readWholeFile(rulesPath);
            name = platform::TrimSpaces(platform::getText(rules.data(), kRulesScheduleNameAt, 30));
        }
        const auto file =
            platform::joinBareName(leagueFolder, name.empty() ? kDefaultScheduleFileName : name);
        if (!file) return 0;
        const fs::path schedulePath = platform::findInFolder(leagueFolder, file->filename().string());
        const auto length = platform::existingFileLength(schedulePath);
        if (!length || *length > kMostScheduleBytes) return 0;
        const platform::Bytes games = platform::readWholeFile(schedulePath);
        std::array<int, kTeamTableSize> perTeam{};
        for (std::size_t at = 0; at + kGameLength <= games.size(); at += kGameLength) {
            for (std::size_t field : {kGameVisitorAt, kGameHomeAt}) {
                const int team = platform::getI16(games.data(), at + field);
                if (team >= 1 && team <= kMaxTeams) ++perTeam[static_cast<std::size_t>(team)];
            }
        }
        return *std::max_element(perTeam.begin(), perTeam.end());
    } catch (const platform::FileError&) {
        return 0;
    }
}

void repairTeamRecord(TeamRecord& team, int resultsBound) {
    if (team.Abbreviation.empty()) team.Abbreviation = team.City.substr(0, 3);
    if (team.SeasonYear < 1900) team.SeasonYear = 1900;
    if (team.HomeForeColor == 0 && team.HomeBackColor == 0) team.HomeForeColor = 0xFFFFFF;
    if (team.TeamKind != "A" && team.TeamKind != "C" && team.TeamKind != "D") team.TeamKind = "P";
    if (team.HomeWins > team.ReplayWins) team.HomeWins = 0;
    if (team.HomeLosses > team.ReplayLosses) team.HomeLosses = 0;
    if (team.HomeTies > team.ReplayTies) team.HomeTies = 0;
    if (team.ReplayOvertimeLosses > resultsBound || team.ReplayTies > resultsBound ||
        team.ReplayLosses > resultsBound) {
        team.ReplayWins = 0;
        team.ReplayLosses = 0;
        team.ReplayTies = 0;
        team.ReplayOvertimeLosses = 0;
    }
}

}  // namespace

void RepairTeamRecord(TeamRecord& team) { repairTeamRecord(team, kDamagedResults); }

double ShotRateTarget(const EraShotFigures& figures) {
    const double notSaved = (100.0 - figures.ProSavePct) / 100.0;
    double v = notSaved > 0 ? figures.ProGoalsPerGame / notSaved : 0.0;
    // A save percentage of 100 or more (damaged figures) gives no usable rate.
    if (!std::isfinite(v) || v < 0) v = 0.0;
    return platform::LeadingNumber(platform::FormatNumber(v, "#0.0"));
}

void UpgradeShotRate(GamePlanRecord& plan, const EraShotFigures& figures) {
    plan.ShotRateMarker = 133;
    const double v = ShotRateTarget(figures);
    plan.ShotRateTargets = {v, v};
    plan.RealGoalsAgainst = 0;
    plan.RealGoalsFor = 0;
}

void UpgradeGamePlan(GamePlanRecord& plan, int seasonYear, const EraShotLookup& era) {
    if (plan.ShotRateMarker != 133) UpgradeShotRate(plan, era ? era(seasonYear) : EraShotFigures{});
    if (plan.PlanFlagsMarker != 199) {
        plan.PlanFlagsMarker = 199;
        plan.PlanFlags = {1, 1};
    }
}

std::optional<fs::path> ConvertLegacyGamePlanFile(const fs::path& planFile, const TeamTable& teams) {
    requireTableSize(planFile, teams.size(), "the team table");
    bool existed = false;
    const platform::Bytes image = platform::readWholeFile(planFile, &existed, kGamePlanFileMaxBytes);
    if (!existed) return std::nullopt;

    int highest = 0;
    for (int t = 1; t <= kMaxTeams; ++t)
        if (teams[static_cast<std::size_t>(t)].Active == 1) highest = t;
    const std::size_t length = image.size();
    // Shorter than 80 % of 30000 bytes per team up to the highest active one.
    if (!(length > 10000 && length < static_cast<std::size_t>(24000) * static_cast<std::size_t>(highest)))
        return std::nullopt;
    if (!holdsLegacyLayout(image, teams)) return std::nullopt;

    const fs::path backup = backupPathFor(planFile);
    platform::writeFileAtomic(backup, image);

    const platform::RecordFile legacy(planFile, kLegacyGamePlanLength, image);
    platform::RecordFile converted(planFile, GamePlanRecord::kLength);
    for (int t = 1; t <= kMaxTeams; ++t) {
        if (teams[static_cast<std::size_t>(t)].Active != 1) continue;
        platform::Bytes record = legacy.read(static_cast<std::size_t>(t));
        record.resize(kLegacyGamePlanBytes);
        converted.write(static_cast<std::size_t>(t), record);
    }
    converted.save();
    return backup;
}

void LoadTeamsAndGamePlans(const fs::path& leagueFolder, TeamTable& teams, GamePlans& plans,
                           TeamDerivedTables& tables, const EraShotLookup& era) {
    TeamDerivedTables derived = tables;  // DivisionUsed keeps its other entries
    for (int t = 1; t <= kMaxTeams; ++t)
        derived.TeamDivision[static_cast<std::size_t>(t)] = static_cast<std::int16_t>((t + 11) / 12);
    derived.ActiveTeamCount = 0;

    const fs::path teamPath = platform::findInFolder(leagueFolder, kTeamFileName);
    const platform::RecordFile teamFile =
        platform::RecordFile::open(teamPath, TeamRecord::kLength, true, kTeamFileMaxBytes);
    TeamTable loaded(kTeamTableSize, platform::unpackRecord<TeamRecord>({}));
    const int resultsBound = std::max(kDamagedResults, mostScheduledGames(leagueFolder));
    for (int t = 1; t <= kMaxTeams; ++t) {
        TeamRecord& team = loaded[static_cast<std::size_t>(t)];
        team = platform::unpackRecord<TeamRecord>(teamFile.read(static_cast<std::size_t>(t)));
        repairTeamRecord(team, resultsBound);
        if (team.Active == 1) ++derived.ActiveTeamCount;
    }

    derived.MixedSeasonYears = 0;
    int firstYear = 0;
    bool seenActive = false;
    for (int t = 1; t <= kMaxTeams; ++t) {
        const TeamRecord& team = loaded[static_cast<std::size_t>(t)];
        if (team.Active != 1) continue;
        if (!seenActive) {
            seenActive = true;
            firstYear = team.SeasonYear;
        } else if (team.SeasonYear != firstYear) {
            derived.MixedSeasonYears = 1;
        }
    }

    // The conversion runs before the plans are read, so that this load already sees each
    // team's own plan.
    const fs::path planPath = platform::findInFolder(leagueFolder, kGamePlanFileName);
    ConvertLegacyGamePlanFile(planPath, loaded);

    const platform::RecordFile planFile =
        platform::RecordFile::open(planPath, GamePlanRecord::kLength, true, kGamePlanFileMaxBytes);
    // The slots of inactive teams hold the blank plan without its 32000-byte image: a save
    // writes zeros for the bytes an image lacks, and the plan's readers take a missing byte for
    // a zero, so the blank reads and saves as before, without copying the image 289 times a load.
    GamePlanRecord blank = platform::unpackRecord<GamePlanRecord>({});
    blank.raw = platform::Bytes();
    GamePlans loadedPlans(kTeamTableSize, blank);
    for (int t = 1; t <= kMaxTeams; ++t) {
        const TeamRecord& team = loaded[static_cast<std::size_t>(t)];
        if (team.Active != 1) continue;
        GamePlanRecord& plan = loadedPlans[static_cast<std::size_t>(t)];
        plan = platform::unpackRecord<GamePlanRecord>(planFile.read(static_cast<std::size_t>(t)));
        UpgradeGamePlan(plan, team.SeasonYear, era);
    }

    derived.EraTeamCount = EraTeamCountForYear(loaded[1].SeasonYear);

    for (int t = 1; t <= kMaxTeams; ++t) {
        if (loaded[static_cast<std::size_t>(t)].Active != 1) continue;
        const auto division = static_cast<int>(platform::IntPart(t / 12.0 + 0.999));
        derived.TeamDivision[static_cast<std::size_t>(t)] = static_cast<std::int16_t>(division);
        derived.DivisionUsed[static_cast<std::size_t>(division)] = 1;
    }

    teams = std::move(loaded);
    plans = std::move(loadedPlans);
    tables = derived;
}

void SaveTeams(const fs::path& leagueFolder, const TeamTable& teams) {
    const fs::path path = platform::findInFolder(leagueFolder, kTeamFileName);
    requireTableSize(path, teams.size(), "the team table");
    platform::RecordFile file =
        platform::RecordFile::open(path, TeamRecord::kLength, true, kTeamFileMaxBytes);
    for (int t = 1; t <= kMaxTeams; ++t)
        file.write(static_cast<std::size_t>(t), platform::packRecord(teams[static_cast<std::size_t>(t)]));
    file.save();
}

void SaveTeamRecord(const fs::path& leagueFolder, int team, const TeamRecord& record) {
    const fs::path path = platform::findInFolder(leagueFolder, kTeamFileName);
    requireTeamNumber(path, team);
    platform::RecordFile file =
        platform::RecordFile::open(path, TeamRecord::kLength, true, kTeamFileMaxBytes);
    file.write(static_cast<std::size_t>(team), platform::packRecord(record));
    file.save();
}

void SaveGamePlan(const fs::path& leagueFolder, int team, const GamePlanRecord& plan) {
    const fs::path path = platform::findInFolder(leagueFolder, kGamePlanFileName);
    requireTeamNumber(path, team);
    platform::RecordFile file =
        platform::RecordFile::open(path, GamePlanRecord::kLength, true, kGamePlanFileMaxBytes);
    file.write(static_cast<std::size_t>(team), platform::packRecord(plan));
    file.save();
}

void InitializeNewTeam(const fs::path& leagueFolder, TeamTable& teams, GamePlans& plans, int newTeamSlot,
                       const std::string& newTeamName, int editionYear, const TeamSaver& saveTeam) {
    const fs::path teamPath = platform::findInFolder(leagueFolder, kTeamFileName);
    requireTeamNumber(teamPath, newTeamSlot);
    requireTableSize(teamPath, teams.size(), "the team table");
    requireTableSize(platform::findInFolder(leagueFolder, kGamePlanFileName), plans.size(),
                     "the game plan table");
    const auto slot = static_cast<std::size_t>(newTeamSlot);

    TeamRecord& team = teams[slot];
    team.Active = 1;
    team.City = newTeamName;
    team.Nickname = newTeamName;
    team.Abbreviation = ("N" + std::to_string(newTeamSlot)).substr(0, 3);
    team.CoachName.clear();
    team.RealWins = 0;
    team.RealLosses = 0;
    team.RealTies = 0;
    team.RealOvertimeLosses = 0;
    const TeamRecord& first = teams[1];
    team.SeasonYear = static_cast<std::int16_t>(editionYear);
    if (first.Active == 1 && first.SeasonYear > 1880 && first.SeasonYear < 2050)
        team.SeasonYear = first.SeasonYear;
    team.HomeForeColor = 0xFFFFFF;
    team.HomeBackColor = 0;
    team.RoadForeColor = 0xFFFFFF;
    team.RoadBackColor = 0;
    team.RosterPlayers.fill(0);

    GamePlanRecord& plan = plans[slot];
    plan.NewTeamMarker = 99;
    plan.SlotUnitBytes.fill(0);
    plan.SlotBytes.fill(0);

    if (saveTeam) {
        saveTeam(newTeamSlot);
    } else {
        // Without the full team saver only the two records this routine filled are stored.
        SaveTeamRecord(leagueFolder, newTeamSlot, team);
        SaveGamePlan(leagueFolder, newTeamSlot, plan);
    }
}

}  // namespace core
