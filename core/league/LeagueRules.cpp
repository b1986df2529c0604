/*
 * Loads record 1 of a league's rules file, fills in settings the record has not been given yet,
 * corrects some out-of-range values and passes the result to the league's state. A group of
 * settings has a marker byte in the record: when it lacks its expected value, the group gets its
 * defaults and the marker is set, so a record saved afterwards keeps the user's own choices. Steps
 * run in a fixed order, since later ones read or replace what earlier ones set. The completed
 * record stays in memory until SaveLeagueRules writes it. ConfirmLeagueFileChange uses that save
 * to stamp the record with an edition year and prepares a warning for the user.
 */
#include "core/league/LeagueRules.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <optional>
#include <system_error>

#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace core {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRulesFile = "HKRULES";
constexpr const char* kScheduleFile = "Sked.skd";
constexpr const char* kOldScheduleFile = "SKED";  // the schedule's name in older editions
// The league web address is the user's own setting; none is assumed.
constexpr const char* kDefaultWebsite = "";

// The folder's own name: what follows the last separator or drive colon.
std::string lastFolderComponent(const fs::path& folder) {
    // Trailing separators go first, or the name after the last one would be empty: "Leagues/East/"
    // gives "East". A bare drive such as "C:" gives an empty name.
    std::string s = folder.string();
    while (!s.empty() && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    auto pos = s.find_last_of("/\\:");
    return pos == std::string::npos ? s : s.substr(pos + 1);
}

// The length of a file, creating it empty when it is missing (as opening it for appending
// always did). nullopt when it could neither be measured nor created.
std::optional<std::uintmax_t> probeLength(const fs::path& path, std::vector<std::string>& messages) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        try {
            platform::touchFile(path);
        } catch (const platform::FileError& e) {
            messages.push_back(e.what());
            return std::nullopt;
        }
        return 0;
    }
    auto len = fs::file_size(path, ec);
    if (ec) {
        messages.push_back(platform::FileError(path, "cannot be measured: " + ec.message()).what());
        return std::nullopt;
    }
    return len;
}

// Leagues of older editions kept their schedule in "SKED": take it over when the current
// schedule file holds nothing yet.
void prepareScheduleFile(const fs::path& folder, std::vector<std::string>& messages) {
    fs::path current = platform::findInFolder(folder, kScheduleFile);
    fs::path old = platform::findInFolder(folder, kOldScheduleFile);
    auto currentLength = probeLength(current, messages);
    auto oldLength = probeLength(old, messages);
    // An unknown length stops the takeover, so a schedule that could not be measured is not
    // overwritten.
    if (!currentLength || !oldLength) return;
    // A current file of 0 bytes beside an old one of 5000 is replaced; one of 100 bytes or more is
    // left alone. The old file is read in full before the write begins, so a failed read leaves
    // the current schedule as it was.
    if (*currentLength < 100 && *oldLength > 100) {
        try {
            platform::writeFileAtomic(current, platform::readWholeFile(old));
        } catch (const std::exception& e) {
            messages.push_back(e.what());
        }
    }
}

// Reads record 1 of the rules file; a missing file reads as zeros and is created empty.
RulesRecord readRulesRecord(const fs::path& path, std::vector<std::string>& messages) {
    bool existed = false;
    // This error is not caught here, so an unreadable rules file ends the load before the league's
    // state changes. Failing to create a missing file only adds a message, as the zeroed record
    // can still be filled with defaults.
    platform::Bytes image = platform::readWholeFile(path, &existed);  // throws FileError
    if (!existed) {
        try {
            platform::touchFile(path);
        } catch (const platform::FileError& e) {
            messages.push_back(e.what());
        }
    }
    platform::RecordFile file(path, RulesRecord::kLength, std::move(image));
    return platform::unpackRecord<RulesRecord>(file.read(1));
}

// Holds references to the caller's record, hooks and report, so it must not outlive them. It also
// keeps the league year, which changes once the teams are loaded.
class RulesDefaults {
public:
    RulesDefaults(RulesRecord& r, int year, const LeagueRulesHooks& hooks, LeagueRulesLoadReport& report)
        : r_(r), year_(year), hooks_(hooks), report_(report) {}

    // When the marker at `offset` lacks its value, sets it and says the group needs its defaults.
    bool upgrade(std::size_t offset, std::uint8_t value) {
        // With 0 at offset 1949 and 123 expected, the marker becomes 123 and the caller sets its
        // defaults. With 123 already there, the stored settings stay. A second call for the same
        // offset and value returns false.
        if (r_.marker(offset) == value) return false;
        r_.setMarker(offset, value);
        return true;
    }

    // Loads the teams once; afterwards the league year is this league's own.
    void loadTeams() {
        if (teamsTried_) return;
        // Set before the hook runs, so a failed load is neither tried again nor reported twice.
        // Without a hook, or when it throws, the year given to the constructor stays in use.
        teamsTried_ = true;
        if (!hooks_.loadTeamsAndGamePlans) return;
        try {
            year_ = hooks_.loadTeamsAndGamePlans();
            report_.teamsLoaded = true;
        } catch (const std::exception& e) {
            report_.messages.push_back(e.what());
        }
    }

    int year() const { return year_; }

private:
    RulesRecord& r_;
    int year_;
    const LeagueRulesHooks& hooks_;
    LeagueRulesLoadReport& report_;
    bool teamsTried_ = false;
};

// The byte is unsigned, so anything other than 0 or 1 becomes 0.
void clampFlag(std::uint8_t& v) {
    if (v > 1) v = 0;
}

}  // namespace

// Settings 1 and 4 both give 1.4, and 6 gives its inverse, about 0.714. A setting outside 0 to 6
// keeps the scale passed in.
double ImageScaleFor(int playerHeightToWidth, double current) {
    switch (playerHeightToWidth) {
        case 0:
            return 1.1;
        case 1:
            return 3.5 / 2.5;
        case 2:
            return 1.0;
        case 3:
            return 1.25;
        case 4:
            return 7.0 / 5.0;
        case 5:
            return 1.5;
        case 6:
            return 2.5 / 3.5;
        default:
            return current;
    }
}

LeagueRulesLoadReport LoadLeagueRules(const fs::path& leagueFolder, LeagueRulesState& state, int leagueYear,
                                      const LeagueRulesHooks& hooks) {
    LeagueRulesLoadReport report;
    auto& messages = report.messages;

    prepareScheduleFile(leagueFolder, messages);

    const fs::path rulesPath = platform::findInFolder(leagueFolder, kRulesFile);
    RulesRecord r = readRulesRecord(rulesPath, messages);

    RulesDefaults d(r, leagueYear, hooks, report);
    // Starts from the scale in use, which ImageScaleFor hands back for an unlisted setting.
    double imageScale = state.ImageScale;
    std::string scheduleText;

    // A record that never had its teams loaded gets them first, so that every default that
    // depends on the league year sees this league's year rather than the previous league's.
    if (r.marker(1269) != 55) d.loadTeams();

    if (d.upgrade(1949, 123)) r.RequireRostersBelowMax = 1;
    if (d.upgrade(1963, 123)) r.InjuryExemptions = 0;
    if (d.upgrade(1967, 111)) r.DefaultClockChange = {1, 1};
    if (d.upgrade(1951, 222)) {
        r.AllowManualEntry = 0;
        r.ManualEntryOnAtStart = 1;
        r.ManualEntryTime.clear();
        r.raw[1954] = ' ';  // a blank text is stored as spaces
        r.raw[1955] = ' ';
        r.HumanSubsOnlyInManualEntry = 1;
        r.ManualEntryPbp = 0;
        r.ManualEntryFlag = 1;
    }
    if (d.upgrade(1947, 181)) r.RosterLimitFull = 30;
    if (d.upgrade(1736, 99)) r.ZipIncludeDate = 1;
    if (d.upgrade(1746, 99)) r.LeagueWebsite = kDefaultWebsite;
    if (d.upgrade(1721, 99)) r.HideRealStats = 0;
    if (d.upgrade(1734, 77)) r.PlayerDisplayOption = 0;
    // This pairing has no marker and is checked on every load: overtime types 0 and 2 turn a
    // PlayoffShootout of 0 into 4, while type 1 forces it to 0.
    if ((r.PlayoffOvertimeType == 0 || r.PlayoffOvertimeType == 2) && r.PlayoffShootout == 0)
        r.PlayoffShootout = 4;
    if (r.PlayoffOvertimeType == 1) r.PlayoffShootout = 0;
    if (d.upgrade(1657, 99)) r.ScheduleFileName = kScheduleFile;
    scheduleText = platform::TrimSpaces(r.ScheduleFileName);
    // The name is joined into the league folder: anything but a plain file name could reach
    // outside it.
    if (!platform::isBareFileName(scheduleText)) {
        messages.push_back(platform::FileError(rulesPath, "names the schedule file \"" + scheduleText +
                                                              "\", which is not a plain file name; \"" +
                                                              kScheduleFile + "\" is used instead")
                               .what());
        // The record and the text handed to the state change together, so a later save does not
        // write the refused name back.
        r.ScheduleFileName = kScheduleFile;
        scheduleText = kScheduleFile;
    }
    if (d.upgrade(1719, 99)) r.UniversalDurability = 0;
    if (d.upgrade(1744, 99)) r.DisplayCareerStats = 1;
    if (d.upgrade(1656, 99)) r.AutoLineFaceoffs = 1;
    if (d.upgrade(1742, 99)) r.EncyclopediaSlot = 1;
    if (d.upgrade(1740, 99)) r.PlayerHeightToWidth = 5;
    // Must follow the default above: a record that has just been given 5 gets a scale of 1.5.
    imageScale = ImageScaleFor(r.PlayerHeightToWidth, imageScale);
    if (d.upgrade(1714, 199)) {
        r.RecapTeam = 0;
        r.RecapSections = {0, 0};
        r.RecapGameStars = 1;
    }
    if (d.upgrade(1688, 99)) r.UserName = "MyName";
    if (d.upgrade(1604, 199)) r.LeagueLogoFile = "LeagueLogo.jpg";
    if (d.upgrade(1602, 199)) r.SalaryValue = 0;
    if (d.upgrade(1600, 33)) r.RosterRuleFlag = 1;
    // The year is the one from the team load when that succeeded: 2010 gives 0, 2011 gives 1.
    if (d.upgrade(1597, 99)) r.RowInStandings = d.year() >= 2011 ? 1 : 0;
    if (d.upgrade(1580, 33)) r.DraftEligibility = {0, 9999, 0, 999, 0, 99, 0, 9999};
    if (d.upgrade(1270, 22)) {
        // Filling starts at index 1; element 0 keeps its stored value.
        std::fill(r.PauseTeams.begin() + 1, r.PauseTeams.end(), std::uint8_t{255});
        r.KeyPlayPauseTime = 0;
        r.PauseGoals = 0;
        r.PauseFight = 0;
        r.PausePowerPlay = 0;
        r.PauseInjury = 0;
        r.PauseEndOfPeriod = 0;
        r.PauseLatePeriod = {0, 0};
        r.PauseMilestones.fill(0);
        r.PauseEjection = 0;
        r.PauseEndOfGame = 1;
        r.SkipPausesInBlowouts = 1;
    }
    for (std::size_t i = 0; i < r.DivisionNames.size(); ++i) {
        // Names lie 15 bytes apart from the start of the image, so index 2 is tested at byte 30.
        // This runs on every load: a blank name at index 2, or one stored with a leading space,
        // becomes "Division3".
        auto& name = r.DivisionNames[i];
        // The stored text loses its leading spaces when read; the image still has them.
        bool leadingSpace = (!name.empty() && name[0] == ' ') || r.raw[i * 15] == ' ';
        if (platform::TrimSpaces(name).empty() || leadingSpace) name = "Division" + std::to_string(i + 1);
    }
    if (d.upgrade(1578, 99)) r.StandingsScoring = 0;
    if (d.upgrade(1269, 55)) {
        // Usually returns at once, because the check before the first default tested this same
        // marker and loaded the teams. That check leaves the marker unset so that this group still
        // gets its default: 0 for 1965, 1 for 1966.
        d.loadTeams();
        r.SubOnCoincidentalMajors = d.year() < 1966 ? 0 : 1;
    }
    if (d.upgrade(1266, 99)) r.FightFrequency = 3;
    if (d.upgrade(1268, 99)) {
        r.OvertimeThreeOnThree = 0;
        r.OvertimeFourOnFour = 1;
    }
    // Must come after the group at 1268, which turns three-on-three off and four-on-four on. For
    // 2015 or later this one reverses both; in the opposite order the earlier default would win.
    if (d.upgrade(1263, 99)) {
        if (d.year() >= 2015) {
            r.OvertimeThreeOnThree = 1;
            r.PlayoffOvertimeThreeOnThree = 1;
            r.OvertimeFourOnFour = 0;
            r.PlayoffOvertimeFourOnFour = 0;
            r.OvertimeFiveOnFive = 0;
            r.PlayoffOvertimeFiveOnFive = 0;
        } else {
            r.OvertimeThreeOnThree = 0;
            r.PlayoffOvertimeThreeOnThree = 0;
        }
    }
    if (d.upgrade(1262, 99)) r.GameScoreTicker = 0;
    if (d.upgrade(1259, 99)) r.StandingsScrolling = 1;
    if (d.upgrade(1108, 22)) {
        for (std::size_t n = 0; n < r.ConferenceNames.size(); ++n)
            r.ConferenceNames[n] = "Conference " + std::to_string(n + 1);
    }
    if (d.upgrade(1106, 99)) r.OneGameInjuryLimit = 0;
    // The flag picks which set of usage limits is filled. The other set's marker is not touched,
    // so that set can still get its defaults on a load after the flag has changed.
    if (r.PlayoffLeagueFlag == 0) {
        if (d.upgrade(1097, 66)) {
            r.UsagePenalties = {0, 0};
            r.SkaterUsageThresholds = {104, 114, 124};
            r.GoalieUsageThresholds = {104, 114, 124};
        }
    } else if (r.PlayoffLeagueFlag == 1) {
        if (d.upgrade(1723, 33)) {
            r.PlayoffUsagePenalties = {0, 0};
            r.PlayoffSkaterUsageThresholds = {34, 44, 54};
            r.PlayoffGoalieUsageThresholds = {34, 44, 54};
        }
    }
    if (d.upgrade(1093, 99)) r.OffensiveZonePlayCalls = 1;
    if (d.upgrade(1091, 99)) r.AllTimeRecords = 1;
    // 1991 gives 0, 1992 gives 1.
    if (d.upgrade(1089, 22)) r.FightInstigator = d.year() < 1992 ? 0 : 1;
    if (d.upgrade(1088, 22)) r.HighlightAllTeams = 0;
    if (d.upgrade(1087, 99)) r.AllGamesNeutralIce = 0;
    if (d.upgrade(1085, 22)) r.ThreeFightMajorsMisconduct = 1;
    if (d.upgrade(1083, 99)) r.AlternateReality = 0;
    if (d.upgrade(979, 99)) {
        r.PlayoffLeagueFlag = 0;
        r.PlayoffModuleExists = 0;
    }
    // Flags passed to clampFlag have no marker test here, so a bad byte is corrected on every
    // load.
    clampFlag(r.StandingsLayout);
    if (d.upgrade(646, 22)) r.SaveGameFilms = 1;
    if (d.upgrade(644, 99)) r.TimeoutsAllowed = 1;
    clampFlag(r.NoComputerPlayCalls);
    clampFlag(r.ExhibitionRosterLimits);
    if (d.upgrade(629, 99)) r.AutoLines = 1;
    if (d.upgrade(627, 33)) r.TvTimeouts = d.year() < 1980 ? 0 : 1;
    clampFlag(r.NoGoalieConsecutivePenalty);
    clampFlag(r.NoFighting);
    clampFlag(r.ReuseShooters);
    // 4 has to stay valid, because the overtime pairing above can set it; 5 becomes 0.
    if (r.PlayoffShootout > 4) r.PlayoffShootout = 0;
    if (r.PlayoffOvertimeType > 2) r.PlayoffOvertimeType = 0;
    if (r.OvertimeType > 2) r.OvertimeType = 0;
    // The same test and set as upgrade, written out: GameEra is reset only when the marker was
    // missing.
    if (r.marker(571) != 98) r.GameEra = 0;
    r.setMarker(571, 98);
    if (d.upgrade(1965, 123)) r.GoalieLimit = 2;
    // Replaces whatever the stored bytes or earlier steps gave these fields. A zeroed record first
    // gets PlayoffShootout 4 from the overtime pairing, then overtime type 1 and shootout 0 here.
    // As that pairing has already run, this block must set both fields to match.
    if (d.upgrade(619, 98)) {
        r.Injuries = 1;
        r.SkaterLimit = 18;
        r.Dec1Limit = 18;
        r.NoGoalieInjuries = 0;
        r.UseTransactionDates = 1;
        r.PeriodFormat = {3, 20};
        r.OvertimeLength = 4;
        r.OvertimeType = 0;
        r.OvertimeFiveOnFive = 0;
        r.OvertimeFourOnFour = 1;
        r.Shootout = 1;
        r.PlayoffOvertimeLength = 4;
        r.PlayoffOvertimeType = 1;
        r.PlayoffOvertimeFourOnFour = 0;
        r.PlayoffOvertimeFiveOnFive = 1;
        r.PlayoffShootout = 0;
        r.OvertimeLossPoint = 1;
        r.MinorPenalties = 1;
        r.MinorLength = 1;
        r.MinorEndsOnGoal = 1;
        r.DoubleMinors = 1;
        r.SubOnCoincidentalMinors = 1;
        r.MajorPenalties = 1;
        r.MajorLength = 3;
        r.MajorEndsOnGoal = 0;
        r.SubOnCoincidentalMajors = 1;
        r.MatchPenalties = 1;
        r.Suspensions = 1;
        r.SuspensionLength = 2;
        r.MaxSportsmanship = 2;
        r.PenaltyShotRule = 0;
        r.PenaltyShotTaker = {1, 0};
        r.Offsides = 0;
        r.Icing = 0;
        r.NoDelayedPenalties = 0;
        r.GoaliesServePenalties = 0;
        r.VideoReview = 1;
        r.HighSchoolRules = 0;
        r.DZonePassMinor = 0;
        r.NoGoaliePassing = 0;
        r.NoTwoLinePass = 0;
        r.NoGoalieFreeze = 0;
        r.SubsOnAllPenalties = 0;
        r.LineChangesOnIcing = 0;
    }
    // Repeats four values of the block above for a record that has the marker at 619 but not this
    // one; its other rules stay as stored. When both markers are missing, the same values are
    // simply written twice.
    if (d.upgrade(1599, 99)) {
        r.MatchPenalties = 1;
        r.Suspensions = 1;
        r.SuspensionLength = 2;
        r.MaxSportsmanship = 2;
    }

    // The state is first changed here, so an exception from any step above leaves the previous
    // rules in place. The record is moved away, so defaults and checks on it belong before this
    // line.
    state.LeagueRules = std::move(r);
    state.LeagueFolderName = lastFolderComponent(leagueFolder);
    state.ScheduleFileText = scheduleText;
    state.ImageScale = imageScale;

    // Runs after the state is filled, so a hook that reads it finds the new league's values. An
    // exception becomes a message and the rules stay loaded.
    if (hooks.setPlayerPhotosFolder) {
        try {
            hooks.setPlayerPhotosFolder();
        } catch (const std::exception& e) {
            messages.push_back(e.what());
        }
    }
    return report;
}

// Catches nothing: a failure reaches the caller, and ConfirmLeagueFileChange turns it into
// saveError.
void SaveLeagueRules(const fs::path& leagueFolder, const RulesRecord& rules) {
    fs::path path = platform::findInFolder(leagueFolder, kRulesFile);
    auto file = platform::RecordFile::open(path, RulesRecord::kLength, false);
    file.write(1, platform::packRecord(rules));
    file.save();
}

LeagueFileChangeWarning ConfirmLeagueFileChange(const fs::path& leagueFolder, RulesRecord& rules,
                                                int editionYear) {
    LeagueFileChangeWarning w;
    // A matching stamp means the warning was already prepared for this edition year, so the result
    // goes back unfilled and nothing is saved.
    if (rules.EditionStamp == editionYear) return w;
    // Stamped before the save and before the user answers, so the question comes up once per
    // edition year whatever the answer. If the save fails, the record in memory keeps the new
    // stamp, and the warning is still returned with the error text beside it.
    rules.EditionStamp = static_cast<std::int16_t>(editionYear);
    try {
        SaveLeagueRules(leagueFolder, rules);
    } catch (const std::exception& e) {
        w.saveError = e.what();
    }
    w.ask = true;
    w.title = "Warning: League File Change Impact!";
    w.text =
        "Warning! Making league roster changes may impact exporting and importing league files to and from a "
        "league commissioner!\r\rContinue?";
    return w;
}

}  // namespace core
